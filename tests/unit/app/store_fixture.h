// A shell on the memory terminal whose pattern file lives in a scratch
// directory of its own.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/storescreens.h"
#include "pattern/patternops.h"
#include "shell_fixture.h"
#include "store/pattfile.h"
#include "store/recordcopy.h"

class StoreShell : public ShellTest {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "store_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    sh.store.paths = pathsin(dir);
    patt = patternof("");  // the designer in force, today's date
    openmain();
  }
  void TearDown() override {
    std::remove(sh.store.paths.dat.c_str());
    std::remove(sh.store.paths.bkp.c_str());
    rmdir(dir.c_str());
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
    Pattern p = patternof(name, chest);
    PattRecord r;
    patttorecord(p, r);
    std::string line;
    appendrecord(line, r);
    return line;
  }
  static std::string reserved() { return recordof("RESERVED", 0.0f); }
  // The reserved record and n patterns "PATTERN 1" to "PATTERN n".
  static std::string fileof(int n) {
    std::string s = reserved();
    for (int k = 1; k <= n; ++k) s += recordof(("PATTERN " + std::to_string(k)).c_str());
    return s;
  }

  void write(const std::string& bytes) {
    std::FILE* f = std::fopen(sh.store.paths.dat.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string read(const std::string& path) {
    PattText t;
    return readpatttext(path, t) ? std::string(t.bytes) : "(missing)";
  }
  std::string dat() { return read(sh.store.paths.dat); }
  std::string bkp() { return read(sh.store.paths.bkp); }

  // The text of the message line on a screen: the reverse-video bar at the
  // left of the bottom row ("" when none shows).
  static std::string messageon(const Screen& s) {
    int n = 0;
    while (n < kScreenCols && s.attr(24, n) == 0x70) ++n;
    return s.text(24, 0, n);
  }
  // Every text the message line showed, in order.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const Screen& s : term.frames()) {
      std::string m = messageon(s);
      if (!m.empty() && (out.empty() || out.back() != m)) out.push_back(m);
    }
    return out;
  }

  std::string dir;
};
