// Colour table, date text and number text: functions of their inputs alone.
#include <gtest/gtest.h>

#include <string>

#include "entry/colours.h"
#include "app/date.h"
#include "entry/copyn.h"
#include "pattern/fatal.h"

namespace {

TEST(ColourScheme, EverySchemeAndAnUnknownCode) {
  const struct {
    const char* code;
    uint8_t main, border, pop, field;
  } cases[] = {
      {"M", 0x05, 0x52, 0x70, 0x50}, {"G", 0x02, 0x21, 0x70, 0x20}, {"Y", 0x06, 0x64, 0x70, 0x60},
      {"N", 0x07, 0x70, 0x70, 0x07}, {"Q", 0x07, 0x70, 0x70, 0x70}, {"m", 0x07, 0x70, 0x70, 0x70},
  };
  for (const auto& c : cases) {
    const Colours k = colourscheme(c.code);
    EXPECT_EQ(k.mainatrib, c.main) << c.code;
    EXPECT_EQ(k.mainbatrib, c.border) << c.code;
    EXPECT_EQ(k.popbatrib, c.border) << c.code;
    EXPECT_EQ(k.popatrib, c.pop) << c.code;
    EXPECT_EQ(k.fldatrib, c.field) << c.code;
  }
}

TEST(MakeDate, EighteenCharactersPaddedWithBlanks) {
  const struct {
    int y, m, d;
    const char* text;
  } cases[] = {
      {1992, 5, 3, "May 3, 1992       "},   {1992, 6, 1, "June 1, 1992      "},
      {1992, 9, 30, "September 30, 1992"},  {2026, 12, 31, "December 31, 2026 "},
      {12345, 9, 30, "September 30, 1234"},  // never longer than 18
  };
  for (const auto& c : cases) {
    char today[20];
    makedate(today, c.y, c.m, c.d);
    EXPECT_STREQ(today, c.text);
  }
}

std::string copied(float value, int16_t nsig, int16_t ndec) {
  char text[16];
  copyn(text, sizeof text, value, nsig, ndec);
  return text;
}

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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(copied(c.value, c.nsig, c.ndec), c.text)
        << c.value << " (" << c.nsig << ", " << c.ndec << ")";
  }
}

TEST(CopyN, BadDecimalsOrWidthIsFatal) {
  char text[16];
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
          copyn(text, sizeof text, 5, 6, 1);
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "Nsig not equal 4 or 5 in copyn.");
          throw;
        }
      },
      FatalError);
}

TEST(CopyN, ShortDestinationIsCut) {
  char text[3];
  copyn(text, sizeof text, 123.5f, 5, 1);
  EXPECT_STREQ(text, "12");
}

}  // namespace
