// The --sizes list: single sizes, ranges in the table's steps, centimetre
// sizes, and a message naming what is wrong.
#include "grade/sizelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design.h"

namespace {

using Sizes = std::vector<int16_t>;

// The steps of this list are what a range walks through: 32-40 gives 32, 34, 36, 38 and 40, not
// the odd numbers between them.
const Sizes kWoman = {30, 32, 34, 36, 38, 40, 42, 44, 46, 48};

// Sets the units alone. The error messages expected below say "Woman's" for a pattern whose other
// fields keep their initial values.
Pattern woman(const char* units = "I") {
  Pattern p;
  design::set(p.units, units);
  return p;
}

// The result is sorted, whatever order the text has: "30,44-48,36" puts 36 ahead of the expanded
// 44, 46, 48.
TEST(SizeList, SizesAndRangesAscending) {
  const struct {
    const char* text;
    Sizes want;
  } cases[] = {
      {"36", {36}},
      {"34,36,38", {34, 36, 38}},
      {"38,34", {34, 38}},
      {"32-40", {32, 34, 36, 38, 40}},
      {"30,44-48,36", {30, 36, 44, 46, 48}},
      {"48-48", {48}},
  };
  for (const auto& c : cases) {
    Sizes got;
    std::string error;
    EXPECT_TRUE(parsesizes(c.text, woman(), kWoman, got, error)) << c.text << ": " << error;
    EXPECT_EQ(got, c.want) << c.text;
  }
}

// 86 reads as 34 and 91-101 as 36, 38, 40, while 42 in the same list is taken as an inch size.
TEST(SizeList, CentimetrePatternsTakeEitherSize) {
  Sizes got;
  std::string error;
  ASSERT_TRUE(parsesizes("86,91-101,42", woman("M"), kWoman, got, error)) << error;
  EXPECT_EQ(got, (Sizes{34, 36, 38, 40, 42}));
  EXPECT_EQ(sizelabel(woman("M"), 36), "91");
  EXPECT_EQ(sizelabel(woman("I"), 36), "36");
  // An inch pattern knows no centimetre sizes.
  EXPECT_FALSE(parsesizes("91", woman("I"), kWoman, got, error));
}

// Duplicates are found after ranges are expanded, so 36 clashes with 34-38. The twenty nines come
// back digit for digit as a size outside the table.
TEST(SizeList, ErrorsNameTheSize) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"35", "--sizes: 35 is not a Woman's size of the size table (30 to 48)"},
      {"34,50", "--sizes: 50 is not a Woman's size of the size table (30 to 48)"},
      {"28-36", "--sizes: 28 is not a Woman's size of the size table (30 to 48)"},
      {"40-34", "--sizes: the range 40-34 runs backwards"},
      {"34,,36", "--sizes: an empty size in \"34,,36\""},
      {"", "--sizes: an empty size in \"\""},
      {"34,", "--sizes: an empty size in \"34,\""},
      {"3x", "--sizes: \"3x\" is not a size"},
      {"large", "--sizes: \"large\" is not a size"},
      {"-36", "--sizes: \"-36\" is not a size"},
      {"34-", "--sizes: \"34-\" is not a size"},
      {"36,34-38", "--sizes: size 36 is given twice"},
      {"99999999999999999999",
       "--sizes: 99999999999999999999 is not a Woman's size of the size "
       "table (30 to 48)"},
  };
  for (const auto& c : cases) {
    Sizes got;
    std::string error;
    EXPECT_FALSE(parsesizes(c.text, woman(), kWoman, got, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // Sizes of the table outside the sex's range are not offered.
  Sizes got;
  std::string error;
  // 52 is in the list passed here and is refused all the same; the limits quoted cover the offered
  // sizes, hence 36 to 36.
  EXPECT_FALSE(parsesizes("52", woman(), {36, 52}, got, error));
  EXPECT_EQ(error, "--sizes: 52 is not a Woman's size of the size table (36 to 36)");
}

}  // namespace
