// A shell on the memory terminal, for the screen tests of the application.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "kit/kit.h"

// A scratch folder holding a designer defaults file: the reserved record
// and, unless told otherwise, one designer "MEREL" with the initial
// defaults, whom start-up offers and finds.
struct ScratchDefaults {
  static constexpr const char* kReserved = "RESERVED            M M BO M F I M 001 1 22 333 \n";
  static constexpr const char* kMerel = "MEREL               M M BO M F I M 001 1 22 333 \n";

  explicit ScratchDefaults(const std::string& text = std::string(kReserved) + kMerel) {
    char tmpl[] = "/tmp/tolvanik-shell-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = tmpl;
    write(text);
  }
  ~ScratchDefaults() { std::filesystem::remove_all(dir); }
  ScratchDefaults(const ScratchDefaults&) = delete;
  ScratchDefaults& operator=(const ScratchDefaults&) = delete;

  std::string data() const { return (dir / "vns_dflt.dat").string(); }
  std::string work() const { return (dir / "vns_dflt.bkp").string(); }
  void write(const std::string& text) const { std::ofstream(data(), std::ios::binary) << text; }
  std::string read() const {
    std::ifstream in(data(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Points the shell's defaults file here.
  void use(Shell& sh) const {
    sh.defaults.datapath = data();
    sh.defaults.workpath = work();
  }

  std::filesystem::path dir;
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
