// The back section: its steps and their numbers for every armhole style,
// the stitches its text accounts for, and the wording by hand and machine.
#include "print/back.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design.h"
#include "tests/support/ledger.h"
#include "tests/support/params.h"
#include "tests/support/piece.h"
#include "tests/support/printout.h"

using namespace printout;
using design::Style;
using design::styled;
using design::woman36;

namespace {

struct StepCase {
  Style style;
  std::vector<int> steps;
  int16_t shoulderstep;  // what the back records for the front (5 unless printed)
  const char* shown;
  const char* absent;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  design::PrintTo(c.style, os);
}

class BackSteps : public testing::TestWithParam<StepCase> {};

TEST_P(BackSteps, NumbersItsStepsAndRecordsTheShoulderStep) {
  const StepCase& c = GetParam();
  Piece piece(styled(c.style));
  ASSERT_EQ(piece.ok, 1);
  EXPECT_EQ(stepnumbers(piece.back), c.steps) << piece.back;
  EXPECT_EQ(piece.job.backshldstep, c.shoulderstep);
  const std::string text = flat(piece.back);
  EXPECT_NE(text.find(c.shown), std::string::npos) << text;
  if (*c.absent) {
    EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BackSteps,
    testing::Values(
        StepCase{{"D", "F", "R", "P", "H"},
                 {1, 2, 3, 4, 5},
                 5,
                 "3. Mark this row at both ends for armholes. 4. Knit even for",
                 "Armhole shaping"},
        StepCase{{"S", "F", "R", "P", "H"},
                 {1, 2, 3, 4, 5, 6},
                 5,
                 "5. Shoulder shaping. Cast off 7 sts at beg of next 2 rows, then cast off 8 sts "
                 "at beg of next 4 rows. 6. Total 152 rows with 30 sts",
                 "COR."},
        StepCase{{"R", "F", "R", "P", "M"},
                 {1, 2, 3, 4, 5},
                 5,
                 "4. Dec 1 st at each end of every 2nd row 25 times then dec 1 st each end of "
                 "every row 4 times. 5. Total",
                 "Shoulder shaping"},
        // A cap sleeve takes the armhole step away: the shoulder is step 4.
        StepCase{{"S", "C", "R", "P", "H"},
                 {1, 2, 3, 4, 5},
                 4,
                 "Cap sleeves. Cast on 10 sts at beg of next 2 rows. Knit 6 rows, while inc one "
                 "st at each end of next and every following alternate row. Total 124 sts. "
                 "3. Knit even until armhole measures",
                 "Armhole shaping"},
        StepCase{{"S", "C", "R", "P", "M"}, {1, 2, 3, 4, 5}, 4, "4. Shoulder shaping.", "Mark"},
        StepCase{{"D", "C", "R", "P", "M"},
                 {1, 2, 3, 4},
                 5,
                 "Cap sleeves. Cast on 13 sts at beg of next 2 rows. COR. Total 98 rows with 124 "
                 "sts. 3. Knit 54 more rows. Total 152 rows. 4. Back neck.",
                 "Mark this row"},
        // An inset sleeve on a drop shoulder is shaped like a set-in armhole.
        StepCase{{"D", "I", "R", "P", "H"},
                 {1, 2, 3, 4, 5},
                 5,
                 "3. Armhole shaping. Cast off 10 sts at beg of next 2 rows. Knit 12 rows",
                 "Mark"},
        // Boat neck: back and front alike, and the ribbing step comes next.
        StepCase{{"S", "F", "B", "P", "H"},
                 {1, 2, 3, 4, 5, 1},
                 5,
                 "BACK AND FRONT: Work 2 pieces the same.",
                 "back of neck"}),
    params::named);

TEST(BackSteps, BoatNeckRibbingTakesTheNextNumberAndSkipsTheBackNeck) {
  Piece piece(styled({"S", "F", "B", "P", "H"}));
  ASSERT_EQ(piece.ok, 1);
  const std::string text = flat(piece.back);
  EXPECT_NE(text.find("5. Boat neck ribbing."), std::string::npos) << text;
  EXPECT_EQ(text.find("Shoulder shaping"), std::string::npos) << text;
  EXPECT_EQ(text.find("Back neck"), std::string::npos) << text;
  EXPECT_TRUE(piece.front.empty()) << piece.front;
}

// Every stitch cast on, increased, cast off and decreased adds up to each
// count the back prints, down to the back neck.
class BackStitches : public testing::TestWithParam<Style> {};

TEST_P(BackStitches, AddUpToEveryPrintedCount) {
  Piece piece(styled(GetParam()));
  ASSERT_EQ(piece.ok, 1);
  ledger::Checker l;
  l.back(flat(piece.back));
  EXPECT_TRUE(l.faults.empty()) << testing::PrintToString(l.faults) << "\n" << flat(piece.back);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BackStitches,
    testing::Values(Style{"D", "F", "R", "P", "H"}, Style{"D", "F", "V", "C", "M"},
                    Style{"S", "F", "R", "P", "H"}, Style{"S", "F", "V", "C", "M"},
                    Style{"R", "F", "R", "P", "H"}, Style{"R", "F", "V", "P", "M"},
                    Style{"S", "C", "R", "P", "H"}, Style{"S", "C", "Q", "P", "M"},
                    Style{"D", "C", "R", "P", "H"}, Style{"D", "I", "R", "P", "M"},
                    Style{"S", "I", "S", "P", "H"}),
    params::named);

// The back neck of a machine drop shoulder: a V-neck cardigan casts the neck
// off, every other back threads it onto waste yarn; by hand a V neck is cast
// off and other necks go to a holder.
TEST(BackNeck, DropShoulderBackNeckByNecklineAndMethod) {
  struct Case {
    Style style;
    const char* neck;
  };
  for (const Case& c : {
           Case{{"D", "F", "V", "C", "M"},
                "5. Back neck. Cast off centre 30 sts. 34 sts each side."},
           Case{{"D", "F", "V", "P", "M"}, "5. Back neck. Thread centre 30 sts onto WY. 34 sts"},
           Case{{"D", "F", "R", "C", "M"},
                "Thread centre 30 sts onto WY. 34 sts each side. Knit 6"},
           Case{{"D", "F", "V", "P", "H"},
                "Cast off 34 sts at beg of next 2 rows. Cast off "
                "remaining 30 sts loosely."},
           Case{{"D", "F", "R", "P", "H"}, "Place remaining 30 sts on holder."},
       }) {
    Piece piece(styled(c.style));
    ASSERT_EQ(piece.ok, 1);
    const std::string text = flat(piece.back);
    EXPECT_NE(text.find(c.neck), std::string::npos) << text;
  }
}

TEST(BackNeck, SetInBackNeckIsCastOffOnlyForAVNeckCardigan) {
  Piece cardigan(styled({"S", "F", "V", "C", "M"}));
  Piece pullover(styled({"S", "F", "V", "P", "M"}));
  EXPECT_NE(flat(cardigan.back).find("for back of neck. Cast off loosely."), std::string::npos);
  EXPECT_NE(flat(pullover.back).find("for back of neck. Place sts on holder."), std::string::npos);
}

// Plans written out by hand for the armhole phrases.
PiecePlan setinplan(int16_t decs) {
  PiecePlan s;
  s.backsts = 98;
  s.rowstoarmhole = 90;
  s.armholerows = 56;
  s.armholeoff = 5;
  s.armholedecs = decs;
  s.armholeshaperows = static_cast<int16_t>(2 + 2 * decs);
  s.armholests = static_cast<int16_t>(98 - 10 - 2 * decs);
  return s;
}

std::string armhole(const PiecePlan& s, int16_t byhand) {
  Pattern p = woman36("S", "R", "B", "P", byhand ? "H" : "M");
  PrintJob j(p, s);
  j.byhand = byhand;
  j.stepno = 3;
  backarmhole(j);
  backarmholedecs(j);
  return flat(j.page.out);
}

TEST(BackArmhole, HandDecreasesEndWithTheStitchesLeftAndNoCarriage) {
  EXPECT_EQ(armhole(setinplan(6), 1),
            "3. Armhole shaping. Cast off 5 sts at beg of next 2 rows. Knit 12 rows, while dec "
            "one st at each end of next and every following alternate row until 76 sts "
            "remaining. 4. Knit even until armhole measures 8.0 in ( 56 rows).");
}

TEST(BackArmhole, MachineTotalsCountTheCastOffAndDecreaseRows) {
  EXPECT_EQ(armhole(setinplan(6), 0),
            "3. Armhole shaping. Cast off 5 sts at beg of next 2 rows. COR. Knit 12 rows, while "
            "dec one st at each end of next and every following alternate row. COR. Total 104 "
            "rows with 76 sts remaining. 4. Knit a further 42 rows even. COR. Total 146 rows.");
  // Without decreases only the cast-off rows are taken off the armhole.
  const std::string none = armhole(setinplan(0), 0);
  EXPECT_EQ(none.find("while dec"), std::string::npos) << none;
  EXPECT_NE(none.find("4. Knit a further 54 rows even."), std::string::npos) << none;
}

TEST(BackRaglan, PrintsOnlyTheDecreaseRunsItHas) {
  struct Case {
    int16_t every3, every2, every1;
    const char* text;
  };
  for (const Case& c : {
           Case{0, 12, 0, "4. Dec 1 st at each end of every 2nd row 12 times"},
           Case{0, 10, 4,
                "4. Dec 1 st at each end of every 2nd row 10 times then dec 1 st each "
                "end of every row 4 times."},
           Case{6, 0, 0, "4. Dec 1 st at each end of every 3rd row 6 times"},
           Case{6, 9, 0,
                "4. Dec 1 st at each end of every 3rd row 6 times then dec 1 st each "
                "end of every 2nd row 9 times."},
       }) {
    PiecePlan s;
    s.ragevery3 = c.every3;
    s.ragevery2 = c.every2;
    s.ragevery1 = c.every1;
    Pattern p = woman36("R", "R", "B");
    PrintJob j(p, s);
    j.stepno = 4;
    backraglan(j);
    EXPECT_EQ(flat(j.page.out), c.text);
  }
}

// The cap cast-on and its increases give the cap stitches in the rows the
// armhole shaping counts; a cap of one stitch casts that stitch on.
TEST(CapShape, CastOnAndIncreasesMakeTheCap) {
  struct Case {
    int16_t capcaston, capsteps, first, incs;
  };
  for (const Case& c : {Case{13, 0, 13, 0}, Case{13, 3, 10, 3}, Case{1, 1, 1, 0}, Case{3, 2, 1, 2},
                        Case{0, 0, 0, 0}}) {
    PiecePlan s;
    s.capcaston = c.capcaston;
    s.capsteps = c.capsteps;
    CapShape shape = capshape(s);
    EXPECT_EQ(shape.first, c.first) << c.capcaston << "/" << c.capsteps;
    EXPECT_EQ(shape.incs, c.incs) << c.capcaston << "/" << c.capsteps;
  }
}

TEST(CapShape, ACapTooShortToCastOnIsMarked) {
  Pattern p = styled({"D", "C", "R", "P", "H"});
  p.sleevelength = p.sleeveribdepth;  // no cap beyond its ribbing
  Piece piece(p);
  ASSERT_EQ(piece.ok, 1);
  ASSERT_EQ(piece.plan.capcaston, 0);
  const std::string text = flat(piece.back);
  EXPECT_NE(text.find("Cap sleeves. Mark this row at both ends for cap sleeve. 3. Knit even for"),
            std::string::npos)
      << text;
  EXPECT_NE(flat(piece.front).find("Mark this row at both ends for cap sleeve."),
            std::string::npos);
}

}  // namespace
