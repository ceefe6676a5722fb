// Designs whose counts would go negative in the printed instructions are
// refused with a message, like the other shaping checks.

#include <gtest/gtest.h>

#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/plan.h"

namespace {

using design::pullover;
using design::set;

struct Impossible {
  const char* name;
  void (*change)(Pattern&);
  const char* message;
};

void PrintTo(const Impossible& c, std::ostream* os) {
  *os << c.name;
}

class ImpossibleShaping : public testing::TestWithParam<Impossible> {};

TEST_P(ImpossibleShaping, IsRefusedWithItsMessage) {
  Pattern p = pullover();
  GetParam().change(p);
  Result r = calc(p);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.messages, std::vector<std::string>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleShaping,
    testing::Values(
        // A boat-neck band deeper than half the armhole leaves -6 armhole rows.
        Impossible{"BoatBandDeeperThanArmhole",
                   [](Pattern& p) {
                     set(p.neckline, "B");
                     p.collarlength = 10.0f;
                   },
                   armholetooshallow},
        // 8 armhole rows cannot hold the cast-off rows and 5 decreases (12 rows).
        Impossible{"SetInArmholeShallowerThanItsShaping",
                   [](Pattern& p) {
                     set(p.shoulder, "S");
                     p.armhole = 2.0f;
                   },
                   armholetooshallow},
        // 54 body rows above the ribbing, 64 armhole rows.
        Impossible{"BodyShorterThanArmhole", [](Pattern& p) { p.bodylength = 10.0f; },
                   bodytooshort},
        // 80 centre stitches leave 9 at each side for 32 shoulder stitches.
        Impossible{"RoundNeckWiderThanTheShoulders", [](Pattern& p) { p.frontneckwidth = 16.0f; },
                   necktoowide},
        // The cap's 8 rows give 4 - 5 - 1 = -2 cap decreases.
        Impossible{"CapLowerThanItsUnderarmShaping",
                   [](Pattern& p) {
                     set(p.shoulder, "S");
                     p.armhole = 8.0f;
                   },
                   captooshallow}),
    params::named);

TEST(ImpossibleShaping, RaglanNeckWithFewerSideStitchesThanRaglanDecreases) {
  Pattern p = pullover();
  set(p.shoulder, "R");
  p.frontneckwidth = 9.0f;
  Result r = calc(p);
  ASSERT_EQ(r.result, 0) << "neckdecs " << r.plan.neckdecs;
  EXPECT_LT(r.plan.neckdecs, 0);
  EXPECT_EQ(r.messages.back(), ragnecktoowide);
}

TEST(ImpossibleShaping, UsualDesignsStillPrint) {
  for (const char* shoulder : {"D", "S", "R"}) {
    Pattern p = pullover();
    set(p.shoulder, shoulder);
    EXPECT_EQ(calc(p).result, 1) << shoulder;
  }
}

}  // namespace

namespace {

// Skintight fits can ask for a back wider across the shoulders than the body:
// the armhole is then worked without shaping instead of casting off a
// negative number of stitches.
TEST(ArmholeShaping, BackWidthBeyondTheBodyKeepsTheBodyWidth) {
  for (const char* sleeve : {"F", "I"}) {
    Pattern p = pullover();
    set(p.shoulder, "S");
    set(p.sleeve, sleeve);
    p.backwidth = 25.0f;  // well over 98 stitches across, with or without bands
    Result r = calc(p);
    ASSERT_EQ(r.result, 1) << sleeve;
    EXPECT_EQ(r.plan.armholests, r.plan.backsts) << sleeve;
    EXPECT_EQ(r.plan.armholeoff, 0) << sleeve;
    EXPECT_EQ(r.plan.armholedecs, 0) << sleeve;
    EXPECT_EQ(r.plan.armholeshaperows, 2) << sleeve;
  }
}

}  // namespace
