// Body widths and rows, ribbing and collar rows, boat necks, yarn totals.

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/design.h"
#include "tests/support/plan.h"

namespace {

using design::pullover;
using design::set;

TEST(RoundEven, CountsAnyHundredthAndRoundsUpToEven) {
  struct Case {
    float x;
    int16_t n;
  };
  for (Case c : {Case{7.0f, 8}, Case{8.0f, 8}, Case{8.005f, 8}, Case{8.02f, 10}, Case{95.0f, 96},
                 Case{90.0f, 90}, Case{0.0f, 0}, Case{8.999f, 10}}) {
    EXPECT_EQ(roundeven(c.x), c.n) << c.x;
  }
}

TEST(PiecePlan, PlainPulloverAsWorkedByHand) {
  Result r = calc(pullover());
  ASSERT_EQ(r.result, 1);
  EXPECT_TRUE(r.messages.empty());
  const PiecePlan& n = r.plan;
  EXPECT_EQ(n.backsts, 98);
  EXPECT_EQ(n.backribsts, 92);
  EXPECT_EQ(n.backnecksts, 34);  // 32.5 -> 33 -> 34
  EXPECT_EQ(n.bodyribrows, 22);
  EXPECT_EQ(n.sleeveribrows, 18);  // 16.38
  EXPECT_EQ(n.collarrows, 10);     // 8.19
  EXPECT_EQ(n.bodyrows, 152);      // 150.5
  EXPECT_EQ(n.armholerows, 64);
  EXPECT_EQ(n.rowstoarmhole, 88);
  EXPECT_EQ(n.armholests, 98);
  EXPECT_EQ(n.shouldersts, 32);
  EXPECT_EQ(n.neckrows, 22);
  EXPECT_EQ(n.neckstartrows, 42);
  EXPECT_EQ(n.rowstoneck, 130);
  EXPECT_EQ(n.frontcentrests, 16);
  EXPECT_EQ(n.necksidests, 41);
  EXPECT_EQ(n.neckdecs, 9);
  EXPECT_EQ(n.neckevenrows, 13);
  EXPECT_EQ(n.neckedgests, 19);
  EXPECT_EQ(n.collarsts, 88);
  EXPECT_EQ(n.sleeveribsts, 42);
  EXPECT_EQ(n.sleevetopsts, 88);  // armhole less one inch
  EXPECT_EQ(n.sleevebotsts, 48);
  // body 2 * 152 * 98, less the neck 50 * 22 / 2, plus the sleeves 136 * 112
  EXPECT_EQ(n.bodyyarn, 29792 - 550 + 15232);
  EXPECT_EQ(n.ribyarn, 92 * 2 * 22 + 42 * 2 * 18);
  EXPECT_EQ(n.collaryarn, 10 * 88);
}

TEST(PiecePlan, BackWidthsFollowTheGaugeInSinglePrecision) {
  struct Case {
    float sts, chest, bodyrib;
    int16_t backsts, backribsts;
  };
  for (Case c : {
           Case{5.0f, 38.0f, 36.0f, 98, 92},
           Case{7.0f, 38.0f, 36.0f, 136, 128},
           // 10.8 sts over 4 in: with 2.7 and 32.6 held in single precision,
           // 2.7 * 32.6 / 2 is 44.00999 and counts as 44 (the decimal
           // values would give 44.01 and 46).
           Case{2.7f, 32.6f, 30.0f, 46, 44},
           // Ribbing wider than the chest: no increases after it.
           Case{5.0f, 38.0f, 40.0f, 102, 102},
       }) {
    Pattern p = pullover();
    p.stsperunit = c.sts;
    p.chest = c.chest;
    p.bodyrib = c.bodyrib;
    Result r = calc(p);
    EXPECT_EQ(r.plan.backsts, c.backsts) << c.sts << " " << c.chest;
    EXPECT_EQ(r.plan.backribsts, c.backribsts) << c.sts << " " << c.bodyrib;
  }
}

TEST(PiecePlan, RibbingRowsTake17PercentMore) {
  struct Case {
    float rows, depth;
    int16_t ribrows;
  };
  for (Case c : {Case{7.0f, 2.5f, 22},  // 20.475
                                        // 10 * 5.3 * 1.17 is 62.00999 in single precision.
                 Case{10.0f, 5.3f, 62}, Case{2.8f, 6.0f, 20}}) {
    Pattern p = pullover();
    p.rowsperunit = c.rows;
    p.bodyribdepth = c.depth;
    p.sleeveribdepth = c.depth;
    Result r = calc(p);
    EXPECT_EQ(r.plan.bodyribrows, c.ribrows) << c.rows << " " << c.depth;
    EXPECT_EQ(r.plan.sleeveribrows, c.ribrows) << c.rows << " " << c.depth;
  }
}

TEST(PiecePlan, CollarRowsAreRibbedOnlyForBandsAndTurtlenecks) {
  struct Case {
    const char* collar;
    const char* neckline;
    int16_t rows;
  };
  // 1.5 in at 7 rows per inch: 10.5 plain, 12.285 ribbed.
  for (Case c : {Case{"R", "R", 12}, Case{"C", "R", 12}, Case{"S", "V", 12}, Case{"B", "B", 12},
                 Case{"D", "A", 12}, Case{"B", "R", 14}, Case{"D", "V", 14}, Case{"T", "R", 14}}) {
    Pattern p = pullover();
    set(p.collar, c.collar);
    set(p.neckline, c.neckline);
    p.collarlength = 1.5f;
    p.frontneckdepth = 8.0f;  // deep enough for a V neck too
    Result r = calc(p);
    EXPECT_EQ(r.plan.collarrows, c.rows) << c.collar << c.neckline;
  }
}

TEST(PiecePlan, BoatNeckBandTakesItsDepthOffTheBody) {
  struct Case {
    const char* neckline;
    int16_t bodyrows, armholerows;
  };
  // 2 in band: all of it for a butted boat, half for an overlapped one.
  for (Case c : {Case{"B", 138, 50}, Case{"A", 144, 56}, Case{"R", 152, 64}}) {
    Pattern p = pullover();
    set(p.neckline, c.neckline);
    p.collarlength = 2.0f;
    Result r = calc(p);
    ASSERT_EQ(r.result, 1) << c.neckline;
    EXPECT_EQ(r.plan.bodyrows, c.bodyrows) << c.neckline;
    EXPECT_EQ(r.plan.armholerows, c.armholerows) << c.neckline;
  }
  Pattern p = pullover();
  set(p.neckline, "B");
  p.collarlength = 2.0f;
  p.frontneckdepth = 0.0f;
  Result r = calc(p);
  // The band is knitted on both pieces across their full width.
  EXPECT_EQ(r.plan.collaryarn, 14 * 2 * 98);
}

TEST(PiecePlan, YarnTotalsAreThirtyTwoBit) {
  // A 200-stitch body over 200 rows.
  Pattern p = pullover();
  p.chest = 79.2f;
  p.rowsperunit = 10.0f;
  p.bodylength = 22.5f;
  Result r = calc(p);
  ASSERT_EQ(r.result, 1);
  ASSERT_EQ(r.plan.backsts, 200);
  ASSERT_EQ(r.plan.bodyrows, 200);
  // 2 * 200 * 200 for back and front, less the neck (34 + 16) * 30 / 2,
  // plus the sleeves (88 + 48) * 160.
  EXPECT_EQ(r.plan.bodyyarn, 80000 - 750 + 21760);
  EXPECT_EQ(r.plan.ribyarn, 92 * 2 * 30 + 42 * 2 * 24);
}

TEST(PiecePlan, CardiganFrontsAndBands) {
  Pattern p = pullover();
  set(p.garmstyle, "C");
  Result r = calc(p);
  ASSERT_EQ(r.result, 1);
  const PiecePlan& n = r.plan;
  EXPECT_EQ(n.frontsts, 50);
  EXPECT_EQ(n.frontribsts, 47);
  EXPECT_EQ(n.fronttopsts, 50);
  EXPECT_EQ(n.frontcentrests, 9);  // half the centre and an edge stitch
  EXPECT_EQ(n.necksidests, 41);
  EXPECT_EQ(n.collarsts, 2 * 9 + 34 + 2 * 19);
  EXPECT_EQ(n.bandsts, 8);  // the band runs into the 1 in collar: 8.5
  // Both bands up to the neck, and the collar.
  EXPECT_EQ(n.collaryarn, 8 * 130 * 2 + 10 * 90);

  struct Case {
    const char* collar;
    float sts, collarlength;
    int16_t bandsts;
  };
  for (Case c : {Case{"B", 5.0f, 2.0f, 16}, Case{"R", 5.0f, 2.0f, 8}, Case{"R", 3.0f, 2.0f, 7},
                 Case{"B", 5.0f, 0.5f, 7}}) {
    set(p.collar, c.collar);
    p.stsperunit = c.sts;
    p.collarlength = c.collarlength;
    EXPECT_EQ(calc(p).plan.bandsts, c.bandsts) << c.collar << " " << c.sts;
  }
}

TEST(PiecePlan, RecalculationStartsAfresh) {
  Pattern raglan = pullover();
  set(raglan.shoulder, "R");
  raglan.armhole = 20.0f;
  PiecePlan plan;
  calcpattern(raglan, plan, nullptr);
  calcpattern(pullover(), plan, nullptr);
  EXPECT_EQ(plan, calc(pullover()).plan);
}

// A pattern read from a damaged file can carry any number. The plan is then
// meaningless, but it is computed without undefined arithmetic (the
// sanitizer build checks), and a V neck without decreases is refused.
TEST(PiecePlan, DamagedPatternsDoNotBreakTheCalculation) {
  Pattern zero = pullover();
  zero.stsperunit = zero.rowsperunit = 0.0f;
  Pattern huge = pullover();
  huge.chest = huge.bodylength = huge.armhole = huge.sleevelength = 1e30f;
  Pattern nan = pullover();
  nan.backwidth = nan.backneck = std::numeric_limits<float>::quiet_NaN();
  for (const char* shoulder : {"D", "S", "R"}) {
    for (Pattern p : {zero, huge, nan}) {
      set(p.shoulder, shoulder);
      Result r = calc(p);
      ASSERT_TRUE(r.result == 0 || r.result == 1);
      if (r.result == 0) {
        ASSERT_EQ(r.messages.size(), 1u) << shoulder;
        EXPECT_EQ(r.messages[0].rfind(" ERROR. ", 0), 0u) << r.messages[0];
      }
    }
  }
  set(zero.neckline, "V");
  EXPECT_EQ(calc(zero).messages,
            std::vector<std::string>{" ERROR. Front neck too wide for V neckline shaping."});
}

}  // namespace
