// A pseudo-terminal for the tests of the real terminal: the test holds the
// keyboard side, types into it, resizes it and reads back every byte the
// program wrote to the terminal side, which a curses terminal in this
// process or the built program in a child of its own takes as its terminal.
// A reader thread takes the output as it comes, so a writer never waits on
// the test; every wait polls with a deadline.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace pty {

using Clock = std::chrono::steady_clock;

// Generous for a sanitizer build on a busy machine; a passing wait takes
// only as long as the program does.
constexpr std::chrono::seconds kDeadline{10};

// Helper threads block the resize signal, so that it interrupts the main
// thread's wait for a key as it would in the program.
inline void only_main_thread_resizes() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGWINCH);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

class Terminal {
 public:
  Terminal() = default;
  ~Terminal() { close(); }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Opens a terminal of rows x cols; false when the system has none to give.
  bool open(int rows, int cols) {
    struct winsize ws = size(rows, cols);
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return false;
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    reader_ = std::thread([this] { read(); });
    return true;
  }
  // Stops the reader and closes both sides.
  void close() {
    if (master_ < 0) return;
    stop_ = true;
    reader_.join();
    ::close(slave_);
    ::close(master_);
    master_ = slave_ = -1;
  }

  // The side a program takes as its terminal.
  int slave() const { return slave_; }

  // Types bytes at the keyboard.
  void send(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      ADD_FAILURE() << "could not type into the terminal";
  }
  // Gives the terminal a new size; the system signals its foreground programs.
  void resize(int rows, int cols) {
    struct winsize ws = size(rows, cols);
    ioctl(master_, TIOCSWINSZ, &ws);
  }

  // Everything written to the terminal so far.
  std::string output() const {
    std::lock_guard<std::mutex> lock(mu_);
    return received_;
  }
  // Waits for text to appear at or after byte from of the output; gives up
  // at the deadline, or once over() says the writer has ended and what it
  // wrote has all been read.
  bool wait_for(const std::string& text, size_t from = 0,
                const std::function<bool()>& over = {}) const {
    const auto end = Clock::now() + kDeadline;
    for (;;) {
      if (holds(text, from)) return true;
      if (over && over()) {
        settle();
        return holds(text, from);
      }
      if (Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Waits until the reader has taken all there was to read: it has found
  // the terminal quiet twice since the call.
  void settle() const {
    const int seen = quiet_;
    const auto end = Clock::now() + kDeadline;
    while (quiet_ < seen + 2 && Clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

 private:
  static struct winsize size(int rows, int cols) {
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    return ws;
  }
  bool holds(const std::string& text, size_t from) const {
    std::lock_guard<std::mutex> lock(mu_);
    return received_.find(text, from) != std::string::npos;
  }
  void read() {
    only_main_thread_resizes();
    while (!stop_) {
      struct pollfd p {
        master_, POLLIN, 0
      };
      char buf[8192];
      ssize_t n = 0;
      if (poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) n = ::read(master_, buf, sizeof buf);
      if (n > 0) {
        std::lock_guard<std::mutex> lock(mu_);
        received_.append(buf, static_cast<size_t>(n));
        continue;
      }
      // Nothing to read, or no writer left (the terminal side closed).
      ++quiet_;
      if (n < 0 || (p.revents & (POLLHUP | POLLERR)))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  int master_ = -1, slave_ = -1;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::atomic<int> quiet_{0};
  mutable std::mutex mu_;
  std::string received_;
};

}  // namespace pty
