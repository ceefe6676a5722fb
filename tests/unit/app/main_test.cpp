// The tolvanik command line: options, usage errors and a missing terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "pattern/version.h"
#include "tests/support/files.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the program with the given environment settings and arguments, in a
// temporary directory, standard input from /dev/null, output to files.
Outcome tolvanik(const std::string& env, const std::string& args) {
  const files::Scratch dir("cli");
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  const std::string cmd = "cd '" + dir.string() + "' && env " + env + " '" TOLVANIK_BINARY "' " +
                          args + " </dev/null >'" + out + "' 2>'" + err + "'";
  Outcome r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = files::read(out);
  r.err = files::read(err);
  return r;
}

bool oneline(const std::string& s) {
  return !s.empty() && s.back() == '\n' && s.find('\n') == s.size() - 1;
}

TEST(CommandLine, HelpAndVersion) {
  const Outcome help = tolvanik("", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: tolvanik\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("\n       tolvanik print NAME [--yarn STS ROWS | BALLBAND]"),
            std::string::npos)
      << help.out;
  EXPECT_EQ(help.err, "");

  const Outcome version = tolvanik("", "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tolvanik ") + kVersion + "\n");
  EXPECT_EQ(version.err, "");
}

// Standard output on a full disk: the text is lost, and the exit status and
// standard error say so instead of reporting success.
TEST(CommandLine, HelpAndVersionOnAFullDiskAreAnError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const files::Scratch dir("full");
  const auto err = dir / "err";
  for (const char* args : {"--help", "--version", "print --help"}) {
    const std::string cmd = "'" TOLVANIK_BINARY "' " + std::string(args) +
                            " </dev/null >/dev/full 2>'" + err.string() + "'";
    const int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << args << ": " << raw;
    const std::string said = files::read(err);
    EXPECT_TRUE(oneline(said)) << args << ": " << said;
    EXPECT_EQ(said.rfind("tolvanik: cannot write to standard output: ", 0), 0u)
        << args << ": " << said;
  }
}

// As GNU programs say it: what is wrong, the argument named, then where
// to read more.
TEST(CommandLine, AnyOtherArgumentIsAUsageError) {
  const struct {
    const char* args;
    const char* said;
  } cases[] = {
      {"--frobnicate", "unrecognized option '--frobnicate'"},
      {"-h", "unrecognized option '-h'"},
      {"design", "unknown command 'design'"},
      {"--help extra", "extra operand 'extra'"},
      {"--version 2", "extra operand '2'"},
      {"''", "unknown command ''"},
  };
  for (const auto& c : cases) {
    const Outcome r = tolvanik("", c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err, std::string("tolvanik: ") + c.said +
                         "\nTry 'tolvanik --help' for more information.\n");
    EXPECT_EQ(r.out, "") << c.args;
  }
}

TEST(CommandLine, NoUsableTerminalSaysSoOnOneLine) {
  // Standard input and output are files here, so no terminal type can help.
  for (const char* env : {"TERM=xterm", "-u TERM", "TERM=dumb", "TERM=no-such-terminal"}) {
    const Outcome r = tolvanik(env, "");
    EXPECT_EQ(r.status, 1) << env;
    EXPECT_TRUE(oneline(r.err)) << env << ": " << r.err;
    EXPECT_EQ(r.err.rfind("tolvanik: ", 0), 0u) << env << ": " << r.err;
    EXPECT_EQ(r.out, "") << env;  // no escape codes, nothing at all
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << env;
  }
}

}  // namespace
