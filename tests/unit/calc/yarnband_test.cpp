// Yarn from the ball band and the swatch, against cases worked by hand: a
// metric ball band with a swatch weighed, an imperial one with the yarn of
// the swatch measured, a swatch larger than the gauge square; and balls
// that never round down.
#include "calc/yarnband.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

Pattern gauged(const char* units, float sts, float rows) {
  Pattern p;
  std::snprintf(p.units, sizeof p.units, "%s", units);
  p.gaugests = sts;
  p.gaugerows = rows;
  return p;
}

PiecePlan yarnplan(int32_t body, int32_t ribbing, int32_t collar) {
  PiecePlan plan;
  plan.bodyyarn = body;
  plan.ribyarn = ribbing;
  plan.collaryarn = collar;
  return plan;
}

struct Want {
  double metres, yards, grams;
  int32_t balls;
};

void expectamount(const YarnAmount& a, const Want& w, const char* part) {
  EXPECT_NEAR(a.metres, w.metres, 0.005) << part;
  EXPECT_NEAR(a.yards, w.yards, 0.005) << part;
  EXPECT_NEAR(a.grams, w.grams, 0.005) << part;
  EXPECT_EQ(a.balls, w.balls) << part;
}

// 22 sts by 30 rows over 10 cm: the gauge square holds 660 stitch-rows. It
// weighs 5 g of a 200 m, 50 g ball: 20 m, so 20 / 660 m a stitch-row.
TEST(YarnBand, MetricBallBandAndSwatchWeighed) {
  YarnBand y{.ballmetres = 200, .ballgrams = 50, .swatchgrams = 5};
  YarnNeeds n = yarnneeds(gauged("M", 22, 30), yarnplan(50000, 6600, 3300), y);
  EXPECT_DOUBLE_EQ(n.swatchwidth, 10);
  EXPECT_DOUBLE_EQ(n.swatchsts, 22);
  EXPECT_DOUBLE_EQ(n.swatchrows, 30);
  EXPECT_DOUBLE_EQ(n.swatchmetres, 20);
  // body: 50000 x 20 / 660 = 1515.15 m, a quarter of that in grams; with
  // 10 % more, 1666.67 m is 8.33 balls: 9.
  expectamount(n.body, {1515.152, 1656.990, 378.788, 9}, "body");
  expectamount(n.ribbing, {200, 218.723, 50, 2}, "ribbing");  // 220 m: 1.1 balls
  expectamount(n.collar, {100, 109.361, 25, 1}, "collar");    // 110 m: 0.55 balls
  // 1815.15 m and 10 % is 9.98 balls: 10, though the parts take 12 alone.
  expectamount(n.total, {1815.152, 1985.074, 453.788, 10}, "total");
  EXPECT_EQ(n.total.stitchrows, 59900);
}

// 20 sts by 28 rows over 4 in; the swatch took 14 yd of a 220 yd, 100 g
// ball: 14 / 560 = 0.025 yd a stitch-row.
TEST(YarnBand, ImperialBallBandAndSwatchLength) {
  YarnBand y{.ballmetres = 220 * kMetresPerYard,
             .ballgrams = 100,
             .swatchmetres = 14 * kMetresPerYard,
             .margin = 10};
  YarnNeeds n = yarnneeds(gauged("I", 20, 28), yarnplan(44000, 4000, 2000), y);
  EXPECT_DOUBLE_EQ(n.swatchwidth, 4);
  EXPECT_NEAR(n.swatchgrams, 14.0 / 220 * 100, 1e-9);
  expectamount(n.body, {1005.84, 1100, 500, 6}, "body");        // 1210 yd: 5.5 balls
  expectamount(n.ribbing, {91.44, 100, 45.455, 1}, "ribbing");  // 110 yd: 0.5 balls
  expectamount(n.collar, {45.72, 50, 22.727, 1}, "collar");     // 55 yd: 0.25 balls
  expectamount(n.total, {1143.0, 1250, 568.182, 7}, "total");   // 1375 yd: 6.25 balls
}

// A swatch of 15 by 12 cm at 22 by 30 holds 33 sts by 36 rows; 9 g of a
// 100 m, 25 g ball is 36 m: the same 20 / 660 m a stitch-row as the gauge
// square above. The margin is what the knitter asks for.
TEST(YarnBand, SwatchOfItsOwnSizeAndAnotherMargin) {
  YarnBand y{.ballmetres = 100,
             .ballgrams = 25,
             .swatchwidth = 15,
             .swatchheight = 12,
             .swatchgrams = 9,
             .margin = 25};
  YarnNeeds n = yarnneeds(gauged("M", 22, 30), yarnplan(50000, 6600, 3300), y);
  EXPECT_DOUBLE_EQ(n.swatchsts, 33);
  EXPECT_DOUBLE_EQ(n.swatchrows, 36);
  EXPECT_NEAR(n.body.metres, 1515.152, 0.005);
  EXPECT_NEAR(n.body.grams, 378.788, 0.005);
  EXPECT_EQ(n.body.balls, 19);    // 1893.9 m: 18.9 balls
  EXPECT_EQ(n.ribbing.balls, 3);  // 250 m: 2.5 balls
  EXPECT_EQ(n.total.balls, 23);   // 2268.9 m: 22.7 balls
}

// Weighing the swatch or measuring its yarn gives the same answer when the
// length is the weight at the ball band's length per gram.
TEST(YarnBand, SwatchByWeightOrByLengthAgree) {
  const PiecePlan plan = yarnplan(31234, 4321, 987);
  const Pattern p = gauged("I", 18.5f, 25.0f);
  YarnBand weighed{.ballmetres = 180, .ballgrams = 50, .swatchgrams = 4.2};
  YarnBand measured{.ballmetres = 180, .ballgrams = 50, .swatchmetres = 4.2 * 180 / 50};
  YarnNeeds a = yarnneeds(p, plan, weighed), b = yarnneeds(p, plan, measured);
  EXPECT_NEAR(a.total.metres, b.total.metres, 1e-9);
  EXPECT_NEAR(a.total.grams, b.total.grams, 1e-9);
  EXPECT_EQ(a.total.balls, b.total.balls);
  EXPECT_EQ(a.body.balls, b.body.balls);
}

// Whole balls hold at least the length with its margin, and one ball fewer
// would not; a length that fills whole balls exactly needs no more.
TEST(YarnBand, BallsNeverRoundDown) {
  EXPECT_EQ(ballstobuy(400, 0, 200), 2);
  EXPECT_EQ(ballstobuy(400.001, 0, 200), 3);
  EXPECT_EQ(ballstobuy(0.001, 0, 200), 1);
  EXPECT_EQ(ballstobuy(0, 10, 200), 0);
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> metres(1, 5000), ball(20, 500);
  std::uniform_int_distribution<int> margin(0, 100);
  for (int k = 0; k < 20000; ++k) {
    double m = metres(rng), b = ball(rng);
    int16_t mg = static_cast<int16_t>(margin(rng));
    int32_t n = ballstobuy(m, mg, b);
    double needed = m * (100 + mg) / 100.0;
    ASSERT_GE(n * b, needed * (1 - 1e-12)) << m << " " << b << " " << mg;
    ASSERT_LT((n - 1) * b, needed) << m << " " << b << " " << mg;
  }
  // Each part and the total, for any plan: never fewer than their lengths.
  YarnBand y{.ballmetres = 137, .ballgrams = 50, .swatchgrams = 3.3, .margin = 0};
  for (int32_t body : {1, 999, 28000, 76543}) {
    YarnNeeds n = yarnneeds(gauged("M", 27, 35), yarnplan(body, body / 7, body / 13), y);
    for (const YarnAmount* a : {&n.body, &n.ribbing, &n.collar, &n.total})
      EXPECT_GE(a->balls * y.ballmetres, a->metres) << body;
  }
}

// A plan total below 0 counts as no yarn.
TEST(YarnBand, ANegativeTotalTakesNoYarn) {
  YarnBand y{.ballmetres = 200, .ballgrams = 50, .swatchgrams = 5};
  YarnNeeds n = yarnneeds(gauged("M", 22, 30), yarnplan(50000, 0, -40), y);
  EXPECT_EQ(n.collar.stitchrows, 0);
  EXPECT_EQ(n.collar.balls, 0);
  EXPECT_EQ(n.ribbing.balls, 0);
  EXPECT_NEAR(n.total.metres, n.body.metres, 1e-9);
}

}  // namespace
