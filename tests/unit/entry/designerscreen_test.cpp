// The designer data screen and the designer name screen on the memory
// terminal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entry/screens.h"
#include "kit/kit.h"
#include "tests/support/keyscript.h"
#include "tests/support/screen.h"

namespace {

// Keys that reach the fields of the screen: Down moves on one field, Enter
// opens the field's list, a letter jumps to the first entry beginning with
// it, Enter chooses (and moves on one field).
constexpr const char* kRibbingHand = "<Down><Down><Down><Enter>H<Enter>";
constexpr const char* kBodyHand = "<Down><Down><Enter>H<Enter>";
constexpr const char* kUnitsMetric = "<Enter>M<Enter>";
constexpr const char* kColourNone = "<Down><Enter><Up><Enter>";  // Up wraps to the last entry
constexpr const char* kColourMagenta = "<Down><Enter><Down><Enter>";
constexpr const char* kAccept = "<PgDn><Enter>";
constexpr const char* kQuit = "<Esc><Enter>";

struct DesignerScreen : ::testing::Test {
  MemoryTerminal term;
  Kit kit{term};
  Pattern p;
  Colours colours;  // scheme "M": pop-ups 0x70 in 0x52, fields 0x50
  int redraws = 0;
  EntryContext ec{kit, p, colours, "vns_size.dat", "vns_ndl.dat", [this] { ++redraws; }};

  void SetUp() override { reset(); }
  void reset() {
    term = MemoryTerminal();
    kit_clear(kit);
    p = Pattern();
    redraws = 0;
  }
  void press(const std::string& s) { ::press(term, s); }
  void methods(const char* body, const char* rib) {
    std::strcpy(p.bodymethod, body);
    std::strcpy(p.ribmethod, rib);
    std::strcpy(p.bodymethodname, body[0] == 'M' ? "Machine" : "Hand");
    std::strcpy(p.ribmethodname, rib[0] == 'M' ? "Machine" : "Hand");
  }
  const Screen& frame(size_t n) { return term.frames().at(n); }
  // Screen rows 13 to 15: the three fields that depend on the methods.
  std::string conditional(const Screen& s) {
    return screens::trimmed(s.row_text(13) + "\n" + s.row_text(14) + "\n" + s.row_text(15) + "\n");
  }
};

TEST_F(DesignerScreen, DefaultsModeForMachineKnitting) {
  press(kQuit);
  EXPECT_EQ(inpdefaults(ec, EntryMode::defaults), ScreenResult::quit);
  const Screen& s = frame(0);
  EXPECT_TRUE(screens::shows(s, screens::picture("defaults-form-machine")));
  EXPECT_EQ(s.attr(4, 5), 0x52);          // border
  EXPECT_EQ(s.attr(4, 29), 0x52 | 0x08);  // title, intensified
  EXPECT_EQ(s.attr(10, 7), 0x70);         // prompt
  // Every value area is 15 cells in the field colour, starting one column
  // after its prompt: columns 20 and 53 of the window, 56 for the others,
  // whose last three cells the window's edge cuts off.
  for (int c = 0; c < 15; ++c) {
    EXPECT_EQ(s.attr(10, 26 + c), 0x50) << c;
    EXPECT_EQ(s.attr(11, 59 + c), 0x50) << c;
  }
  for (int c = 0; c < 12; ++c) EXPECT_EQ(s.attr(15, 62 + c), 0x50) << c;
  EXPECT_EQ(s.attr(15, 74), 0x52);
  EXPECT_EQ(s.attr(10, 25), 0x70);
  EXPECT_EQ(s.attr(10, 41), 0x70);
  EXPECT_EQ(s.attr(14, 61), 0x70);
  EXPECT_EQ(s.attr(14, 62), 0x50);
  EXPECT_EQ(s.attr(13, 62), 0x70);  // no needle field
}

// The fields that exist follow the method codes as they stand.
TEST_F(DesignerScreen, FieldsPresentForEachMethodPair) {
  const struct {
    const char* body;
    const char* rib;
    const char* rows;
  } cases[] = {
      {"M", "M",
       "     |                                                                    |\n"
       "     |                              Type of knitting machine: Bond        |\n"
       "     |                            Ribbing done first or last: First       |\n"},
      {"M", "H",
       "     |                              Type of knitting needles: Metric      |\n"
       "     |                              Type of knitting machine: Bond        |\n"
       "     |                                                                    |\n"},
      {"H", "H",
       "     |                              Type of knitting needles: Metric      |\n"
       "     |                                                                    |\n"
       "     |                                                                    |\n"},
      // A record from elsewhere may hold this pair; the screen refuses it
      // only when it is accepted.
      {"H", "M",
       "     |                              Type of knitting needles: Metric      |\n"
       "     |                              Type of knitting machine: Bond        |\n"
       "     |                                                                    |\n"},
  };
  for (const auto& c : cases) {
    reset();
    methods(c.body, c.rib);
    press(kQuit);
    EXPECT_EQ(inpdefaults(ec, EntryMode::newpattern), ScreenResult::quit);
    EXPECT_EQ(conditional(frame(0)), c.rows) << c.body << c.rib;
  }
}

TEST_F(DesignerScreen, HandBodyWithMachineRibbingIsRefusedEveryTime) {
  // Body to Hand, accept: refused (the key after the message goes back to
  // the form); accept again: refused again; then quit.
  press(std::string(kBodyHand) + kAccept + "x" + kAccept + "x" + kQuit);
  EXPECT_EQ(inpdefaults(ec, EntryMode::changepattern), ScreenResult::quit);
  EXPECT_EQ(term.keys_left(), 0u);
  const Screen& refused = frame(7);
  EXPECT_EQ(refused.row_text(24),
            " ERROR. If body knitted by hand, ribbing must be by hand also.                  ");
  EXPECT_EQ(refused.attr(24, 1), 0x70);
  EXPECT_EQ(frame(10).row_text(24), refused.row_text(24));
  EXPECT_EQ(term.bells(), 3);  // two errors and the Esc question
  // The codes were not touched: the same fields on every showing.
  EXPECT_STREQ(p.bodymethod, "M");
  EXPECT_STREQ(p.bodymethodname, "Hand");
  EXPECT_EQ(conditional(frame(8)), conditional(frame(0)));
  // Quitting updates nothing derived either.
  EXPECT_STREQ(p.ribfirst, "F");
}

TEST_F(DesignerScreen, MethodChangeShowsTheFormAgainWithItsFields) {
  // Ribbing to Hand and accept: the form comes back with the needles added
  // and the ribbing order gone; accepting it unchanged ends the screen.
  press(std::string(kRibbingHand) + kAccept + kAccept);
  EXPECT_EQ(inpdefaults(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(term.keys_left(), 0u);
  const Screen& again = frame(8);
  EXPECT_TRUE(screens::shows(again, screens::picture("designer-form-metric")));
  // The erased ribbing-order field leaves no field colour behind.
  for (int c = 34; c < 74; ++c) EXPECT_EQ(again.attr(15, c), 0x70) << c;
  EXPECT_STREQ(p.ribmethod, "H");
  EXPECT_STREQ(p.ribfirst, "L");
  EXPECT_STREQ(p.ribfirstname, "Last");
  EXPECT_TRUE(kit.windows.empty());
}

TEST_F(DesignerScreen, BothByHandAfterMachineLeavesOnlyTheNeedles) {
  press(std::string(kBodyHand) + "<Enter>H<Enter>" + kAccept + kAccept);
  EXPECT_EQ(inpdefaults(ec, EntryMode::defaults), ScreenResult::accepted);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(p.bodymethod, "H");
  EXPECT_STREQ(p.ribmethod, "H");
  EXPECT_STREQ(p.ribfirst, "L");
}

TEST_F(DesignerScreen, PgUpAcceptsWithoutThePrompt) {
  press("<PgUp>");
  EXPECT_EQ(inpdefaults(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(term.frames().size(), 1u);

  // With a method changed it shows the form again, as acceptance does.
  reset();
  press(std::string(kRibbingHand) + "<PgUp><PgUp>");
  EXPECT_EQ(inpdefaults(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(p.ribfirst, "L");
  EXPECT_EQ(conditional(frame(7)),
            "     |                              Type of knitting needles: Metric      |\n"
            "     |                              Type of knitting machine: Bond        |\n"
            "     |                                                                    |\n");
}

// Inches to centimetres: the measurements are converted only when they are
// kept (a changed pattern), never when they are to be rebuilt from the size
// table (a new design); the size shows in centimetres either way.
TEST_F(DesignerScreen, UnitChangeConvertsKeptMeasurementsOnly) {
  const struct {
    EntryMode mode;
    int16_t dfltmeas;
    float chest;
  } cases[] = {{EntryMode::changepattern, 0, 101.6f}, {EntryMode::newpattern, 1, 40.0f}};
  for (const auto& c : cases) {
    reset();
    p.chest = 40.0f;
    p.armhole = 8.0f;
    p.dfltmeas = c.dfltmeas;
    press(std::string(kUnitsMetric) + kAccept);
    EXPECT_EQ(inpdefaults(ec, c.mode), ScreenResult::accepted);
    EXPECT_STREQ(p.units, "M");
    EXPECT_STREQ(p.unitsname, "cms");
    EXPECT_FLOAT_EQ(p.unitfactor, 2.54f);
    EXPECT_STREQ(p.sizename, "91");
    EXPECT_EQ(p.chest, c.chest) << c.dfltmeas;
    EXPECT_EQ(p.armhole, c.dfltmeas == 0 ? 8.0f * 2.54f : 8.0f) << c.dfltmeas;
  }

  // A unit picked and then quit stays picked, and the pattern follows it as
  // on acceptance: inches never stand under the centimetre code (a print of
  // the pattern in memory would measure them in centimetres).
  const struct {
    int16_t dfltmeas;
    float chest;
  } quits[] = {{0, 101.6f}, {1, 40.0f}};
  for (const auto& c : quits) {
    reset();
    p.chest = 40.0f;
    p.dfltmeas = c.dfltmeas;
    press(std::string(kUnitsMetric) + kQuit);
    EXPECT_EQ(inpdefaults(ec, EntryMode::changepattern), ScreenResult::quit);
    EXPECT_STREQ(p.units, "M");
    EXPECT_FLOAT_EQ(p.unitfactor, 2.54f);
    EXPECT_STREQ(p.sizename, "91");
    EXPECT_EQ(p.chest, c.chest) << c.dfltmeas;
  }
  // Quit without a unit change converts nothing.
  reset();
  p.chest = 40.0f;
  p.dfltmeas = 0;
  press(kQuit);
  EXPECT_EQ(inpdefaults(ec, EntryMode::changepattern), ScreenResult::quit);
  EXPECT_EQ(p.chest, 40.0f);
  EXPECT_EQ(p.unitfactor, 1.0f);
}

TEST_F(DesignerScreen, ColourChangeRedrawsTheMainWindowOnAcceptance) {
  const struct {
    const char* how;
    std::string keys;
    ScreenResult result;
    const char* scheme;
    int redraws;
  } cases[] = {
      {"None picked and accepted", std::string(kColourNone) + "<PgUp>", ScreenResult::accepted, "N",
       1},
      {"the same scheme picked again", std::string(kColourMagenta) + kAccept,
       ScreenResult::accepted, "M", 0},
      // Abandoned, the pick is undone: the pattern names the scheme in force.
      {"None picked, then quit", std::string(kColourNone) + kQuit, ScreenResult::quit, "M", 0},
  };
  for (const auto& c : cases) {
    reset();
    press(c.keys);
    EXPECT_EQ(inpdefaults(ec, EntryMode::defaults), c.result) << c.how;
    EXPECT_STREQ(p.scrcolour, c.scheme) << c.how;
    EXPECT_EQ(redraws, c.redraws) << c.how;
  }
}

struct NameScreen : DesignerScreen {};

TEST_F(NameScreen, OffersTheNameAndUpperCasesWhatIsTyped) {
  std::strcpy(p.designer, "TOBIN              ");
  // F1 shows the hint until a key; then the typing overwrites the name.
  press("<F1> merel<Enter>");
  EXPECT_EQ(inpusername(ec), ScreenResult::accepted);
  const Screen& s = frame(0);
  EXPECT_TRUE(screens::shows(s, screens::picture("name-form-tobin")));
  for (int c = 34; c < 53; ++c) EXPECT_EQ(s.attr(10, c), 0x50) << c;
  EXPECT_EQ(s.attr(10, 28), 0x70);
  EXPECT_EQ(s.attr(7, 26), 0x52);
  // F1: the hint, without the bell.
  EXPECT_EQ(frame(1).row_text(24).substr(0, 68),
            "Press [Enter] to accept name shown; or type YOUR name, then [Enter]\x20");
  EXPECT_STREQ(p.designer, "MEREL              ");
  EXPECT_EQ(term.bells(), 0);
  EXPECT_TRUE(kit.windows.empty());
}

TEST_F(NameScreen, EscGivesUpAtOnceAndABlankNameIsAccepted) {
  press("<Esc>");
  EXPECT_EQ(inpusername(ec), ScreenResult::quit);
  EXPECT_EQ(term.frames().size(), 1u);  // no Esc question
  EXPECT_EQ(term.bells(), 0);
  EXPECT_TRUE(kit.windows.empty());

  reset();
  press("<Enter>");
  EXPECT_EQ(inpusername(ec), ScreenResult::accepted);
  EXPECT_STREQ(p.designer, std::string(19, ' ').c_str());
}

}  // namespace
