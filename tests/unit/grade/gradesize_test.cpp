// Grading the measurements: the stored pattern's differences from its own
// size's defaults carried to each size, then held to that size's limits.
#include "grade/gradesize.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/measlimits.h"
#include "pattern/patternops.h"
#include "tests/support/design.h"

namespace {

SizeRow rowof(const Pattern& p, int16_t size) {
  Pattern q = p;
  q.stdsize = size;
  SizeRow row;
  EXPECT_EQ(readsizetable(q, row, nullptr, design::sizetable()), 1) << size;
  return row;
}

struct Graded {
  int16_t ok = 0;
  Pattern q;
  std::string messages;
};

Graded grade(const Pattern& p, int16_t size) {
  Graded g;
  g.ok = gradesize(p, rowof(p, p.stdsize), size, rowof(p, size), g.q,
                   [&](const char* m) { g.messages += m; });
  return g;
}

Pattern built(const design::Choice& c) {
  Pattern p;
  EXPECT_TRUE(design::build(c, "Graded", p));
  return p;
}

// A design left at its defaults grades to the defaults of every size.
TEST(GradeSize, DefaultsGradeToDefaults) {
  for (const char* units : {"I", "M"}) {
    Pattern p = built({.size = 36, .units = units});
    for (int16_t size : {30, 34, 40, 48}) {
      Graded g = grade(p, size);
      ASSERT_EQ(g.ok, 1) << units << size << g.messages;
      Pattern d = built({.size = size, .units = units});
      const auto got = measures(g.q);
      const auto want = measures(d);
      for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(*got[i], *want[i]) << units << " size " << size << " measurement " << i;
      EXPECT_EQ(g.q.stdsize, size);
      EXPECT_EQ(std::string(g.q.sizename),
                std::to_string(is(units, "M") ? metricsize(size) : size));
      EXPECT_EQ(g.q.easeamt, easeamt(g.q));
      EXPECT_EQ(g.q.dfltmeas, 0);
    }
  }
}

// A body 2 in longer and a chest 1.5 in wider than the defaults: every size
// is 2 in longer and 1.5 in wider than its own defaults.
TEST(GradeSize, ChangesCarryOverToEverySize) {
  Pattern p = built({.size = 36});
  p.bodylength += 2.0f;
  p.chest += 1.5f;
  for (int16_t size : {32, 40, 44}) {
    Graded g = grade(p, size);
    ASSERT_EQ(g.ok, 1) << g.messages;
    Pattern d = built({.size = size});
    EXPECT_FLOAT_EQ(g.q.bodylength, d.bodylength + 2.0f) << size;
    EXPECT_FLOAT_EQ(g.q.chest, d.chest + 1.5f) << size;
    EXPECT_EQ(g.q.sleevelength, d.sleevelength) << size;
    // To a tenth, as typed on the screen.
    EXPECT_EQ(g.q.chest, std::stof(std::to_string(g.q.chest).substr(0, 4)));
  }
}

// The pattern's own size is the stored pattern, whatever it holds.
TEST(GradeSize, OwnSizeIsTheStoredPattern) {
  Pattern p = built({.size = 38});
  p.chest = 99.0f;  // outside its limits: kept all the same
  Graded g = grade(p, 38);
  EXPECT_EQ(g.ok, 1);
  EXPECT_EQ(g.q.chest, 99.0f);
  EXPECT_EQ(g.q.easeamt, p.easeamt);
}

// A measurement carried beyond the limits of a size is held to the nearest
// tenth within them; one that cannot be held refuses the size.
TEST(GradeSize, HeldToTheLimitsOfTheSize) {
  Pattern p = built({.size = 48});
  p.chest = p.chest + 8.0f;  // 1.3 * 48 = 62.4 at most
  ASSERT_LE(p.chest, 62.4f);
  Graded g = grade(p, 30);  // 30 + 8 and the ease: beyond 1.3 * 30 = 39
  ASSERT_EQ(g.ok, 1) << g.messages;
  EXPECT_EQ(g.q.chest, 39.0f);
  SizeRow row = rowof(p, 30);
  EXPECT_EQ(measchecks(g.q, row, nullptr), 0);

  // A ribbing wider than the chest allows, held below it.
  Pattern r = built({.size = 36});
  r.bodyrib = r.chest;
  Graded h = grade(r, 44);
  ASSERT_EQ(h.ok, 1) << h.messages;
  EXPECT_LE(h.q.bodyrib, h.q.chest);

  // Limits no value meets: a shawl collar must pass half the front neck
  // width by an inch and stay within 10 in, which a 22 in neck rules out.
  Pattern q = built({.size = 48, .neckline = "V", .collar = "S"});
  SizeRow row48 = rowof(q, 48);
  q.chest = 62.0f;
  q.backwidth = 31.0f;
  q.backneck = 27.9f;
  q.frontneckwidth = 22.3f;
  std::string said;
  EXPECT_EQ(holdtolimits(q, row48, [&](const char* m) { said += m; }), 9);
  EXPECT_EQ(said, measerror(q, 9));
}

// The lowest and highest tenths within limits that are not tenths.
TEST(GradeSize, HeldToATenthInside) {
  Pattern p = built({.size = 36, .neckline = "Q"});  // back neck = front neck at the end
  SizeRow row = rowof(p, 36);
  p.frontneckwidth = 6.0f;
  p.backneck = 6.5f;  // above front neck + 0.05
  EXPECT_EQ(holdtolimits(p, row, nullptr), 0);
  EXPECT_EQ(p.backneck, 6.0f);
  p.chest = 32.3f;  // 0.9 * 36 = 32.4
  p.bodyrib = 30.0f;
  EXPECT_EQ(holdtolimits(p, row, nullptr), 0);
  EXPECT_EQ(p.chest, 32.4f);
  EXPECT_EQ(p.easeamt, easeamt(p));
}

}  // namespace
