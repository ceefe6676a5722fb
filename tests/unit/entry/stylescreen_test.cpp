// The size and style screen on the memory terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "tests/support/design.h"
#include "tests/support/screen.h"

namespace {

using Messages = std::vector<std::string>;

// The texts are compared whole, including the leading blank. Those marked ERROR bring the form
// back, those marked WARNING let the style through.
constexpr const char* kSize = " ERROR. This size is not valid for the sex shown.";
constexpr const char* kBoatCardigan = " ERROR. Cannot have boat neck on a cardigan.";
constexpr const char* kRaglanNeck =
    " ERROR. Cannot have scoop, square, or boat neck with raglan shaping.";
constexpr const char* kRaglanSleeve =
    " ERROR. Cannot have cap or inset sleeve with raglan shaping.";
// The cases place the limit between two sizes: a turtleneck is refused at 24, a cowl is accepted
// at 28.
constexpr const char* kSmallChild = " ERROR. Cannot have cowl or turtleneck on a small child.";
constexpr const char* kCardiganCollar =
    " ERROR. Cardigans can only have single or double band collar.";
constexpr const char* kTurtleneck = " ERROR. Turtleneck collar can only be on a round neckline.";
constexpr const char* kShawl = " ERROR. Shawl collar can only be on V or square neck.";
constexpr const char* kBoatCollar = " ERROR. Boat neck can have single band collar only.";
constexpr const char* kVCardigan = " ERROR. V neck cardigan can have single band collar only.";
// Expected for round-neck pullovers of child sizes 20 and 24, but not for a cardigan of size 24.
constexpr const char* kNeckOpening =
    " WARNING. Neck opening may not be big enough.  Check measurements.";
constexpr const char* kOverlapBoat =
    " WARNING. Overlap boat neck may not be suitable for drop or cap.";

using StyleScreen = EntryTest;

TEST_F(StyleScreen, NewPatternWithItsNineChoices) {
  press("<PgDn><Enter>");
  EXPECT_EQ(inpstyledata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("style-form-new")));
  // The values in the field colour over the 15 positions of a pick list.
  for (int c = 25; c < 40; ++c) EXPECT_EQ(frame(0).attr(7, c), 0x50) << c;
  // Column 20 lies in the label, left of the value area, and keeps the window's colour.
  EXPECT_EQ(frame(0).attr(7, 20), 0x70);
  EXPECT_EQ(frame(0).attr(13, 57), 0x50);
  EXPECT_EQ(p.dfltmeas, 1);
}

TEST_F(StyleScreen, TitleNamesTheGarmentAndTheMode) {
  design::set(p.garmtypename, "Vest");
  press("<Esc><Enter>");
  EXPECT_EQ(inpstyledata(ec, EntryMode::changepattern), ScreenResult::quit);
  EXPECT_EQ(frame(0).text(4, 5, 70),  // centred on the border
            "+------------------VEST STYLE DATA: CHANGE PATTERN-------------------+");
}

// The choices set, one acceptance, then (when an error shows the form
// again) Esc to quit: the messages in order, and whether the screen ended.
struct Case {
  const char* what;
  // Runs on a fresh Pattern, so a row states only what differs from the initial woman's pullover
  // of size 36.
  std::function<void(Pattern&)> set;
  Messages messages;
  // False as soon as one of the messages is an ERROR; a row with warnings alone is accepted.
  bool accepted;
};

// Sets the codes only. The display names stay as they were, so the form can show other words than
// the codes that the checks read.
void style(Pattern& p, const char* garmstyle, const char* shoulder, const char* sleeve,
           const char* neckline, const char* collar) {
  design::set(p.garmstyle, garmstyle);
  design::set(p.shoulder, shoulder);
  design::set(p.sleeve, sleeve);
  design::set(p.neckline, neckline);
  design::set(p.collar, collar);
}

void child(Pattern& p, int16_t size) {
  design::set(p.sex, "C");
  p.stdsize = size;
}

TEST_F(StyleScreen, ChecksInOrderWithEveryMessage) {
  // Once the size is valid, one pass can report several errors and still add a warning, in a fixed
  // order that messages has to follow. One error holds another back: with raglan shoulders a
  // refused neckline hides the sleeve error, so scoop with cap sleeves gives a single message.
  const Case cases[] = {
      {"initial pullover", [](Pattern&) {}, {}, true},
      {"man keeps the woman's 30",
       [](Pattern& q) {
         // These codes would break several style rules, such as a boat neck on a cardigan, yet
         // only the size message is expected. 30 is a woman's size; the men's list begins at 32.
         design::set(q.sex, "M");
         q.stdsize = 30;
         style(q, "C", "R", "C", "B", "T");  // no style check runs
       },
       {kSize},
       false},
      {"man of 36", [](Pattern& q) { design::set(q.sex, "M"); }, {}, true},
      {"child of 34", [](Pattern& q) { child(q, 34); }, {kSize}, false},
      {"child of 20", [](Pattern& q) { child(q, 20); }, {kNeckOpening}, true},
      {"child of 24, round pullover", [](Pattern& q) { child(q, 24); }, {kNeckOpening}, true},
      {"child of 24, turtleneck",
       [](Pattern& q) {
         child(q, 24);
         style(q, "P", "D", "F", "R", "T");
       },
       {kSmallChild, kNeckOpening},
       false},
      {"child of 28, cowl",
       [](Pattern& q) { child(q, 28), style(q, "P", "D", "F", "R", "C"); },
       {},
       true},
      {"child of 24, round cardigan",
       [](Pattern& q) { child(q, 24), style(q, "C", "D", "F", "R", "B"); },
       {},
       true},
      {"raglan, scoop neck, cap sleeves",
       [](Pattern& q) { style(q, "P", "R", "C", "S", "B"); },
       {kRaglanNeck},
       false},
      {"raglan, round neck, cap sleeves",
       [](Pattern& q) { style(q, "P", "R", "C", "R", "B"); },
       {kRaglanSleeve},
       false},
      {"raglan, V neck, inset sleeves",
       [](Pattern& q) { style(q, "P", "R", "I", "V", "B"); },
       {kRaglanSleeve},
       false},
      {"V-neck cardigan, double band",
       [](Pattern& q) { style(q, "C", "S", "F", "V", "D"); },
       {kVCardigan},
       false},
      {"cardigan, butted boat, double band",
       [](Pattern& q) { style(q, "C", "S", "F", "B", "D"); },
       {kBoatCardigan, kBoatCollar},
       false},
      {"cardigan, overlapped boat, rolled, drop",
       [](Pattern& q) { style(q, "C", "D", "F", "A", "R"); },
       {kBoatCardigan, kCardiganCollar, kBoatCollar, kOverlapBoat},
       false},
      {"overlapped boat, drop, single band",
       [](Pattern& q) { style(q, "P", "D", "F", "A", "B"); },
       {kOverlapBoat},
       true},
      {"overlapped boat, set-in, cap",
       [](Pattern& q) { style(q, "P", "S", "C", "A", "B"); },
       {kOverlapBoat},
       true},
      {"butted boat, drop", [](Pattern& q) { style(q, "P", "D", "F", "B", "B"); }, {}, true},
      {"shawl on a square neck", [](Pattern& q) { style(q, "P", "S", "F", "Q", "S"); }, {}, true},
      {"shawl on a V neck", [](Pattern& q) { style(q, "P", "S", "F", "V", "S"); }, {}, true},
      {"shawl on a round neck",
       [](Pattern& q) { style(q, "P", "S", "F", "R", "S"); },
       {kShawl},
       false},
      {"turtleneck on a V neck",
       [](Pattern& q) { style(q, "P", "S", "F", "V", "T"); },
       {kTurtleneck},
       false},
      {"cardigan with a cowl",
       [](Pattern& q) { style(q, "C", "S", "F", "R", "C"); },
       {kCardiganCollar},
       false},
      {"cardigan, raglan, scoop, cowl, child of 22",
       [](Pattern& q) {
         // Three separate rules fail in one pass: scoop neck with raglan, cowl on a small child,
         // cowl on a cardigan. The full-length sleeve keeps the raglan sleeve rule out of it.
         child(q, 22);
         style(q, "C", "R", "F", "S", "C");
       },
       {kRaglanNeck, kSmallChild, kCardiganCollar},
       false},
  };
  for (const Case& c : cases) {
    term = MemoryTerminal();
    p = Pattern();
    c.set(p);
    press("<PgDn><Enter>");
    // Each message waits for one key, so the script needs exactly one "a" for each. With a message
    // missing, the spare key would go to the form instead.
    for (size_t m = 0; m < c.messages.size(); ++m) press("a");
    // After an error the form is back on the screen and waits for input; Esc with Enter to confirm
    // is what ends the call.
    if (!c.accepted) press("<Esc><Enter>");
    EXPECT_EQ(inpstyledata(ec, EntryMode::newpattern),
              c.accepted ? ScreenResult::accepted : ScreenResult::quit)
        << c.what;
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
    EXPECT_EQ(messagelines(), c.messages) << c.what;
  }
}

TEST_F(StyleScreen, ErrorsShowTheFormAgainUntilFixed) {
  // Raglan with a scoop neck and cap sleeves: the neckline error only. The
  // neckline changed to round through its list: the sleeve error follows.
  // Set-in shoulders picked next: accepted.
  style(p, "P", "R", "C", "S", "B");
  press("<PgDn><Enter>a");
  // The form starts again at its first field, so seven Downs reach the neckline. Choosing from the
  // list leaves the field as Enter does, and PgDn then offers the form for acceptance.
  press("<Down><Down><Down><Down><Down><Down><Down><Enter>R<Enter><PgDn><Enter>a");
  // Five Downs reach the shoulders. Set-in shoulders cure the error without touching the cap
  // sleeves, which are refused only with raglan.
  press("<Down><Down><Down><Down><Down><Enter>S<Enter><PgDn><Enter>");
  EXPECT_EQ(inpstyledata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(messagelines(), (Messages{kRaglanNeck, kRaglanSleeve}));
  EXPECT_STREQ(p.neckline, "R");
  EXPECT_STREQ(p.necklinename, "Round");
  EXPECT_STREQ(p.shoulder, "S");
  EXPECT_STREQ(p.shouldername, "Set-in");
  // The second showing paints the choices as made.
  const Screen& again = frame(4);
  EXPECT_EQ(again.text(11, 57, 15), "Round          ") << screens::plain(again);
}

TEST_F(StyleScreen, SizeCheckedBeforeTheStyles) {
  // Woman to man keeps the size 30: refused until the size is 36.
  design::set(p.collar, "T");
  // A turtleneck on a V neck is a style error, kept in waiting to show that it is reported only
  // after the size has been put right.
  design::set(p.neckline, "V");
  press("<Enter>M<Enter><PgDn><Enter>a");                         // sex: Man
  // The list now holds men's sizes, so three Downs from No change pass 32 and 34 and stop at 36.
  press("<Down><Enter><Down><Down><Down><Enter><PgDn><Enter>a");  // 36
  press("<Down><Down><Down><Down><Down><Down><Down><Enter>R<Enter><PgDn><Enter>");
  // This still takes effect before the keys above, because press only queues them and the screen
  // reads them in the call below.
  p.stdsize = 30;
  design::set(p.sizename, "30");
  EXPECT_EQ(inpstyledata(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(messagelines(), (Messages{kSize, kTurtleneck}));
  EXPECT_STREQ(p.sexname, "Man");
  EXPECT_EQ(p.stdsize, 36);
}

TEST_F(StyleScreen, ChangedChoicesMarkTheMeasurementsForRebuilding) {
  // Each row starts with dfltmeas at 0, so a 1 can only come from the screen. The five Downs in
  // the size row reach 38, as the initial size is 36. In the collar row Up stays on the first
  // field and eight Downs reach the last one, where a choice leads straight to the confirmation,
  // so one Enter ends it without PgDn.
  struct Change {
    const char* what;
    const char* keys;
    int16_t dfltmeas;
  } changes[] = {
      {"nothing", "<PgDn><Enter>", 0},
      {"No change picked", "<Down><Down><Enter><Enter><PgDn><Enter>", 0},
      {"the ease only", "<Down><Down><Enter>T<Enter><PgDn><Enter>", 1},
      {"the size only", "<Down><Enter><Down><Down><Down><Down><Down><Enter><PgDn><Enter>", 1},
      {"the collar only",
       "<Up><Down><Down><Down><Down><Down><Down><Down><Down><Enter>D<Enter><Enter>", 1},
  };
  for (const Change& c : changes) {
    term = MemoryTerminal();
    p = Pattern();
    p.dfltmeas = 0;
    press(c.keys);
    EXPECT_EQ(inpstyledata(ec, EntryMode::changepattern), ScreenResult::accepted) << c.what;
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
    EXPECT_EQ(p.dfltmeas, c.dfltmeas) << c.what;
  }
}

TEST_F(StyleScreen, ChoicesMadeBeforeAQuitStay) {
  // Values stored by the pick lists stay; dfltmeas is left alone on a quit.
  p.dfltmeas = 0;
  // The pick moves on to the next field, and Esc is pressed there. The new ease is already stored
  // by then, while the mark for rebuilding is set only when the form is accepted.
  press("<Down><Down><Enter>T<Enter><Esc><Enter>");
  EXPECT_EQ(inpstyledata(ec, EntryMode::changepattern), ScreenResult::quit);
  EXPECT_STREQ(p.ease, "T");
  EXPECT_EQ(p.dfltmeas, 0);
}

}  // namespace
