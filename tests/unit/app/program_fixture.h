// The built program on a pseudo-terminal of its own (tests/support/pty.h),
// as a user starts it from a shell: the pseudo-terminal is its controlling
// terminal, it runs in a scratch folder seeded with data files, and the
// test types keys, resizes the terminal, sends signals and reads back every
// byte the program wrote.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/pty.h"

extern "C" int setupterm(const char*, int, int*);
extern "C" char* tigetstr(const char*);

namespace ptyprogram {

namespace fs = std::filesystem;
using files::Files;
using pty::Clock;
using pty::kDeadline;

// The data files (vns_*) of the working folder.
inline Files datafiles(const fs::path& dir) {
  Files f = files::in(dir);
  for (auto it = f.begin(); it != f.end();)
    it = it->first.rfind("vns_", 0) == 0 ? std::next(it) : f.erase(it);
  return f;
}

// A terminal capability of the terminal type, "" when it has none.
inline std::string capability(const std::string& term, const char* name) {
  int err = 0;
  if (setupterm(term.c_str(), -1, &err) != 0) return "";
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return "";
  return s;
}

// Where the program's standard input and output go.
enum class Stream { terminal, file, pipe, devnull };

struct Launch {
  // Environment changes: "NAME=VALUE" sets, "-NAME" removes. TERM=xterm
  // and a UTF-8 locale unless changed here.
  std::vector<std::string> env;
  Stream in = Stream::terminal;
  Stream out = Stream::terminal;
  int rows = 25, cols = 80;
  // Preload tests/support/holdrename.cpp to stop the program when it
  // renames a finished file onto this name.
  std::string holdat;
};

class Program {
 public:
  Program() : scratch(box.path()) {
    dir = scratch / "data";
    fs::create_directories(dir);
    const fs::path src(TOLVANIK_SOURCE_DIR);
    for (const auto& e : fs::directory_iterator(src / "data"))
      fs::copy_file(e.path(), dir / e.path().filename());
    // A pattern file with patterns on it, in place of the empty one.
    fs::copy_file(src / "tests/support/vns_patt.dat", dir / "vns_patt.dat",
                  fs::copy_options::overwrite_existing);
    // A designer on file, offered at the identification and found there.
    std::string defaults = files::read(dir / "vns_dflt.dat");
    defaults += "TESTER" + defaults.substr(6, defaults.find('\n') - 5);
    files::write(dir / "vns_dflt.dat", defaults);
  }
  ~Program() {
    if (pid > 0 && status == -1) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (outpipe >= 0) close(outpipe);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  files::Scratch box{"pty"};
  fs::path scratch;  // box: holds dir, the standard error and output files, the hold mark
  fs::path dir;      // the program's working folder: the data files
  std::string term = "xterm";
  struct termios before {};  // the terminal's modes before the program started
  pid_t pid = -1;
  int status = -1;  // wait status once the program has ended

  // Starts the program; false (with the reason in the test's failure) when
  // it could not be started.
  bool start(const Launch& s) {
    if (!tty.open(s.rows, s.cols)) return false;
    const int slave = tty.slave();
    tcgetattr(slave, &before);

    std::vector<std::string> env = environment(s);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string bin = TOLVANIK_BINARY;
    char* const argv[] = {bin.data(), nullptr};
    const std::string errpath = (scratch / "stderr").string();
    const std::string outpath = (scratch / "stdout").string();
    int pipefd[2] = {-1, -1};
    if (s.out == Stream::pipe && pipe2(pipefd, O_CLOEXEC) != 0) return false;

    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      // Only async-signal-safe calls from here to exec.
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      const int err = open(errpath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int in = s.in == Stream::terminal ? slave : open("/dev/null", O_RDONLY);
      int out = slave;
      if (s.out == Stream::file) out = open(outpath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (s.out == Stream::pipe) out = pipefd[1];
      if (s.out == Stream::devnull) out = open("/dev/null", O_WRONLY);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      if (chdir(dir.c_str()) != 0) _exit(126);
      struct rlimit nocore {};  // SIGQUIT would leave a core file
      setrlimit(RLIMIT_CORE, &nocore);
      sigset_t all;
      sigemptyset(&all);
      sigprocmask(SIG_SETMASK, &all, nullptr);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
    if (pipefd[1] >= 0) close(pipefd[1]);
    outpipe = pipefd[0];
    return true;
  }

  void send(const std::string& bytes) { tty.send(bytes); }
  void resize(int rows, int cols) { tty.resize(rows, cols); }
  void signal(int sig) { kill(pid, sig); }

  // Everything the program wrote to the terminal so far.
  std::string output() const { return tty.output(); }
  // Waits for text to appear at or after byte from of the output.
  bool wait_for(const std::string& text, size_t from = 0) {
    return tty.wait_for(text, from, [this] { return ended(); });
  }
  // Waits for the hold library to have stopped the program.
  bool wait_held() {
    const auto end = Clock::now() + kDeadline;
    while (!fs::exists(scratch / "held")) {
      if (ended() || Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
  // Waits for the program to end; false when it has not by the deadline.
  bool wait_end() {
    const auto end = Clock::now() + kDeadline;
    while (!ended()) {
      if (Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    tty.settle();
    return true;
  }
  bool ended() {
    if (status != -1) return true;
    int st = 0;
    if (waitpid(pid, &st, WNOHANG) != pid) return false;
    status = st;
    return true;
  }

  // The terminal's modes now.
  struct termios modes() const {
    struct termios t {};
    tcgetattr(tty.slave(), &t);
    return t;
  }
  std::string stderr_text() const { return files::read(scratch / "stderr"); }
  std::string stdout_file() const { return files::read(scratch / "stdout"); }
  // What came through the output pipe (the program has ended).
  std::string pipe_text() {
    std::string s;
    char buf[4096];
    for (ssize_t n; outpipe >= 0 && (n = read(outpipe, buf, sizeof buf)) > 0;)
      s.append(buf, static_cast<size_t>(n));
    return s;
  }

 private:
  pty::Terminal tty;
  int outpipe = -1;

  std::vector<std::string> environment(const Launch& s) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string kv = *e;
      const size_t eq = kv.find('=');
      if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    vars.erase("LANG");
    vars.erase("LANGUAGE");
    vars["TERM"] = "xterm";
    vars["LC_ALL"] = "C.UTF-8";
    vars.erase("TOLVANIK_HOLD_RENAME");
    // ncurses keeps what it read of a terminal description, even when it
    // then refuses the terminal; that is no leak of the program's.
    const fs::path supp = scratch / "lsan.supp";
    std::ofstream(supp) << "leak:libtinfo\nleak:libncursesw\n";
    vars["LSAN_OPTIONS"] = "print_suppressions=0:suppressions=" + supp.string();
    if (!s.holdat.empty()) {
      vars["LD_PRELOAD"] = HOLDRENAME_LIBRARY;
      vars["TOLVANIK_HOLD_RENAME"] = s.holdat;
      vars["TOLVANIK_HOLD_MARK"] = (scratch / "held").string();
      // The sanitizer runtime then comes second; it only needs to be told.
      std::string& asan = vars["ASAN_OPTIONS"];
      asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    }
    for (const std::string& change : s.env) {
      if (!change.empty() && change[0] == '-') {
        vars.erase(change.substr(1));
        continue;
      }
      const size_t eq = change.find('=');
      vars[change.substr(0, eq)] = change.substr(eq + 1);
    }
    term = vars.count("TERM") ? vars["TERM"] : "";
    std::vector<std::string> out;
    for (const auto& [k, v] : vars) out.push_back(k + "=" + v);
    return out;
  }
};

// Whether the program is linked dynamically, so that a library can be
// preloaded into it (the release program is linked statically).
inline bool preloadable() {
  const std::string head = files::read(TOLVANIK_BINARY).substr(0, 4096);
  return head.find("ld-linux") != std::string::npos;
}

// The terminal's modes are those it had before the program started (echo
// and line editing above all), and the program's last words to it left the
// alternate screen, showed the cursor and ended keypad mode.
inline void expect_restored(Program& p, size_t from) {
  const struct termios now = p.modes(), &was = p.before;
  EXPECT_TRUE(now.c_lflag & ECHO) << "echo is off";
  EXPECT_TRUE(now.c_lflag & ICANON) << "line editing is off";
  EXPECT_EQ(now.c_lflag, was.c_lflag);
  EXPECT_EQ(now.c_iflag, was.c_iflag);
  EXPECT_EQ(now.c_oflag, was.c_oflag);
  EXPECT_EQ(now.c_cflag, was.c_cflag);
  EXPECT_EQ(std::memcmp(now.c_cc, was.c_cc, sizeof now.c_cc), 0) << "control characters changed";
  const std::string out = p.output();
  for (const char* cap : {"rmcup", "cnorm", "rmkx"}) {
    const std::string seq = capability(p.term, cap);
    if (seq.empty()) continue;
    EXPECT_NE(out.find(seq, from), std::string::npos) << cap << " not written at the end";
  }
  const std::string smcup = capability(p.term, "smcup"), rmcup = capability(p.term, "rmcup");
  if (!smcup.empty() && !rmcup.empty() && out.find(smcup) != std::string::npos) {
    EXPECT_GT(out.rfind(rmcup), out.rfind(smcup)) << "still on the alternate screen";
  }
}

}  // namespace ptyprogram
