// The flows of the menus on the memory terminal, in a scratch folder that
// holds every data file the screens and the print read: the shell of the
// store's tests, working in that folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "print/driver.h"
#include "store_fixture.h"
#include "tests/support/design.h"
#include "tests/support/keyscript.h"

namespace flows {

namespace fs = std::filesystem;

constexpr Date kDay{1992, 5, 3};
constexpr const char* kToday = "May 3, 1992       ";

// Accepts the four entry screens as they stand.
constexpr const char* kEveryScreen = "<PgDn><Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter>";
// The print at the end of a flow: no yarn amount, the printer check's key,
// the notice naming the print file.
constexpr const char* kPrint = "<Enter>aa";

// The store's shell run in its scratch folder, which also holds the size,
// needle and help files the screens read from the folder they run in; the
// print file is written there too.
class Flows : public StoreShell {
 protected:
  void SetUp() override {
    StoreShell::SetUp();
    for (const char* f : {"vns_size.dat", "vns_ndl.dat", "vns.hlp", "vns.ndx"})
      fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data" / f, dir / f);
    home = fs::current_path();
    fs::current_path(dir);
    patt = Pattern();
    patt.dfltmeas = 1;  // as the main menu's "Design new pattern" sets it
    std::snprintf(sh.todaydate, sizeof sh.todaydate, "%s", kToday);
  }
  void TearDown() override { fs::current_path(home); }
  void press(const std::string& keys) { ::press(term, keys); }

  // A record of the built design under name.
  static std::string recordofdesign(const char* name, Pattern* built = nullptr) {
    Pattern p;
    design::build({}, name, p);
    if (built) *built = p;
    return records::saved(p);
  }

  // The printout the print file of name must hold: the current pattern
  // printed on the day.
  std::string printoutof(const Pattern& p) {
    PrintRequest req;
    req.todaydate = kToday;
    std::string out;
    EXPECT_EQ(makeprintout(p, req, nullptr, nullptr, out), 1);
    return out;
  }
  std::string file(const char* name) { return files::read(dir / name, "(missing)"); }
  // The first screen showing text at a key read.
  const Screen* framewith(const char* text) {
    for (const Screen& s : term.frames())
      if (s.ToString().find(text) != std::string::npos) return &s;
    return nullptr;
  }

  fs::path home;
};

}  // namespace flows
