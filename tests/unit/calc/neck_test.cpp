// Front necklines and their refusals.

#include <gtest/gtest.h>

#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/plan.h"

namespace {

using design::pullover;
using design::set;

const char* const scoop =
    " ERROR. Not enough difference between front/back neck widths to shape scoop.";
const char* const shallow = " ERROR. Neckline is too shallow for the shaping requested.";
const char* const vwide = " ERROR. Front neck too wide for V neckline shaping.";

struct NeckCase {
  const char* name;
  const char* garmstyle;
  const char* neckline;
  float width, depth;
  const char* refusal;  // nullptr when accepted
  int16_t centre, neckdecs, evenrows;
};

void PrintTo(const NeckCase& c, std::ostream* os) {
  *os << c.name;
}

class Necklines : public testing::TestWithParam<NeckCase> {};

// The plain pullover has 98 sts at the neck and 32-stitch shoulders, so each
// neck side decreases (98 - centre) / 2 - 32 stitches.
TEST_P(Necklines, ShapeOrRefuse) {
  const NeckCase& c = GetParam();
  Pattern p = pullover();
  set(p.garmstyle, c.garmstyle);
  set(p.neckline, c.neckline);
  p.frontneckwidth = c.width;
  p.frontneckdepth = c.depth;
  Result r = calc(p);
  if (c.refusal) {
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.messages, std::vector<std::string>{c.refusal});
    return;
  }
  ASSERT_EQ(r.result, 1);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.plan.frontcentrests, c.centre);
  EXPECT_EQ(r.plan.neckdecs, c.neckdecs);
  EXPECT_EQ(r.plan.neckevenrows, c.evenrows);
}

INSTANTIATE_TEST_SUITE_P(
    PiecePlan, Necklines,
    testing::Values(NeckCase{"scoop2", "P", "S", 6.0f, 3.0f, nullptr, 30, 2, 22 - 1 - 2},
                    NeckCase{"scoop1", "P", "S", 6.4f, 3.0f, scoop, 0, 0, 0},
                    NeckCase{"scoopshallow", "P", "S", 3.0f, 1.4f, shallow, 0, 0,
                             0},  // 10 rows, 4 + 2 * 5
                    NeckCase{"roundexact", "P", "R", 2.8f, 1.4f, nullptr, 14, 10, 0},
                    NeckCase{"roundshallow", "P", "R", 2.8f, 1.1f, shallow, 0, 0, 0},
                    // The centre takes the back neck, whatever the front width says.
                    NeckCase{"square", "P", "Q", 2.0f, 3.0f, nullptr, 34, 0, 22},
                    // 64 rows, 14 decreases: every 4th row, 11 rows even.
                    NeckCase{"vpullover", "P", "V", 1.0f, 9.0f, nullptr, 6, 14, 11},
                    // No centre stitches: 50 at each front, 18 decreases, every 3rd row.
                    NeckCase{"vcardigan", "C", "V", 0.0f, 9.0f, nullptr, 0, 18, 12},
                    // As wide as the distance between the shoulders, or wider.
                    NeckCase{"vnodecs", "P", "V", 6.8f, 9.0f, vwide, 0, 0, 0},
                    NeckCase{"vtoowide", "P", "V", 8.0f, 9.0f, vwide, 0, 0, 0},
                    // 14 decreases in 10 rows.
                    NeckCase{"vshallow", "P", "V", 1.0f, 1.4f, shallow, 0, 0, 0},
                    NeckCase{"boat", "P", "A", 0.0f, 0.0f, nullptr, 0, 17, 0}),
    params::named);

TEST(PiecePlan, VNeckCollars) {
  Pattern p = pullover();
  set(p.neckline, "V");
  p.frontneckwidth = 1.0f;
  p.frontneckdepth = 9.0f;
  // Pullover with a band: two pieces, each half the back neck and one side.
  Result r = calc(p);
  EXPECT_EQ(r.plan.collar2pieces, 1);
  EXPECT_EQ(r.plan.vneckevery, 4);
  EXPECT_EQ(r.plan.neckedgests, 64);
  EXPECT_EQ(r.plan.collarsts, 17 + 64);
  EXPECT_EQ(r.plan.collaryarn, 10 * 2 * 81);

  set(p.garmstyle, "C");
  p.frontneckwidth = 0.0f;
  r = calc(p);
  EXPECT_EQ(r.plan.collar2pieces, 0);
  EXPECT_EQ(r.plan.fronttopsts, 50);
  EXPECT_EQ(r.plan.necksidests, 50);
  EXPECT_EQ(r.plan.vneckevery, 3);
  EXPECT_EQ(r.plan.collarsts, 2 * 64 + 34);
  EXPECT_EQ(r.plan.rowstoneck, 88);  // the neck starts at the armhole
  EXPECT_EQ(r.plan.bodyyarn, 29792 - 34 * 64 / 2 + 15232);
}

TEST(PiecePlan, RefusalWithoutACallback) {
  Pattern p = pullover();
  set(p.neckline, "S");
  p.frontneckwidth = p.backneck;
  PiecePlan plan;
  EXPECT_EQ(calcpattern(p, plan, nullptr), 0);
}

}  // namespace
