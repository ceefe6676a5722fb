// The finished measurements screen on the memory terminal: the fields each
// style shows, the limits fixed when the form is built, the checks on
// acceptance, PgUp and Esc.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry/copyn.h"
#include "entry/measlimits.h"
#include "entry_fixture.h"
#include "tests/support/design.h"
#include "tests/support/screen.h"

namespace {

struct MeasScreen : EntryTest {
  MeasScreen() { ec.sizetable = design::sizetable(); }

  // The pattern of c with its default measurements and size row, as the
  // size and style step leaves it for a new pattern.
  void designed(const design::Choice& c) {
    ASSERT_TRUE(design::build(c, "Test", p));
    ASSERT_EQ(readsizetable(p, ec.sizerow, {}, ec.sizetable.c_str()), 1);
  }

  // Every message bar shown, trailing blanks included (one message has
  // them), without the accept prompt and the Esc question.
  std::vector<std::string> messagebars() {
    return screens::withoutprompts(screens::eachshown(term.frames(), screens::messagebar));
  }
};

// The drop-shoulder pullover a new design starts with.
design::Choice dropshoulder() {
  design::Choice c;
  c.shoulder = "D";
  return c;
}

TEST_F(MeasScreen, DefaultMeasurementsOfAWoman36InInches) {
  Pattern initial;  // W 36, moderate, pullover, regular, drop, full, round, single band
  ASSERT_EQ(dfltmeasure(initial, 0, ec.sizerow, {}, ec.sizetable.c_str()), 1);
  p = initial;
  press("<Esc><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::quit);
  const Screen& s = term.frames().at(0);
  EXPECT_TRUE(screens::shows(s, screens::picture("measurements-form-woman-36")));
  // Each value area (screen row, column) holds what dfltmeasure computed,
  // as copyn writes it, in the field colour; the prompts in the window's.
  struct Shown {
    int n, row, col;
  };
  const Shown shown[] = {{1, 9, 18},   {2, 10, 18},  {4, 9, 65},  {5, 10, 65},  {6, 13, 34},
                         {7, 14, 34},  {8, 13, 65},  {9, 14, 65}, {10, 17, 15}, {11, 18, 15},
                         {13, 18, 40}, {14, 17, 65}, {15, 18, 65}};
  for (const Shown& f : shown) {
    char want[8];
    copyn(want, sizeof want, measvalue(initial, f.n), 4, 1);
    EXPECT_EQ(s.text(f.row, f.col, 4), want) << "measurement " << f.n;
    for (int c = f.col; c < f.col + 4; ++c) EXPECT_EQ(s.attr(f.row, c), 0x50) << f.n;
    EXPECT_EQ(s.attr(f.row, f.col - 2), 0x70) << f.n;
  }
  EXPECT_EQ(s.attr(4, 4), 0x52);   // the border
  EXPECT_EQ(s.attr(4, 21), 0x5A);  // the title, intensified
  EXPECT_EQ(s.attr(6, 50), 0x70);  // the default notice
}

// Centimetres: chest, body ribbing and body length have room for 100.0.
TEST_F(MeasScreen, CentimetrePatternWithSetInSleeves) {
  design::Choice c;
  c.units = "M";
  designed(c);
  press("<Esc><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::quit);
  EXPECT_TRUE(
      screens::shows(term.frames().at(0), screens::picture("measurements-form-centimetres")));
}

// Sleeveless and cap-sleeved styles, boat necks: the fields that remain.
TEST_F(MeasScreen, FieldsShownBySleeveAndNeckline) {
  design::Choice c;
  c.shoulder = "S";
  c.sleeve = "C";
  c.neckline = "A";
  c.garmstyle = "C";
  designed(c);
  p.dfltmeas = 0;
  press("<Esc><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::changepattern), ScreenResult::quit);
  EXPECT_TRUE(screens::shows(term.frames().at(0),
                             screens::picture("measurements-form-setin-cap-boat-cardigan")));

  term = MemoryTerminal();
  kit_clear(kit);
  c.shoulder = "D";
  c.sleeve = "I";
  c.neckline = "B";
  c.garmstyle = "P";
  designed(c);
  press("<Esc><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::quit);
  EXPECT_TRUE(
      screens::shows(term.frames().at(0), screens::picture("measurements-form-drop-inset-boat")));
}

// A field refuses a value beyond its limits with its message and takes one
// on the limit.
struct Refusal {
  const char* what;
  std::function<void(design::Choice&)> choose;
  std::function<void(Pattern&)> adjust;  // after the defaults
  int n;
  const char* bad;
  const char* good;
  float stored;
  const char* message;
};

TEST_F(MeasScreen, FieldsRefuseValuesBeyondTheirLimits) {
  auto none = [](design::Choice&) {};
  auto asis = [](Pattern&) {};
  auto metric = [](design::Choice& c) { c.units = "M"; };
  const char* chest = " ERROR. Chest must be between 0.9 * size and 1.3 * size.";
  const std::vector<Refusal> cases = {
      {"smallest chest", none, asis, 1, "32.3", "32.4", 32.4f, chest},
      {"largest chest", none, asis, 1, "46.9", "46.8", 46.8f, chest},
      {"smallest chest in cm", metric, asis, 1, "81.8", "81.9", 81.9f, chest},
      {"largest chest in cm", metric, asis, 1, "118.4", "118.3", 118.3f, chest},
      {"V-neck cardigan front neck",
       [](design::Choice& c) {
         c.neckline = "V";
         c.garmstyle = "C";
       },
       asis, 6, "0.1", "0.0", 0.0f, " ERROR. Front neck width out of range."},
      {"butted boat back neck, 0.4 of the 17.6 back", [](design::Choice& c) { c.neckline = "B"; },
       asis, 8, "7.0", "7.1", 7.1f, " ERROR. Back neck width out of range."},
      {"shawl collar over a 4 in neck", [](design::Choice& c) { c.collar = "S"; },
       [](Pattern& q) { q.frontneckwidth = 4.0f; }, 9, "2.9", "3.0", 3.0f,
       " ERROR. Shawl collar must be < 10 in and have an overlap of min 1 in."},
      {"full sleeve with 2.5 in ribbing", none, [](Pattern& q) { q.sleeveribdepth = 2.5f; }, 14,
       "8.4", "8.5", 8.5f,
       " ERROR. Sleeve length must be 6 - 40 in (15 - 100 cm), excl. ribbing.   "},
  };
  for (const Refusal& r : cases) {
    SCOPED_TRACE(r.what);
    term = MemoryTerminal();
    kit_clear(kit);
    design::Choice c;
    r.choose(c);
    designed(c);
    r.adjust(p);
    std::string keys;
    for (int n = 1; n < r.n; ++n)
      if (measshown(p, n)) keys += "<Enter>";
    // The message waits for a key; the same field is edited again.
    press(keys + r.bad + "<Enter> " + r.good + "<Enter><Esc><Enter>");
    EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::quit);
    EXPECT_EQ(messagebars(), std::vector<std::string>{r.message});
    EXPECT_EQ(measvalue(p, r.n), r.stored);
    EXPECT_EQ(term.keys_left(), 0u);
  }
}

// A field's limits are those of the values when the form was built; the
// checks on acceptance take the values as they are then.
TEST_F(MeasScreen, LimitsFixedWhenTheFormIsBuiltAndRecomputedAtTheEnd) {
  designed(dropshoulder());
  p.chest = 40.0f;
  p.bodyrib = 36.0f;
  // The chest goes up to 44 in the same pass: the ribbing still stops at 40.
  press("44.0<Enter>42.0<Enter> 40.0<PgDn><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(messagebars(), std::vector<std::string>{
                               " ERROR. Body ribbing must be between 1/2 and all of chest meas."});
  EXPECT_EQ(p.chest, 44.0f);
  EXPECT_EQ(p.bodyrib, 40.0f);

  // The chest comes down below the ribbing: the ribbing field passed with
  // the old limits, the check at the end refuses it and the form comes back
  // with the new ones.
  term = MemoryTerminal();
  press("33.0<PgDn><Enter> <Enter>34.0<Enter> 33.0<PgDn><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(messagebars(), (std::vector<std::string>{
                               " ERROR. Body ribbing must be between 1/2 and all of chest meas.",
                               " ERROR. Body ribbing must be between 1/2 and all of chest meas."}));
  EXPECT_EQ(p.chest, 33.0f);
  EXPECT_EQ(p.bodyrib, 33.0f);
  EXPECT_EQ(term.keys_left(), 0u);
}

// A square neck's back neck passes its field from the front neck width up
// to 0.9 of the back width, but must match the front when accepted.
TEST_F(MeasScreen, SquareNeckBackNeckCheckedAtTheEnd) {
  design::Choice c = dropshoulder();
  c.neckline = "Q";
  designed(c);
  p.frontneckwidth = 6.0f;
  p.backneck = 6.0f;
  const std::string toback = "<Enter><Enter><Enter><Enter><Enter><Enter>";
  press(toback + "6.5<PgDn><Enter> " + toback + "6.0<PgDn><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(messagebars(), std::vector<std::string>{" ERROR. Back neck width out of range."});
  EXPECT_EQ(p.backneck, 6.0f);
  // The form came back whole over the same window after the message.
  const std::vector<Screen>& f = term.frames();
  const Screen* again = nullptr;
  for (std::size_t i = 1; i < f.size() && !again; ++i)
    if (f[i - 1].row_text(24).rfind(" ERROR.", 0) == 0) again = &f[i];
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text(13, 48, 21), "Back neck width:  6.5");
  EXPECT_EQ(again->row_text(20), f[0].row_text(20));
}

TEST_F(MeasScreen, PgUpGoesBackWithoutTheChecksEscQuits) {
  design::Choice c = dropshoulder();
  c.neckline = "Q";
  designed(c);
  p.frontneckwidth = 6.0f;
  p.backneck = 6.5f;  // fails the check on acceptance
  press("<Enter><PgUp>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::back);
  EXPECT_TRUE(messagebars().empty());
  // The window is gone.
  EXPECT_TRUE(screens::shows(kit_screen(kit), ""));

  // PgUp from a field out of its limits stays in the field.
  term = MemoryTerminal();
  press("50.0<PgUp> 40.0<PgUp>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::back);
  EXPECT_EQ(messagebars(),
            std::vector<std::string>{" ERROR. Chest must be between 0.9 * size and 1.3 * size."});
  EXPECT_EQ(p.chest, 40.0f);

  // Esc, and any key but Enter, edits on; Esc and Enter quits.
  term = MemoryTerminal();
  press("<Esc> <Esc><Enter>");
  EXPECT_EQ(inpmeasdata(ec, EntryMode::newpattern), ScreenResult::quit);
  EXPECT_EQ(term.keys_left(), 0u);
}

}  // namespace
