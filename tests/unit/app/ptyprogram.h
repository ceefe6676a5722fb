// The built program on a pseudo-terminal of its own, as a user starts it
// from a shell: the pseudo-terminal is its controlling terminal, it runs in
// a scratch folder seeded with data files, and the test types keys,
// resizes the terminal, sends signals and reads back every byte the
// program wrote. Every wait polls with a deadline.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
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
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern "C" int setupterm(const char*, int, int*);
extern "C" char* tigetstr(const char*);

namespace ptyprogram {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Generous for a sanitizer build on a busy machine; a passing run waits
// only as long as the program takes.
constexpr std::chrono::seconds kDeadline{10};

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every regular file of a folder (hidden ones too), name to content.
using Files = std::map<std::string, std::string>;
inline Files filesin(const fs::path& dir) {
  Files files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = slurp(e.path());
  return files;
}

// The data files (vns_*) of the working folder.
inline Files datafiles(const fs::path& dir) {
  Files f = filesin(dir);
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
  Program() {
    std::string tmpl = (fs::temp_directory_path() / "tolvanik_pty_XXXXXX").string();
    if (mkdtemp(tmpl.data()) != nullptr) scratch = tmpl;
    dir = scratch / "data";
    fs::create_directories(dir);
    const fs::path src(TOLVANIK_SOURCE_DIR);
    for (const auto& e : fs::directory_iterator(src / "data"))
      fs::copy_file(e.path(), dir / e.path().filename());
    // A pattern file with patterns on it, in place of the empty one.
    fs::copy_file(src / "tests/support/vns_patt.dat", dir / "vns_patt.dat",
                  fs::copy_options::overwrite_existing);
    // A designer on file, offered at the identification and found there.
    std::string defaults = slurp(dir / "vns_dflt.dat");
    defaults += "TESTER" + defaults.substr(6, defaults.find('\n') - 5);
    std::ofstream(dir / "vns_dflt.dat", std::ios::binary) << defaults;
  }
  ~Program() {
    if (pid > 0 && status == -1) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    for (int fd : {master, slave, outpipe})
      if (fd >= 0) close(fd);
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  fs::path scratch;  // holds dir, the standard error and output files, the hold mark
  fs::path dir;      // the program's working folder: the data files
  std::string term = "xterm";
  struct termios before {};  // the terminal's modes before the program started
  pid_t pid = -1;
  int status = -1;  // wait status once the program has ended

  // Starts the program; false (with the reason in the test's failure) when
  // it could not be started.
  bool start(const Launch& s) {
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(s.rows);
    ws.ws_col = static_cast<unsigned short>(s.cols);
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return false;
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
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

  void send(const std::string& bytes) {
    if (write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      ADD_FAILURE() << "could not type into the terminal";
  }
  void resize(int rows, int cols) {
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master, TIOCSWINSZ, &ws);  // the system signals the program
  }
  void signal(int sig) { kill(pid, sig); }

  // Everything the program wrote to the terminal so far.
  const std::string& output() {
    drain(0);
    return received;
  }
  // Waits for text to appear at or after byte from of the output.
  bool wait_for(const std::string& text, size_t from = 0) {
    const auto end = Clock::now() + kDeadline;
    for (;;) {
      if (received.find(text, from) != std::string::npos) return true;
      if (ended()) {
        drain(0);
        return received.find(text, from) != std::string::npos;
      }
      if (Clock::now() > end) return false;
      drain(20);
    }
  }
  // Waits for the hold library to have stopped the program.
  bool wait_held() {
    const auto end = Clock::now() + kDeadline;
    while (!fs::exists(scratch / "held")) {
      if (ended() || Clock::now() > end) return false;
      drain(10);
    }
    return true;
  }
  // Waits for the program to end; false when it has not by the deadline.
  bool wait_end() {
    const auto end = Clock::now() + kDeadline;
    while (!ended()) {
      if (Clock::now() > end) return false;
      drain(20);
    }
    drain(0);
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
    tcgetattr(slave, &t);
    return t;
  }
  std::string stderr_text() const { return slurp(scratch / "stderr"); }
  std::string stdout_file() const { return slurp(scratch / "stdout"); }
  // What came through the output pipe (the program has ended).
  std::string pipe_text() {
    std::string s;
    char buf[4096];
    for (ssize_t n; outpipe >= 0 && (n = read(outpipe, buf, sizeof buf)) > 0;)
      s.append(buf, static_cast<size_t>(n));
    return s;
  }

 private:
  int master = -1, slave = -1, outpipe = -1;
  std::string received;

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

  // Reads what the program wrote, waiting up to ms for the first bytes.
  void drain(int ms) {
    struct pollfd p {
      master, POLLIN, 0
    };
    int wait = ms;
    while (poll(&p, 1, wait) > 0 && (p.revents & POLLIN)) {
      char buf[8192];
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      received.append(buf, static_cast<size_t>(n));
      wait = 0;
    }
  }
};

// Whether the program is linked dynamically, so that a library can be
// preloaded into it (the release program is linked statically).
inline bool preloadable() {
  const std::string head = slurp(TOLVANIK_BINARY).substr(0, 4096);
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
  const std::string& out = p.output();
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
