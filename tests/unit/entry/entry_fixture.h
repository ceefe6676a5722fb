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
  // The message line (row 24) at the n-th key read, trailing blanks cut.
  std::string message(size_t n) {
    std::string row = frame(n).row_text(24);
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
  // Every message shown on the message line, in order (each waits for one
  // key, so it stands in one frame); the accept prompt and the Esc question
  // are left out.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (size_t i = 0; i < term.frames().size(); ++i) {
      const std::string m = message(i);
      if (m.empty() || m == kAcceptPromptText || m.rfind(" ESC key", 0) == 0) continue;
      out.push_back(m);
    }
    return out;
  }

  static constexpr const char* kAcceptPromptText = "[Press ENTER to Accept, any other key to Edit]";

  MemoryTerminal term;
  Kit kit{term};
  Pattern p;
  Colours colours;  // scheme "M": fields black on magenta (0x50)
  EntryAnswers answers;
  EntryContext ec{
      .kit = kit, .patt = p, .colours = colours, .schemechanged = nullptr, .answers = &answers};
};
