// The one reader of numbers in the text files, and the one conversion of a
// real to an integer.
#include "pattern/textnumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pattern/saturate.h"

namespace {

// The whole word must be the number, so blanks or letters on either side refuse it, as do
// hexadecimal, nan and inf. 1e39 is refused because a float ends near 3.4e38.
TEST(TextNumber, AWholeWordWithAtMostOneSign) {
  struct Case {
    const char* word;
    bool ok;
    float value;
  } reals[] = {
      {"22.5", true, 22.5f}, {"+4", true, 4.0f}, {"-39.5", true, -39.5f}, {".5", true, 0.5f},
      {"1e38", true, 1e38f}, {"+-5", false, 0},  {"-+5", false, 0},       {"--5", false, 0},
      {"5x", false, 0},      {"x5", false, 0},   {"", false, 0},          {"+", false, 0},
      {"nan", false, 0},     {"-inf", false, 0}, {"inf", false, 0},       {"1e39", false, 0},
      {"0x10", false, 0},    {" 5", false, 0},   {"5 ", false, 0},
  };
  for (const Case& c : reals) {
    float v = 0;
    EXPECT_EQ(readreal(c.word, v), c.ok) << c.word;
    // After a refusal only the return value is checked, not what v holds.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.word;
    }
  }
  // The lowest int is included because its magnitude, 2147483648, does not fit an int: reading the
  // digits first and negating afterwards would overflow.
  struct IntCase {
    const char* word;
    bool ok;
    int value;
  } ints[] = {{"36", true, 36},          {"+7", true, 7},
              {"-12", true, -12},        {"+-5", false, 0},
              {"3.5", false, 0},         {"1e2", false, 0},
              {"99999999999", false, 0}, {"-2147483648", true, std::numeric_limits<int>::min()}};
  for (const IntCase& c : ints) {
    int v = 0;
    EXPECT_EQ(readinteger(c.word, v), c.ok) << c.word;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.word;
    }
  }
}

// Converting a double outside the target's range to an integer is undefined in C++, so the limits
// must be tested before the cast. 32767.9 still truncates into range, 32768.0 is the first value
// held at the end, and NaN gives 0.
TEST(Saturate, TowardZeroWithinTheRangeAndTheNearestEndBeyondIt) {
  EXPECT_EQ(trunc16(2.99), 2);
  EXPECT_EQ(trunc16(-2.99), -2);
  EXPECT_EQ(trunc16(32767.9), 32767);
  EXPECT_EQ(trunc16(32768.0), 32767);
  EXPECT_EQ(trunc16(-32768.9), -32768);
  EXPECT_EQ(trunc16(1e38), 32767);
  EXPECT_EQ(trunc16(-std::numeric_limits<double>::infinity()), -32768);
  EXPECT_EQ(trunc16(std::nan("")), 0);
  EXPECT_EQ(trunc32(2147483647.5), 2147483647);
  EXPECT_EQ(trunc32(2147483648.0), 2147483647);
  EXPECT_EQ(trunc32(-1e38), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(trunc32(std::nan("")), 0);
}

}  // namespace
