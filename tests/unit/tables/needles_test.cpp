#include "tables/needles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "pattern/fatal.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// A needle table written to a temporary file for one test.
class NeedleTable : public ::testing::Test {
 protected:
  void write(const std::string& text) {
    path_ = dir / "vns_ndl.dat";
    files::write(path_, text);
  }
  const char* path() const { return path_.c_str(); }

  files::Scratch dir{"needles"};
  fs::path path_;
  Pattern p;
};

// Rows in use 10, 9, 8, 7.5, 7, 6.5 mm behind two default lines.
const char* kMetric =
    "0 4.5 7 7\n"
    "0 3.75 9 5\n"
    "1 10 0 15\n"
    "1 9 0 13\n"
    "1 8 0 11\n"
    "1 7.5 1 11\n"
    "1 7 2 10.75\n"
    "1 6.5 3 10.5\n";

TEST_F(NeedleTable, LargerNeedleMetric) {
  write(kMetric);
  struct Case {
    float rib, larger;
  } cases[] = {
      {7.0f, 8.0f},    // two rows above its own row
      {6.8f, 7.5f},    // not standard: stops at the next thinner row (6.5)
      {9.0f, 9.0f},    // rows 0 and 1 give their own value
      {10.0f, 10.0f},  //
      {5.0f, 10.0f},   // thinner than every row: end of file counts as row 0
  };
  for (const Case& c : cases) {
    p.ribneedle = c.rib;
    EXPECT_EQ(largerneedle(p, path()), c.larger) << "ribneedle " << c.rib;
  }
}

TEST_F(NeedleTable, LargerNeedleCanadianCountsUpward) {
  write(kMetric);
  strcpy(p.needletype, "C");
  p.ribneedle = 3;  // row 5 (6.5 mm)
  EXPECT_EQ(largerneedle(p, path()), 1.0f);
  p.ribneedle = 2.5f;  // not standard: stops at the first number above it, 3
  EXPECT_EQ(largerneedle(p, path()), 1.0f);
  // Several rows carry 0: the first of them is row 0.
  p.ribneedle = 0;
  EXPECT_EQ(largerneedle(p, path()), 0.0f);
}

TEST_F(NeedleTable, LargerNeedleWithoutRowsInUseKeepsTheRibNeedle) {
  write("0 4.5 7 7\n0 3.75 9 5\n");
  p.ribneedle = 3.75f;
  EXPECT_EQ(largerneedle(p, path()), 3.75f);
}

TEST_F(NeedleTable, StandardCheckSkipsUnmarkedRowsAndUsesTheSystemColumn) {
  write(kMetric);
  EXPECT_EQ(isstdneedle(p, 7.5f, path()), 1);
  EXPECT_EQ(isstdneedle(p, 4.5f, path()), 0);  // only on a default line, marked 0
  EXPECT_EQ(isstdneedle(p, 10.75f, path()), 0);
  strcpy(p.needletype, "A");
  EXPECT_EQ(isstdneedle(p, 10.75f, path()), 1);
  EXPECT_EQ(isstdneedle(p, 7.5f, path()), 0);
  strcpy(p.needletype, "C");
  EXPECT_EQ(isstdneedle(p, 3.0f, path()), 1);
  EXPECT_EQ(isstdneedle(p, 15.0f, path()), 0);
}

TEST_F(NeedleTable, DefaultsComeFromTheFirstTwoLinesInTheSystemColumn) {
  write(kMetric);
  const struct {
    const char* type;
    float body, rib;
  } cases[] = {{"M", 4.5f, 3.75f}, {"C", 7, 9}, {"A", 7, 5}, {"X", 7, 5}};
  for (const auto& c : cases) {
    strcpy(p.needletype, c.type);
    EXPECT_EQ(dfltneedles(p, path()), 1);
    EXPECT_EQ(p.bodyneedle, c.body) << c.type;
    EXPECT_EQ(p.ribneedle, c.rib) << c.type;
  }
}

TEST_F(NeedleTable, DefaultsFromAOneLineTableLeaveTheRibNeedle) {
  write("0 4.5 7 7\n");
  p.ribneedle = 2.25f;
  dfltneedles(p, path());
  EXPECT_EQ(p.bodyneedle, 4.5f);
  EXPECT_EQ(p.ribneedle, 2.25f);
}

TEST(NeedleFile, MissingFileIsFatal) {
  Pattern p;
  const char* missing = "/nonexistent/vns_ndl.dat";
  for (auto lookup : {+[](Pattern&q, const char*f) { dfltneedles(q, f); },
                      +[](Pattern&q, const char*f) { isstdneedle(q, 4, f); },
                      +[](Pattern&q, const char*f) { largerneedle(q, f); }}) {
    try {
      lookup(p, missing);
      ADD_FAILURE() << "no error for a missing file";
    } catch (const FatalError& e) {
      EXPECT_STREQ(e.what(), "Needle size file not found.  Cannot open.");
    }
  }
}

// A table that cannot give sound sizes stops the lookup with its reason:
// every lookup reads and checks the whole table.
TEST_F(NeedleTable, DamagedOrEmptyTableIsFatalWithItsReason) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"not a number", std::string(kMetric) + "1 nan 4 6\n",
       "Needle size file line 9 is damaged: \"nan\" is not a needle size from 0 to 99."},
      {"infinite", std::string("0 inf 7 7\n") + kMetric,
       "Needle size file line 1 is damaged: \"inf\" is not a needle size from 0 to 99."},
      {"negative", std::string(kMetric) + "1 4 -9.00 6\n",
       "Needle size file line 9 is damaged: \"-9.00\" is not a needle size from 0 to 99."},
      {"too thick", std::string(kMetric) + "1 1e38 4 6\n",
       "Needle size file line 9 is damaged: \"1e38\" is not a needle size from 0 to 99."},
      {"two signs", std::string(kMetric) + "+-1 4 4 6\n",
       "Needle size file line 9 is damaged: \"+-1\" is not a whole number."},
      {"a field short", std::string(kMetric) + "1 4 4\n",
       "Needle size file line 9 is damaged: it holds 3 fields, not 4."},
      {"empty", "", "Needle size file holds no needle sizes."},
      {"blank lines only", "\n  \r\n\n", "Needle size file holds no needle sizes."},
  };
  for (const Case& c : cases) {
    write(c.text);
    for (auto lookup : {+[](Pattern&q, const char*f) { dfltneedles(q, f); },
                        +[](Pattern&q, const char*f) { isstdneedle(q, 4, f); },
                        +[](Pattern&q, const char*f) { largerneedle(q, f); }}) {
      try {
        lookup(p, path());
        ADD_FAILURE() << c.what << ": no error";
      } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), c.message) << c.what;
      }
    }
  }
  // Blank lines between rows (and DOS line ends) are no damage.
  write("0 4.5 7 7\r\n\r\n0 3.75 9 5\r\n1 4 8 6\r\n");
  EXPECT_EQ(isstdneedle(p, 4, path()), 1);
}

TEST(NeedleFile, AFolderInItsPlaceCannotBeRead) {
  const files::Scratch dir("vns_ndl");
  Pattern p;
  try {
    dfltneedles(p, dir.path().c_str());
    ADD_FAILURE() << "no error for a folder";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Needle size file cannot be read: Is a directory.");
  }
}

// The shipped table: rows in use run thickest first in every system, and the
// default ribbing needle is two sizes thinner than the default body needle.
TEST(NeedleFile, ShippedTableIsOrderedAndItsDefaultsAreTwoSizesApart) {
  const std::string shipped = std::string(TOLVANIK_SOURCE_DIR) + "/data/vns_ndl.dat";
  std::FILE* f = std::fopen(shipped.c_str(), "r");
  ASSERT_NE(f, nullptr);
  int mark, rows = 0, inuse = 0;
  float m, c, a, pm = 1e9f, pc = -1, pa = 1e9f;
  while (std::fscanf(f, "%d %f %f %f", &mark, &m, &c, &a) == 4) {
    ++rows;
    if (mark == 0) continue;
    ++inuse;
    EXPECT_LT(m, pm) << "row " << rows;
    EXPECT_LE(a, pa) << "row " << rows;
    EXPECT_GE(c, pc) << "row " << rows;
    pm = m, pc = c, pa = a;
  }
  std::fclose(f);
  EXPECT_GT(inuse, 10);

  for (const char* type : {"M", "C", "A"}) {
    Pattern p;
    strcpy(p.needletype, type);
    dfltneedles(p, shipped.c_str());
    EXPECT_EQ(isstdneedle(p, p.bodyneedle, shipped.c_str()), 1) << type;
    EXPECT_EQ(isstdneedle(p, p.ribneedle, shipped.c_str()), 1) << type;
    EXPECT_EQ(largerneedle(p, shipped.c_str()), p.bodyneedle) << type;
  }
}

}  // namespace
