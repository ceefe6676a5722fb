// The text that pre-fills a number field: a function of its inputs alone.
#include "entry/copyn.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "pattern/fatal.h"

namespace {

// The 16-byte buffer holds the longest text expected here, "-3276.8" with its terminator, and the
// return value copies it before the buffer goes away.
std::string copied(float value, int16_t nsig, int16_t ndec) {
  char text[16];
  copyn(text, sizeof text, value, nsig, ndec);
  return text;
}

// The width nsig is a minimum, not a limit: at width 4, 5000 would be 50000 tenths, past 32767,
// and the held 3276.7 still comes out whole in six characters.
TEST(CopyN, LeadingBlanksMoveBehindTheNumber) {
  const struct {
    float value;
    int16_t nsig, ndec;
    const char* text;
  } cases[] = {
      {5, 4, 1, " 5  "},
      {12, 4, 1, "12  "},
      {9.75f, 5, 1, "  9.8"},
      {123.5f, 5, 1, "123.5"},
      {36.4f, 5, 1, " 36.4"},
      {4.5f, 5, 2, " 4.5 "},
      {3.75f, 5, 2, " 3.75"},
      {10.25f, 5, 2, "10.25"},
      {0, 4, 1, " 0  "},
      {9.96f, 4, 1, " 10 "},  // rounds up to 10: one blank stays for the value given
      {20.04f, 4, 1, "20  "},
      {1000, 4, 1, "1000"},
      {5000, 4, 1, "3276.7"},  // beyond the 16-bit count: held at its largest
      {-5000, 5, 1, "-3276.8"},
      {std::numeric_limits<float>::infinity(), 4, 1, "3276.7"},
      {std::numeric_limits<float>::quiet_NaN(), 4, 1, " 0  "},  // held at 0, never undefined
      {-std::numeric_limits<float>::quiet_NaN(), 5, 2, " 0   "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(copied(c.value, c.nsig, c.ndec), c.text)
        << c.value << " (" << c.nsig << ", " << c.ndec << ")";
  }
}

TEST(CopyN, BadDecimalsOrWidthIsFatal) {
  char text[16];
  // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows;
  // without the rethrow the macro would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          copyn(text, sizeof text, 5, 4, 3);
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "Ndec not equal 1 or 2 in copyn.");
          throw;
        }
      },
      FatalError);
  EXPECT_THROW(
      {
        try {
          // One decimal is valid, so only the width of 6 can raise the error.
          copyn(text, sizeof text, 5, 6, 1);
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "Nsig not equal 4 or 5 in copyn.");
          throw;
        }
      },
      FatalError);
}

// Three bytes leave room for two characters and the terminator, so "123.5" ends as "12".
TEST(CopyN, ShortDestinationIsCut) {
  char text[3];
  copyn(text, sizeof text, 123.5f, 5, 1);
  EXPECT_STREQ(text, "12");
}

}  // namespace
