/*
 * Checks how a shawl collar is brought in with short rows, from dividing the neckline sts among
 * the turns to the printed hand and machine steps. The split is tested alone on plain numbers.
 * Most other tests build a small pattern and plan with collar() and print them with shawl(), which
 * prepares the job before calling shawlcollar and can hand back the short-row figures. The last
 * test takes its plan from calcpattern and enters through shoulderseams, so it also covers the
 * step numbers around the collar.
 */
#include "print/shawl.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calc.h"
#include "print/collar.h"
#include "print/collarsteps.h"
#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/printout.h"

using namespace printout;
using design::woman36;

namespace {

// The first line holds the input, the second the expected result: turnsts added in each of
// turnreps turns, then turnsts2 in each of turnreps2.
struct Split {
  int16_t sidests, turns;
  int16_t turnsts, turnreps, turnsts2, turnreps2;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Split.
void PrintTo(const Split& c, std::ostream* os) {
  *os << c.sidests << " sts a side, " << c.turns << " turns";
}

class ShortRowSplit : public testing::TestWithParam<Split> {};

TEST_P(ShortRowSplit, SmallerAdditionsFirstAndAllStitchesUsed) {
  const Split& c = GetParam();
  ShawlShortRows r;
  r.sidests = c.sidests;
  r.turns = c.turns;
  shortrowsplit(r);
  EXPECT_EQ(r.turnsts, c.turnsts);
  EXPECT_EQ(r.turnreps, c.turnreps);
  EXPECT_EQ(r.turnsts2, c.turnsts2);
  EXPECT_EQ(r.turnreps2, c.turnreps2);
  // The turns take in both sides of the neck, hence twice sidests.
  EXPECT_EQ(r.turnsts * r.turnreps + r.turnsts2 * r.turnreps2, 2 * c.sidests);
  EXPECT_EQ(r.turnreps + r.turnreps2, c.turns);
}

// The quotient is the smaller addition and the remainder counts the turns that take one more: 26
// over 6 is 4 remainder 2, so 4 turns of 4 and 2 of 5. With fewer sts than turns, 6 over 10, the
// first 4 turns add nothing. Without a remainder the second run is 0, 0.
INSTANTIATE_TEST_SUITE_P(Cases, ShortRowSplit,
                         testing::Values(Split{13, 6, 4, 4, 5, 2},   // 26 over 6
                                         Split{12, 6, 4, 6, 0, 0},   // an exact multiple
                                         Split{13, 9, 2, 1, 3, 8},   // one small turn first
                                         Split{13, 1, 26, 1, 0, 0},  // a single turn
                                         Split{3, 10, 0, 4, 1, 6}),
                         params::named);

// A collar of 13 neckline sts each side brought in over 6 turns: by hand 64
// sts picked up and decreased to 56, the back neck 28 sts (24 after the
// decrease); by machine one half of 32 sts.
struct Collar {
  Pattern p;
  PiecePlan s;
  int16_t byhand;
};

Collar collar(int16_t byhand) {
  Collar c{woman36("S", "V", "S"), {}, byhand};
  // The turns are the collar rows beyond the rows of the front neck width: 2 in at 7 rows per inch
  // is 14, and 20 - 14 = 6.
  c.p.frontneckwidth = 2;  // 14 rows
  c.p.collarlength = 3;
  c.s.collarsts = byhand ? 64 : 32;
  c.s.backnecksts = 28;
  c.s.collarrows = 20;
  return c;
}

// The collar's text; rows, when given, receives the short rows it was
// printed from.
std::string shawl(const Collar& c, ShawlShortRows* rows = nullptr) {
  PrintJob j(c.p, c.s);
  j.byhand = c.byhand;
  j.collarbyhand = c.byhand;
  // The number the first step after the pick-up must carry: "2. Break yarn" by hand, "3. Place LH"
  // by machine.
  j.stepno = c.byhand ? 2 : 3;
  shawlcollar(j);
  // Planned again from the same job after printing, so the figures match the text only while
  // shawlcollar leaves their inputs unchanged.
  if (rows) *rows = planshortrows(j);
  return flat(j.page.out);
}

// The starred step is worked once before its 3 repeats, so the turns add 4 x 4 + 2 x 5 = 26 sts,
// 13 for each side. The opening counts also close: 13 + 30 + 13 = 56.
TEST(ShawlCollar, ByHandBringsInTheNecklineOverSixTurns) {
  const std::string text = shawl(collar(1));
  EXPECT_NE(text.find("Total 64 sts. Dec to 56 by:"), std::string::npos) << text;
  EXPECT_NE(text.find("MOSS ST PATTERN. (Even number of sts). Row 1: *K1 P1*, repeat to end. Row "
                      "2: *P1 K1*, repeat to end. Repeat these two rows. 2. Break yarn. With "
                      "right side of garment facing, slip the first 13 sts of the right neckline "
                      "onto the right needle. Join the yarn and work the next 30 sts in pattern "
                      "across the back neckline. *(Turn the work. Work in pattern across the "
                      "previous row, then a further 4 sts.)* Repeat 3 times. Repeat this "
                      "procedure, adding 5 sts at the end of the row 2 times, until all neckline "
                      "sts are being worked. 3. Work even in pattern until back of collar "
                      "measures 3.0 in (20 rows). Cast off loosely in pattern."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("WARNING"), std::string::npos);
}

// One half of the collar has one side to bring in, so the runs of 4 and 2 turns become 2 and 1: 2
// x 4 + 5 = 13 needles. The first of the 2 is the starred step itself, which leaves 1 repeat.
TEST(ShawlCollar, ByMachineHalvesTheRepeats) {
  const std::string text = shawl(collar(0));
  EXPECT_NE(text.find("Hang hem. Push needles to FWP, latches open. Use keyplate"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("with COL. Carefully work the first row. COR. 3. Place LH 13 needles in "
                      "HP. Work 2 rows. *(At LH end put next 4 needles in WP. Work 1 row. Wrap "
                      "yarn around next LH needle. Work 1 row.)* Repeat 1 times. Repeat this "
                      "procedure, putting 5 LH needles into WP 1 times, until all neckline sts "
                      "are being worked. 4. Work all sts to total 20 rows. Convert to moss "
                      "(seed) st. Cast off using backstitch."),
            std::string::npos)
      << text;
}

TEST(ShawlCollar, UnshapedWhenTheFrontNeckIsAsWideOrNoTurnIsLeft) {
  // At 7 rows per inch these widths come to 21, 28, 20 and 20 rows against 20 collar rows. A
  // negative difference must also give 0 turns, and the next step takes the number the short rows
  // would have had.
  for (float width : {3.0f, 4.0f, 2.8f, 2.9f}) {  // 2.8 in: 20 rows, no turn
    for (int16_t byhand : {1, 0}) {
      Collar c = collar(byhand);
      c.p.frontneckwidth = width;
      ShawlShortRows rows;
      const std::string text = shawl(c, &rows);
      EXPECT_EQ(rows.turns, 0);
      EXPECT_FALSE(rows.worked);
      EXPECT_NE(text.find(byhand ? "Repeat these two rows. 2. Work even in pattern"
                                 : "first row. COR. 3. Work all sts to total 20 rows."),
                std::string::npos)
          << text;
      EXPECT_EQ(text.find("Repeat this procedure"), std::string::npos) << text;
    }
  }
}

// The two methods word the warning differently and place it differently: before the stitch pattern
// by hand, right before the short-row step by machine.
TEST(ShawlCollar, WarnsOfAbruptShapingWhereEachMethodReadsIt) {
  Collar c = collar(1);
  c.s.collarrows = 60;  // 46 turns for a few neckline sts
  std::string text = shawl(c);
  EXPECT_NE(text.find("WARNING. Collar shaping is very abrupt. You may want to decrease collar "
                      "length, or increase front neck depth or width. MOSS ST PATTERN."),
            std::string::npos)
      << text;
  c = collar(0);
  c.s.collarrows = 60;
  text = shawl(c);
  EXPECT_NE(text.find("COR. WARNING. Collar shaping is very abrupt. You may want to decrease "
                      "collar length or increase front neck width. 3. Place LH"),
            std::string::npos)
      << text;
}

// 26 sts over 9 turns: a first run of one turn, which on the machine's one
// side has no repeat; a count of -1 is never printed.
TEST(ShawlCollar, ByMachineASingleFirstTurnRepeatsNoTimes) {
  Collar c = collar(0);
  c.s.collarsts = 30;    // 26 after the decrease, 52 for both halves
  c.s.backnecksts = 25;  // 22 after the decrease
  // 23 - 14 = 9 turns for 26 sts: one turn of 2, then eight of 3, which the machine text halves to
  // 4.
  c.s.collarrows = 23;   // 9 turns
  ShawlShortRows rows;
  const std::string text = shawl(c, &rows);
  EXPECT_EQ(rows.sidests, 13);
  EXPECT_EQ(rows.turns, 9);
  EXPECT_NE(text.find("3. Place LH 13 needles in HP. Work 2 rows. *(At LH end put next 2 needles "
                      "in WP. Work 1 row. Wrap yarn around next LH needle. Work 1 row.)* Repeat "
                      "0 times. Repeat this procedure, putting 3 LH needles into WP 4 times,"),
            std::string::npos)
      << text;
}

// Far more turns than neckline stitches: the abrupt-shaping warning, and a
// collar without short rows instead of negative stitch counts.
TEST(ShawlCollar, TooManyTurnsForTheNecklineLeavesTheCollarUnshaped) {
  for (int16_t byhand : {1, 0}) {
    Collar c = collar(byhand);
    // 200 - 14 = 186 turns. The warning does not depend on the short rows being worked: on the
    // machine, 46 turns print both, while here the warning stands alone.
    c.s.collarrows = 200;
    ShawlShortRows rows;
    const std::string text = shawl(c, &rows);
    EXPECT_EQ(rows.sidests, 0);
    EXPECT_FALSE(rows.worked);
    EXPECT_NE(text.find("WARNING. Collar shaping is very abrupt."), std::string::npos) << text;
    EXPECT_EQ(text.find(byhand ? "Break yarn" : "Place LH"), std::string::npos) << text;
    // A hyphen would be a minus sign, so the wording of these collars has to stay free of hyphens.
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
  }
}

// A calculated V-neck shawl collar, through the collar section: the steps
// follow each other and the short rows use the stitches the collar has.
TEST(ShawlCollar, WholeCollarSectionAddsUp) {
  for (const char* method : {"H", "M"}) {
    Pattern p = woman36("S", "V", "S", "P", method);
    p.frontneckdepth = 8;
    p.frontneckwidth = 3;
    // Longer than the front neck is wide, without which no turns would be left to check.
    p.collarlength = 4;
    PiecePlan s;
    ASSERT_EQ(calcpattern(p, s, [](const char*) {}), 1);
    PrintJob j(p, s);
    j.byhand = is(method, "H") ? 1 : 0;
    shoulderseams(j, 2);
    const std::string text = flat(j.page.out);
    SCOPED_TRACE(text);
    const ShawlShortRows rows = planshortrows(j);
    ASSERT_GT(rows.turns, 0);
    // Repeats the decrease that the printed count must match. A machine plan holds half the
    // collar, so its total is doubled.
    const int16_t ns = roundeven(s.collarsts / 1.17f);
    const int total = is(method, "H") ? ns : 2 * ns;
    EXPECT_GE(rows.sidests, 0);
    // Halving an odd number of side sts leaves one over: 56 sts with 29 at the back leave 27, or
    // 13 a side and 1 spare.
    EXPECT_LE(total - (rows.backsts + 2 * rows.sidests), 1);
    EXPECT_GE(total - (rows.backsts + 2 * rows.sidests), 0);
    if (is(method, "H")) {
      EXPECT_EQ(countof(text, "Dec to (\\d+) by"), ns);
      // Step numbers are recognised at line starts, so this reads the raw output. The numbering
      // starts again at 1 once within the section.
      EXPECT_EQ(stepnumbers(j.page.out), (std::vector<int>{1, 1, 2, 3, 4}));
      EXPECT_NE(
          text.find("4. Finishing. Overlap the collar ends and sew to the bottom of the front "
                    "neck opening."),
          std::string::npos);
    } else {
      EXPECT_EQ(countof(text, "Bring out (\\d+) needles"), ns);
      EXPECT_NE(text.find("2. With wrong side of work facing, and doubling every 7th st, rehang "
                          "(starting at bottom of front neck),"),
                std::string::npos);
      EXPECT_NE(text.find("5. Work the left side the same way as the right, picking up the back "
                          "neck sts first. 6. Finishing. Sew collar center back seam. Overlap"),
                std::string::npos);
    }
  }
}

}  // namespace
