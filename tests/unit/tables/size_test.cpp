/*
 * Checks how a row of the size table becomes the default measurements of a garment, and how the
 * table file is read. The fixture writes a small table to a scratch folder before each of its
 * tests; a test sets a few Pattern fields, calls dfltmeasure and compares the outcome with values
 * worked out by hand from the row. Apart from the ease amount, the expected measurements are
 * rounded, to tenths in inches and to whole centimetres in metric. Other tests take the steps
 * singly: readsizetable for one row, defaultmeasurements for the sums, readsizeentries with
 * findsizerow for a table held in memory. The shipped table is tested by relations between
 * measurements, not fixed numbers.
 */
#include "tables/size.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pattern/fatal.h"
#include "tests/support/design.h"
#include "tests/support/files.h"

namespace {

using design::set;

// Rows chosen so that the defaults can be worked out by hand. W 38 has a
// waist and hips wider than its size and a thin upper arm; M 40 spans two
// lines and has hips equal to its size.
const char* kTable =
    "1 W 36 91  28.0 38.0 16.0 16.0 17.0 6.25 11.0 7.0 2.0 6.5 2.75 0.5 2.5 1.0\n"
    "2 W 38 96  40.0 44.0 16.0 16.0 17.0 6.25 5.0 7.0 2.0 6.5 2.75 0.5 2.5 1.0\n"
    "3 C 24 61  20.0 24.0 10.0 10.0 11.0 5.0 7.5 5.0 1.0 5.0 2.0 0.5 2.0 0.75\n"
    "4 C 26 66  20.0 24.0 10.0 10.0 11.0 5.0 7.5 5.0 1.0 5.0 2.0 0.5 2.0 0.75\n"
    "5 M 40 101 34.0 40.0 18.0 17.0 18.5 7.0 12.5 9.0\n"
    "           2.0 7.5 3.0 0.5 3.0 1.25\n";

// Gives each test its own table file, message list and row, so a test may overwrite or remove the
// table without touching the next one.
class SizeTable : public ::testing::Test {
 protected:
  // Must stay declared before path: members are initialised in the order of declaration, and path
  // is built from dir.
  files::Scratch dir{"size"};
  std::string path = (dir / "vns_size.dat").string();
  std::vector<std::string> messages;
  // Collects the messages in order, so a test can check both their text and their number. It holds
  // this, so it must not outlive the fixture.
  MsgFn msg = [this](const char* m) { messages.emplace_back(m); };
  // Stays 0 throughout these tests, which is why the cap sleeve case expects the wide band of
  // 15.8; the test of the narrower band passes its own 1.
  int16_t capsteps = 0;  // of the last calculation
  SizeRow row;

  void SetUp() override { write(kTable); }

  void write(const std::string& text) { files::write(path, text); }
};

using Check = std::pair<float Pattern::*, float>;

// One variation on the default Pattern: setup changes the fields under test, and want pairs a
// pointer to a Pattern member with its expected value. Measurements not listed in want are not
// checked.
struct Case {
  const char* what;
  std::function<void(Pattern&)> setup;
  std::vector<Check> want;
};

// A failed ASSERT here leaves only this helper, so the caller's loop still goes on to its next
// case. Values are compared exactly, which works because both sides are the float nearest to the
// same rounded decimal; halves go up, as 15.75 to 15.8.
void expectdefaults(const Case& c, int16_t result, const Pattern& p) {
  ASSERT_EQ(result, 1) << c.what;
  for (auto [field, value] : c.want) EXPECT_EQ(p.*field, value) << c.what;
}

TEST_F(SizeTable, WomanThirtySixInInches) {
  Pattern p;  // W 36, moderate ease, pullover, regular, drop, full, round, single band
  ASSERT_EQ(dfltmeasure(p, capsteps, row, msg, path.c_str()), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(p.easeamt, 3.5f);  // 1.75 x the row's ease scale 2
  // The size plus the ease: 36 + 3.5.
  EXPECT_EQ(p.chest, 39.5f);
  EXPECT_EQ(p.bodylength, 22.1f);  // 0.875 + 1.25 x 16 + 2.5 / 2 = 22.125
  EXPECT_EQ(p.bodyribdepth, 2.5f);
  EXPECT_EQ(p.sleeveribdepth, 2.0f);
  EXPECT_EQ(p.bodyrib, 34.8f);    // 28 + 10 x 5.225 / 8.8 + 0.875
  EXPECT_EQ(p.backwidth, 17.6f);  // 16 x (3.5 / 36 + 1)
  EXPECT_EQ(p.sleevelength, 17.5f);
  // Upper arm 11 plus the whole ease of 3.5.
  EXPECT_EQ(p.sleevetop, 14.5f);
  EXPECT_EQ(p.sleevebottom, 9.3f);  // 1.75 + 6.25 x 1.2
  // 0.9 x the sleeve bottom before rounding: 0.9 x 9.25 = 8.325 gives 8.3, while the rounded 9.3
  // would give 8.4.
  EXPECT_EQ(p.sleeverib, 8.3f);
  EXPECT_EQ(p.armhole, 17.5f);  // (7 + 2 x 0.875) x 2
  EXPECT_EQ(p.backneck, 7.1f);
  EXPECT_EQ(p.frontneckwidth, 3.6f);
  EXPECT_EQ(p.frontneckdepth, 2.8f);
  EXPECT_EQ(p.collarlength, 1.0f);
  EXPECT_EQ(row.szwaistlen, 16.0f);
}

TEST_F(SizeTable, WomanThirtySixInCentimetres) {
  Pattern p = design::metricgauge(Pattern{});
  ASSERT_EQ(dfltmeasure(p, capsteps, row, msg, path.c_str()), 1);
  // 16 inches x 2.54.
  EXPECT_FLOAT_EQ(row.szwaistlen, 40.64f);  // the row is converted
  EXPECT_FLOAT_EQ(p.easeamt, 8.89f);
  EXPECT_EQ(p.chest, 100.0f);  // 91 + 8.89: the size is 91 cm, not 91.44
  EXPECT_EQ(p.bodyribdepth, 6.0f);
  EXPECT_EQ(p.sleeveribdepth, 5.0f);  // 6 - 1.27 = 4.73
  // The inch sum times 2.54, then rounded to a whole centimetre: 22.125 x 2.54 = 56.2.
  EXPECT_EQ(p.bodylength, 56.0f);
  EXPECT_EQ(p.bodyrib, 88.0f);
  EXPECT_EQ(p.backwidth, 45.0f);
  EXPECT_EQ(p.sleevelength, 44.0f);
  EXPECT_EQ(p.sleevetop, 37.0f);
  EXPECT_EQ(p.sleevebottom, 23.0f);
  EXPECT_EQ(p.sleeverib, 21.0f);
  // 17.5 x 2.54 = 44.45, rounded down to 44.
  EXPECT_EQ(p.armhole, 44.0f);
  EXPECT_EQ(p.backneck, 18.0f);
  EXPECT_EQ(p.frontneckwidth, 9.0f);
  EXPECT_EQ(p.frontneckdepth, 7.0f);
  EXPECT_EQ(p.collarlength, 3.0f);
}

TEST_F(SizeTable, ChildSizesBelowTwentySixGainACentimetre) {
  for (auto [size, chest] : {std::pair{24, 65.0f}, {26, 70.0f}}) {
    Pattern p = design::metricgauge(Pattern{});
    set(p.sex, "C");
    p.stdsize = static_cast<int16_t>(size);
    ASSERT_EQ(dfltmeasure(p, capsteps, row, msg, path.c_str()), 1);
    // 1.75 x the child rows' ease scale of 1 x 2.54. The ease itself is not rounded; the chest
    // made from it is, 65.445 to 65.
    EXPECT_FLOAT_EQ(p.easeamt, 4.445f);
    EXPECT_EQ(p.chest, chest) << size;  // 61 + 4.445 for 24; 66 + 4.445 for 26
  }
}

TEST_F(SizeTable, EaseAndLengthStyles) {
  // The ease runs through most of these numbers. Skintight has -1.5, so the chest is 36 - 1.5 =
  // 34.5, yet the back width grows by its absolute value: 16 x (1.5 / 36 + 1) = 16.67. Waist
  // length is a quarter of the ease, the waist length and half the ribbing: 0.875 + 16 + 1.25 =
  // 18.125. At hip length the hips of 38 replace the size of 36: 38 + 3.5 = 41.5.
  const Case cases[] = {
      {"skintight: chest below the size, widths and length by the absolute ease",
       [](Pattern& p) { set(p.ease, "S"); },
       {{&Pattern::easeamt, -1.5f},
        {&Pattern::chest, 34.5f},
        {&Pattern::backwidth, 16.7f},
        {&Pattern::bodylength, 21.6f},
        {&Pattern::bodyrib, 33.6f},
        {&Pattern::sleevelength, 17.3f},  // allowance halved
        {&Pattern::sleevebottom, 8.3f},
        {&Pattern::armhole, 15.5f}}},
      {"comfortable: sleeve allowance times 1.5",
       [](Pattern& p) { set(p.ease, "C"); },
       {{&Pattern::easeamt, 6.0f}, {&Pattern::chest, 42.0f}, {&Pattern::sleevelength, 17.8f}}},
      {"waist length",
       [](Pattern& p) { set(p.garmlength, "W"); },
       {{&Pattern::bodylength, 18.1f}, {&Pattern::chest, 39.5f}, {&Pattern::bodyrib, 28.9f}}},
      {"hip length takes the chest from the hip",
       [](Pattern& p) { set(p.garmlength, "H"); },
       {{&Pattern::bodylength, 26.9f}, {&Pattern::chest, 41.5f}, {&Pattern::bodyrib, 38.9f}}},
      {"coat length",
       [](Pattern& p) { set(p.garmlength, "C"); },
       {{&Pattern::bodylength, 30.9f}, {&Pattern::chest, 41.5f}}},
      {"hips equal to the size do not widen the chest",
       [](Pattern& p) {
         set(p.sex, "M");
         // The M 40 row has hips of 40 as well, so the chest is 40 + 3.5 whichever of the two it
         // starts from.
         p.stdsize = 40;
         set(p.garmlength, "H");
       },
       {{&Pattern::chest, 43.5f}, {&Pattern::bodylength, 30.3f}}},
      {"ribbing wider than the chest is held to it",
       [](Pattern& p) { p.stdsize = 38; },
       {{&Pattern::chest, 41.5f}, {&Pattern::bodyrib, 41.5f}}},
      {"an upper arm narrower than the cuff widens the sleeve top",
       [](Pattern& p) { p.stdsize = 38; },
       {{&Pattern::sleevebottom, 9.3f}, {&Pattern::sleevetop, 9.3f}}},
  };
  for (const Case& c : cases) {
    // A new Pattern for each case keeps one case's settings and results out of the next.
    Pattern p;
    c.setup(p);
    expectdefaults(c, dfltmeasure(p, capsteps, row, msg, path.c_str()), p);
  }
}

TEST_F(SizeTable, SleeveStyles) {
  // The sleeve lengths are shares of the full 17.5: three quarters is 13.125, and the short
  // sleeve's 0.3 is 5.25. Armholes differ by how much ease they take: (7 + 2 x 0.875) x 2 = 17.5
  // with all of it, (7 + 0.875) x 2 = 15.75 with half.
  const Case cases[] = {
      {"three-quarter",
       [](Pattern& p) { set(p.sleeve, "T"); },
       {{&Pattern::sleevelength, 13.1f},
        {&Pattern::sleeveribdepth, 2.0f},
        {&Pattern::sleevebottom, 10.1f},  // 1.75 + (11 - 7.5) x 0.25 + 7.5
        {&Pattern::sleeverib, 9.1f}}},
      {"short",
       [](Pattern& p) { set(p.sleeve, "S"); },
       {{&Pattern::sleevelength, 5.3f},
        {&Pattern::sleeveribdepth, 1.0f},
        {&Pattern::sleevebottom, 13.1f},  // 0.9 x the top
        {&Pattern::sleeverib, 11.7f}}},
      {"sleeveless: no sleeve, the band from the armhole",
       [](Pattern& p) { set(p.sleeve, "I"); },
       {{&Pattern::sleevelength, 0.0f},
        {&Pattern::sleeveribdepth, 1.0f},
        {&Pattern::armhole, 15.8f},      // the ease is not doubled
        {&Pattern::sleeverib, 17.8f}}},  // (15.75 + 4 x 1) x 0.9
      {"cap sleeve",
       [](Pattern& p) { set(p.sleeve, "C"); },
       {{&Pattern::sleevelength, 1.0f},
        {&Pattern::sleeveribdepth, 1.0f},
        {&Pattern::armhole, 17.5f},
        {&Pattern::sleeverib, 15.8f}}},
      {"set-in shoulders take half the armhole ease",
       [](Pattern& p) { set(p.shoulder, "S"); },
       {{&Pattern::armhole, 15.8f}}},
      {"raglan takes it all",
       [](Pattern& p) { set(p.shoulder, "R"); },
       {{&Pattern::armhole, 17.5f}}},
  };
  for (const Case& c : cases) {
    Pattern p;
    c.setup(p);
    expectdefaults(c, dfltmeasure(p, capsteps, row, msg, path.c_str()), p);
  }
}

// The defaults are a function of the pattern, the row and the last capsteps
// alone: the same row read once gives both bands, and the pattern handed in
// is left as it was.
TEST_F(SizeTable, CapSleeveBandNarrowsAfterACalculationWithCapSteps) {
  Pattern p;
  set(p.sleeve, "C");
  // The row is read once here and only passed in below, so the differing bands can come from
  // nothing but the last argument.
  ASSERT_EQ(readsizetable(p, row, msg, path.c_str()), 1);
  EXPECT_EQ(defaultmeasurements(p, row, 1).sleeverib, 14.5f);  // (17.5 - 2 x 5 / 7) x 0.9
  EXPECT_EQ(defaultmeasurements(p, row, 0).sleeverib, 15.8f);  // 17.5 x 0.9 = 15.75
  EXPECT_EQ(defaultmeasurements(p, row, 0).armhole, 17.5f);
  EXPECT_EQ(p.sleeverib, 0.0f);
  EXPECT_EQ(p.easeamt, 0.0f);
}

TEST_F(SizeTable, Necklines) {
  // Neck widths start from the back width after rounding: the scoop's 0.6 x 17.6 = 10.56 gives
  // 10.6, while the unrounded 17.556 would give 10.5. Depths start from half the armhole, 8.75 on
  // the default drop shoulder and 7.875 on set-in ones. Collars are multiples of the row's depths:
  // the double band is twice the band of 1, the shawl twice the ribbing of 2.5.
  const Case cases[] = {
      {"overlapped boat",
       [](Pattern& p) { set(p.neckline, "A"); },
       {{&Pattern::backneck, 0.0f},
        {&Pattern::frontneckwidth, 0.0f},
        {&Pattern::frontneckdepth, 0.0f},
        {&Pattern::collarlength, 2.5f}}},  // a band as deep as the ribbing
      {"butted boat",
       [](Pattern& p) { set(p.neckline, "B"); },
       {{&Pattern::backneck, 12.3f},  // 0.7 x 17.6
        {&Pattern::frontneckwidth, 0.0f},
        {&Pattern::frontneckdepth, 0.0f}}},
      {"square",
       [](Pattern& p) { set(p.neckline, "Q"); },
       {{&Pattern::backneck, 8.8f},
        {&Pattern::frontneckwidth, 8.8f},
        {&Pattern::frontneckdepth, 6.1f}}},  // 0.7 x 8.75
      {"square with shawl collar",
       [](Pattern& p) {
         set(p.neckline, "Q");
         set(p.collar, "S");
       },
       {{&Pattern::frontneckdepth, 7.0f}, {&Pattern::collarlength, 5.0f}}},
      {"scoop on set-in shoulders adds the shoulder slope",
       [](Pattern& p) {
         set(p.neckline, "S");
         set(p.shoulder, "S");
       },
       {{&Pattern::backneck, 10.6f},
        {&Pattern::frontneckwidth, 3.5f},
        {&Pattern::frontneckdepth, 5.1f},  // 0.6 x (7.875 + 2 x 2 / 7)
        {&Pattern::collarlength, 0.8f}}},
      {"V pullover",
       [](Pattern& p) { set(p.neckline, "V"); },
       {{&Pattern::backneck, 7.1f},
        {&Pattern::frontneckwidth, 1.0f},
        {&Pattern::frontneckdepth, 8.8f}}},
      {"V cardigan",
       [](Pattern& p) {
         set(p.neckline, "V");
         set(p.garmstyle, "C");
       },
       {{&Pattern::frontneckwidth, 0.0f}}},
      {"double band", [](Pattern& p) { set(p.collar, "D"); }, {{&Pattern::collarlength, 2.0f}}},
      {"cowl", [](Pattern& p) { set(p.collar, "C"); }, {{&Pattern::collarlength, 11.3f}}},
  };
  for (const Case& c : cases) {
    Pattern p;
    c.setup(p);
    expectdefaults(c, dfltmeasure(p, capsteps, row, msg, path.c_str()), p);
  }
}

TEST_F(SizeTable, MissingRowChangesNothing) {
  Pattern p;
  // Falls between the rows for 36 and 38, so a search that took the nearest size would be caught.
  p.stdsize = 37;
  p.chest = 12.0f;
  // A marker value: it must survive, which shows that a failed search leaves the caller's row
  // alone as well as the pattern.
  row.szhip = 99.0f;
  EXPECT_EQ(dfltmeasure(p, capsteps, row, msg, path.c_str()), 0);
  EXPECT_EQ(p.chest, 12.0f);
  EXPECT_EQ(p.easeamt, 0.0f);
  EXPECT_EQ(row.szhip, 99.0f);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], sizenotfound);
}

TEST_F(SizeTable, UnreadableRowEndsTheSearch) {
  // The first bad row has a word where a measurement belongs, the second a size that is not a
  // whole number. Neither is the size looked for.
  for (const char* bad : {"0 W 30 76 24.0 34.0 oops 14.25 16.5 5.75 9.75 6.25 2.0 6.0 2.5 0.5 "
                          "2.5 1.0\n",
                          "0 W 30.5 76 24.0 34.0 16.5 14.25 16.5 5.75 9.75 6.25 2.0 6.0 2.5 0.5 "
                          "2.5 1.0\n"}) {
    // The good W 36 row comes after the bad one, so a result of 0 means the search stopped there
    // and did not skip ahead.
    write(std::string(bad) + kTable);
    // Without this the second round would count the first round's message too.
    messages.clear();
    Pattern p;
    EXPECT_EQ(readsizetable(p, row, msg, path.c_str()), 0);
    EXPECT_EQ(messages.size(), 1u);
  }
  // This is the very row looked for, cut off after the hips; a row with fields missing must not
  // count as found.
  write("1 W 36 91 28.0 38.0");  // the file ends inside the row
  Pattern p;
  EXPECT_EQ(readsizetable(p, row, msg, path.c_str()), 0);
}

// The shipped table has a row for every size the size screen offers, and the
// defaults of each hang together in both units.
TEST(ShippedSizeTable, EverySizeGivesSensibleDefaults) {
  const std::string shipped = std::string(TOLVANIK_SOURCE_DIR) + "/data/vns_size.dat";
  // Both ends are included, and sizes go up in twos.
  struct Range {
    const char* sex;
    int from, to;
  } ranges[] = {{"W", 30, 48}, {"M", 32, 52}, {"C", 20, 32}};
  for (const char* units : {"I", "M"}) {
    for (const Range& r : ranges) {
      // Starts again for each sex and unit, since sizes are only compared with the next smaller
      // one in the same run.
      float lastchest = 0, lastlength = 0;
      for (int size = r.from; size <= r.to; size += 2) {
        Pattern p;
        std::strcpy(p.units, units);
        // Set together with units, because the row is converted by this factor.
        p.unitfactor = is(units, "M") ? 2.54f : 1.0f;
        std::strcpy(p.sex, r.sex);
        p.stdsize = static_cast<int16_t>(size);
        SizeRow row;
        std::string where = std::string(units) + " " + r.sex + std::to_string(size);
        ASSERT_EQ(dfltmeasure(p, 0, row, nullptr, shipped.c_str()), 1) << where;
        EXPECT_GT(p.easeamt, 0.0f) << where;
        EXPECT_GT(p.chest, lastchest) << where;
        // Equal lengths are allowed, unlike equal chests: neighbouring sizes can share a length,
        // as W 36 and W 38 do in the table above.
        EXPECT_GE(p.bodylength, lastlength) << where;
        EXPECT_LT(p.bodyrib, p.chest) << where;
        // The chest goes all the way round the body, so the back is held against half of it.
        EXPECT_LT(p.backwidth, p.chest / 2) << where;
        EXPECT_LT(p.sleevebottom, p.sleevetop) << where;
        EXPECT_LE(p.sleevetop, p.armhole) << where;
        EXPECT_LT(p.sleeveribdepth, p.bodyribdepth) << where;
        EXPECT_LT(p.frontneckdepth, p.armhole / 2) << where;
        // The call has already converted the row to the pattern's unit, so the two can be compared
        // in centimetres as well.
        EXPECT_GT(p.bodylength, row.szwaistlen) << where;
        lastchest = p.chest;
        lastlength = p.bodylength;
      }
    }
  }
}

TEST_F(SizeTable, MissingFileIsFatal) {
  // SetUp has written the table, so it has to be taken away first.
  std::remove(path.c_str());
  Pattern p;
  try {
    readsizetable(p, row, msg, path.c_str());
    FAIL() << "no exception";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), sizemissing);
  }
  // A folder in its place opens but cannot be read: not the end of the table.
  std::filesystem::create_directory(path);
  try {
    readsizetable(p, row, msg, path.c_str());
    FAIL() << "no exception";
  } catch (const FatalError& e) {
    // The end of the message is the system's own text for reading a directory.
    EXPECT_STREQ(e.what(), "Size table cannot be read: Is a directory.");
  }
}

}  // namespace

namespace {

// The whole table read once gives every row readsizetable finds, in the
// pattern's unit.
TEST_F(SizeTable, EntriesInFileOrderAndTheRowsFoundAmongThem) {
  std::vector<SizeEntry> entries = readsizeentries(path.c_str());
  ASSERT_EQ(entries.size(), 5u);  // M 40 spans two lines
  EXPECT_EQ(entries[4].sex, 'M');
  EXPECT_EQ(entries[4].size, 40);
  // The last field of the continuation line, so the row was read to its end. It is still in
  // inches; the conversion comes with findsizerow.
  EXPECT_EQ(entries[4].row.szbanddepth, 1.25f);
  for (const char* units : {"I", "M"}) {
    Pattern p;
    set(p.units, units);
    p.unitfactor = is(units, "M") ? 2.54f : 1.0f;
    for (int16_t size : {36, 38}) {
      p.stdsize = size;
      SizeRow read, found;
      ASSERT_EQ(readsizetable(p, read, msg, path.c_str()), 1);
      ASSERT_EQ(findsizerow(p, entries, found, msg), 1);
      // Exact equality holds only while both ways convert the row by the same arithmetic.
      EXPECT_EQ(found.szwaistlen, read.szwaistlen) << units << size;
      EXPECT_EQ(found.szribdepth, read.szribdepth) << units << size;
    }
  }
  Pattern none;
  none.stdsize = 37;
  SizeRow missing;
  EXPECT_EQ(findsizerow(none, entries, missing, msg), 0);
  // Compares the whole list, so it also shows that the successful searches above gave no message.
  EXPECT_EQ(messages, std::vector<std::string>{sizenotfound});
  // Row 7 is complete but follows the unreadable row 6, so a count of 5 shows that reading does
  // not resume after a bad row.
  write(std::string(kTable) + "6 W 40 oops\n7 W 42 106 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n");
  EXPECT_EQ(readsizeentries(path.c_str()).size(), 5u);  // up to the row that cannot be read
  std::remove(path.c_str());
  EXPECT_THROW(readsizeentries(path.c_str()), FatalError);
}

}  // namespace
