#include "entry/measlimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/design.h"

namespace {

using design::set;

// A woman's 36 in inches with round measurements, and the size row's back
// waist length 17.25 and ribbing depth 2.5 (those of the shipped table).
struct Limits : ::testing::Test {
  Pattern p = design::pullover();
  SizeRow row;
  void SetUp() override {
    row.szwaistlen = 17.25f;
    row.szribdepth = 2.5f;
    p.easeamt = 3.5f;
  }
  MeasLimits of(int n, bool finalcheck = false) { return measlimits(p, row, n, finalcheck); }
};

// Inclusive: a value equal to a limit passes.
bool within(float v, MeasLimits l) {
  return v >= l.lo && v <= l.hi;
}

TEST_F(Limits, ChestFromTheSizeInEitherUnit) {
  EXPECT_EQ(of(1).lo, 32.4f);
  EXPECT_EQ(of(1).hi, 46.8f);
  for (float ok : {32.4f, 32.5f, 46.7f, 46.8f}) EXPECT_TRUE(within(ok, of(1))) << ok;
  for (float bad : {32.3f, 46.9f}) EXPECT_FALSE(within(bad, of(1))) << bad;

  p = design::metric(p);  // size 36 is 91 cm
  EXPECT_EQ(unitsize(p), 91);
  EXPECT_EQ(of(1).lo, 81.9f);
  EXPECT_EQ(of(1).hi, 118.3f);
  for (float ok : {81.9f, 118.3f}) EXPECT_TRUE(within(ok, of(1))) << ok;
  for (float bad : {81.8f, 118.4f}) EXPECT_FALSE(within(bad, of(1))) << bad;
}

struct Case {
  const char* what;
  std::function<void(Pattern&)> style;
  int n;
  float lo, hi;
};

// pullover(): chest 38, body length 24, ribbing depth 2.5, back width 15,
// sleeve length 18 with 2 of ribbing, sleeve ribbing 8, armhole 18, sleeve
// bottom 9, back neck 6.5, front neck width 3.
TEST_F(Limits, EveryLimitOfTheTable) {
  auto none = [](Pattern&) {};
  const std::vector<Case> cases = {
      {"body ribbing", none, 2, 19.0f, 38.0f},
      {"back width", none, 3, 9.5f, 19.0f},
      {"waist length", [](Pattern& q) { set(q.garmlength, "W"); }, 4, 13.8f, 22.825f},
      {"regular length", none, 4, 17.25f, 28.0f},
      {"hip length", [](Pattern& q) { set(q.garmlength, "H"); }, 4, 20.7f, 33.175f},
      {"coat length", [](Pattern& q) { set(q.garmlength, "C"); }, 4, 25.875f, 53.875f},
      {"ribbing depth", none, 5, 0.0f, 10.0f},
      {"ribbing depth, cm", [](Pattern& q) { q.unitfactor = 2.54f; }, 5, 0.0f, 25.4f},
      {"round neck width", none, 6, 0.0f, 6.5f},
      {"V pullover width", [](Pattern& q) { set(q.neckline, "V"); }, 6, 0.0f, 5.2f},
      {"V cardigan width",
       [](Pattern& q) {
         set(q.neckline, "V");
         set(q.garmstyle, "C");
       },
       6, 0.0f, 0.0f},
      {"square neck width", [](Pattern& q) { set(q.neckline, "Q"); }, 6, 0.0f, 13.5f},
      {"round neck depth", none, 7, 0.0f, 8.1f},
      {"V neck depth", [](Pattern& q) { set(q.neckline, "V"); }, 7, 4.5f, 17.2f},
      {"back neck", none, 8, 3.0f, 13.5f},
      {"butted boat back neck", [](Pattern& q) { set(q.neckline, "B"); }, 8, 6.0f, 13.5f},
      {"collar", none, 9, 0.0f, 10.0f},
      {"cowl", [](Pattern& q) { set(q.collar, "C"); }, 9, 0.0f, 25.0f},
      {"shawl with a 4 in neck",
       [](Pattern& q) {
         set(q.collar, "S");
         q.frontneckwidth = 4.0f;
       },
       9, 3.0f, 10.0f},
      {"armhole", none, 10, 10.35f, 34.5f},
      {"sleeve ribbing", none, 11, 4.0f, 9.0f},
      {"inset band", [](Pattern& q) { set(q.sleeve, "I"); }, 11, 9.0f, 27.0f},
      {"cap band", [](Pattern& q) { set(q.sleeve, "C"); }, 11, 9.0f, 27.0f},
      {"sleeve top", none, 12, 9.0f, 18.0f},
      {"sleeve bottom", none, 13, 8.0f, 18.0f},
      {"full sleeve, 2.5 in ribbing", [](Pattern& q) { q.sleeveribdepth = 2.5f; }, 14, 8.5f, 42.5f},
      {"short sleeve", [](Pattern& q) { set(q.sleeve, "S"); }, 14, 3.0f, 22.0f},
      {"cap sleeve", [](Pattern& q) { set(q.sleeve, "C"); }, 14, 2.0f, 7.0f},
      {"sleeve rib depth", none, 15, 0.0f, 18.0f},
      {"inset rib depth", [](Pattern& q) { set(q.sleeve, "I"); }, 15, 0.0f, 3.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p = design::pullover();
    p.easeamt = 3.5f;
    c.style(p);
    EXPECT_FLOAT_EQ(of(c.n).lo, c.lo);
    EXPECT_FLOAT_EQ(of(c.n).hi, c.hi);
  }
}

// The limits are worked in extended precision before they are stored as
// floats. A V neck's deepest front neck, 0.8 of the body length less its
// ribbing, lands exactly on the value a knitter types for these lengths;
// worked in double it rounds twice and falls one float short, so that the
// limit itself would be refused.
TEST_F(Limits, VNeckDepthLimitIsTheTypedValue) {
  const struct {
    float bodylength, ribdepth, deepest;
  } cases[] = {{24.3f, 2.3f, 17.6f}, {27.3f, 2.8f, 19.6f}, {20.4f, 1.9f, 14.8f}};
  set(p.neckline, "V");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bodylength);
    p.bodylength = c.bodylength;
    p.bodyribdepth = c.ribdepth;
    EXPECT_EQ(of(7).hi, c.deepest);
    p.frontneckdepth = c.deepest;
    p.backneck = 6.5f;
    p.frontneckwidth = 3.0f;
    row.szwaistlen = 17.25f;
    EXPECT_NE(measchecks(p, row, {}), 7);
  }
}

// The field lets a square neck's back neck run up to 0.9 of the back width;
// the check on acceptance holds it to the front neck width.
TEST_F(Limits, SquareNeckBackNeckMustMatchTheFrontAtTheEnd) {
  set(p.neckline, "Q");
  p.frontneckwidth = 6.0f;
  EXPECT_EQ(of(8).lo, 6.0f);
  EXPECT_EQ(of(8).hi, 13.5f);
  EXPECT_EQ(of(8, true).hi, 6.05f);
  std::vector<std::string> said;
  const MsgFn msg = [&said](const char* m) { said.emplace_back(m); };
  for (float ok : {6.0f, 6.02f}) {
    p.backneck = ok;
    EXPECT_EQ(measchecks(p, row, msg), 0) << ok;
  }
  p.backneck = 6.5f;
  EXPECT_TRUE(within(6.5f, of(8)));
  EXPECT_EQ(measchecks(p, row, msg), 8);
  EXPECT_EQ(said, std::vector<std::string>{" ERROR. Back neck width out of range."});
}

// The checks take the measurements in the screen's order, skip those the
// style does not show, and report only the first failure.
TEST_F(Limits, ChecksReportTheFirstFailureOnly) {
  std::vector<std::string> said;
  const MsgFn msg = [&said](const char* m) { said.emplace_back(m); };
  EXPECT_EQ(measchecks(p, row, msg), 0);
  EXPECT_TRUE(said.empty());

  p.chest = 30.0f;        // below 0.9 * 36
  p.sleevelength = 50.0;  // beyond 40 in besides the ribbing
  EXPECT_EQ(measchecks(p, row, msg), 1);
  p.chest = 38.0f;
  EXPECT_EQ(measchecks(p, row, msg), 14);
  EXPECT_EQ(said, (std::vector<std::string>{
                      " ERROR. Chest must be between 0.9 * size and 1.3 * size.",
                      " ERROR. Sleeve length must be 6 - 40 in (15 - 100 cm), excl. ribbing.   "}));

  // A sleeveless garment has no sleeve length to check.
  set(p.sleeve, "I");
  p.sleeverib = 12.0f;
  p.sleeveribdepth = 1.0f;
  EXPECT_EQ(measchecks(p, row, {}), 0);
  // A back width below a quarter of the chest counts only where it is shown.
  set(p.sleeve, "F");
  p.sleevelength = 18.0f;
  p.sleeverib = 8.0f;
  p.sleeveribdepth = 2.0f;
  p.backwidth = 9.0f;  // wide enough still for the back neck
  EXPECT_EQ(measchecks(p, row, {}), 0);
  set(p.shoulder, "S");
  EXPECT_EQ(measchecks(p, row, {}), 3);
  // A value that is no number (a damaged record) fails its check.
  p.backwidth = 15.0f;
  p.sleevetop = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(measchecks(p, row, {}), 12);
}

// Designs whose default measurement n lies beyond a limit of the table
// (above it when high): the screen's limit moves to the default, the other
// limit stays, and one step beyond the default is still refused with the
// field's message.
TEST(DefaultLimits, WidenedJustToTheDefault) {
  const struct {
    const char* what;
    design::Choice c;
    int n;
    bool high;
    int capsteps = 0;
  } cases[] = {
      {"hip-length chest", {.sex = "W", .size = 30, .ease = "C", .garmlength = "H"}, 1, true},
      {"sleeveless back",
       {.size = 30, .ease = "S", .garmlength = "W", .shoulder = "D", .sleeve = "I"},
       3,
       true},
      {"square neck with a shawl collar, sleeveless",
       {.size = 30,
        .ease = "S",
        .garmlength = "H",
        .shoulder = "D",
        .sleeve = "I",
        .neckline = "Q",
        .collar = "S"},
       7,
       true},
      {"square neck of coarse rows",
       {.size = 30,
        .ease = "S",
        .garmlength = "H",
        .neckline = "Q",
        .gaugests = 99,
        .gaugerows = 8},
       7,
       true},
      {"shawl collar of a roomy square neck",
       {.size = 30,
        .ease = "C",
        .garmlength = "W",
        .shoulder = "D",
        .neckline = "Q",
        .collar = "S"},
       9,
       false},
      {"cap sleeve band after a calculation",
       {.size = 30,
        .ease = "S",
        .garmlength = "W",
        .shoulder = "D",
        .sleeve = "C",
        .collar = "D",
        .gaugests = 99,
        .gaugerows = 8},
       11,
       false,
       1},
      {"short sleeve top", {.size = 48, .ease = "O", .garmlength = "W", .sleeve = "S"}, 12, false},
      {"short sleeve bottom",
       {.size = 48, .ease = "O", .garmlength = "W", .sleeve = "S"},
       13,
       true},
      {"child's 3/4 sleeve",
       {.sex = "C", .size = 20, .ease = "S", .garmlength = "W", .shoulder = "D", .sleeve = "T"},
       14,
       false},
      {"inset band of a butted boat neck, centimetres",
       {.size = 30,
        .ease = "S",
        .garmlength = "H",
        .shoulder = "D",
        .sleeve = "I",
        .neckline = "B",
        .units = "M",
        .gaugests = 32,
        .gaugerows = 44},
       15,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pattern p;
    SizeRow row;
    ASSERT_TRUE(design::build(c.c, "Widened", p));
    ASSERT_EQ(readsizetable(p, row, {}, design::sizetable()), 1);
    p = defaultmeasurements(p, row, static_cast<int16_t>(c.capsteps));
    const Pattern defaults = p;
    const float d = measvalue(defaults, c.n);
    const MeasLimits table = measlimits(p, row, c.n, true);
    const MeasLimits screen = measlimits(p, row, c.n, true, &defaults);
    EXPECT_TRUE(c.high ? d > table.hi : d < table.lo) << d;
    EXPECT_EQ(c.high ? screen.hi : screen.lo, d);
    EXPECT_EQ(c.high ? screen.lo : screen.hi, c.high ? table.lo : table.hi);
    EXPECT_EQ(measlimits(p, row, c.n, false, &defaults).lo, screen.lo);

    EXPECT_NE(measchecks(p, row, {}), 0);  // the table alone refuses the defaults
    EXPECT_EQ(measchecks(p, row, {}, &defaults), 0);
    // One step beyond: the field refuses it, and so do the checks (those of
    // a short sleeve's top first, whose lower limit is the bottom).
    const float step = is(p.units, "M") ? 1.0f : 0.1f;
    const float beyond = c.high ? d + step : d - step;
    measvalue(p, c.n) = beyond;
    EXPECT_FALSE(within(beyond, measlimits(p, row, c.n, false, &defaults))) << beyond;
    EXPECT_NE(measchecks(p, row, {}, &defaults), 0);
  }
}

TEST(MeasShown, FieldsFollowShoulderNecklineAndSleeve) {
  struct Style {
    const char *shoulder, *sleeve, *neckline;
    const char* shown;  // '+' for each of the fifteen shown, in order
  };
  const Style styles[] = {
      {"D", "F", "R", "++-++++++++-+++"}, {"S", "F", "R", "+++++++++++++++"},
      {"R", "T", "V", "++-++++++++++++"}, {"D", "I", "R", "+++++++++++---+"},
      {"S", "C", "B", "+++++--++++--++"}, {"D", "S", "A", "++-++---+++-+++"},
  };
  for (const Style& s : styles) {
    Pattern p;
    set(p.shoulder, s.shoulder);
    set(p.sleeve, s.sleeve);
    set(p.neckline, s.neckline);
    std::string got;
    for (int n = 1; n <= kMeasCount; ++n) got += measshown(p, n) ? '+' : '-';
    EXPECT_EQ(got, s.shown) << s.shoulder << s.sleeve << s.neckline;
  }
}

TEST(MeasError, MessagesFollowCollarAndSleeve) {
  Pattern p;
  set(p.collar, "C");
  EXPECT_STREQ(measerror(p, 9), " ERROR. Cowl collar length must be less than 25 in (63 cm).");
  set(p.collar, "S");
  EXPECT_STREQ(measerror(p, 9),
               " ERROR. Shawl collar must be < 10 in and have an overlap of min 1 in.");
  set(p.sleeve, "C");
  EXPECT_STREQ(measerror(p, 11), " ERROR. Sleeve ribbing width out of range.");
  EXPECT_STREQ(measerror(p, 14),
               " ERROR. Cap sleeve length must be 0 - 5 in (0 - 12.5 cm), excl. ribbing.");
  set(p.sleeve, "S");
  EXPECT_STREQ(measerror(p, 11),
               " ERROR. Sleeve ribbing width must be less than bottom of sleeve meas.");
  EXPECT_STREQ(measerror(p, 14),
               " ERROR. Short sleeve length must be 1 - 20 in (2.5 - 50 cm), excl. ribbing.");
  set(p.sleeve, "I");
  EXPECT_STREQ(measerror(p, 15),
               " ERROR. Inset rib too big, shoulders too small.  Dec rib or back neck width.");
}

}  // namespace
