// Every golden design graded over the sizes around its own: each size taken
// back out of the graded printout gives, line for line, the instructions
// of that size's own printout, and a printout graded over one size is that
// size's printout byte for byte.
#include "tests/support/graded.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grade/gradedprint.h"
#include "grade/sizelist.h"
#include "pattern/stylecheck.h"
#include "tests/support/design.h"
#include "tests/support/diff.h"
#include "tests/support/goldens.h"

namespace {

const char* kDate = "March 14, 1992    ";

PrintRequest request() {
  PrintRequest req;
  req.todaydate = kDate;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  return req;
}

// The sizes of the table within two steps of the pattern's own.
std::vector<int16_t> around(const Pattern& p) {
  std::vector<int16_t> sizes;
  for (int16_t s : tablesizes(p.sex[0], design::sizetable())) {
    Pattern q = p;
    q.stdsize = s;
    if (s >= p.stdsize - 4 && s <= p.stdsize + 4 && sizevalid(q)) sizes.push_back(s);
  }
  return sizes;
}

std::vector<GradedSize> graded(const Pattern& p, const std::vector<int16_t>& sizes,
                               std::string& messages) {
  return gradesizes(
      p, sizes, request(), [&](const char* m) { messages += std::string(m) + "\n"; },
      design::sizetable());
}

std::string plain(const Pattern& p) {
  std::string out;
  EXPECT_EQ(makeprintout(p, request(), nullptr, nullptr, out), 1);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

class GradedGolden : public testing::TestWithParam<golden::Golden> {};

TEST_P(GradedGolden, EachSizeTakenOutIsItsOwnPrintout) {
  const Pattern p = golden::patternof(GetParam());
  std::string messages;
  const std::vector<GradedSize> sizes = graded(p, around(p), messages);
  ASSERT_GE(sizes.size(), 3u) << messages;
  const std::string out = gradedprintout(sizes, kDate);
  const std::vector<std::string> lines = graded::instructions(out);
  std::vector<std::string> labels;
  for (const GradedSize& g : sizes) labels.push_back(sizelabel(g.patt, g.patt.stdsize));
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const std::string want = joined(graded::instructions(plain(sizes[k].patt)));
    const std::string got = joined(graded::takeout(lines, labels, labels[k]));
    EXPECT_EQ(diff::unified(want, got, "size " + labels[k], "taken out"), "");
  }
  // Every printed line stays within the margin.
  for (const std::string& l : printout::lines(out))
    EXPECT_LE(l.size(), 2u + PageEngine::linewidth + 2) << l;
}

TEST_P(GradedGolden, OneSizeIsItsOwnPrintout) {
  const Pattern p = golden::patternof(GetParam());
  for (int16_t size : around(p)) {
    std::string messages;
    const std::vector<GradedSize> one = graded(p, {size}, messages);
    ASSERT_EQ(one.size(), 1u) << size << messages;
    EXPECT_EQ(diff::unified(plain(one[0].patt), gradedprintout(one, kDate), "plain", "graded"), "")
        << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, GradedGolden, testing::ValuesIn(golden::designs()),
                         golden::paramname);

}  // namespace
