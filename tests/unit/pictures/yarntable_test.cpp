// The ball band's yarn section on the HTML page: the print file's words,
// the amounts in a table; a page without it is the page it always was.
#include "pictures/yarntable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "pictures/html.h"
#include "tests/support/design.h"

namespace {

std::string page(const Pattern& p, const YarnBand* band, std::string* printout = nullptr) {
  PrintRequest req;
  req.todaydate = "May 3, 1992       ";
  req.band = band;
  std::string out;
  PrintCopy copy;
  EXPECT_EQ(makeprintout(
                p, req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, out, &copy),
            1);
  if (printout) *printout = out;
  return htmlprintout(p, copy, req.todaydate);
}

TEST(YarnTable, TheAmountsInATableTheWordsAsPrinted) {
  Pattern p = design::merel();
  design::set(p.garmstyle, "C");  // the collar's note
  const YarnBand band{.ballmetres = 125, .ballgrams = 50, .swatchgrams = 4.5};
  std::string printout;
  const std::string html = page(p, &band, &printout);
  for (const char* words :
       {"<h2>AMOUNT OF YARN REQUIRED TO KNIT GARMENT:</h2>\n<p>One ball: 125 m (137 yd), 50 g.</p>",
        "<p>Swatch: 4.0 by 4.0 in, 18.0 sts by 24.0 rows.</p>",
        "<p>It took 11.2 m (12.3 yd) of yarn, 4.5 g.</p>", "<p>Balls are rounded up, with 10 %",
        ">(includes cardigan front bands)</td></tr>"}) {
    EXPECT_NE(html.find(words), std::string::npos) << words << "\n" << html;
  }
  // Each row as the print file has it.
  for (const char* part : {"body", "ribbing", "collar", "total"}) {
    const std::size_t at = printout.find(std::string("\n\r     ") + part + " ");
    ASSERT_NE(at, std::string::npos) << part;
    std::istringstream nums(printout.substr(at + 7 + std::strlen(part), 28));
    std::string want = std::string(">") + part + "</th>";
    for (std::string v; nums >> v;)
      want += "<td style=\"text-align: right; padding: .1em 0 .1em 1.2em\">" + v + "</td>";
    EXPECT_NE(html.find(want), std::string::npos) << want;
  }
  // The note is a row of its own under the figures, so that it wraps on a
  // phone rather than making the table a sixth column wide.
  EXPECT_NE(html.find("</td></tr>\n<tr><td colspan=\"4\" style=\"padding-left: 1.2em\">"
                      "(includes cardigan front bands)</td></tr>"),
            std::string::npos)
      << html;
  const std::size_t table =
      html.find("<table style=\"border-collapse: collapse; margin: .3em 0\">");
  ASSERT_NE(table, std::string::npos);
  const std::string rows = html.substr(table, html.find("</table>", table) - table);
  for (std::size_t at = rows.find("<tr>"); at != std::string::npos;
       at = rows.find("<tr>", at + 1)) {
    const std::string tr = rows.substr(at, rows.find("</tr>", at) - at);
    int cells = 0;
    for (std::size_t c = tr.find("<t", 1); c != std::string::npos; c = tr.find("<t", c + 1))
      cells += tr.compare(c, 10, "<td colspan") == 0 ? std::stoi(tr.substr(c + 13)) : 1;
    EXPECT_LE(cells, 5) << tr;
  }
  EXPECT_EQ(html.find("<pre>              metres"), std::string::npos);
  // The table's lines are not paragraphs as well.
  EXPECT_EQ(html.find("<p>metres"), std::string::npos) << html;
  EXPECT_EQ(html.find("<p>body"), std::string::npos) << html;
}

TEST(YarnTable, APageWithoutTheBallBandIsUnchanged) {
  const Pattern p = design::merel();
  const std::string html = page(p, nullptr);
  EXPECT_EQ(html.find("<table style"), std::string::npos);  // the schematics' tables aside
  EXPECT_EQ(html.find("AMOUNT OF YARN"), std::string::npos);
}

}  // namespace
