// Colour table and date text: functions of their inputs alone.
#include <gtest/gtest.h>

#include <string>

#include "app/date.h"
#include "entry/colours.h"

namespace {

// Each row's border value is checked against both the main window and the pop-up. "Q" and
// lower-case "m" expect the same colours, so codes are case-sensitive and an unknown one gets a
// fallback that differs from "N" in the field colour alone, 0x70 instead of 0x07.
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
    DateText today;
    // The comparison below includes the padding. "September 30, 12345" would be 19 characters, so
    // its final 5 is cut.
    makedate(today, c.y, c.m, c.d);
    EXPECT_STREQ(today, c.text);
  }
}

}  // namespace
