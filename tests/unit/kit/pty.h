// A pseudo-terminal for the curses terminal's tests: the test writes what a
// terminal would send and reads back everything the program wrote.
#pragma once

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Helper threads block the resize signal, so that it interrupts the main
// thread's wait for a key as it would in the program.
inline void only_main_thread_resizes() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGWINCH);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

class PtyTest : public ::testing::Test {
 protected:
  int master = -1, slave = -1;
  FILE* out = nullptr;
  FILE* in = nullptr;
  std::thread reader;
  std::mutex mu;
  std::string received;  // everything the program wrote to the terminal
  std::string saved_term;
  bool had_term = false;

  void open(int rows, int cols, const char* term = "xterm") {
    if (const char* t = std::getenv("TERM")) {
      had_term = true;
      saved_term = t;
    }
    setenv("TERM", term, 1);
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    out = fdopen(dup(slave), "w");
    in = fdopen(dup(slave), "r");
    reader = std::thread([this] {
      only_main_thread_resizes();
      char buf[4096];
      for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) {
        std::lock_guard<std::mutex> lock(mu);
        received.append(buf, static_cast<size_t>(n));
      }
    });
  }
  void send(const std::string& bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Everything received so far.
  std::string output() {
    std::lock_guard<std::mutex> lock(mu);
    return received;
  }
  // Waits (up to two seconds) for the text to arrive at or after byte `from`.
  bool wait_for(const std::string& text, size_t from = 0) {
    for (int i = 0; i < 200; ++i) {
      {
        std::lock_guard<std::mutex> lock(mu);
        if (received.find(text, from) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void TearDown() override {
    if (master < 0) return;
    fclose(out);
    fclose(in);
    close(slave);
    close(master);
    reader.join();
    if (had_term)
      setenv("TERM", saved_term.c_str(), 1);
    else
      unsetenv("TERM");
  }
};
