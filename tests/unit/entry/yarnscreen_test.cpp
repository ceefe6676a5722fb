// The yarn and gauge screen on the memory terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "tests/support/design.h"
#include "tests/support/screen.h"

namespace {

constexpr const char* kNeedleWarning =
    " WARNING. Needle size is not standard.  Check it is what you wanted.";
constexpr const char* kGaugeError =
    " ERROR. Gauge must be in range 8 - 99 sts/rows per 4 in (10 cm).";

// Keys from the first field to the stitches field, past the seven texts.
constexpr const char* kToStitches = "<Down><Down><Down><Down><Down><Down><Down>";

class YarnScreen : public EntryTest {
 protected:
  YarnScreen() {
    design::set(p.bodymethod, "H");
    design::set(p.ribmethod, "H");
    p.bodyneedle = 4.5f;
    p.ribneedle = 4.0f;
  }
};

TEST_F(YarnScreen, HandKnittedNewPattern) {
  design::set(p.knitfor, "Tobin");
  design::set(p.startdate, "May 3, 1992");
  design::set(p.yarnname, "Homespun");
  design::set(p.yarncontent, "50% wool, 25% nylon, 25% acrylic");
  p.gaugests = 22;
  p.gaugerows = 30;
  press("<PgDn><Enter>");
  EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("yarn-form-hand")));
  // Prompts in the window's colour, values in the field colour over their
  // whole width (the 34-wide composition, the 5-wide settings).
  EXPECT_EQ(frame(0).attr(6, 7), 0x70);
  for (int c = 34; c < 68; ++c) EXPECT_EQ(frame(0).attr(12, c), 0x50) << c;
  EXPECT_EQ(frame(0).attr(12, 68), 0x70);
  for (int c = 66; c < 71; ++c) EXPECT_EQ(frame(0).attr(18, c), 0x50) << c;
  EXPECT_EQ(message(1), kAcceptPrompt);
  EXPECT_EQ(term.keys_left(), 0u);
  // 22 stitches and 30 rows over 4 in.
  EXPECT_FLOAT_EQ(p.stsperunit, 5.5f);
  EXPECT_FLOAT_EQ(p.rowsperunit, 7.5f);
}

TEST_F(YarnScreen, GaugePerCentimetreOverTenCentimetres) {
  design::set(p.units, "M");
  p.gaugests = 22;
  p.gaugerows = 30;
  press("<PgDn><Enter>");
  EXPECT_EQ(inpyarndata(ec, EntryMode::changepattern), ScreenResult::accepted);
  EXPECT_EQ(frame(0).row_text(4).find("YARN AND GAUGE DATA: CHANGE PATTERN"), 22u);
  EXPECT_FLOAT_EQ(p.stsperunit, 2.2f);
  EXPECT_FLOAT_EQ(p.rowsperunit, 3.0f);
}

TEST_F(YarnScreen, SettingLabelsFollowMethodAndMachine) {
  struct Case {
    const char* body;
    const char* rib;
    const char* brand;
    int16_t keyplate;
    const char* bodylabel;
    const char* riblabel;
  } cases[] = {
      {"M", "M", "KS", 1,
       "Keyplate size for body of garment: ", "        Keyplate size for ribbing: "},
      {"M", "M", "BR", 0,
       "   Dial gauge for body of garment: ", "           Dial gauge for ribbing: "},
      {"M", "H", "BO", 1,
       "Keyplate size for body of garment: ", "          Needle size for ribbing: "},
      {"M", "H", "KM", 0,
       "   Dial gauge for body of garment: ", "          Needle size for ribbing: "},
      {"H", "H", "KS", 1,
       "  Needle size for body of garment: ", "          Needle size for ribbing: "},
  };
  for (const Case& c : cases) {
    term = MemoryTerminal();
    design::set(p.bodymethod, c.body);
    design::set(p.ribmethod, c.rib);
    design::set(p.machbrand, c.brand);
    p.keyplate = c.keyplate;
    press("<Esc><Enter>");
    EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern), ScreenResult::quit);
    // Both labels are 35 wide: the values line up in column 60.
    EXPECT_EQ(frame(0).text(17, 31, 35), c.bodylabel) << c.body << c.rib << c.brand;
    EXPECT_EQ(frame(0).text(18, 31, 35), c.riblabel) << c.body << c.rib << c.brand;
  }
}

TEST_F(YarnScreen, GaugeLimitsAreEightAndNinetyNine) {
  struct Case {
    const char* typed;
    bool accepted;
    float value;
  } cases[] = {{"8.0", true, 8.0f},   {"99.0", true, 99.0f},  {"8", true, 8.0f},
               {"7.9", false, 20.0f}, {"99.5", false, 20.0f}, {"", false, 20.0f}};
  for (const Case& c : cases) {
    term = MemoryTerminal();
    p.gaugests = 20;
    // Clear the stitches field, type, go on; a refusal keeps the cursor in
    // the field, and Esc then quits.
    press(std::string(kToStitches) + "<Del><Del><Del><Del>" + c.typed +
          (c.accepted ? "<PgDn><Enter>" : "<Enter>a<Esc><Enter>"));
    EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern),
              c.accepted ? ScreenResult::accepted : ScreenResult::quit)
        << c.typed;
    EXPECT_EQ(term.keys_left(), 0u) << c.typed;
    EXPECT_FLOAT_EQ(p.gaugests, c.value) << c.typed;
    EXPECT_EQ(messagelines(),
              c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kGaugeError})
        << c.typed;
  }
}

TEST_F(YarnScreen, SettingsRangeZeroToNinetyNine) {
  // Body setting: past the texts and the two gauges. 99.5 is refused, then
  // 0 is accepted (the machine setting is never checked).
  design::set(p.bodymethod, "M");
  design::set(p.ribmethod, "M");
  press(std::string(kToStitches) +
        "<Down><Down><Del><Del><Del><Del><Del>99.50<Enter>a<Del><Del><Del><Del><Del>0"
        "<PgDn><Enter>");
  EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(messagelines(), std::vector<std::string>{" ERROR. Out of range.  Check and re-enter."});
  EXPECT_FLOAT_EQ(p.bodyneedle, 0.0f);
}

TEST_F(YarnScreen, NonStandardNeedleWarnsAndShowsTheFormOnceMore) {
  // The shipped table holds 4.0 and 4.5 mm; 4.1 and 4.2 are not standard.
  struct Case {
    const char* body;
    const char* rib;
    float bodyneedle, ribneedle;
    int showings;  // of the form
    int warnings;
  } cases[] = {
      {"H", "H", 4.5f, 4.0f, 1, 0},  // both standard
      {"H", "H", 4.1f, 4.0f, 2, 2},  // warning, once more, warning and accepted
      {"H", "H", 4.5f, 4.2f, 2, 2},
      {"H", "H", 4.1f, 4.2f, 2, 4},  // both warnings on each acceptance
      {"M", "H", 4.1f, 4.0f, 1, 0},  // a machine body is never tested
      {"M", "H", 4.5f, 4.2f, 2, 2},  // a hand ribbing is
      {"M", "M", 4.1f, 4.2f, 1, 0},  // machine settings are never tested
  };
  for (const Case& c : cases) {
    term = MemoryTerminal();
    design::set(p.bodymethod, c.body);
    design::set(p.ribmethod, c.rib);
    p.bodyneedle = c.bodyneedle;
    p.ribneedle = c.ribneedle;
    // Each acceptance, then a key for each of its warnings.
    for (int s = 0; s < c.showings; ++s) {
      press("<PgDn><Enter>");
      for (int m = 0; m < c.warnings / c.showings; ++m) press("a");
    }
    EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern), ScreenResult::accepted)
        << c.bodyneedle << " " << c.ribneedle;
    EXPECT_EQ(term.keys_left(), 0u) << c.bodyneedle << " " << c.ribneedle;
    EXPECT_EQ(messagelines(), std::vector<std::string>(c.warnings, kNeedleWarning))
        << c.bodyneedle << " " << c.ribneedle;
    EXPECT_FLOAT_EQ(p.bodyneedle, c.bodyneedle);
  }
}

TEST_F(YarnScreen, SecondShowingKeepsTheValuesAsEntered) {
  // 4.1 typed over the body needle: warning, and the form again with 4.1
  // and the stitches typed before it.
  press(std::string(kToStitches) + "<Del><Del><Del><Del>24<Down><Down>" +
        "<Del><Del><Del><Del><Del>4.1<PgDn><Enter>a<PgDn><Enter>a");
  EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern), ScreenResult::accepted);
  const size_t warned = term.frames().size() - 4;  // the first warning
  EXPECT_EQ(message(warned), kNeedleWarning);
  EXPECT_EQ(frame(warned + 1).text(17, 20, 4), "24  ");
  EXPECT_EQ(frame(warned + 1).text(17, 66, 5), " 4.1 ");
  EXPECT_EQ(frame(warned + 1).row_text(24).find_first_not_of(' '), std::string::npos);
  EXPECT_FLOAT_EQ(p.gaugests, 24.0f);
  EXPECT_FLOAT_EQ(p.stsperunit, 6.0f);
}

// What was typed stays after a quit, and the gauge per unit follows the gauge
// that stays: a print of the pattern in memory counts with the gauge its
// heading shows.
TEST_F(YarnScreen, QuitKeepsWhatWasTypedAndTheGaugePerUnitFollows) {
  press(std::string("Anna") + kToStitches + "<Del><Del><Del><Del>24<Down><Esc><Enter>");
  EXPECT_EQ(inpyarndata(ec, EntryMode::newpattern), ScreenResult::quit);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(p.knitfor, "Anna               ");
  EXPECT_FLOAT_EQ(p.gaugests, 24.0f);
  EXPECT_FLOAT_EQ(p.stsperunit, 6.0f);
  EXPECT_FLOAT_EQ(p.rowsperunit, 7.0f);                  // 28 rows over 4 in
  EXPECT_TRUE(screens::plain(kit_screen(kit)).empty());  // the window closed
}

}  // namespace
