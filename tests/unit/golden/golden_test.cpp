// Golden printouts: whole printouts of representative designs compared byte
// for byte with the reviewed files in tests/golden/. TOLVANIK_UPDATE_GOLDEN=1
// rewrites the files instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "print/driver.h"
#include "tests/support/diff.h"
#include "tests/support/files.h"
#include "tests/support/goldens.h"
#include "tests/support/ledger.h"
#include "tests/support/params.h"

namespace {

// Prints each golden design afresh and tests the text in two independent ways: the ledger checks
// that its counts agree among themselves, and a byte comparison checks that it is still the
// reviewed text. Both go through printed(), which builds the pattern and the request anew on each
// call with a fixed date, so that output does not vary with the day. The remaining tests guard the
// tools themselves: the diff that reports a mismatch, and the ledger, which must object when a
// single number in a good printout is altered.
const char* kDate = "March 14, 1992    ";

std::string goldenpath(const golden::Golden& g) {
  return std::string(TOLVANIK_SOURCE_DIR) + "/tests/golden/" + g.file + ".prn";
}

// Only the exact value 1 switches to rewriting; unset, empty or any other value leaves the
// comparison on.
bool updating() {
  const char* u = std::getenv("TOLVANIK_UPDATE_GOLDEN");
  return u && std::string(u) == "1";
}

// A difference names each changed line with its number and the lines
// around it, carriage returns and form feeds shown.
TEST(GoldenDifference, IsAUnifiedDiffWithLineNumbers) {
  EXPECT_EQ(diff::unified("a\n\rb\n\rc", "a\n\rb\n\rc", "golden", "printout"), "");
  EXPECT_EQ(diff::unified("a\n\rb\n\rc", "a\n\rB\n\rc", "golden", "printout"),
            "--- golden\n+++ printout\n@@ -1,3 +1,3 @@\n a\n-\\rb\n+\\rB\n \\rc\n");
  EXPECT_EQ(diff::unified("a\n\rb", "a\n\rb\n\rc", "golden", "printout"),
            "--- golden\n+++ printout\n@@ -1,2 +1,3 @@\n a\n \\rb\n+\\rc\n");
  EXPECT_EQ(diff::unified("a\n", "a", "golden", "printout"),
            "--- golden\n+++ printout\n(the texts differ only in a line feed at the end)\n");
  // Far-apart changes make two hunks, each with three lines of context.
  std::string want;
  for (int i = 1; i <= 20; ++i) want += std::to_string(i) + "\n\f";
  std::string got = want;
  got.replace(got.find("2\n"), 1, "two");
  got.replace(got.find("\f18"), 3, "\feighteen");
  EXPECT_EQ(
      diff::unified(want, got, "golden", "printout"),
      "--- golden\n+++ printout\n"
      "@@ -1,5 +1,5 @@\n 1\n-\\f2\n+\\ftwo\n \\f3\n \\f4\n \\f5\n"
      "@@ -15,7 +15,7 @@\n \\f15\n \\f16\n \\f17\n-\\f18\n+\\feighteen\n \\f19\n \\f20\n \\f\n");
}

std::string printed(const golden::Golden& g) {
  Pattern p = golden::patternof(g);
  PrintRequest req;
  req.todaydate = kDate;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  // Messages are gathered rather than failed on one by one, and appear only if the driver does not
  // return 1.
  std::string out, messages;
  EXPECT_EQ(makeprintout(
                p, req, [&](const char* m) { messages += std::string(m) + "\n"; }, {}, out),
            1)
      << "refused: " << messages;
  return out;
}

class GoldenPrintout : public testing::TestWithParam<golden::Golden> {};

// Needs no reviewed file, so a printout with wrong sums fails here even in a run that rewrites the
// golden files.
TEST_P(GoldenPrintout, CountsAddUp) {
  std::vector<std::string> faults = ledger::check(printed(GetParam()));
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << all;
}

TEST_P(GoldenPrintout, MatchesReviewedFile) {
  const golden::Golden& g = GetParam();
  std::string out = printed(g);
  // Comes before the rewriting branch so that an empty printout can never replace a reviewed file.
  ASSERT_FALSE(out.empty());

  const std::string path = goldenpath(g);
  if (updating()) {
    files::write(path, out);
    // Ends the test here, so a rewritten file is reported as skipped and not as a comparison that
    // passed.
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(std::filesystem::exists(path))
      << "no golden file " << path << " (TOLVANIK_UPDATE_GOLDEN=1 writes it)";
  const std::string d = diff::unified(files::read(path), out, path, "printout");
  EXPECT_TRUE(d.empty()) << d << "(TOLVANIK_UPDATE_GOLDEN=1 rewrites the file)";
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenPrintout, testing::ValuesIn(golden::designs()),
                         params::named);

}  // namespace

namespace {

// The counts checker finds a stitch or row count that no longer adds up:
// each edit below changes one number of a golden printout.
TEST(CountsChecker, FindsAChangedCount) {
  // Each search text must match the printout byte for byte, including the \n\r where a phrase runs
  // over a line end. An edit shifts a total: 9 sts at the beginning of 6 rows are 54 stitches, of
  // 4 rows only 36, so the stitches no longer come out right.
  const struct {
    const char* file;
    const char* from;
    const char* to;
  } edits[] = {
      {"hand-setin-vneck-pullover", "until 27 sts remain", "until 26 sts remain"},
      {"hand-setin-vneck-pullover", "9 sts at beg of next 6 rows", "9 sts at beg of next 4 rows"},
      {"hand-setin-vneck-pullover", "7th row 12 \n\r     times", "7th row 11 \n\r     times"},
      {"hand-setin-round-cowl", "18 sts from front neck", "17 sts from front neck"},
      {"machine-drop-round-pullover-ribbing-last", "2 sts onto 20 needles",
       "2 sts onto 21 needles"},
      {"machine-drop-round-pullover-ribbing-last", "3rd row 39 times", "3rd row 38 times"},
      {"machine-drop-round-pullover-ribbing-last", "seam on 53 sts", "seam on 52 sts"},
      {"machine-drop-inset-sleeves", "K2tog)* 15 times", "K2tog)* 14 times"},
      {"machine-raglan-cardigan-single-band", "every row 10 times", "every row 9 times"},
      {"hand-setin-vneck-shawl-collar", "further 7 sts", "further 6 sts"},
      {"machine-setin-vneck-shawl-collar", "further 74 rows", "further 75 rows"},
      {"machine-setin-vneck-shawl-collar", "Then knit 4 row(s)", "Then knit 5 row(s)"},
      {"machine-setin-vneck-shawl-collar", "Knit 48 rows, while", "Knit 46 rows, while"},
      {"machine-drop-round-pullover-ribbing-last", "Knit 15 rows even", "Knit 14 rows even"},
      {"machine-setin-deep-vneck-pullover", "(At row 124)", "(At row 122)"},
      {"machine-raglan-cardigan-single-band", "Knit 16 rows even", "Knit 18 rows even"},
  };
  for (const auto& e : edits) {
    const golden::Golden* g = nullptr;
    // g points into this vector, so the vector has to live as long as g is used in this pass of
    // the loop.
    std::vector<golden::Golden> all = golden::designs();
    for (const golden::Golden& d : all)
      if (std::string(d.file) == e.file) g = &d;
    ASSERT_NE(g, nullptr) << e.file;
    std::string out = printed(*g);
    // The untouched printout must pass first; otherwise a fault found after the edit would prove
    // nothing about the edit.
    ASSERT_TRUE(ledger::check(out).empty()) << e.file;
    std::size_t at = out.find(e.from);
    ASSERT_NE(at, std::string::npos) << e.file << ": " << e.from;
    // Changes the first occurrence only. The length comes from the search text, as the replacement
    // may be longer or shorter.
    out.replace(at, std::strlen(e.from), e.to);
    EXPECT_FALSE(ledger::check(out).empty()) << e.file << ": " << e.to;
  }
}

}  // namespace
