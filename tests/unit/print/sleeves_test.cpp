/*
 * Checks the printed sleeve section for hand and machine knitting, covering step numbers, wording
 * and whether the counts add up. Most tests take a plan from sleeveplan(), whose number of
 * increases decides which steps appear, and print it through sleeves(), which prepares a job and
 * calls printsleeves directly. Step numbers are read from the raw output and sentences from the
 * flattened text. The last test replaces the written plan with one from calcpattern and recomputes
 * the totals from the printed numbers.
 */
#include "print/sleeves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc.h"
#include "print/sleeves.h"
#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/printout.h"

using namespace printout;
using design::woman36;

namespace {

// A sleeve plan written out by hand: 46 sts above the ribbing, increases to
// 64 sts, set-in cap of 36 rows.
PiecePlan sleeveplan(int16_t incs) {
  PiecePlan s;
  s.sleeveribsts = 40;
  s.sleevebotsts = 46;
  s.sleeveincs = incs;
  s.sleevetopsts = static_cast<int16_t>(46 + 2 * incs);
  s.sleeverows = 105;
  s.sleeveribrows = 22;
  // An interval exists only from the second increase on.
  s.sleeveincevery = incs > 1 ? 10 : 0;
  s.sleevestartrows = incs == 0 ? 105 : 10;
  // The rows split into a straight start, the first increase row, the intervals and a straight
  // top. For 9 increases: 105 - 10 - 1 - 8 x 10 = 14. Without increases the start and the top each
  // stand for the whole 105 rows.
  s.sleevetoprows = incs == 0 ? 105 : 105 - 10 - 1 - (incs - 1) * 10;
  s.armholeoff = 5;
  s.armholedecs = 3;
  s.capdecs = 14;
  // The cap figures fit the 64 sts of nine increases: 2 cast-off rows and 34 decrease rows, so 64
  // - 2 x 5 - 34 = 20 sts remain.
  s.caprows = 36;
  s.captopsts = 20;
  return s;
}

std::string sleeves(const Pattern& p, const PiecePlan& s, int16_t byhand) {
  PrintJob j(p, s);
  // printsleeves is called directly, so the units and the method have to be put into the job here.
  j.page.units = p.units[0];
  j.byhand = byhand;
  printsleeves(j);
  return j.page.out;
}

struct StepCase {
  // Found by gtest through argument-dependent lookup. As a friend function it leaves StepCase an
  // aggregate, so the cases can use brace lists in member order.
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  const char* shoulder;
  int16_t byhand;
  int16_t incs;
  std::vector<int> steps;
  const char* shown;   // text the section holds
  const char* absent;  // text it must not hold
};

class SleeveSteps : public testing::TestWithParam<StepCase> {};

TEST_P(SleeveSteps, NumbersEachStepOnce) {
  const StepCase& c = GetParam();
  Pattern p = woman36(c.shoulder, "R", "B", "P", c.byhand ? "H" : "M");
  // The method goes in twice, as the pattern's code and as the job's flag, and the two have to
  // agree.
  const std::string out = sleeves(p, sleeveplan(c.incs), c.byhand);
  EXPECT_EQ(stepnumbers(out), c.steps) << out;
  const std::string text = flat(out);
  EXPECT_NE(text.find(c.shown), std::string::npos) << text;
  EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
}

// Drop shoulder by machine is the grafted sleeve, worked from the top down, so increases turn into
// decreases and the row counts run backwards: 14 + 1 + 8 x 10 + 10 = 105. Nine increases print as
// one on the next row and 8 repeats, and a single one must not mention repeats. Set-in totals add
// the cap: 105 + 36 = 141.
INSTANTIATE_TEST_SUITE_P(
    Cases, SleeveSteps,
    testing::Values(
        StepCase{"hand drop, one increase",
                 "D",
                 1,
                 1,
                 {1, 2, 3, 4, 5},
                 "3. Inc one st at each end of next row. 4. Work even until sleeve measures "
                 "15.0 in (105 rows), excluding ribbing. 5. Cast off loosely.",
                 "every following"},
        StepCase{"hand drop, no increase",
                 "D",
                 1,
                 0,
                 {1, 2, 3},
                 "(105 rows), excluding ribbing. 3. Cast off loosely.",
                 "Inc one st"},
        StepCase{"machine set-in, no increase",
                 "S",
                 0,
                 0,
                 {1, 2, 3},
                 "2. Knit 105 rows even. COR. 3. Shape cap. Cast off 5 sts at beg of next 2 "
                 "rows. Knit 34 rows, while dec one st at each end of next and every following "
                 "alternate row. Total 141 rows. COR. Cast off remaining 20 sts loosely.",
                 "Knit a further"},
        StepCase{"machine set-in, increases",
                 "S",
                 0,
                 9,
                 {1, 2, 3, 4, 5},
                 "3. Inc one st at each end of next row, then every following 10th row 8 times "
                 "to 64 sts ( 91 rows total). 4. Knit a further 14 rows even. Total 105 rows. "
                 "COR. 5. Shape cap.",
                 "Cast off loosely."},
        StepCase{"hand raglan top",
                 "R",
                 1,
                 9,
                 {1, 2, 3, 4, 5},
                 "5. Shape cap. Cast off 5 sts at beg of next 2 rows. Dec as for back raglan "
                 "armhole shaping. Cast off remaining 20 sts loosely.",
                 "Total 141 rows"},
        StepCase{"grafted, decreases",
                 "D",
                 0,
                 9,
                 {1, 2, 3, 4, 5, 6},
                 "Knit 14 more rows. 4. Dec 1 st each end of next row, then every following 10th "
                 "row 8 times, until 46 sts remain. 5. Knit 10 more rows without decreases. "
                 "Total 105 rows. 6. Cut main yarn. Knit 6 rows WY. Remove sts from machine.",
                 "Cast on"},
        StepCase{"grafted, one decrease",
                 "D",
                 0,
                 1,
                 {1, 2, 3, 4, 5, 6},
                 "4. Dec 1 st each end of next row. 5. Knit 10 more rows",
                 "every following"},
        StepCase{"grafted, no decrease",
                 "D",
                 0,
                 0,
                 {1, 2, 3, 4},
                 "on 46 needles, wrong side of work facing. Push sts back against the bed and "
                 "hang hem as usual.",
                 "Dec 1 st"}),
    params::named);

TEST(SleeveSection, GraftedSleeveHangsTheTopWidth) {
  Pattern p = woman36("D", "R", "B", "P", "M");
  const std::string text = flat(sleeves(p, sleeveplan(0), 0));
  EXPECT_NE(text.find("SLEEVES: ======== 1. Sleeve is grafted onto the body of the sweater, and "
                      "worked down to the ribbing."),
            std::string::npos)
      << text;
  // With nothing to decrease, the straight rows cover the whole sleeve and cutting the yarn moves
  // up to step 4.
  EXPECT_NE(text.find("Knit 105 more rows. 4. Cut main yarn."), std::string::npos) << text;
}

TEST(SleeveSection, RaglanWarningPrecedesTheFirstStepOnlyWhenTooWide) {
  Pattern p = woman36("R", "R", "B");
  PiecePlan s = sleeveplan(9);
  s.captopsts = 13;  // limit at 5 sts per inch, size 36: 2.0 in + 2 = 12 sts
  std::string text = flat(sleeves(p, s, 1));
  EXPECT_NE(text.find("======== WARNING. Sleeve too wide for raglan shaping. Will make neckline "
                      "too big. 1. Cast on"),
            std::string::npos)
      << text;
  // Exactly at the limit there is no warning; it takes one st more.
  s.captopsts = 12;
  text = flat(sleeves(p, s, 1));
  EXPECT_EQ(text.find("WARNING"), std::string::npos) << text;
}

// The printed counts of a calculated sleeve add up: the increases reach the
// top width, the cap decreases leave the cast-off stitches, the rows of the
// straight start, the increases and the straight top make the whole sleeve.
TEST(SleeveSection, CalculatedSleeveCountsAddUp) {
  for (const char* method : {"H", "M"}) {
    for (const char* units : {"I", "M"}) {
      Pattern p = woman36("S", "R", "B", "P", method);
      if (is(units, "M")) {
        std::strcpy(p.units, "M");
        p.unitfactor = 2.54f;
        // Close to the inch gauge divided by 2.54 (5 gives 1.97, 7 gives 2.76) but not equal, so
        // the metric sleeve is more than a relabelled copy of the inch one.
        p.stsperunit = 2.0f;
        p.rowsperunit = 2.8f;
        for (float* m :
             {&p.chest, &p.bodylength, &p.bodyribdepth, &p.bodyrib, &p.backwidth, &p.sleevelength,
              &p.sleeveribdepth, &p.sleeverib, &p.armhole, &p.sleevetop, &p.sleevebottom,
              &p.backneck, &p.frontneckwidth, &p.frontneckdepth, &p.collarlength}) {
          *m *= 2.54f;
        }
      }
      PiecePlan s;
      ASSERT_EQ(calcpattern(p, s, [](const char*) {}), 1);
      const std::string text = flat(sleeves(p, s, is(method, "H") ? 1 : 0));
      SCOPED_TRACE(text);
      const int bottom = s.sleevebotsts;
      const int repeats = countof(text, "row, then every following \\d+\\w\\w row (\\d+) times");
      const int top = countof(text, "times to (\\d+) sts");
      // The first increase is on the next row and is not among the repeats, hence the 1: 46 + 2 x
      // (1 + 8) = 64.
      EXPECT_EQ(bottom + 2 * (1 + repeats), top);
      const int off = countof(text, "Shape cap\\. Cast off (\\d+) sts");
      const int decrows = countof(text, "Knit (\\d+) rows, while dec");
      // Decreasing one st at each end on alternate rows takes 2 sts every 2 rows, so the number of
      // decrease rows is also the number of sts lost.
      EXPECT_EQ(top - 2 * off - decrows, countof(text, "Cast off remaining (\\d+) sts"));
      // The hand text works to a measured length and does not print these row counts.
      if (is(method, "M")) {
        const int start = countof(text, "2\\. Knit (\\d+) rows even");
        const int every = countof(text, "every following (\\d+)\\w\\w row");
        const int incrows = countof(text, "\\( *(\\d+) rows total\\)");
        // The 1 is the row of the first increase: 10 + 1 + 8 x 10 = 91, and with the 14 further
        // rows 105.
        EXPECT_EQ(start + 1 + repeats * every, incrows);
        EXPECT_EQ(incrows + countof(text, "Knit a further (\\d+) rows even"),
                  countof(text, "rows even\\. Total (\\d+) rows"));
      }
    }
  }
}

}  // namespace
