// Every golden design graded over the sizes around its own: each size taken
// back out of the graded printout gives, line for line, the instructions
// of that size's own printout, each size's row of the ball band's table of
// yarn is that size's own, and a printout graded over one size is that
// size's printout byte for byte.
#include "tests/support/graded.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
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

// A ball band and swatch: 125 m and 50 g a ball, a gauge square of 4.5 g.
const YarnBand kBand{.ballmetres = 125, .ballgrams = 50, .swatchgrams = 4.5};

PrintRequest request(const YarnBand* band = nullptr) {
  PrintRequest req;
  req.todaydate = kDate;
  req.band = band;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  return req;
}

std::vector<GradedSize> graded(const Pattern& p, const std::vector<int16_t>& sizes,
                               std::string& messages, const YarnBand* band = nullptr) {
  return graded::sizes(p, sizes, request(band), messages);
}

std::string plain(const Pattern& p, const YarnBand* band = nullptr) {
  std::string out;
  EXPECT_EQ(makeprintout(p, request(band), nullptr, nullptr, out), 1);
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

// The lines of the yarn section a ball band gives, squeezed, without its
// table: the ball, the swatch and the note on the balls.
std::vector<std::string> yarnwords(const std::string& out) {
  std::vector<std::string> words;
  bool within = false;
  for (const std::string& raw : printout::lines(graded::withoutheaders(out))) {
    const std::string text = printout::squeeze(raw);
    if (text.rfind("AMOUNT OF YARN", 0) == 0) within = true;
    if (text.rfind("NOTES:", 0) == 0) within = false;
    const std::string first = text.substr(0, text.find(' '));
    const bool table = first == "body" || first == "ribbing" || first == "collar" ||
                       first == "total" || first == "(includes" ||
                       text.find("metres yards") != std::string::npos ||
                       std::isdigit(static_cast<unsigned char>(text[0]));
    if (within && !text.empty() && !table) words.push_back(text);
  }
  return words;
}

// The graded table of yarn gives each size the figures that size's own
// printout gives it, every part's rows together; the ball and the swatch
// are told once, as for one size, and every row stands in the columns of
// the heads.
TEST_P(GradedGolden, EachSizesYarnIsItsOwnBallBandsFigures) {
  const Pattern p = golden::patternof(GetParam());
  std::string messages;
  const std::vector<GradedSize> sizes = graded(p, graded::around(p), messages, &kBand);
  ASSERT_GE(sizes.size(), 3u) << messages;
  const std::string out = gradedprintout(sizes, kDate);

  std::vector<std::pair<std::string, std::string>> want;
  std::vector<std::vector<std::pair<std::string, std::string>>> own;
  for (const GradedSize& g : sizes) own.push_back(graded::yarnrows(plain(g.patt, &kBand)));
  for (const char* part : {"body", "ribbing", "collar", "total"})
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      ASSERT_EQ(own[k].size(), 4u);
      for (const auto& [name, figures] : own[k])
        if (name == part)
          want.emplace_back(name + " " + sizelabel(sizes[k].patt, sizes[k].patt.stdsize), figures);
    }
  EXPECT_EQ(graded::yarnrows(out), want);
  EXPECT_EQ(yarnwords(out), yarnwords(plain(sizes[0].patt, &kBand)));

  const std::string section = out.substr(out.find("AMOUNT OF YARN"));
  EXPECT_EQ(section.find("only:"), std::string::npos);
  const std::string head = "              size  metres  yards  grams  balls";
  std::size_t rows = 0;
  for (const std::string& l : printout::lines(section)) {
    if (l.find("metres") != std::string::npos) {
      EXPECT_EQ(l, head);
    }
    if (l.size() < 2 || !std::isdigit(static_cast<unsigned char>(l.back()))) continue;
    EXPECT_EQ(l.size(), head.size()) << l;
    ++rows;
  }
  EXPECT_EQ(rows, 4 * sizes.size());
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

// The reviewed graded printouts, tests/golden/graded-*.prn: four designs
// over five sizes each, one with its yarn from a ball band.
struct GradedFile {
  const char* file;
  const char* design;  // the golden design graded
  std::vector<int16_t> sizes;
  void (*adjust)(Pattern&) = nullptr;  // the designer's changes to its defaults
  const YarnBand* band = nullptr;      // the yarn from a ball band, when given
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
      {"graded-hand-setin-vneck-cardigan-ball-band",
       "hand-setin-vneck-cardigan",
       {36, 38, 40, 42, 44},
       nullptr,
       &kBand},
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
  const std::vector<GradedSize> sizes = graded(designof(f), f.sizes, messages, f.band);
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
