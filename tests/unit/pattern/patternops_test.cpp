/*
 * Checks the functions that derive some Pattern fields from others. Each Pattern test changes
 * fields in memory, calls the function and reads back what it wrote or returned. Several lean on
 * the defaults of a new Pattern, which is in inches at size 36, and several reuse one Pattern, so
 * that a later call meets what an earlier one left.
 */
#include "pattern/patternops.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

TEST(PatternOps, MetricSizes) {
  // Neither truncating nor rounding inches x 2.54 gives this whole list: 20 in (50.8) goes up to
  // 51, while 42 in (106.68) goes down to 106.
  const int sizes[][2] = {{20, 51},  {22, 56},  {24, 61},  {26, 66},  {28, 71},  {30, 76},
                          {32, 81},  {34, 86},  {36, 91},  {38, 96},  {40, 101}, {42, 106},
                          {44, 111}, {46, 116}, {48, 121}, {50, 127}, {52, 132}};
  for (const auto& s : sizes) EXPECT_EQ(metricsize(static_cast<int16_t>(s[0])), s[1]) << s[0];
}

TEST(PatternOps, SizeNameFollowsTheUnits) {
  Pattern p;
  std::strcpy(p.units, "M");
  for (auto [size, name] : {std::pair{24, "61"}, {26, "66"}, {36, "91"}}) {
    p.stdsize = static_cast<int16_t>(size);
    showsize(p);
    EXPECT_STREQ(p.sizename, name);
  }
  std::strcpy(p.units, "I");
  // stdsize is still 36 from the last pass of the loop; it stays in inches, and only the name
  // shown changes.
  showsize(p);
  EXPECT_STREQ(p.sizename, "36");
}

TEST(PatternOps, ConvertUnitsThereAndBack) {
  Pattern p;
  p.chest = 40.0f;
  p.collarlength = 2.0f;
  std::strcpy(p.units, "M");
  // units must already name the target unit, since the call converts the lengths into it.
  convertunits(p);
  EXPECT_FLOAT_EQ(p.chest, 101.6f);
  EXPECT_FLOAT_EQ(p.collarlength, 5.08f);
  std::strcpy(p.units, "I");
  convertunits(p);
  char text[16];
  std::snprintf(text, sizeof text, "%.5f", p.chest);
  // The way back is not exact: 101.6 x 0.3937 is 39.99992, so repeated switching drifts.
  EXPECT_STREQ(text, "39.99992");
  EXPECT_NE(p.chest, 40.0f);
  EXPECT_EQ(p.stdsize, 36);  // the size and the gauge are never converted
  EXPECT_FLOAT_EQ(p.gaugests, 20.0f);
}

TEST(PatternOps, GaugePerUnit) {
  Pattern p;
  p.gaugests = 22.0f;
  p.gaugerows = 30.0f;
  setgauge(p);
  // The gauge is counted over 4 in or 10 cm: 22 / 4 = 5.5 here, 22 / 10 = 2.2 below.
  EXPECT_FLOAT_EQ(p.stsperunit, 5.5f);
  EXPECT_FLOAT_EQ(p.rowsperunit, 7.5f);
  std::strcpy(p.units, "M");
  setgauge(p);
  EXPECT_FLOAT_EQ(p.stsperunit, 2.2f);
  EXPECT_FLOAT_EQ(p.rowsperunit, 3.0f);
}

TEST(PatternOps, UnitFactorAndKeyplate) {
  Pattern p;
  for (auto [brand, keyplate] : {std::pair{"BO", 1}, {"KS", 1}, {"KM", 0}, {"BR", 0}, {"XX", 0}}) {
    std::strcpy(p.machbrand, brand);
    // KM follows KS on the same Pattern, so the call must also write 0, not just set 1.
    setkeyplate(p);
    EXPECT_EQ(p.keyplate, keyplate) << brand;
  }
  std::strcpy(p.units, "M");
  setunitfactor(p);
  EXPECT_FLOAT_EQ(p.unitfactor, 2.54f);
  std::strcpy(p.units, "I");
  setunitfactor(p);
  EXPECT_FLOAT_EQ(p.unitfactor, 1.0f);
}

TEST(PatternOps, HandRibbingIsAlwaysDoneLast) {
  Pattern p;
  std::strcpy(p.bodymethodname, "Machine");
  std::strcpy(p.ribmethodname, "Hand");
  setmethodcodes(p);
  EXPECT_STREQ(p.bodymethod, "M");
  EXPECT_STREQ(p.ribmethod, "H");
  EXPECT_STREQ(p.ribfirst, "L");
  EXPECT_STREQ(p.ribfirstname, "Last");

  std::strcpy(p.bodymethodname, "Hand");
  std::strcpy(p.ribmethodname, "Machine");
  // The first call left "L" here, so the order is put back to see that machine ribbing does not
  // touch it.
  std::strcpy(p.ribfirst, "F");
  std::strcpy(p.ribfirstname, "First");
  setmethodcodes(p);
  EXPECT_STREQ(p.bodymethod, "H");
  EXPECT_STREQ(p.ribmethod, "M");
  EXPECT_STREQ(p.ribfirst, "F");  // machine ribbing keeps its order
}

TEST(PatternOps, UnknownCodeKeepsTheOldDisplayText) {
  Pattern p;
  std::strcpy(p.sex, "M");
  std::strcpy(p.machbrand, "PF");
  showcodes(p);
  EXPECT_STREQ(p.sexname, "Man");
  EXPECT_STREQ(p.brandname, "Pfaff");
  std::strcpy(p.sex, "X");
  std::strcpy(p.machbrand, "ZZ");
  showcodes(p);
  EXPECT_STREQ(p.sexname, "Man");
  EXPECT_STREQ(p.brandname, "Pfaff");
}

TEST(PatternOps, EaseOfALoadedPattern) {
  Pattern p;
  p.chest = 39.5f;
  EXPECT_FLOAT_EQ(easeamt(p), 3.5f);
  std::strcpy(p.units, "M");
  p.chest = 100.0f;
  EXPECT_FLOAT_EQ(easeamt(p), 9.0f);  // 36 in is 91 cm
  p.stdsize = 24;
  p.chest = 60.0f;
  EXPECT_FLOAT_EQ(easeamt(p), -1.0f);  // 24 in is 61 cm
}

}  // namespace
