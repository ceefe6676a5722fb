// Sleeve widths, increases and rows.

#include <gtest/gtest.h>

#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/plan.h"

namespace {

using design::pullover;
using design::set;

struct SleeveCase {
  const char* name;
  const char* sleeve;
  float sleevelength, sleeveribdepth, sleevebottom;
  int16_t botsts, incs, rows, every, startrows, toprows;
};

void PrintTo(const SleeveCase& c, std::ostream* os) {
  *os << c.name;
}

class Sleeves : public testing::TestWithParam<SleeveCase> {};

TEST_P(Sleeves, IncreasesAreSpreadUpTheSleeve) {
  const SleeveCase& c = GetParam();
  Pattern p = pullover();
  set(p.sleeve, c.sleeve);
  p.sleevelength = c.sleevelength;
  p.sleeveribdepth = c.sleeveribdepth;
  p.sleevebottom = c.sleevebottom;
  Result r = calc(p);
  ASSERT_EQ(r.result, 1);
  const PiecePlan& n = r.plan;
  EXPECT_EQ(n.sleevetopsts, 88);
  EXPECT_EQ(n.sleevebotsts, c.botsts);
  EXPECT_EQ(n.sleeveincs, c.incs);
  EXPECT_EQ(n.sleeverows, c.rows);
  EXPECT_EQ(n.sleeveincevery, c.every);
  EXPECT_EQ(n.sleevestartrows, c.startrows);
  EXPECT_EQ(n.sleevetoprows, c.toprows);
  if (n.sleeveincs > 0) {
    EXPECT_EQ(n.sleevestartrows + 1 + (n.sleeveincs - 1) * n.sleeveincevery + n.sleevetoprows,
              n.sleeverows);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PiecePlan, Sleeves,
    testing::Values(
        // 20 increases over 112 rows, 2 in kept plain at the top: every 4th.
        SleeveCase{"full", "F", 18.0f, 2.0f, 9.0f, 48, 20, 112, 4, 17, 18},
        // 12 rows hold only 10 increases: the sleeve starts wider.
        SleeveCase{"tooshort", "F", 3.7f, 2.0f, 9.0f, 68, 10, 12, 1, 1, 1},
        SleeveCase{"straight", "F", 18.0f, 2.0f, 17.0f, 88, 0, 112, 0, 112, 112},
        SleeveCase{"widerbottom", "T", 18.0f, 2.0f, 18.0f, 88, 0, 112, 0, 112, 112},
        // A short sleeve keeps 1 in plain: (36 - 7) / 9.
        SleeveCase{"short", "S", 6.0f, 1.0f, 13.5f, 70, 9, 36, 3, 5, 6},
        // Fewer rows than one inch: every row.
        SleeveCase{"shortershort", "S", 2.8f, 2.0f, 9.0f, 80, 4, 6, 1, 1, 1},
        // No rows above the ribbing leave no room for increases at all.
        SleeveCase{"norows", "F", 2.0f, 2.0f, 9.0f, 88, 0, 0, 0, 0, 0}),
    params::named);

TEST(PiecePlan, MetricSleeveKeepsTwoInchesInCentimetres) {
  Pattern p = design::metricgauge(pullover());
  p.bodylength = 60.0f;  // long enough for the 46 cm armhole
  p.sleevelength = 45.0f;
  p.sleeveribdepth = 5.0f;
  p.armhole = 46.0f;
  p.sleevebottom = 23.0f;
  Result r = calc(p);
  ASSERT_EQ(r.result, 1);
  EXPECT_EQ(r.plan.sleevetopsts, 90);  // 2 * (46 - 2.54)
  EXPECT_EQ(r.plan.sleevebotsts, 48);
  EXPECT_EQ(r.plan.sleeverows, 112);
  EXPECT_EQ(r.plan.sleeveincevery, 4);  // (112 - 14.224) / 21
}

TEST(PiecePlan, SleeveRibbingStitches) {
  struct Case {
    const char* sleeve;
    float sts, rib;
    int16_t ribsts;
  };
  for (Case c : {Case{"F", 5.0f, 8.0f, 42},
                 // 7.5 * 8.4 is 62.999996 in float: plus 2.0 it stays below 65.
                 Case{"F", 7.5f, 8.4f, 64},
                 // Around a cap or an armhole the band takes 17 % more: 82 * 1.17.
                 Case{"C", 5.0f, 16.0f, 95}, Case{"I", 5.0f, 16.0f, 95}}) {
    Pattern p = pullover();
    set(p.sleeve, c.sleeve);
    p.stsperunit = c.sts;
    p.sleeverib = c.rib;
    Result r = calc(p);
    ASSERT_EQ(r.result, 1) << c.sleeve;
    EXPECT_EQ(r.plan.sleeveribsts, c.ribsts) << c.sleeve << " " << c.sts;
  }
}

}  // namespace
