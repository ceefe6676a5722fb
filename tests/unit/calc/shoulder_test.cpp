// Set-in armholes, shoulder steps and cap sleeves.

#include <gtest/gtest.h>

#include "calc/shaping.h"
#include "tests/support/design.h"
#include "tests/support/plan.h"

namespace {

using design::pullover;
using design::set;

TEST(ShoulderSteps, ByShoulderWidthAndGauge) {
  struct Case {
    float sts;
    bool metric;
    int16_t shouldersts, steps;
  };
  for (Case c : {
           // 5 per inch: up to 2.5 in 1 step, 4 in 2, 6.5 in 3, 9 in 4, wider 5.
           Case{5, false, 12, 1},
           Case{5, false, 13, 2},
           Case{5, false, 20, 2},
           Case{5, false, 21, 3},
           Case{5, false, 32, 3},
           Case{5, false, 33, 4},
           Case{5, false, 45, 4},
           Case{5, false, 46, 5},
           // Exactly 2.5 in.
           Case{4, false, 10, 1},
           Case{6, false, 15, 1},
           // Finer than 6 per inch: one more.
           Case{7, false, 17, 2},
           Case{7, false, 18, 3},
           Case{7, false, 63, 5},
           Case{7, false, 64, 6},
           // Coarser than 4 per inch: one fewer, but never none.
           Case{3, false, 7, 1},
           Case{3, false, 8, 1},
           Case{3, false, 12, 1},
           Case{3, false, 13, 2},
           Case{3, false, 30, 4},
           // Centimetres: 2.5 in is 6.35 cm; 6 and 4 per inch are 2.36 and 1.57 per cm.
           Case{2.0f, true, 12, 1},
           Case{2.0f, true, 13, 2},
           Case{2.5f, true, 15, 2},
           Case{1.5f, true, 13, 1},
       }) {
    Pattern p = c.metric ? design::metricgauge(pullover()) : pullover();
    p.stsperunit = c.sts;
    PiecePlan plan;
    plan.shouldersts = c.shouldersts;
    EXPECT_EQ(shouldersteps(p, plan, 2), c.steps) << c.sts << " " << c.shouldersts;
  }
}

TEST(ShoulderSteps, FromTheMeasurements) {
  struct Case {
    const char* sleeve;
    float sleevelength;
    int16_t steps;
  };
  // Back 15 in and neck 6.5 in: (78 - 34) / 2 = 22 sts, 4.4 in. A cap sleeve's
  // shoulder runs on over the cap: ((19 - 6.5) / 2 + 3 - 1) * 5 = 41 sts.
  for (Case c : {Case{"F", 18.0f, 3}, Case{"C", 3.0f, 4}, Case{"C", 1.2f, 3}}) {
    Pattern p = pullover();
    set(p.sleeve, c.sleeve);
    p.sleevelength = c.sleevelength;
    p.sleeveribdepth = 1.0f;
    EXPECT_EQ(shouldersteps(p, PiecePlan{}, 1), c.steps) << c.sleeve << " " << c.sleevelength;
  }
}

TEST(CastOffSteps, AddUpToTheShoulder) {
  struct Case {
    int16_t sts, steps, off1, steps1, off2, steps2;
  };
  for (Case c : {Case{21, 5, 4, 4, 5, 1}, Case{20, 5, 4, 5, 0, 0}, Case{22, 3, 7, 2, 8, 1},
                 Case{42, 4, 10, 2, 11, 2}}) {
    PiecePlan plan;
    castoffsteps(plan, c.sts, c.steps);
    EXPECT_EQ(plan.shldsteps, c.steps);
    EXPECT_EQ(plan.shldoff1, c.off1) << c.sts << "/" << c.steps;
    EXPECT_EQ(plan.shldsteps1, c.steps1) << c.sts << "/" << c.steps;
    EXPECT_EQ(plan.shldoff2, c.off2) << c.sts << "/" << c.steps;
    EXPECT_EQ(plan.shldsteps2, c.steps2) << c.sts << "/" << c.steps;
  }
}

TEST(PiecePlan, SetInArmholeShoulderAndCap) {
  Pattern p = pullover();
  set(p.shoulder, "S");
  Result r = calc(p);
  ASSERT_EQ(r.result, 1);
  const PiecePlan& n = r.plan;
  EXPECT_EQ(n.armholeoff, 5);
  EXPECT_EQ(n.armholests, 78);  // back width 15 in plus edge stitches
  EXPECT_EQ(n.armholedecs, 5);
  EXPECT_EQ(n.armholeshaperows, 12);
  EXPECT_EQ(n.shouldersts, 22);
  EXPECT_EQ(n.shldsteps, 3);
  EXPECT_EQ(n.shldoff1, 7);
  EXPECT_EQ(n.shldsteps1, 2);
  EXPECT_EQ(n.shldoff2, 8);
  EXPECT_EQ(n.shldsteps2, 1);
  EXPECT_EQ(n.rowstoarmhole, 152 - 64 - 6);
  EXPECT_EQ(n.neckstartrows, 64 + 6 - 22);
  EXPECT_EQ(n.neckdecs, 9);
  EXPECT_EQ(n.sleevetopsts, 72);
  EXPECT_EQ(n.caprows, 42);  // 7 * (9 - 36 / 12)
  EXPECT_EQ(n.capdecs, 15);
  EXPECT_EQ(n.captopsts, 22);
  EXPECT_EQ(n.bodyyarn, 2 * (70 * 78 + 82 * 98) - 550 + (72 + 48) * 112 + (72 + 22) * 42);

  // A boat neck has no stepped shoulder.
  set(p.neckline, "B");
  r = calc(p);
  EXPECT_EQ(r.plan.shldsteps, 0);
  EXPECT_EQ(r.plan.rowstoarmhole, r.plan.bodyrows - r.plan.armholerows);
}

TEST(PiecePlan, UnderarmCastOff) {
  struct Case {
    int16_t size;
    float backwidth;
    int16_t armholeoff, armholedecs;
  };
  // 0.75 in below size 30, 1.25 in above 40, else 1 in; never more than the
  // difference between the body and the shoulders allows.
  for (Case c : {Case{28, 15.0f, 3, 7}, Case{30, 15.0f, 5, 5}, Case{40, 15.0f, 5, 5},
                 Case{42, 15.0f, 6, 4}, Case{36, 18.0f, 3, 0}}) {
    Pattern p = pullover();
    set(p.shoulder, "S");
    p.stdsize = c.size;
    p.backwidth = c.backwidth;
    Result r = calc(p);
    ASSERT_EQ(r.result, 1) << c.size;
    EXPECT_EQ(r.plan.armholeoff, c.armholeoff) << c.size << " " << c.backwidth;
    EXPECT_EQ(r.plan.armholedecs, c.armholedecs) << c.size << " " << c.backwidth;
  }
}

TEST(PiecePlan, SleevelessArmholeTakesTheBand) {
  Pattern p = pullover();
  set(p.sleeve, "I");
  Result r = calc(p);
  ASSERT_EQ(r.result, 1);
  EXPECT_EQ(r.plan.armholerows, 78);  // 9 in plus the 2 in band
  EXPECT_EQ(r.plan.armholeoff, 15);   // (1 + 2) * 5
  EXPECT_EQ(r.plan.armholests, 58);   // 15 in less both bands
  EXPECT_EQ(r.plan.armholedecs, 5);
  EXPECT_EQ(r.plan.shldsteps, 0);  // drop shoulder: no steps
}

TEST(PiecePlan, CapSleeveIsCastOnAtTheArmhole) {
  struct Case {
    const char* shoulder;
    float sleevelength;
    int16_t caston, capsteps, shaperows, shouldersts, shldsteps;
  };
  // Cap 2 in: 10 sts cast on; with a set-in shoulder its first inch is added
  // in 2-row steps of 2.5 sts: 3 steps.
  for (Case c : {Case{"S", 3.0f, 10, 3, 8, 42, 4}, Case{"S", 2.5f, 8, 1, 4, 40, 4},
                 Case{"S", 1.0f, 0, 0, 0, 32, 3}, Case{"D", 3.0f, 10, 0, 2, 42, 0}}) {
    Pattern p = pullover();
    set(p.sleeve, "C");
    set(p.shoulder, c.shoulder);
    p.sleevelength = c.sleevelength;
    p.sleeveribdepth = 1.0f;
    Result r = calc(p);
    ASSERT_EQ(r.result, 1) << c.shoulder << " " << c.sleevelength;
    const PiecePlan& n = r.plan;
    EXPECT_EQ(n.capcaston, c.caston) << c.sleevelength;
    EXPECT_EQ(n.capsteps, c.capsteps) << c.sleevelength;
    EXPECT_EQ(n.armholeshaperows, c.shaperows) << c.sleevelength;
    EXPECT_EQ(n.armholests, 98 + 2 * c.caston);
    EXPECT_EQ(n.shouldersts, c.shouldersts) << c.sleevelength;
    EXPECT_EQ(n.shldsteps, c.shldsteps) << c.sleevelength;
  }
}

}  // namespace
