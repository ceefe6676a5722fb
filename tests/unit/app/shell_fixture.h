// A shell on the memory terminal, for the screen tests of the application.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "kit/kit.h"

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(bool colours = true) : term(colours), kit(term), sh(kit, patt) {}

  // Opens the main window as start-up leaves it, scheme "M".
  void openmain() {
    setcolours(sh);
    setmainwindow(sh, 0);
  }
  const Screen& screen() { return kit_screen(kit); }
  // The screen as it stood at the n-th key read.
  const Screen& frame(size_t n) { return term.frames().at(n); }

  MemoryTerminal term;
  Kit kit;
  Pattern patt;
  Shell sh;
};
