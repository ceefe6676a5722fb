// An entry screen on the memory terminal: the kit, a pattern, the colours of
// scheme "M", the run's lasting answers and the shipped needle table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/screens.h"
#include "kit/kit.h"
#include "tests/support/keyscript.h"
#include "tests/support/screen.h"

class EntryTest : public ::testing::Test {
 protected:
  EntryTest() { ec.needletable = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat"; }

  void press(const std::string& s) { ::press(term, s); }
  // The screen as it stood at the n-th key read, and the last one.
  const Screen& frame(size_t n) { return term.frames().at(n); }
  const Screen& lastframe() { return term.frames().back(); }
  // The message line at the n-th key read, trailing blanks cut.
  std::string message(size_t n) { return screens::messageline(frame(n)); }
  // Every message line shown, in order (each waits for one key, so it
  // stands in one frame), without the accept prompt and the Esc question.
  std::vector<std::string> messagelines() {
    return screens::withoutprompts(screens::eachshown(term.frames(), screens::messageline));
  }

  MemoryTerminal term;
  Kit kit{term};
  Pattern p;
  Colours colours;  // scheme "M": fields black on magenta (0x50)
  EntryAnswers answers;
  EntryContext ec{
      .kit = kit, .patt = p, .colours = colours, .schemechanged = nullptr, .answers = &answers};
};
