// The size, style and measurements step: the style screen and the
// measurements screen in turn, driven through their keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "tests/support/design.h"
#include "tests/support/files.h"

namespace {

constexpr const char* kStyleTitle = "SWEATER STYLE DATA";
constexpr const char* kMeasTitle = "FINISHED MEASUREMENT DATA";

struct StyleMeasure : EntryTest {
  StyleMeasure() { ec.sizetable = design::sizetable(); }
  // The titles of the screens in the order they were shown (each counted
  // once per showing: a title that appears in a frame after another).
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const Screen& s : term.frames()) {
      const std::string top = s.row_text(4);
      for (const char* t : {kStyleTitle, kMeasTitle})
        if (top.find(t) != std::string::npos && (out.empty() || out.back() != t))
          out.emplace_back(t);
    }
    return out;
  }
};

// A new pattern: the defaults from the size table; PgUp on the measurements
// goes back to the style screen, where a new neckline rebuilds them.
TEST_F(StyleMeasure, NewPatternBackToTheStyleAndNewDefaults) {
  press("<PgDn><Enter>");  // style screen as it is
  press("<PgUp>");         // measurements: back
  press("<Down><Down><Down><Down><Down><Down><Down><Enter>V<Enter><PgDn><Enter>");  // V neck
  press("<PgDn><Enter>");  // measurements accepted
  EXPECT_EQ(stylemeasure(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(shown(), (std::vector<std::string>{kStyleTitle, kMeasTitle, kStyleTitle, kMeasTitle}));
  EXPECT_TRUE(messagelines().empty());
  EXPECT_STREQ(p.neckline, "V");
  // The size row of W 36 is kept for the limits, and the defaults are those
  // of a V neck: the front neck as wide as the band is deep.
  EXPECT_EQ(ec.sizerow.szwaistlen, 17.25f);
  EXPECT_EQ(ec.sizerow.szribdepth, 2.5f);
  EXPECT_EQ(p.frontneckwidth, 1.0f);
  EXPECT_EQ(p.chest, 39.5f);
  EXPECT_EQ(term.keys_left(), 0u);
}

// A stored pattern keeps its measurements, also those edited before going
// back to the style screen; the limits still come from its size row.
TEST_F(StyleMeasure, StoredMeasurementsStayAcrossTheStyleScreen) {
  p = design::pullover();
  p.dfltmeas = 0;
  press("<PgDn><Enter>");  // style unchanged
  press("44.0<PgUp>");     // chest edited, then back
  press("<PgDn><Enter>");  // style unchanged again
  press("<Esc><Enter>");   // quit the measurements
  EXPECT_EQ(stylemeasure(ec, EntryMode::changepattern), ScreenResult::quit);
  EXPECT_EQ(shown(), (std::vector<std::string>{kStyleTitle, kMeasTitle, kStyleTitle, kMeasTitle}));
  EXPECT_EQ(p.chest, 44.0f);
  EXPECT_EQ(p.bodylength, 24.0f);
  EXPECT_EQ(p.dfltmeas, 0);
  EXPECT_EQ(ec.sizerow.szwaistlen, 17.25f);
  // The measurements screen showed the edited chest the second time.
  const Screen& last = lastframe();
  EXPECT_EQ(last.text(9, 6, 16), "     Chest: 44  ");
}

// A size the table has no row for: its message, then the style screen again.
TEST_F(StyleMeasure, SizeWithoutARowGoesBackToTheStyleScreen) {
  const files::Scratch dir("stylemeasure");
  const std::string path = (dir / "vns_size.dat").string();
  files::write(path,
               "1 W 36 91 28.0 38.0 17.25 16.0 17.0 6.25 11.0 7.0 2.0 6.5 2.75 0.5 2.5 1.0\n");
  ec.sizetable = path;
  p.stdsize = 38;
  for (int16_t dflt : {1, 0}) {
    SCOPED_TRACE(dflt);
    term = MemoryTerminal();
    p.dfltmeas = dflt;
    p.chest = 12.5f;
    press("<PgDn><Enter> <Esc><Enter>");
    EXPECT_EQ(stylemeasure(ec, EntryMode::newpattern), ScreenResult::quit);
    EXPECT_EQ(messagelines(),
              std::vector<std::string>{"ERROR.  Sex, size combination not found on size table."});
    EXPECT_EQ(shown(), std::vector<std::string>{kStyleTitle});
    EXPECT_EQ(p.chest, 12.5f);  // nothing rebuilt
  }
  std::remove(path.c_str());
}

// A hip-length chest of a roomy woman's 30 takes the hip, 40 in, beyond
// 1.3 times the size: the screen takes the default as it is, for a new
// pattern and for the same design stored, and refuses a chest beyond it.
TEST_F(StyleMeasure, DefaultsBeyondATableLimitAreTaken) {
  const design::Choice hip{.sex = "W", .size = 30, .ease = "C", .garmlength = "H"};
  for (int16_t dflt : {1, 0}) {
    SCOPED_TRACE(dflt);
    term = MemoryTerminal();
    ASSERT_TRUE(design::build(hip, "Hip", p));
    p.dfltmeas = dflt;
    ASSERT_EQ(p.chest, 40.0f);
    press("<PgDn><Enter>");                  // the style as it is
    press("40.1<Enter> 40.0<PgDn><Enter>");  // beyond the default, then the default
    EXPECT_EQ(stylemeasure(ec, EntryMode::newpattern), ScreenResult::accepted);
    EXPECT_EQ(messagelines(),
              std::vector<std::string>{" ERROR. Chest must be between 0.9 * size and 1.3 * size."});
    EXPECT_EQ(p.chest, 40.0f);
    EXPECT_EQ(term.keys_left(), 0u);
  }
}

TEST_F(StyleMeasure, EscOnTheStyleScreenQuits) {
  press("<Esc><Enter>");
  EXPECT_EQ(stylemeasure(ec, EntryMode::newpattern), ScreenResult::quit);
  EXPECT_EQ(shown(), std::vector<std::string>{kStyleTitle});
  EXPECT_EQ(term.keys_left(), 0u);
}

}  // namespace
