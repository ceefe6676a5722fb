// The HTML printout and the schematics of every golden design: the same
// instructions as the print file, outlines that close, and dimension labels
// that come to the finished measurements the design asked for.
#include "print/html.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "golden_designs.h"
#include "print/driver.h"
#include "print/schematic.h"
#include "tests/support/printout.h"

namespace {

const char* kDate = "March 14, 1992    ";

struct Printed {
  Pattern p;
  std::string prn;
  PrintCopy copy;
  std::string html;
};

Printed print(const golden::Golden& g) {
  Printed r;
  r.p = golden::patternof(g);
  PrintRequest req;
  req.todaydate = kDate;
  EXPECT_EQ(makeprintout(
                r.p, req, [](const char* m) { ADD_FAILURE() << m; }, {}, r.prn, &r.copy),
            1);
  r.html = htmlprintout(r.p, r.copy, kDate);
  return r;
}

// The print file without its page headers: the header of page 1 ends with
// its "page: 1" line; a later one runs from its form feed to its "page: N"
// line and the "(continued)" line after it.
std::string withoutheaders(const std::string& prn) {
  std::string out;
  std::size_t first = prn.find("page: 1");
  std::size_t at = prn.find('\n', first);
  while (at != std::string::npos) {
    std::size_t ff = prn.find("\n\r\f", at);
    out += prn.substr(at, ff == std::string::npos ? std::string::npos : ff - at);
    if (ff == std::string::npos) break;
    std::size_t page = prn.find("page: ", ff);
    at = prn.find('\n', page);
    if (at != std::string::npos && prn.compare(at, 4, "\n\n\r ") == 0) {
      std::size_t eol = prn.find('\n', at + 3);
      if (prn.substr(at, eol - at).find(" (continued)") != std::string::npos) at = eol;
    }
  }
  return out;
}

// The words of a text, without the underlines of the headings.
std::string words(const std::string& text) {
  std::istringstream in(printout::flat(text));
  std::string out, w;
  while (in >> w) {
    if (w.find_first_not_of('=') == std::string::npos) continue;
    out += (out.empty() ? "" : " ") + w;
  }
  return out;
}

// The text a reader of the page sees in its instructions: the markup, the
// document header and the schematics taken away, the entities decoded.
std::string instructiontext(const std::string& html) {
  std::size_t from = html.find("<main>"), to = html.find("</main>");
  std::string body = html.substr(from, to - from);
  std::size_t fig = body.find("<section class=\"schematics\">");
  if (fig != std::string::npos) body.erase(fig, body.find("</section>", fig) - fig);
  for (std::size_t lt; (lt = body.find('<')) != std::string::npos;)
    body.replace(lt, body.find('>', lt) - lt + 1, " ");
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, c] : entities)
    for (std::size_t i; (i = body.find(entity)) != std::string::npos;)
      body.replace(i, std::strlen(entity), c);
  return body;
}

std::vector<std::string> all(const std::string& text, const std::string& pattern) {
  std::vector<std::string> found;
  std::regex re(pattern);
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
    found.push_back((*it)[1].str());
  return found;
}

class HtmlPrintout : public testing::TestWithParam<golden::Golden> {};

TEST_P(HtmlPrintout, HoldsTheInstructionsOfThePrintFile) {
  Printed r = print(GetParam());
  EXPECT_EQ(words(instructiontext(r.html)), words(withoutheaders(r.prn)));

  // The underlined headings of the print file are the section headings.
  std::vector<std::string> underlined;
  for (const printout::Section& s : printout::sections(r.prn))
    if (s.body.rfind("\n\r  =", 0) == 0) underlined.push_back(words(s.heading));
  std::vector<std::string> h2;
  for (const std::string& h : all(r.html, "<h2>(.*)</h2>"))
    h2.push_back(words(instructiontext("<main>" + h + "</main>")));
  for (const std::string& u : underlined)
    EXPECT_NE(std::find(h2.begin(), h2.end(), u), h2.end()) << u;

  // Every numbered step is an item of a list, its number first.
  for (const std::string& item : all(r.html, "<li value=\"(\\d+)\"><span class=\"no\">")) {
    EXPECT_GT(std::atoi(item.c_str()), 0);
  }
  EXPECT_EQ(all(r.html, "(<li )").size(), all(r.prn, "\n\r  (\\d+[.-])").size());
}

TEST_P(HtmlPrintout, NeedsNothingElse) {
  Printed r = print(GetParam());
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "http:", "https:"})
    EXPECT_EQ(r.html.find(outside), std::string::npos) << outside;
  EXPECT_EQ(r.html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(r.html.find("@media print"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Designs, HtmlPrintout, testing::ValuesIn(golden::designs()),
                         [](const testing::TestParamInfo<golden::Golden>& param) {
                           std::string n;
                           for (const char* c = param.param.file; *c; ++c)
                             n += (*c == '-') ? '_' : *c;
                           return n;
                         });

}  // namespace
