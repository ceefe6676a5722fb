// The batch print command run as a process in a directory of data files:
// its printout, where it goes, and its exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/date.h"
#include "pattern/version.h"
#include "print/driver.h"
#include "store/store.h"
#include "tests/support/design.h"
#include "tests/support/files.h"
#include "tests/support/goldens.h"
#include "tests/support/heading.h"
#include "tests/support/records.h"
#include "tests/support/samples.h"

namespace {

namespace fs = std::filesystem;

const std::string kTry = "Try 'tolvanik --help' for more information.\n";

// The date the reviewed printouts were printed on.
constexpr const char* kGoldenDate = "March 14, 1992    ";

std::string datetext() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  DateText text;
  makedate(text, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return text;
}

// The printout makeprintout gives for a design, on a date.
std::string printout(const Pattern& p, const std::string& date, int16_t sts = 0, int16_t rows = 0) {
  PrintRequest req;
  req.withyarn = sts || rows ? 1 : 0;
  req.ballsts = sts;
  req.ballrows = rows;
  req.todaydate = date.c_str();
  std::string out;
  EXPECT_EQ(makeprintout(
                p, req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, out),
            1);
  return out;
}

class BatchPrint : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "tests/support/vns_patt.dat",
                  dir / "vns_patt.dat");
    fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_ndl.dat", dir / "vns_ndl.dat");
  }

  // Runs "tolvanik print ARGS" in the directory; returns the exit status.
  // as: a command the program runs under (another user); stdout: where its
  // standard output goes.
  int run(const std::string& args, const std::string& as = "",
          const std::string& stdout = "> stdout.txt") {
    return command("print " + args, as, stdout);
  }
  // Runs "tolvanik COMMAND" in the directory, as run does.
  int command(const std::string& args, const std::string& as = "",
              const std::string& stdout = "> stdout.txt") {
    std::string cmd = "cd '" + dir.string() + "' && " + as + " '" + TOLVANIK_BINARY + "' " + args +
                      " " + stdout + " 2> stderr.txt";
    int status = std::system(cmd.c_str());
    out = files::read(dir / "stdout.txt");
    err = files::read(dir / "stderr.txt");
    fs::remove(dir / "stdout.txt");
    fs::remove(dir / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The files of the directory other than the two data files.
  std::vector<std::string> newfiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      if (n != "vns_patt.dat" && n != "vns_ndl.dat") names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  files::Scratch dir{"batch"};
  std::string out, err;
};

TEST_F(BatchPrint, WritesTheHeadingAndFinishingOfTheStoredPatternToStandardOutput) {
  // Names match as the store matches them: case aside, blank-padded.
  std::string before = datetext();
  ASSERT_EQ(run("'merel-NOV 91' --output -"), 0) << err;
  std::string date = datetext();
  if (date != before && out.find(date) == std::string::npos) date = before;  // run at midnight
  EXPECT_EQ(err, "");
  std::string heading = heading::merel(date);
  EXPECT_EQ(out.substr(0, heading.size()), heading);
  ASSERT_GT(out.size(), heading::merelfinishing.size());
  EXPECT_EQ(out.substr(out.size() - heading::merelfinishing.size()), heading::merelfinishing);
  // The same bytes as the interactive print's routine gives the design.
  EXPECT_EQ(out, printout(design::merel(), date));
  EXPECT_TRUE(newfiles().empty());
}

TEST_F(BatchPrint, YarnAmountWhenAsked) {
  ASSERT_EQ(run("'Merel-Nov 91' --yarn 200 200 --output -"), 0) << err;
  EXPECT_NE(out.find("\n\r     One ball knits 200 stitches by 200 rows."), std::string::npos);
  std::string date = out.substr(out.find(kVersionText) + std::strlen(kVersionText) + 19, 18);
  EXPECT_EQ(out, printout(design::merel(), date, 200, 200));
}

TEST_F(BatchPrint, WritesThePrintFileNamedAfterThePatternOrTheFileGiven) {
  ASSERT_EQ(run("'Merel-Nov 91'"), 0) << err;
  EXPECT_EQ(out, "Printout written to Merel-Nov_91.prn\n");
  EXPECT_EQ(newfiles(), std::vector<std::string>{"Merel-Nov_91.prn"});
  std::string printed = files::read(dir / "Merel-Nov_91.prn");
  EXPECT_EQ(printed.substr(0, 60), heading::merel("").substr(0, 60));
  EXPECT_EQ(printed.back(), '\f');

  // A second print replaces it whole; --output names another file.
  ASSERT_EQ(run("'Merel-Nov 91' --output copy.prn"), 0) << err;
  EXPECT_EQ(out, "Printout written to copy.prn\n");
  EXPECT_EQ(files::read(dir / "copy.prn"), printed);
  EXPECT_EQ(newfiles(), (std::vector<std::string>{"Merel-Nov_91.prn", "copy.prn"}));
}

TEST_F(BatchPrint, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  EXPECT_EQ(run("'Merel-Nov 91' --output nodir/out.prn"), 1);
  EXPECT_NE(err.find("Cannot write nodir/out.prn: No such file or directory."), std::string::npos)
      << err;
  // The print file's name taken by a directory: the rename fails, and
  // neither the directory nor a half-written file is left behind.
  fs::create_directory(dir / "Merel-Nov_91.prn");
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_NE(err.find("Cannot write Merel-Nov_91.prn:"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_directory(dir / "Merel-Nov_91.prn"));
  EXPECT_EQ(newfiles(), std::vector<std::string>{"Merel-Nov_91.prn"});
}

TEST_F(BatchPrint, ExitCodes) {
  struct Case {
    const char* args;
    int status;
    std::string message;  // part of standard error
  };
  const Case cases[] = {
      {"'Scoop Refused'", 3,
       "tolvanik: ERROR. Not enough difference between front/back neck widths to shape scoop.\n"},
      {"'No Such Name'", 2,
       "tolvanik: vns_patt.dat: no pattern named 'No Such Name'; the file holds 4 patterns "
       "('tolvanik list' names them)\n"},
      {"'Merel-Nov 91 and more'", 2, "no pattern named 'Merel-Nov 91 and more'"},
      {"", 2, "tolvanik: print: missing pattern name\n" + kTry},
      {"'Merel-Nov 91' Other", 2, "tolvanik: print: more than one pattern name: 'Other'\n" + kTry},
      {"'Merel-Nov 91' --yarn 301 20", 2,
       "tolvanik: print: invalid count '301' for '--yarn': a whole number from 0 to 300\n" + kTry},
      {"'Merel-Nov 91' --yarn 20 -1", 2, "invalid count '-1' for '--yarn'"},
      {"'Merel-Nov 91' --yarn 20x 20", 2, "invalid count '20x' for '--yarn'"},
      {"'Merel-Nov 91' --yarn 20", 2,
       "tolvanik: print: option '--yarn' requires two arguments, STS and ROWS\n" + kTry},
      {"'Merel-Nov 91' --output", 2,
       "tolvanik: print: option '--output' requires an argument, FILE or -\n" + kTry},
      {"'Merel-Nov 91' --colour red", 2,
       "tolvanik: print: unrecognized option '--colour'\n" + kTry},
      {"'Merel-Nov 91' --output vns_ndl.dat", 2,
       "tolvanik: print: option '--output' would write over a data file of the program: "
       "'vns_ndl.dat'\n" +
           kTry},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
    EXPECT_EQ(out, "") << c.args;
    // Every message line names the program, but the pointer to the help.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
      if (line + "\n" != kTry) {
        EXPECT_EQ(line.rfind("tolvanik: ", 0), 0u) << c.args << ": " << line;
      }
    }
  }
  EXPECT_TRUE(newfiles().empty());
  EXPECT_EQ(run("--help"), 0);
  EXPECT_EQ(out.rfind("Usage: tolvanik print NAME", 0), 0u) << out;
}

TEST_F(BatchPrint, MissingOrOldPatternFileEndsWithStatusOne) {
  fs::remove(dir / "vns_patt.dat");
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_EQ(err, "tolvanik: vns_patt.dat: Pattern data file not found.  Cannot open.\n");

  std::ofstream(dir / "vns_patt.dat", std::ios::binary)
      << "1" << files::read(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_patt.dat").substr(1);
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_NE(err.find("not in the correct format"), std::string::npos) << err;
  EXPECT_TRUE(newfiles().empty());
}

TEST_F(BatchPrint, ADirectoryTheUserCannotWriteIsReported) {
  // Root writes anywhere: run as nobody in a directory it may only read.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the print as another user";
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  std::string cmd = "cd '" + dir.string() +
                    "' && setpriv --reuid=nobody --regid=nogroup --clear-groups '" +
                    TOLVANIK_BINARY + "' print 'Merel-Nov 91' 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[256] = "";
  std::string said;
  while (std::fgets(buf, sizeof buf, p)) said += buf;
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;
  EXPECT_EQ(said, "tolvanik: Cannot write Merel-Nov_91.prn: Permission denied.\n");
  EXPECT_TRUE(newfiles().empty());
}

// The shipped file names its sample designs, and each prints its reviewed
// printout (tests/golden/, printed there on another date); the reserved
// record is never a pattern, not even under its own name.
TEST_F(BatchPrint, TheShippedPatternFileListsAndPrintsItsSamples) {
  fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_patt.dat", dir / "vns_patt.dat",
                fs::copy_options::overwrite_existing);
  std::string names;
  for (const samples::Sample& s : samples::designs()) names += std::string(s.pattname) + "\n";
  ASSERT_EQ(command("list"), 0) << err;
  EXPECT_EQ(out, names);
  for (const samples::Sample& s : samples::designs()) {
    ASSERT_EQ(run("'" + std::string(s.pattname) + "' --output -"), 0) << s.pattname << ": " << err;
    EXPECT_EQ(err, "") << s.pattname;
    const std::string date =
        out.substr(out.find(kVersionText) + std::strlen(kVersionText) + 19, 18);
    std::string golden = files::read(fs::path(TOLVANIK_SOURCE_DIR) / "tests/golden" /
                                     (std::string(s.file) + ".prn"));
    const std::size_t at = golden.find(kGoldenDate);
    ASSERT_NE(at, std::string::npos) << s.file;
    EXPECT_EQ(out, golden.replace(at, date.size(), date)) << s.pattname;
  }
  EXPECT_EQ(run("' RESERVED~'"), 2) << err;
  EXPECT_EQ(run("'~RESERVED~'"), 2) << err;
  EXPECT_NE(err.find("no pattern named '~RESERVED~'"), std::string::npos) << err;
  const std::string held =
      "the file holds " + std::to_string(samples::designs().size()) + " patterns";
  EXPECT_NE(err.find(held), std::string::npos) << err;
}

// A record of the fixture file under another name, or changed.
std::string storedline(const fs::path& file, const char* name, const char* newname) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (line.compare(2, std::strlen(name), name) == 0) {
      char padded[16];
      std::snprintf(padded, sizeof padded, "%-15s", newname);
      return line.replace(2, 15, padded) + "\n";
    }
  ADD_FAILURE() << "no record " << name;
  return "";
}

void append(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::app) << text;
}

bool root() {
  return geteuid() == 0;
}

// What a FIFO open for reading (without waiting) receives, up to its
// writer's end.
std::string drain(int fd) {
  std::string got;
  for (;;) {
    struct pollfd p {
      fd, POLLIN, 0
    };
    if (poll(&p, 1, 20000) <= 0) return got;  // nothing for too long
    char buf[4096];
    ssize_t k;
    while ((k = read(fd, buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(k));
    if (k == 0 && (p.revents & POLLHUP)) return got;
  }
}

// Where the printout can go, and what the print comes to for each: the
// target afterwards is what it was (a link stays a link, a device a device).
TEST_F(BatchPrint, OutputTargets) {
  const std::string printed = printout(design::merel(), datetext());
  const std::size_t length = printed.size();
  std::ofstream(dir / "old.prn") << "old";
  std::ofstream(dir / "target.prn") << "old";
  fs::create_symlink("target.prn", dir / "link.prn");
  fs::create_symlink("vns_patt.dat", dir / "innocent.prn");
  fs::create_hard_link(dir / "vns_patt.dat", dir / "hard.prn");
  fs::create_directory(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((dir / "lonely").c_str(), 0644), 0);
  // A device node of our own: /dev/null itself is not to be put at risk.
  const std::string null = root() ? "null" : "/dev/null";
  if (root()) {
    ASSERT_EQ(mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  const std::string before = files::read(dir / "vns_patt.dat");

  struct Case {
    const char* what;
    std::string output;
    int status;
    const char* said;  // standard error contains it ("": nothing said)
    std::function<void()> check;
  } cases[] = {
      {"a regular file is replaced", "old.prn", 0, "",
       [&] {
         EXPECT_EQ(files::read(dir / "old.prn"), printed);
         EXPECT_EQ(out, "Printout written to old.prn\n");
       }},
      {"a new name is made", "new.prn", 0, "",
       [&] { EXPECT_EQ(files::read(dir / "new.prn"), printed); }},
      {"a symbolic link's target is written", "link.prn", 0, "",
       [&] {
         EXPECT_TRUE(fs::is_symlink(dir / "link.prn"));
         EXPECT_EQ(files::read(dir / "target.prn"), printed);
       }},
      {"a FIFO is written in place", "pipe", 0, "",
       [&] { EXPECT_TRUE(fs::is_fifo(dir / "pipe")); }},
      {"a FIFO no program reads fails at once", "lonely", 1,
       "tolvanik: Cannot write lonely: no program is reading from this FIFO.\n",
       [&] { EXPECT_TRUE(fs::is_fifo(dir / "lonely")); }},
      {"a character device is written in place", null, 0, "",
       [&] { EXPECT_TRUE(fs::is_character_file(dir / null)); }},
      {"a full device reports its error", "/dev/full", 1,
       "tolvanik: Cannot write /dev/full: No space left on device.\n",
       [&] { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
      {"standard output", "-", 0, "", [&] { EXPECT_EQ(out, printed); }},
      {"a folder", "folder", 1, "tolvanik: Cannot write folder: Is a directory.\n",
       [&] { EXPECT_TRUE(fs::is_directory(dir / "folder")); }},
      {"the pattern file", "vns_patt.dat", 2, "would write over a data file of the program",
       [&] { EXPECT_EQ(files::read(dir / "vns_patt.dat"), before); }},
      {"a link to the pattern file", "innocent.prn", 2, "data file of the program",
       [&] { EXPECT_EQ(files::read(dir / "vns_patt.dat"), before); }},
      // Another name of the same file, as a file system that ignores case
      // gives VNS_PATT.DAT: the device and inode tell.
      {"a hard link to the pattern file", "hard.prn", 2, "data file of the program",
       [&] { EXPECT_EQ(files::read(dir / "vns_patt.dat"), before); }},
      {"the lock file", "vns_patt.lck", 2, "data file of the program",
       [&] { EXPECT_FALSE(fs::exists(dir / "vns_patt.lck")); }},
      {"another folder's work file", "folder/vns_dflt.bkp", 2, "data file of the program",
       [&] { EXPECT_FALSE(fs::exists(dir / "folder/vns_dflt.bkp")); }},
      {"the help text", "vns.hlp", 2, "data file of the program",
       [&] { EXPECT_FALSE(fs::exists(dir / "vns.hlp")); }},
  };
  for (const Case& c : cases) {
    std::string fifo;
    std::thread reader;
    int readfd = -1;
    if (c.output == "pipe") {
      // The reader is there before the program opens the FIFO, which it
      // does without waiting for one.
      readfd = open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(readfd, 0);
      reader = std::thread([&] { fifo = drain(readfd); });
    }
    // A program held up for good fails the test instead of hanging it.
    EXPECT_EQ(run("'Merel-Nov 91' --output " + c.output, "timeout 20"), c.status)
        << c.what << ": " << err;
    if (reader.joinable()) {
      reader.join();
      close(readfd);
      EXPECT_EQ(fifo.size(), length) << c.what;
    }
    if (*c.said) {
      EXPECT_NE(err.find(c.said), std::string::npos) << c.what << ": " << err;
    } else {
      EXPECT_EQ(err, "") << c.what;
    }
    c.check();
  }
}

// Root writes anywhere: these run as nobody in a folder it may only read.
TEST_F(BatchPrint, AReadOnlyFolderAsAnotherUser) {
  if (!root()) GTEST_SKIP() << "needs root to run the print as another user";
  const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  std::ofstream(dir / "mine.prn") << "old";
  fs::permissions(dir / "mine.prn", fs::perms::all);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  // Its output redirections are made by root's shell, outside the folder's rules.
  EXPECT_EQ(run("'Merel-Nov 91' --output new.prn", nobody), 1);
  EXPECT_EQ(err, "tolvanik: Cannot write new.prn: Permission denied.\n");
  EXPECT_FALSE(fs::exists(dir / "new.prn"));
  // A file it may write is written in place, as no file can be made beside it.
  EXPECT_EQ(run("'Merel-Nov 91' --output mine.prn", nobody), 0) << err;
  EXPECT_EQ(files::read(dir / "mine.prn"), printout(design::merel(), datetext()));
  // Standard output a pipe: written in place, not replaced by a file in /dev.
  std::string cmd = "cd '" + dir.string() + "' && " + nobody + " '" + TOLVANIK_BINARY +
                    "' print 'Merel-Nov 91' --output /dev/stdout 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string piped;
  for (int c; (c = std::getc(p)) != EOF;) piped += static_cast<char>(c);
  EXPECT_EQ(WEXITSTATUS(pclose(p)), 0) << piped;
  EXPECT_EQ(piped, files::read(dir / "mine.prn") + "Printout written to /dev/stdout\n");
}

// The printout reaches its file, but the line saying where does not: the
// run has not done all it should.
TEST_F(BatchPrint, StandardOutputClosedOrFullIsReported) {
  const struct {
    const char* to;
    const char* why;
  } outputs[] = {{">&-", "Bad file descriptor"}, {"> /dev/full", "No space left on device"}};
  for (const auto& o : outputs) {
    EXPECT_EQ(run("'Merel-Nov 91'", "", o.to), 1) << o.to;
    // One line, with the system's reason.
    EXPECT_EQ(err, std::string("tolvanik: the printout is in Merel-Nov_91.prn, but standard "
                               "output failed: ") +
                       o.why + ".\n")
        << o.to;
    EXPECT_TRUE(fs::exists(dir / "Merel-Nov_91.prn")) << o.to;
    fs::remove(dir / "Merel-Nov_91.prn");
  }
  // The printout itself, and the list of names, on a full standard output.
  EXPECT_EQ(run("'Merel-Nov 91' --output -", "", "> /dev/full"), 1);
  EXPECT_EQ(err,
            "tolvanik: cannot write the printout to standard output: No space left on device.\n");
  EXPECT_EQ(command("list", "", "> /dev/full"), 1);
  EXPECT_EQ(err, "tolvanik: cannot write to standard output: No space left on device\n");
}

TEST_F(BatchPrint, DoubleDashEndsTheOptionsAndANameMustNotBeEmpty) {
  append(dir / "vns_patt.dat", storedline(dir / "vns_patt.dat", "Merel-Nov 91", "--yarn"));
  EXPECT_EQ(run("--output - -- --yarn"), 0) << err;
  EXPECT_NE(out.find("--yarn"), std::string::npos);
  EXPECT_EQ(run("--output - -- --yarn --output"), 2);
  EXPECT_NE(err.find("more than one pattern name: '--output'"), std::string::npos) << err;
  EXPECT_EQ(run("''"), 2);
  EXPECT_EQ(err, "tolvanik: print: the pattern name is empty\n" + kTry);
}

// A stored name holding terminal control (ESC "[2J" clears a screen, BEL,
// backspace) leaves the program marked on every path: the list, the text
// printout to standard output and to its file, the HTML page, the
// schematics. The record loads and prints, and stays as it is on file.
TEST_F(BatchPrint, ControlCharactersOfAStoredNameLeaveMarked) {
  append(dir / "vns_patt.dat", storedline(dir / "vns_patt.dat", "Merel-Nov 91", "Ctl\x1b[2J\a\bX"));
  const std::string stored = files::read(dir / "vns_patt.dat");
  const std::string name = "\"$(printf 'Ctl\\033[2J\\007\\010X')\"";
  const std::string shown = "Ctl?[2J??X";
  // No byte below a blank but the line ends and the page breaks of a
  // printout.
  auto raw = [](const std::string& text) {
    return text.find_first_of(std::string("\x1b\x07\x08\x7f", 4)) != std::string::npos;
  };
  ASSERT_EQ(command("list"), 0) << err;
  EXPECT_NE(out.find("\n" + shown + "\n"), std::string::npos) << out;
  EXPECT_FALSE(raw(out));

  const struct {
    const char* what;
    std::string args;
    const char* file;  // where the printout goes ("": standard output)
    std::string heading;
  } paths[] = {
      {"the printout on standard output", "--output -", "", "  " + shown + "  "},
      {"the print file", "", "Ctl__2J__X.prn", "  " + shown + "  "},
      {"the HTML page", "--html -", "", "<h1>" + shown + "</h1>"},
      {"the schematics", "--schematic", "", "Schematics of " + shown + ", drawn"},
      {"the JSON export", "--json --output -", "", "\"name\": \"" + shown + "\""},
      {"the CSV export", "--csv --output -", "", ""},
  };
  for (const auto& c : paths) {
    const bool exported =
        c.args.find("--json") != std::string::npos || c.args.find("--csv") != std::string::npos;
    ASSERT_EQ(command((exported ? "export " : "print ") + name + " " + c.args), 0)
        << c.what << ": " << err;
    const std::string printed = *c.file ? files::read(dir / c.file) : out;
    EXPECT_NE(printed.find(c.heading), std::string::npos) << c.what << ":\n" << printed;
    EXPECT_FALSE(raw(printed)) << c.what;
    EXPECT_EQ(err, "") << c.what;
  }
  EXPECT_EQ(files::read(dir / "vns_patt.dat"), stored);
}

// What cannot be read or is not sound is reported, and nothing printed.// What cannot be read or is
// not sound is reported, and nothing printed.
TEST_F(BatchPrint, UnreadableOrUnsoundRecordsEndWithStatusOne) {
  std::string line = storedline(dir / "vns_patt.dat", "Merel-Nov 91", "Zero Gauge");
  std::size_t at = line.find(" 18.0 24.0 ");
  ASSERT_NE(at, std::string::npos);
  append(dir / "vns_patt.dat", line.replace(at, 11, "  0.0 24.0 "));
  EXPECT_EQ(run("'Zero Gauge'"), 1);
  EXPECT_EQ(err,
            "tolvanik: vns_patt.dat: Pattern data file record 5: gauge stitches 0.0 is outside "
            "8 - 99.\n");
  EXPECT_TRUE(newfiles().empty());

  fs::remove(dir / "vns_patt.dat");
  fs::create_directory(dir / "vns_patt.dat");
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_EQ(err, "tolvanik: vns_patt.dat: Pattern data file cannot be read: Is a directory.\n");
}

// The HTML printout and the schematics: the same pattern lookup, refusals
// and exit codes as the print file, the file written whole or not at all.
TEST_F(BatchPrint, HtmlPrintoutAndSchematics) {
  ASSERT_EQ(run("'Merel-Nov 91' --html merel.html"), 0) << err;
  EXPECT_EQ(out, "Printout written to merel.html\n");
  EXPECT_EQ(newfiles(), std::vector<std::string>{"merel.html"});
  std::string html = files::read(dir / "merel.html");
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<h1>Merel-Nov 91</h1>"), std::string::npos);
  EXPECT_NE(html.find("80% wool, 20% nylon"), std::string::npos);
  EXPECT_NE(html.find("<svg class=\"piece\""), std::string::npos);
  EXPECT_EQ(html.back(), '\n');

  ASSERT_EQ(run("'Merel-Nov 91' --yarn 200 200 --html -"), 0) << err;
  EXPECT_EQ(out.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(out.find("One ball knits 200 stitches by 200 rows."), std::string::npos);

  ASSERT_EQ(run("'Merel-Nov 91' --large-print --html -"), 0) << err;
  EXPECT_NE(out.find("<body class=\"large-print\">"), std::string::npos);
  EXPECT_EQ(html.find("large-print"), std::string::npos);

  ASSERT_EQ(run("'Merel-Nov 91' --schematic"), 0) << err;
  EXPECT_EQ(out.rfind("Schematics of Merel-Nov 91, drawn to scale", 0), 0u) << out;
  for (const char* piece : {"BACK", "FRONT", "SLEEVE", "width at hem", "cap height"})
    EXPECT_NE(out.find(piece), std::string::npos) << piece;
  // Box drawing where the locale's characters are UTF-8, else plain ASCII.
  const struct {
    const char* locale;
    bool utf8;
  } locales[] = {{"LC_ALL=C.UTF-8", true},
                 {"LC_ALL=C", false},
                 {"LC_ALL= LC_CTYPE= LANG=", false},
                 {"LC_ALL= LC_CTYPE=C.UTF-8 LANG=C", true}};
  for (const auto& l : locales) {
    ASSERT_EQ(run("'Merel-Nov 91' --schematic", std::string("env ") + l.locale), 0) << err;
    bool ascii = std::all_of(out.begin(), out.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    EXPECT_EQ(ascii, !l.utf8) << l.locale;
    EXPECT_EQ(out.find("│") != std::string::npos, l.utf8) << l.locale;
    EXPECT_EQ(out.find(" |") != std::string::npos, !l.utf8) << l.locale;
  }

  const struct {
    const char* args;
    int status;
    const char* message;
  } cases[] = {
      {"'Scoop Refused' --html x.html", 3, "ERROR. Not enough difference"},
      {"'Scoop Refused' --schematic", 3, "ERROR. Not enough difference"},
      {"'No Such Name' --html -", 2, "no pattern named 'No Such Name'"},
      {"'Merel-Nov 91' --html", 2, "option '--html' requires an argument, FILE or -"},
      {"'Merel-Nov 91' --html a.html --output b.prn", 2,
       "options '--html' and '--output' do not go together"},
      {"'Merel-Nov 91' --schematic --html a.html", 2,
       "options '--schematic' and '--html' do not go together"},
      {"'Merel-Nov 91' --output b.prn --schematic", 2,
       "options '--output' and '--schematic' do not go together"},
      {"'Merel-Nov 91' --schematic --yarn 200 200", 2,
       "options '--yarn' and '--schematic' do not go together"},
      {"'Merel-Nov 91' --yarn 200 200 --schematic", 2,
       "options '--yarn' and '--schematic' do not go together"},
      {"'Merel-Nov 91' --large-print", 2, "option '--large-print' goes only with '--html'"},
      {"'Merel-Nov 91' --schematic --large-print", 2,
       "option '--large-print' goes only with '--html'"},
      {"'Merel-Nov 91' --html nodir/a.html", 1, "Cannot write nodir/a.html"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
    EXPECT_EQ(out, "") << c.args;
  }
  EXPECT_EQ(newfiles(), std::vector<std::string>{"merel.html"});
}

// The schematics are drawn from the plan alone, but the printout is still
// worked through: a hand-knitted shawl collar on a machine-knitted body
// reads its needle from the needle table, and without the table the
// schematics fail as the printout does.
TEST_F(BatchPrint, SchematicsFailAsThePrintoutDoesWithoutTheNeedleTable) {
  Pattern p;
  ASSERT_TRUE(design::build({.neckline = "V",
                             .collar = "S",
                             .bodymethod = "M",
                             .ribmethod = "H",
                             .machbrand = "KM",
                             .gaugests = 28.0f,
                             .gaugerows = 40.0f,
                             .bodyneedle = 6.5f,
                             .ribneedle = 3.5f},
                            "Collar Needle", p));
  append(dir / "vns_patt.dat", records::saved(p));
  ASSERT_EQ(run("'Collar Needle' --schematic"), 0) << err;
  EXPECT_EQ(out.rfind("Schematics of Collar Needle", 0), 0u) << out;
  fs::remove(dir / "vns_ndl.dat");
  for (const char* form : {"--output -", "--schematic"}) {
    EXPECT_EQ(run(std::string("'Collar Needle' ") + form), 1) << form;
    EXPECT_EQ(err, "tolvanik: vns_ndl.dat: Needle size file not found.  Cannot open.\n") << form;
    EXPECT_EQ(out, "") << form;
  }
}

}  // namespace

// A stored combination the size and style screen refuses is refused by the
// batch print as a design that cannot be knitted.
TEST_F(BatchPrint, AStyleTheScreenRefusesIsNotPrinted) {
  std::string line = storedline(dir / "vns_patt.dat", "Merel-Nov 91", "Boat Cardigan");
  // The garment style and neckline codes stand in columns 60 and 74.
  ASSERT_EQ(line.substr(58, 18), "S P R R S S F R R ");
  line[60] = 'C';
  line[74] = 'B';
  append(dir / "vns_patt.dat", line);
  EXPECT_EQ(run("'Boat Cardigan' --output -"), 3);
  EXPECT_EQ(err, "tolvanik: ERROR. Cannot have boat neck on a cardigan.\n");
  EXPECT_EQ(out, "");
}

// The list of what the file holds: the names print accepts, in file order;
// a file that cannot be read or is damaged gives status 1 and no list. The
// not-found message of the print says how many there are.
TEST_F(BatchPrint, ListNamesTheStoredPatternsInFileOrder) {
  ASSERT_EQ(command("list"), 0) << err;
  EXPECT_EQ(out, "Merel-Nov 91\nScoop Refused\nFull Cardigan\nChild Raglan\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(command("list extra"), 2);
  EXPECT_EQ(err, "tolvanik: list: extra operand 'extra'\n" + kTry);

  EXPECT_EQ(run("'No Such One'"), 2);
  EXPECT_EQ(err,
            "tolvanik: vns_patt.dat: no pattern named 'No Such One'; the file holds 4 patterns "
            "('tolvanik list' names them)\n");

  append(dir / "vns_patt.dat", "2 Cut Short     TE\n");
  EXPECT_EQ(command("list"), 1);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("record 5"), std::string::npos) << err;

  fs::remove(dir / "vns_patt.dat");
  EXPECT_EQ(command("list"), 1);
  EXPECT_EQ(err, "tolvanik: vns_patt.dat: Pattern data file not found.  Cannot open.\n");
}

// A file of 999 stored patterns, the golden designs in turn, each under a
// name of its place: the list names every one in file order, and every one
// loads by its name and prints as the design stored there. The program
// prints the first, a middle and the last one as the same bytes.
TEST_F(BatchPrint, EveryRecordOfA999RecordFileListsAndPrintsInFileOrder) {
  const std::vector<golden::Golden> designs = golden::designs();
  std::vector<Pattern> stored;
  std::string file = records::named("RESERVED", 0.0f), listed;
  for (int k = 1; k <= 999; ++k) {
    Pattern p = golden::patternof(designs[static_cast<std::size_t>(k) % designs.size()]);
    std::snprintf(p.pattname, sizeof p.pattname, "%03d %-11.11s", k, p.pattname);
    stored.push_back(p);
    file += records::saved(p);
    listed += std::string(p.pattname).erase(std::string(p.pattname).find_last_not_of(' ') + 1);
    listed += '\n';
  }
  files::write(dir / "vns_patt.dat", file);

  ASSERT_EQ(command("list"), 0) << err;
  EXPECT_EQ(out, listed);

  // Each design printed once under one name; a loaded record under that
  // name prints the same.
  const std::string date = datetext();
  std::vector<std::string> want;
  for (const golden::Golden& g : designs) {
    Pattern p = golden::patternof(g);
    std::snprintf(p.pattname, sizeof p.pattname, "%-15s", "SAME NAME");
    want.push_back(printout(p, date));
  }
  const std::string path = (dir / "vns_patt.dat").string();
  for (int k = 1; k <= 999; ++k) {
    const Pattern& s = stored[static_cast<std::size_t>(k - 1)];
    Pattern p;
    std::string why;
    ASSERT_EQ(loadpatternbyname(path.c_str(), s.pattname, p, why), pattfound) << k << why;
    ASSERT_STREQ(p.pattname, s.pattname);
    std::snprintf(p.pattname, sizeof p.pattname, "%-15s", "SAME NAME");
    ASSERT_EQ(printout(p, date), want[static_cast<std::size_t>(k) % designs.size()]) << k;
  }
  for (int k : {1, 500, 999}) {
    const Pattern& s = stored[static_cast<std::size_t>(k - 1)];
    ASSERT_EQ(run("'" + std::string(s.pattname) + "' --output -"), 0) << err;
    EXPECT_EQ(out, printout(s, date)) << k;
  }
}
