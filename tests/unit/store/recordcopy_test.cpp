/*
 * Copies a filled record into a pattern and checks what the pattern keeps, what it takes over and
 * what is worked out afresh.
 */
#include "store/recordcopy.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(PatternOps, RecordToPatternKeepsNameAndDesignerAndTakesTheRest) {
  PattRecord r;
  std::strcpy(r.pattname, "OTHER NAME     ");
  std::strcpy(r.designer, "SOMEONE ELSE       ");
  std::strcpy(r.sex, "X");
  std::strcpy(r.neckline, "S");
  r.stdsize = 40;
  r.chest = 44.0f;
  r.gaugests = 24.0f;
  Pattern p;
  std::strcpy(p.pattname, "MINE");
  recordtopatt(r, p);
  EXPECT_STREQ(p.pattname, "MINE");
  EXPECT_STREQ(p.designer, " ");
  EXPECT_STREQ(p.sex, "X");
  EXPECT_STREQ(p.sexname, "Woman");  // stale: "X" is no sex
  EXPECT_STREQ(p.necklinename, "Scoop");
  EXPECT_STREQ(p.sizename, "40");
  // Gauge 24 divided by 4 gives 6; chest 44 less size 40 gives ease 4.
  EXPECT_FLOAT_EQ(p.stsperunit, 6.0f);
  EXPECT_FLOAT_EQ(p.easeamt, 4.0f);
}

}  // namespace
