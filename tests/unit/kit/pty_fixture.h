// The curses terminal's tests on a pseudo-terminal: the curses terminal of
// this process writes to it and reads from it, under the terminal type
// the test names.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/pty.h"

using pty::only_main_thread_resizes;

class PtyTest : public ::testing::Test {
 protected:
  pty::Terminal tty;
  FILE* out = nullptr;  // what the curses terminal writes to and reads from
  FILE* in = nullptr;

  void open(int rows, int cols, const char* term = "xterm") {
    if (const char* t = std::getenv("TERM")) {
      had_term = true;
      saved_term = t;
    }
    setenv("TERM", term, 1);
    ASSERT_TRUE(tty.open(rows, cols));
    out = fdopen(dup(tty.slave()), "w");
    in = fdopen(dup(tty.slave()), "r");
  }
  void send(const std::string& bytes) { tty.send(bytes); }
  std::string output() { return tty.output(); }
  bool wait_for(const std::string& text, size_t from = 0) { return tty.wait_for(text, from); }
  void TearDown() override {
    if (out == nullptr) return;
    fclose(out);
    fclose(in);
    tty.close();
    if (had_term)
      setenv("TERM", saved_term.c_str(), 1);
    else
      unsetenv("TERM");
  }

 private:
  std::string saved_term;
  bool had_term = false;
};
