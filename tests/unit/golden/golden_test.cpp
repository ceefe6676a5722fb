// Golden printouts: whole printouts of representative designs compared byte
// for byte with the reviewed files in tests/golden/. TOLVANIK_UPDATE_GOLDEN=1
// rewrites the files instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "print/driver.h"
#include "tests/support/goldens.h"
#include "tests/support/ledger.h"

namespace {

const char* kDate = "March 14, 1992    ";

std::string goldenpath(const golden::Golden& g) {
  return std::string(TOLVANIK_SOURCE_DIR) + "/tests/golden/" + g.file + ".prn";
}

bool updating() {
  const char* u = std::getenv("TOLVANIK_UPDATE_GOLDEN");
  return u && std::string(u) == "1";
}

// A printed line as a reader of the failure sees it: the carriage return
// and form feed shown as escapes.
std::string visible(const std::string& line) {
  std::string v;
  for (char c : line) {
    if (c == '\r')
      v += "\\r";
    else if (c == '\f')
      v += "\\f";
    else
      v += c;
  }
  return v;
}

std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Empty when want and got are the same bytes; otherwise where they first
// differ, with both lines (numbered from 1, split at line feeds).
std::string firstdifference(const std::string& want, const std::string& got) {
  if (want == got) return "";
  std::vector<std::string> w = lines(want), g = lines(got);
  for (std::size_t i = 0; i < w.size() || i < g.size(); ++i) {
    std::string a = i < w.size() ? w[i] : "<end of file>";
    std::string b = i < g.size() ? g[i] : "<end of printout>";
    if (a != b) {
      return "line " + std::to_string(i + 1) + ":\n  golden:   \"" + visible(a) +
             "\"\n  printout: \"" + visible(b) + "\"";
    }
  }
  return "the last line ends differently (a line feed more or less)";
}

TEST(GoldenDifference, NamesTheFirstDifferingLine) {
  EXPECT_EQ(firstdifference("a\n\rb\n\rc", "a\n\rb\n\rc"), "");
  EXPECT_EQ(firstdifference("a\n\rb\n\rc", "a\n\rB\n\rc"),
            "line 2:\n  golden:   \"\\rb\"\n  printout: \"\\rB\"");
  EXPECT_EQ(firstdifference("a\n\rb", "a\n\rb\n\rc"),
            "line 3:\n  golden:   \"<end of file>\"\n  printout: \"\\rc\"");
}

std::string printed(const golden::Golden& g) {
  Pattern p = golden::patternof(g);
  PrintRequest req;
  req.todaydate = kDate;
  std::string out, messages;
  EXPECT_EQ(makeprintout(
                p, req, [&](const char* m) { messages += std::string(m) + "\n"; }, {}, out),
            1)
      << "refused: " << messages;
  return out;
}

class GoldenPrintout : public testing::TestWithParam<golden::Golden> {};

TEST_P(GoldenPrintout, CountsAddUp) {
  std::vector<std::string> faults = ledger::check(printed(GetParam()));
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << all;
}

TEST_P(GoldenPrintout, MatchesReviewedFile) {
  const golden::Golden& g = GetParam();
  std::string out = printed(g);
  ASSERT_FALSE(out.empty());

  const std::string path = goldenpath(g);
  if (updating()) {
    std::ofstream(path, std::ios::binary) << out;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden file " << path << " (TOLVANIK_UPDATE_GOLDEN=1 writes it)";
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(firstdifference(want.str(), out), "") << path;
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenPrintout, testing::ValuesIn(golden::designs()),
                         [](const testing::TestParamInfo<golden::Golden>& param) {
                           std::string n;
                           for (const char* c = param.param.file; *c; ++c)
                             n += (*c == '-') ? '_' : *c;
                           return n;
                         });

}  // namespace

namespace {

// The counts checker finds a stitch or row count that no longer adds up:
// each edit below changes one number of a golden printout.
TEST(CountsChecker, FindsAChangedCount) {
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
    std::vector<golden::Golden> all = golden::designs();
    for (const golden::Golden& d : all)
      if (std::string(d.file) == e.file) g = &d;
    ASSERT_NE(g, nullptr) << e.file;
    std::string out = printed(*g);
    ASSERT_TRUE(ledger::check(out).empty()) << e.file;
    std::size_t at = out.find(e.from);
    ASSERT_NE(at, std::string::npos) << e.file << ": " << e.from;
    out.replace(at, std::strlen(e.from), e.to);
    EXPECT_FALSE(ledger::check(out).empty()) << e.file << ": " << e.to;
  }
}

}  // namespace
