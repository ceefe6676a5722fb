// A shell on the memory terminal whose pattern file lives in a scratch
// directory of its own.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/storescreens.h"
#include "shell_fixture.h"
#include "store/pattfile.h"
#include "tests/support/files.h"
#include "tests/support/records.h"
#include "tests/support/screen.h"

// A shell of its own, on a terminal of its own, for a test that runs one
// pass after another on fresh screens: its main window open, its pattern
// file at paths.
struct OwnShell {
  OwnShell(const StorePaths& paths, const Pattern& p) : patt(p) {
    sh.store.paths = paths;
    setcolours(sh);
    setmainwindow(sh, 0);
  }
  // The message bar of every screen at a key read that showed one.
  std::vector<std::string> shown() const {
    return screens::eachshown(term.frames(), screens::messagebar);
  }
  MemoryTerminal term;
  Kit kit{term};
  Pattern patt;
  Shell sh{kit, patt};
};

class StoreShell : public ShellTest {
 protected:
  void SetUp() override {
    sh.store.paths = pathsin(dir.string());
    patt = patternof("");  // the designer in force, today's date
    openmain();
  }

  // The pattern the test files hold, under name with the chest given.
  static Pattern patternof(const char* name, float chest = 40.0f) {
    Pattern p;
    std::snprintf(p.pattname, sizeof p.pattname, "%s", name);
    std::snprintf(p.startdate, sizeof p.startdate, "%s", "May 3, 1992");
    std::snprintf(p.designer, sizeof p.designer, "%s", "TESTER");
    p.chest = chest;
    return p;
  }
  // Its record line.
  static std::string recordof(const char* name, float chest = 40.0f) {
    return records::saved(patternof(name, chest));
  }
  static std::string reserved() { return recordof("RESERVED", 0.0f); }
  // The reserved record and n patterns "PATTERN 1" to "PATTERN n".
  static std::string fileof(int n) {
    std::string s = reserved();
    for (int k = 1; k <= n; ++k) s += recordof(("PATTERN " + std::to_string(k)).c_str());
    return s;
  }

  void write(const std::string& bytes) { files::write(sh.store.paths.dat, bytes); }
  std::string dat() { return files::read(sh.store.paths.dat, "(missing)"); }
  std::string bkp() { return files::read(sh.store.paths.bkp, "(missing)"); }

  // Every text the message bar showed, in order, each time once.
  std::vector<std::string> messagesshown() {
    return screens::eachshowing(screens::eachshown(term.frames(), screens::messagebar));
  }

  files::Scratch dir{"store"};
};
