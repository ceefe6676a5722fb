// A shell on the memory terminal, for the screen tests of the application.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "kit/kit.h"
#include "tests/support/files.h"
#include "tests/support/records.h"

// A scratch folder holding a designer defaults file: the reserved record
// and, unless told otherwise, one designer "MEREL" with the initial
// defaults, whom start-up offers and finds.
struct ScratchDefaults {
  explicit ScratchDefaults(const std::string& text = records::defaults("RESERVED") +
                                                     records::defaults("MEREL")) {
    write(text);
  }

  std::string data() const { return (dir / "vns_dflt.dat").string(); }
  std::string work() const { return (dir / "vns_dflt.bkp").string(); }
  void write(const std::string& text) const { files::write(data(), text); }
  std::string read() const { return files::read(data()); }
  // Points the shell's defaults file here.
  void use(Shell& sh) const {
    sh.defaults.datapath = data();
    sh.defaults.workpath = work();
  }

  files::Scratch dir{"shell"};
};

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(bool colours = true) : term(colours), kit(term), sh(kit, patt) {
    defaults.use(sh);
  }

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
  ScratchDefaults defaults;
};
