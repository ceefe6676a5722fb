// The graded printout from its parts: lines merged over the sizes, the
// published "a (b, c)" form, per-size steps, the table of measurements,
// the header's sizes, refused sizes and the schematic labels.
#include "grade/gradedprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "grade/merge.h"
#include "pictures/html.h"
#include "tests/support/design.h"
#include "tests/support/graded.h"
#include "tests/support/printout.h"

namespace {

// The lines one size's pieces record.
std::vector<PrintLine> record(const std::function<void(PageEngine&)>& print) {
  std::vector<PrintLine> lines;
  PageEngine e;
  e.lines = &lines;
  e.linesonly = true;
  print(e);
  return lines;
}

// A back of n stitches; sizes of 100 stitches and more shape a shoulder in
// two steps.
std::vector<PrintLine> back(int16_t n) {
  return record([n](PageEngine& e) {
    pattout(e, kHeading, "BACK:");
    pattout(e, kNewLine, "1. Cast on");
    phrasenum(e, n);
    pattout(e, kCont, "sts.  Knit %3d rows.", n - 10);
    if (n >= 100)
      pattout(e, kNewLine, "2. Cast off %2d sts twice.", n / 10);
    else
      pattout(e, kNewLine, "2. Cast off %2d sts.", n / 5);
    pattout(e, kNewLine, "3. Work even for");
    phraselen(e, 2.5f);
    pattout(e, kCont, ".");
  });
}

std::vector<std::string> texts(const std::vector<MergedLine>& merged) {
  std::vector<std::string> out;
  for (const MergedLine& m : merged) {
    std::string t;
    for (int k : m.sizes) t += std::to_string(k);
    t += ":";
    for (std::size_t i = 0; i < m.lines[0]->pieces.size(); ++i) t += "|" + gradedpiece(m, i);
    out.push_back(t);
  }
  return out;
}

TEST(MergeLines, SameWordsOnceWithEverySizesNumbers) {
  const std::vector<PrintLine> a = back(80), b = back(96), c = back(104), d = back(112);
  const std::vector<MergedLine> merged = mergelines({&a, &b, &c, &d});
  EXPECT_EQ(texts(merged),
            (std::vector<std::string>{
                "0123:|BACK:",
                "0123:|1. Cast on|80 (96, 104, 112)|sts.  Knit 70 (86, 94, 102) rows.",
                "01:|2. Cast off 16 (19) sts.",
                "23:|2. Cast off 10 (11) sts twice.",
                "0123:|3. Work even for|2.5 in|.",
            }));
  // The words leave the figures out, and only they.
  EXPECT_TRUE(samewords(a[1], d[1]));
  EXPECT_FALSE(samewords(a[2], d[2]));
  EXPECT_FALSE(samewords(a[1], a[2]));
}

TEST(MergeLines, PublishedForm) {
  EXPECT_EQ(gradedfigure({"96", "104", "112"}), "96 (104, 112)");
  EXPECT_EQ(gradedfigure({" 56", " 88", "112"}), "56 (88, 112)");
  EXPECT_EQ(gradedfigure({" 56", " 56"}), " 56");  // the same: as printed
  EXPECT_EQ(gradedfigure({"2nd", "4th"}), "2nd (4th)");
  // A bracket or a blank before a padded number keeps the text as it was.
  const std::vector<PrintLine> a =
      record([](PageEngine& e) { pattout(e, kNewLine, "(%3d rows) and%3d more", 56, 7); });
  const std::vector<PrintLine> b =
      record([](PageEngine& e) { pattout(e, kNewLine, "(%3d rows) and%3d more", 112, 12); });
  EXPECT_EQ(texts(mergelines({&a, &b})),
            std::vector<std::string>{"01:|(56 (112) rows) and 7 (12) more"});
}

// A size as the tests grade it, from the shipped size table.
std::vector<GradedSize> gradeover(const Pattern& p, const std::vector<int16_t>& sizes,
                                  std::string* messages = nullptr, const YarnBand* band = nullptr) {
  PrintRequest req;
  req.todaydate = "March 14, 1992    ";
  req.band = band;
  return gradesizes(
      p, sizes, req,
      [&](const char* m) {
        if (messages) *messages += std::string(m) + "\n";
      },
      readsizeentries(design::sizetable()));
}

Pattern built(const design::Choice& c) {
  Pattern p;
  EXPECT_TRUE(design::build(c, "Graded", p));
  return p;
}

// A row of a table (numbers side by side in columns) is not run together:
// each group of sizes with the same numbers has a row of its own.
TEST(MergeLines, TableRowsStayInColumns) {
  auto row = [](int a, int b) {
    return record([=](PageEngine& e) { pattout(e, kNewLine, "body   %6d%7d", a, b); });
  };
  const std::vector<PrintLine> s = row(841, 920), m = row(886, 969), l = row(886, 969);
  EXPECT_TRUE(tabular(s[0]));
  const std::vector<MergedLine> merged = mergelines({&s, &m, &l});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_TRUE(figuresdiffer(merged[0]));
  const std::vector<PrintLine> words =
      record([](PageEngine& e) { pattout(e, kNewLine, "Cast off %2d sts, %1d rows", 8, 6); });
  EXPECT_FALSE(tabular(words[0]));

  const std::vector<GradedSize> sizes = gradeover(built({}), {34, 36, 38});
  ASSERT_EQ(sizes.size(), 3u);
  std::vector<GradedSize> three = sizes;
  for (std::size_t k = 0; k < 3; ++k) three[k].copy.lines = k == 0 ? s : k == 1 ? m : l;
  const std::string out = gradedprintout(three, "");
  EXPECT_NE(out.find("\n\r  Size 34 only: body      841    920\n\r"
                     "  Sizes 36 and 38 only: body      886    969\f"),
            std::string::npos)
      << out;
}

TEST(GradedPrintout, TableHasAColumnPerSize) {
  const std::vector<GradedSize> sizes = gradeover(built({}), {34, 36, 38, 40});
  ASSERT_EQ(sizes.size(), 4u);
  const std::string out = gradedprintout(sizes, "March 14, 1992    ");
  const std::vector<std::string> lines = printout::lines(out);
  auto row = [&](const std::string& label) {
    for (const std::string& l : lines)
      if (l.rfind("    " + label + " ", 0) == 0) return l;
    return std::string("no row " + label);
  };
  char want[120];
  std::snprintf(want, sizeof want, "    Chest%13s%6.1f%6.1f%6.1f%6.1f", "",
                static_cast<double>(sizes[0].patt.chest), static_cast<double>(sizes[1].patt.chest),
                static_cast<double>(sizes[2].patt.chest), static_cast<double>(sizes[3].patt.chest));
  EXPECT_EQ(row("Chest"), want);
  EXPECT_EQ(row("Size"), "    Size                  34    36    38    40");
  EXPECT_NE(row("Front neck width"), "no row Front neck width");
  EXPECT_NE(out.find("\n\n\r  FINISHED MEASUREMENTS (ins) :    with Moderate fit\n\r"),
            std::string::npos);
  EXPECT_EQ(out.find("... with"), std::string::npos) << "the plain table's heading";
  EXPECT_NE(out.find("Woman's sizes 34 (36, 38, 40) for Anna"), std::string::npos);

  // A boat neck has no front neck; ten sizes take two blocks of columns.
  const std::vector<GradedSize> boat =
      gradeover(built({.neckline = "B"}), {30, 32, 34, 36, 38, 40, 42, 44, 46, 48});
  ASSERT_EQ(boat.size(), 10u);
  const std::string ten = gradedprintout(boat, "");
  EXPECT_EQ(ten.find("Front neck width"), std::string::npos);
  EXPECT_NE(
      ten.find("    Size                  30    32    34    36    38    40    42    44    46\n\r"),
      std::string::npos);
  EXPECT_NE(ten.find("\n\r  \n\r    Size                  48\n\r"), std::string::npos);
  // The header's list too long for it: the first to the last size.
  EXPECT_NE(ten.find("Woman's sizes 30 to 48 for Anna"), std::string::npos);
}

TEST(GradedPrintout, RefusedSizesAreNamedAndLeftOut) {
  std::string messages;
  const std::vector<GradedSize> sizes =
      gradeover(built({.sex = "C", .size = 30, .collar = "C"}), {24, 26, 28, 30}, &messages);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0].patt.stdsize, 28);
  EXPECT_EQ(messages,
            "size 24: ERROR. Cannot have cowl or turtleneck on a small child.\n"
            "size 26: ERROR. Cannot have cowl or turtleneck on a small child.\n");
  // A centimetre pattern names its sizes in centimetres.
  messages.clear();
  gradeover(built({.sex = "C", .size = 30, .collar = "C", .units = "M"}), {26}, &messages);
  EXPECT_EQ(messages, "size 66: ERROR. Cannot have cowl or turtleneck on a small child.\n");
}

TEST(GradedPrintout, SchematicLabelsForEverySize) {
  const std::vector<GradedSize> sizes = gradeover(built({}), {34, 36, 38});
  const std::vector<Sketch> pieces = gradedschematics(sizes);
  const std::vector<Sketch> first = schematics(sizes[0].patt, sizes[0].copy.plan);
  ASSERT_EQ(pieces.size(), first.size());
  const Dimension& hem = pieces[0].dims[0];
  ASSERT_EQ(hem.what, Measure::hem);
  std::string want = lengthlabel(sizes[0].patt, first[0].dims[0].length);
  want.resize(want.size() - 3);  // the unit once, at the end
  for (std::size_t k = 1; k < sizes.size(); ++k) {
    std::string l =
        lengthlabel(sizes[k].patt, schematics(sizes[k].patt, sizes[k].copy.plan)[0].dims[0].length);
    want += (k == 1 ? " (" : ", ") + l.substr(0, l.size() - 3);
  }
  EXPECT_EQ(hem.label, want + ") in");
  EXPECT_EQ(hem.counts, std::to_string(sizes[0].copy.plan.backribsts) + " (" +
                            std::to_string(sizes[1].copy.plan.backribsts) + ", " +
                            std::to_string(sizes[2].copy.plan.backribsts) + ") sts");
  // The drawing is the first size's.
  EXPECT_EQ(pieces[0].outline.size(), first[0].outline.size());
  EXPECT_EQ(pieces[0].right, first[0].right);
}

// The graded table of yarn split by a page: the column heads again at the
// top of the new page, and the part named on the first row under them.
TEST(GradedPrintout, YarnTableGivesItsHeadsAgainOnANewPage) {
  const YarnBand band{.ballmetres = 200, .ballgrams = 50, .swatchgrams = 10};
  const std::string head = "              size  metres  yards  grams  balls";
  int split = 0;
  for (int16_t from : {30, 32, 34, 36}) {
    std::vector<int16_t> list;
    for (int16_t s = from; s <= 48; s = static_cast<int16_t>(s + 2)) list.push_back(s);
    const std::vector<GradedSize> sizes = gradeover(design::merel(), list, nullptr, &band);
    ASSERT_EQ(sizes.size(), list.size());
    const std::string out = gradedprintout(sizes, "");
    const std::vector<std::string> lines = printout::lines(out.substr(out.find("AMOUNT OF YARN")));
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
      if (lines[i] != "  AMOUNT OF YARN REQUIRED TO KNIT GARMENT: (continued)") continue;
      if (lines[i + 1].rfind("     Balls are", 0) == 0) continue;  // after the table
      ++split;
      EXPECT_EQ(lines[i + 1], head) << from;
      const std::string part = lines[i + 2].substr(0, lines[i + 2].find_first_of("0123456789"));
      EXPECT_NE(printout::squeeze(part), "") << lines[i + 2];
    }
  }
  EXPECT_GT(split, 0) << "no table split by a page";
}

// The graded HTML page: the yarn table with a row group a part, the size
// each row's header, the figures the print file gives each size.
TEST(GradedPrintout, YarnTableOnThePageHasARowForEverySize) {
  const YarnBand band{.ballmetres = 125, .ballgrams = 50, .swatchgrams = 4.5};
  Pattern p = built({});
  design::set(p.garmstyle, "C");  // the collar's note
  const std::vector<GradedSize> sizes = gradeover(p, {34, 36, 38}, nullptr, &band);
  ASSERT_EQ(sizes.size(), 3u);
  PrintCopy copy;
  const std::string out = gradedprintout(sizes, "", &copy);
  const std::string html = htmlprintout(sizes[0].patt, copy, "", gradedschematics(sizes));
  const std::size_t from = html.find("<h2>AMOUNT OF YARN");
  ASSERT_NE(from, std::string::npos);
  const std::string section = html.substr(from, html.find("</section>", from) - from);
  EXPECT_EQ(section.find("only:"), std::string::npos) << section;
  EXPECT_NE(section.find("<p>One ball: 125 m (137 yd), 50 g.</p>"), std::string::npos);
  EXPECT_NE(section.find(">size</th><th scope=\"col\""), std::string::npos) << section;

  const std::string cell = "<td style=\"text-align: right; padding: .1em 0 .1em 1.2em\">";
  const std::vector<std::pair<std::string, std::string>> rows = graded::yarnrows(out);
  ASSERT_EQ(rows.size(), 12u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string part = rows[r].first.substr(0, rows[r].first.find(' '));
    const std::string size = rows[r].first.substr(part.size() + 1);
    std::string want;
    // The collar's group holds the row of its note too.
    if (r % 3 == 0)
      want = "<tbody>\n<tr><th scope=\"rowgroup\" rowspan=\"" +
             std::string(part == "collar" ? "4" : "3") +
             "\" style=\"text-align: left; vertical-align: top; font-weight: normal\">" + part +
             "</th>";
    want +=
        "<th scope=\"row\" style=\"text-align: right; padding: .1em 0 .1em 1.2em; "
        "font-weight: normal\">" +
        size + "</th>";
    std::istringstream figures(rows[r].second);
    for (std::string v; figures >> v;) want += cell + v + "</td>";
    want += "</tr>\n";
    if (r == 8)
      want +=
          "<tr><td colspan=\"5\" style=\"padding-left: 1.2em\">(includes cardigan front "
          "bands)</td></tr>\n</tbody>";
    EXPECT_NE(section.find(want), std::string::npos) << want << "\n" << section;
  }
  EXPECT_NE(section.find("<p>Balls are rounded up"), std::string::npos);
}

}  // namespace
