/*
 * Checks that option codes are found by whole code, and that a new pattern's codes agree with its
 * stored names.
 */
#include "pattern/options.h"

#include <gtest/gtest.h>

#include "pattern/pattern.h"

TEST(Options, FindsCodesExactly) {
  ASSERT_NE(findoption(brandtable, "KS"), nullptr);
  EXPECT_STREQ(findoption(brandtable, "KS")->text, "KnitSmarT");
  // A mere prefix of "KS" must not match.
  EXPECT_EQ(findoption(brandtable, "K"), nullptr);
  EXPECT_EQ(findoption(sextable, "w"), nullptr);
  EXPECT_STREQ(findoption(easetable, "O")->pick, "Oversized/Coat");
}

TEST(Options, InitialPatternShowsItsCodes) {
  Pattern p;
  EXPECT_TRUE(is(p.machbrand, "BO"));
  EXPECT_FALSE(is(p.machbrand, "B"));
  // Fails if a default code and its name drift apart.
  EXPECT_STREQ(findoption(collartable, p.collar)->text, p.collarname);
  EXPECT_STREQ(findoption(necklinetable, p.neckline)->text, p.necklinename);
}
