// Every golden design graded over the sizes around its own: each size taken
// back out of the graded printout gives, line for line, the instructions
// of that size's own printout, and a printout graded over one size is that
// size's printout byte for byte.
#include "tests/support/graded.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "grade/gradedprint.h"
#include "grade/sizelist.h"
#include "pattern/stylecheck.h"
#include "tests/support/design.h"
#include "tests/support/diff.h"
#include "tests/support/goldens.h"
#include "tests/support/ledger.h"

namespace {

const char* kDate = "March 14, 1992    ";

PrintRequest request() {
  PrintRequest req;
  req.todaydate = kDate;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  return req;
}

std::vector<GradedSize> graded(const Pattern& p, const std::vector<int16_t>& sizes,
                               std::string& messages) {
  return graded::sizes(p, sizes, request(), messages);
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
  const std::vector<GradedSize> sizes = graded(p, graded::around(p), messages);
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
  for (int16_t size : graded::around(p)) {
    std::string messages;
    const std::vector<GradedSize> one = graded(p, {size}, messages);
    ASSERT_EQ(one.size(), 1u) << size << messages;
    EXPECT_EQ(diff::unified(plain(one[0].patt), gradedprintout(one, kDate), "plain", "graded"), "")
        << size;
  }
}

// The HTML page of a graded printout: each line for some sizes only is an
// item of its own (or, outside a list of steps, a paragraph) that names
// those sizes first in strong type, a step's number still in its place;
// no such line runs on from the one before. Graded over one size, the page
// is that size's own page byte for byte.
TEST_P(GradedGolden, HtmlPageGivesEachLineForSomeSizesItsOwnItem) {
  const Pattern p = golden::patternof(GetParam());
  std::string messages;
  const std::vector<GradedSize> sizes = graded(p, graded::around(p), messages);
  ASSERT_GE(sizes.size(), 3u) << messages;
  const std::string html = graded::htmlpage(sizes, kDate);

  // The printout's lines for some sizes: their number, if a step, and sizes.
  static const std::regex only(
      R"(^(?:# )?(Sizes? [0-9]+(?:(?:, | and )[0-9]+)* only:) +(([0-9]+(?:-[0-9]+)?(?: \([0-9, ]+\))?\.?) )?)");
  std::vector<std::string> printed, shown;
  for (const std::string& line : graded::instructions(gradedprintout(sizes, kDate))) {
    std::smatch m;
    if (std::regex_search(line, m, only)) printed.push_back(m[3].str() + " | " + m[1].str());
  }
  static const std::regex item(
      R"((?:<li value="[0-9]+"><span class="no">([^<]*) </span>|<li>|<p>)<strong class="sizes">([^<]*)</strong> [^<\n])");
  for (std::sregex_iterator it(html.begin(), html.end(), item), end; it != end; ++it)
    shown.push_back((*it)[1].str() + " | " + (*it)[2].str());
  EXPECT_EQ(shown, printed);
  EXPECT_EQ(html.find("<span class=\"more\">Size"), std::string::npos);

  for (const GradedSize& one : sizes) {
    PrintCopy copy;
    std::string out;
    ASSERT_EQ(makeprintout(one.patt, request(), nullptr, nullptr, out, &copy), 1);
    EXPECT_EQ(diff::unified(htmlprintout(one.patt, copy, kDate), graded::htmlpage({one}, kDate),
                            "plain", "graded"),
              "")
        << one.patt.stdsize;
  }
}

// The reviewed graded printouts, tests/golden/graded-*.prn: three designs
// over five sizes each.
struct GradedFile {
  const char* file;
  const char* design;  // the golden design graded
  std::vector<int16_t> sizes;
  void (*adjust)(Pattern&) = nullptr;  // the designer's changes to its defaults
};

// A body 2 in longer and sleeves 1 in longer than the defaults.
void longer(Pattern& p) {
  p.bodylength += 2.0f;
  p.sleevelength += 1.0f;
}

std::vector<GradedFile> gradedfiles() {
  return {
      {"graded-hand-setin-vneck-pullover",
       "hand-setin-vneck-pullover",
       {32, 34, 36, 38, 40},
       longer},
      {"graded-machine-raglan-cardigan",
       "machine-raglan-cardigan-single-band",
       {34, 36, 38, 40, 42}},
      {"graded-child-raglan-centimetres",
       "hand-raglan-round-pullover-centimetres",
       {24, 26, 28, 30, 32}},
  };
}

void PrintTo(const GradedFile& f, std::ostream* os) {
  *os << f.file;
}

Pattern designof(const GradedFile& f) {
  for (const golden::Golden& g : golden::designs())
    if (std::string(g.file) == f.design) {
      Pattern p = golden::patternof(g);
      if (f.adjust) f.adjust(p);
      return p;
    }
  ADD_FAILURE() << "no golden design " << f.design;
  return {};
}

class GradedFiles : public testing::TestWithParam<GradedFile> {};

TEST_P(GradedFiles, MatchesReviewedFileAndEverySizesStitchesAddUp) {
  const GradedFile& f = GetParam();
  std::string messages;
  const std::vector<GradedSize> sizes = graded(designof(f), f.sizes, messages);
  ASSERT_EQ(sizes.size(), f.sizes.size()) << messages;
  EXPECT_EQ(messages.find("ERROR"), std::string::npos) << messages;  // warnings may come
  const std::string out = gradedprintout(sizes, kDate);

  const std::string path = std::string(TOLVANIK_SOURCE_DIR) + "/tests/golden/" + f.file + ".prn";
  const char* update = std::getenv("TOLVANIK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << out;
  } else {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path << " (TOLVANIK_UPDATE_GOLDEN=1 writes it)";
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(diff::unified(want.str(), out, path, "printout"), "")
        << "(TOLVANIK_UPDATE_GOLDEN=1 rewrites the file)";
  }

  // The stitch ledger of every size, taken out of the graded printout.
  const std::vector<std::string> lines = graded::instructions(out);
  std::vector<std::string> labels;
  for (const GradedSize& g : sizes) labels.push_back(sizelabel(g.patt, g.patt.stdsize));
  for (const std::string& label : labels) {
    const std::vector<std::string> size = graded::takeout(lines, labels, label);
    std::string faults;
    for (const std::string& fault : ledger::check(graded::asprintout(size)))
      faults += "\n  " + fault;
    EXPECT_EQ(faults, "") << "size " << label;
    EXPECT_GT(size.size(), 30u) << "size " << label;
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, GradedFiles, testing::ValuesIn(gradedfiles()),
                         [](const testing::TestParamInfo<GradedFile>& param) {
                           std::string n;
                           for (const char* c = param.param.file; *c; ++c)
                             n += (*c == '-') ? '_' : *c;
                           return n;
                         });

INSTANTIATE_TEST_SUITE_P(Designs, GradedGolden, testing::ValuesIn(golden::designs()),
                         golden::paramname);

}  // namespace
