// Raglan lines: distribution, refusals, the neck they narrow, the sleeve top
// and its width warning.

#include <gtest/gtest.h>

#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/plan.h"

namespace {

using design::pullover;
using design::set;

// Raglan at 2 rows per inch: an armhole of n inches is n rows deep. 5 sts per
// inch, size 36: 5 sts cast off at each underarm, 88 sts above. A back neck
// of 5.6 in (28 sts) leaves 30 decreases on each raglan line, 6.0 in (30 sts)
// leaves 29. Round neck 3 in wide and deep: 16 sts, 6 rows.
Pattern raglan(float backneck, float armhole) {
  Pattern p = pullover();
  set(p.shoulder, "R");
  p.rowsperunit = 2.0f;
  p.bodylength = 70.0f;
  p.backneck = backneck;
  p.armhole = armhole;
  return p;
}

struct Distribution {
  float armhole;  // R = armhole - 2 rows for the decreases
  int16_t every1, every2, every3;
  int16_t k;  // decreases worked when the neck begins
};

void PrintTo(const Distribution& c, std::ostream* os) {
  *os << "armhole " << c.armhole << " rows";
}

class RaglanLines : public testing::TestWithParam<Distribution> {};

TEST_P(RaglanLines, SpreadTheDecreasesOverTheArmhole) {
  const Distribution& c = GetParam();
  Result r = calc(raglan(5.6f, c.armhole));
  ASSERT_EQ(r.result, 1);
  EXPECT_TRUE(r.messages.empty());
  const PiecePlan& n = r.plan;
  EXPECT_EQ(n.armholeoff, 5);
  EXPECT_EQ(n.armholests, 88);
  EXPECT_EQ(n.capdecs, 30);
  EXPECT_EQ(n.shouldersts, 0);
  EXPECT_EQ(n.ragevery1, c.every1);
  EXPECT_EQ(n.ragevery2, c.every2);
  EXPECT_EQ(n.ragevery3, c.every3);
  EXPECT_EQ(n.ragevery1 + 2 * n.ragevery2 + 3 * n.ragevery3, n.armholerows - 2);
  // The neck begins 6 rows below the top, after k decreases each side.
  EXPECT_EQ(n.fronttopsts, 88 - 2 * c.k);
  EXPECT_EQ(n.neckdecs, (88 - 2 * c.k - 16) / 2 - (30 - c.k) - 2);
}

INSTANTIATE_TEST_SUITE_P(PiecePlan, RaglanLines,
                         testing::Values(Distribution{32, 30, 0, 0, 24},   // R = capdecs
                                         Distribution{46, 16, 14, 0, 24},  // between
                                         Distribution{62, 0, 30, 0, 27},   // R = 2 capdecs
                                         Distribution{78, 0, 14, 16, 27},  // between
                                         Distribution{92, 0, 0, 30, 28}),  // R = 3 capdecs
                         params::named);

TEST(PiecePlan, RaglanRefusals) {
  struct Case {
    float backneck, armhole;
    const char* neckline;
    const char* message;
  };
  for (Case c : {
           Case{6.0f, 90, "R",
                " ERROR. Armhole decreases too steep for raglan shaping."},  // 3*29+1
           Case{5.6f, 94, "R",
                " ERROR. Armhole decreases too steep for raglan shaping."},                // 3*30+2
           Case{6.0f, 30, "R", " ERROR. Armhole decreases too flat for raglan shaping."},  // 29-1
           // The raglan is checked first: an unshapeable scoop is not mentioned.
           Case{6.0f, 30, "S", " ERROR. Armhole decreases too flat for raglan shaping."},
       }) {
    Pattern p = raglan(c.backneck, c.armhole);
    set(p.neckline, c.neckline);
    p.frontneckwidth = c.backneck;
    Result r = calc(p);
    EXPECT_EQ(r.result, 0) << c.armhole;
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message}) << c.armhole;
  }
}

TEST(PiecePlan, RaglanSleeveTopHoldsTheDecreasesAndJoinsTheCollar) {
  struct Case {
    float sleevetop;
    int16_t topsts, captopsts, collarsts;
    bool warned;
  };
  // Round neck collar: 2 * 17 edge sts + 28 back + 16 centre = 78, plus both
  // sleeve tops less 2 sts each. The limit at size 36 is 2 in: 12 sts.
  for (Case c : {Case{10.0f, 72, 2, 78, false},  // raised to the 5 + 30 decreases
                 Case{16.0f, 82, 12, 98, false}, Case{16.2f, 84, 14, 102, true}}) {
    Pattern p = raglan(5.6f, 46);
    p.sleevetop = c.sleevetop;
    Result r = calc(p);
    ASSERT_EQ(r.result, 1);
    EXPECT_EQ(r.plan.sleevetopsts, c.topsts) << c.sleevetop;
    EXPECT_EQ(r.plan.caprows, 46);
    EXPECT_EQ(r.plan.captopsts, c.captopsts) << c.sleevetop;
    EXPECT_EQ(r.plan.collarsts, c.collarsts) << c.sleevetop;
    std::vector<std::string> warning;
    if (c.warned)
      warning.emplace_back(
          " WARNING. Sleeve too wide for raglan shaping. Will make neckline too big.");
    EXPECT_EQ(r.messages, warning) << c.sleevetop;
  }
}

TEST(RaglanTooWide, LimitGrowsWithTheSize) {
  struct Case {
    int16_t size;
    bool metric;
    int16_t captopsts;
    bool toowide;
  };
  // 5 sts per inch: 1.5 in below size 28, 2 in below 38, else 2.5 in, plus 2.
  // In centimetres at 2 sts per cm 2.5 in is 12.7 sts, plus 2: 14.
  for (Case c : {Case{26, false, 9, false}, Case{26, false, 10, true}, Case{28, false, 12, false},
                 Case{28, false, 13, true}, Case{37, false, 12, false}, Case{37, false, 13, true},
                 Case{38, false, 14, false}, Case{38, false, 15, true}, Case{38, true, 14, false},
                 Case{38, true, 15, true}}) {
    Pattern p = c.metric ? design::metricgauge(pullover()) : pullover();
    set(p.shoulder, "R");
    p.stdsize = c.size;
    PiecePlan plan;
    plan.captopsts = c.captopsts;
    EXPECT_EQ(raglantoowide(p, plan), c.toowide) << c.size << " " << c.captopsts;
  }
  Pattern setin = pullover();
  set(setin.shoulder, "S");
  PiecePlan wide;
  wide.captopsts = 100;
  EXPECT_FALSE(raglantoowide(setin, wide));
}

}  // namespace
