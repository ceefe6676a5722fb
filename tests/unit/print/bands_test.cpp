/*
 * Checks the button and buttonhole bands of a cardigan, both the numbers and the printed text.
 * cardigan() builds a Pattern and its PiecePlan by hand, without running the planning.
 * buttonplan() turns them into a band length, a span, a button count and a gap, and bands()
 * returns the instructions that buttonbands() prints for the same input. The expected figures all
 * follow from the few lengths set in cardigan(), so changing one there shifts most of the tests.
 */
#include "print/bands.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/printout.h"

using namespace printout;
using design::woman36;

namespace {

// A cardigan whose buttons span 20 in (or 50.8 cm): 19 in of rows to the
// neck, 1 in of ribbing and a 1 in single band; the first button sits half
// an inch above the bottom, the last half an inch below the top.
struct Cardigan {
  Pattern p;
  PiecePlan s;
};

Cardigan cardigan(const char* units, int16_t size, const char* neckline = "R",
                  const char* collar = "B") {
  Cardigan c;
  c.p = woman36("S", neckline, collar, "C");
  // The size is in inches for metric cardigans too. It picks the spacing between buttons: 3.1 in
  // at size 36, which is 7.874 cm after the unit factor.
  c.p.stdsize = size;
  c.p.bodyribdepth = 1;
  // With 133 rows at 7 to the inch, the front is 19 + 1 = 20 in. The 1 in collar band makes the
  // band 21 in, and half an inch off each end leaves the 20 in span.
  c.s.rowstoneck = 133;
  c.s.bandsts = 9;
  c.s.collarsts = 100;
  if (is(units, "M")) {
    std::strcpy(c.p.units, "M");
    // The factor, gauge and lengths are written directly, with no conversion call, so they have to
    // agree with each other.
    c.p.unitfactor = 2.54f;
    c.p.stsperunit = 2.0f;
    c.p.rowsperunit = 2.8f;
    c.p.collarlength = 2.54f;
    // 47.5 + 3.3 = 50.8 cm to the neck. Adding the 2.54 cm collar and taking 1.27 cm off each end
    // gives a span of 50.8 cm again.
    c.p.bodyribdepth = 3.3f;  // with 133 rows (47.5 cm) to the neck
  }
  return c;
}

std::string bands(const Cardigan& c) {
  PrintJob j(c.p, c.s);
  // The page and the hand or machine flag are set here because no earlier print step has run to
  // fill them.
  j.page.units = c.p.units[0];
  j.byhand = 1;
  buttonbands(j);
  return j.page.out;
}

struct ButtonCase {
  // GoogleTest finds this friend through the argument's type and shows the description when a case
  // fails.
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  Cardigan cardigan;
  int buttons;
  float gap;
};

class ButtonCount : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonCount, SpacesTheButtonsForTheSize) {
  const ButtonCase& c = GetParam();
  const ButtonPlan b = buttonplan(c.cardigan.p, c.cardigan.s);
  EXPECT_EQ(b.buttons, c.buttons);
  EXPECT_NEAR(b.gap, c.gap, 0.01);
  // The gaps must fill the span exactly, with one gap fewer than buttons. That is why there are at
  // least two buttons: a single one would make the divisor zero.
  EXPECT_NEAR(b.gap * (b.buttons - 1), b.span, 0.001);
}

Cardigan tiny() {
  Cardigan c = cardigan("I", 36);
  // Only the 1 in of ribbing and the 0.5 in collar remain: 1.5 in of band less 1 in for the two
  // ends. 0.5 / 3.1 + 0.5 is below 1, so the count falls back to its minimum.
  c.s.rowstoneck = 0;
  c.p.collarlength = 0.5f;  // the buttons span half an inch
  return c;
}

// The count of gaps is the span over the spacing plus a half, cut to a whole number. The gap is
// then the span over that count, so it can differ from the nominal spacing: 20 / 6 = 3.33 in
// instead of 3.1.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonCount,
                         testing::Values(
                             // 20.0 / 3.1 + 0.5 = 6.95: 6 gaps.
                             ButtonCase{"inches, size 36", cardigan("I", 36), 7, 20.0f / 6},
                             // 50.8 / 7.874 + 1.27 = 7.72: 7 gaps.
                             ButtonCase{"centimetres, size 36", cardigan("M", 36), 8, 50.8f / 7},
                             // 3.4 in at size 40, 3.7 in above: 20 / 3.7 + 0.5 = 5.9.
                             ButtonCase{"size 40", cardigan("I", 40), 7, 20.0f / 6},
                             ButtonCase{"size 41", cardigan("I", 41), 6, 20.0f / 5},
                             ButtonCase{"size 46", cardigan("I", 46), 6, 20.0f / 5},
                             // Half the double band's length: span 19.5.
                             ButtonCase{"double band", cardigan("I", 36, "R", "D"), 7, 19.5f / 6},
                             // V neck: the last button where the V begins, 20.5 in up.
                             ButtonCase{"V neck", cardigan("I", 36, "V", "B"), 7, 19.5f / 6},
                             // Too short for one spacing: one button at each end.
                             ButtonCase{"span below half a spacing", tiny(), 2, 0.5f}),
                         params::named);

TEST(ButtonBand, VNeckBandRunsRoundTheNeck) {
  const ButtonPlan b = buttonplan(cardigan("I", 36, "V", "B").p, cardigan("I", 36, "V", "B").s);
  // 100 collar stitches at 5 to the inch give 20 in of neck edge. The collar's own depth is not
  // added here, unlike on a round neck.
  EXPECT_NEAR(b.bandlen, 20.0f + 100 / 5.0f, 0.001);  // up the front, then the neck edge
  const std::string text = flat(bands(cardigan("I", 36, "V", "B")));
  EXPECT_NE(text.find("Work in K1P1 ribbing for 40.0 in 2. Check this length is sufficient, when "
                      "slightly stretched, to go up cardigan front, from bottom of front "
                      "ribbing, to centre of back of neck. Rib more if necessary."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("the last one where the V-neck shaping begins. The rest"), std::string::npos)
      << text;
}

TEST(ButtonBand, PrintsTheMarksInThePatternsUnit) {
  std::string text = flat(bands(cardigan("I", 36)));
  EXPECT_NE(text.find("BUTTON BAND: ============ 1. Cast on 9 sts on 3.75 mm needles. Work in "
                      "K1P1 ribbing for 21.0 in 2. Check"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("to top of collar band. Rib more if necessary. 3. Cast off. Sew button band "
                      "to left front for girls/women, right front for boys/men. 4. Mark "
                      "positions for 7 buttons, the first one 0.5 in above the band bottom, the "
                      "last one 0.5 in below the band top. The rest should be evenly spaced "
                      "between these two, approximately 3.3 in apart."),
            std::string::npos)
      << text;
  text = flat(bands(cardigan("M", 36)));
  // Centimetres are printed whole: 1.27 becomes 1 and 50.8 / 7 = 7.26 becomes 7, while inches keep
  // one decimal.
  EXPECT_NE(text.find("positions for 8 buttons, the first one 1 cm above the band bottom, the "
                      "last one 1 cm below the band top. The rest should be evenly spaced "
                      "between these two, approximately 7 cm apart."),
            std::string::npos)
      << text;
}

TEST(ButtonholeBand, SplitsTheBandAroundTheHole) {
  struct Split {
    int16_t bandsts;
    const char* text;
  };
  // The second row starts from the other edge, so its first count is what the first row left after
  // the hole: 8 - 2 - 2 = 4.
  for (const Split& c : {Split{7,
                               "rib 3 st, cast off next 1 st, rib to end. Next row. Rib 3 st, "
                               "cast on 1 st over cast off st(s), rib to end."},
                         Split{8,
                               "rib 2 st, cast off next 2 st, rib to end. Next row. Rib 4 st, "
                               "cast on 2 st over cast off st(s), rib to end."}}) {
    Cardigan k = cardigan("I", 36);
    k.s.bandsts = c.bandsts;
    const std::string text = flat(bands(k));
    EXPECT_NE(text.find(std::string("With the right side of work facing, ") + c.text),
              std::string::npos)
        << text;
  }
  // Both rows use every stitch of the band once.
  for (int16_t n = 7; n <= 24; ++n) {
    Cardigan k = cardigan("I", 36);
    k.s.bandsts = n;
    const std::string text = flat(bands(k));
    const int hole = countof(text, "cast off next (\\d+) st");
    // First edge + hole + second edge must equal the band's stitches, for 7 stitches 3 + 1 + 3.
    EXPECT_EQ(countof(text, "facing, rib (\\d+) st") + hole, n - countof(text, "Rib (\\d+) st"))
        << text;
    EXPECT_EQ(hole, n >= 8 ? 2 : 1);
  }
}

TEST(ButtonholeBand, ByMachineThreadsOffTheCentreStitches) {
  Cardigan k = cardigan("I", 36);
  // This code alone selects the machine wording, since bands() leaves byhand at 1.
  std::strcpy(k.p.ribmethod, "M");
  const std::string out = bands(k);
  const std::string text = flat(out);
  EXPECT_NE(text.find("1. Using closed edge method of casting on for rib, and keyplate"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("cast on 9 sts, leaving every other needle in NWP. Knit 21.0 in converting "
                      "to rib in stages as you go."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Thread off centre 2 st(s) to a length of spare yarn"), std::string::npos);
  // The raw output is searched here because flat() would hide the blank line and indent before the
  // step.
  EXPECT_NE(out.find("buttonhole with latchet tool.\n\n\r  2. Sew buttons at marked postions on "
                     "button band."),
            std::string::npos)
      << out;
}

}  // namespace
