// The data-entry sequence of the design flows: designer data, the default
// needles of a new pattern, yarn and gauge, size and style with the
// measurements; Esc on any screen abandons the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/designflows.h"
#include "shell_fixture.h"
#include "tests/support/keyscript.h"

namespace {

namespace fs = std::filesystem;

const char* const kScreens[] = {"DESIGNER DATA", "YARN AND GAUGE DATA", "SWEATER STYLE DATA",
                                "FINISHED MEASUREMENT DATA"};

// The shell in a folder holding the shipped size and needle tables, which
// the screens read from the folder they run in.
struct EnterPattern : ShellTest {
  void SetUp() override {
    for (const char* f : {"vns_size.dat", "vns_ndl.dat"})
      fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data" / f, defaults.dir / f);
    home = fs::current_path();
    fs::current_path(defaults.dir);
    openmain();
  }
  void TearDown() override { fs::current_path(home); }
  void press(const std::string& s) { ::press(term, s); }

  // The screens shown, in order, by the titles on their top border.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const Screen& s : term.frames())
      for (const char* t : kScreens)
        if (s.row_text(4).find(t) != std::string::npos && (out.empty() || out.back() != t))
          out.emplace_back(t);
    return out;
  }

  fs::path home;
};

TEST_F(EnterPattern, NewPatternTakesTheDefaultNeedlesAndEveryScreen) {
  patt.bodyneedle = 9.9f;
  patt.ribneedle = 9.9f;
  press("<PgDn><Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter>");
  EXPECT_EQ(enterpattern(sh, EntryMode::newpattern), 1);
  EXPECT_EQ(shown(), std::vector<std::string>(std::begin(kScreens), std::end(kScreens)));
  // Lines 1 and 2 of the needle table, metric column; the yarn screen
  // showed them already.
  EXPECT_EQ(patt.bodyneedle, 4.5f);
  EXPECT_EQ(patt.ribneedle, 3.75f);
  // The measurements are the defaults of the size table.
  EXPECT_EQ(patt.chest, 39.5f);
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(EnterPattern, ChangedPatternKeepsItsNeedles) {
  patt.bodyneedle = 5.0f;
  patt.ribneedle = 4.0f;
  patt.dfltmeas = 0;
  patt.chest = 38.0f;
  press("<PgDn><Enter><PgDn><Enter><PgDn><Enter><Esc><Enter>");
  EXPECT_EQ(enterpattern(sh, EntryMode::changepattern), 0);
  EXPECT_EQ(shown(), std::vector<std::string>(std::begin(kScreens), std::end(kScreens)));
  EXPECT_EQ(patt.bodyneedle, 5.0f);
  EXPECT_EQ(patt.ribneedle, 4.0f);
  EXPECT_EQ(patt.chest, 38.0f);  // stored measurements stay
}

// Esc confirmed on screen k: the screens after it are never shown.
TEST_F(EnterPattern, EscOnAnyScreenAbandonsTheRest) {
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(kScreens[k]);
    term = MemoryTerminal();
    patt = Pattern();
    std::string keys;
    for (std::size_t i = 0; i < k; ++i) keys += "<PgDn><Enter>";
    press(keys + "<Esc><Enter>");
    EXPECT_EQ(enterpattern(sh, EntryMode::newpattern), 0);
    EXPECT_EQ(shown(), std::vector<std::string>(kScreens, kScreens + k + 1));
    EXPECT_EQ(term.keys_left(), 0u);
  }
}

}  // namespace
