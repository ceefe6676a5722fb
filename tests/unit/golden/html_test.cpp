// The HTML printout and the schematics of every golden design: the same
// instructions as the print file, outlines that close, and dimension labels
// that come to the finished measurements the design asked for.
#include "pictures/html.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/schematic.h"
#include "print/driver.h"
#include "tests/support/diff.h"
#include "tests/support/files.h"
#include "tests/support/goldens.h"
#include "tests/support/params.h"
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
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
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

// The words of a text in sorted order, colons left out.
std::vector<std::string> sortedwords(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  std::sort(out.begin(), out.end());
  return out;
}

std::string nospace(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
             text.end());
  return text;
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
  // Recording the lines leaves the print file's bytes as they are.
  PrintRequest req;
  req.todaydate = kDate;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  std::string plain;
  ASSERT_EQ(makeprintout(r.p, req, nullptr, nullptr, plain), 1);
  EXPECT_EQ(plain, r.prn);

  // Up to the row of stars the page lays the heading tables out as lists
  // that read down each printed column, without the colons after the
  // labels: the same words, in another order. From there on, the same text
  // in the same order, blanks aside.
  std::string page = words(instructiontext(r.html)), printed = words(withoutheaders(r.prn));
  const std::string stars = "* * * * *";
  std::size_t pagestars = page.find(stars), printedstars = printed.find(stars);
  ASSERT_NE(pagestars, std::string::npos);
  ASSERT_NE(printedstars, std::string::npos);
  EXPECT_EQ(sortedwords(page.substr(0, pagestars)), sortedwords(printed.substr(0, printedstars)));
  EXPECT_EQ(nospace(page.substr(pagestars)), nospace(printed.substr(printedstars)));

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

// The table of finished measurements: every entry of the print file's
// columns a term and its value in a definition list; no text laid out in
// columns of blanks, which would not wrap on a narrow screen.
TEST_P(HtmlPrintout, HeadingTablesAreListsThatWrap) {
  Printed r = print(GetParam());
  std::size_t from = r.prn.find("FINISHED MEASUREMENTS"), to = r.prn.find("NOTE:", from);
  ASSERT_NE(to, std::string::npos);
  from = r.prn.find('\n', from);
  std::string table = r.prn.substr(from, to - from);
  std::vector<std::string> printed, listed;
  std::regex entry("([A-Za-z][A-Za-z ()]*?): *([0-9.]+)");
  for (std::sregex_iterator it(table.begin(), table.end(), entry), end; it != end; ++it)
    printed.push_back((*it)[1].str() + "=" + (*it)[2].str());
  std::size_t h = r.html.find("<h2>FINISHED MEASUREMENTS");
  std::string section = r.html.substr(h, r.html.find("</section>", h) - h);
  std::regex item("<dt>([^<]*)</dt><dd>([^<]*)</dd>");
  for (std::sregex_iterator it(section.begin(), section.end(), item), end; it != end; ++it)
    listed.push_back((*it)[1].str() + "=" + (*it)[2].str());
  std::sort(printed.begin(), printed.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_GE(printed.size(), 8u);
  EXPECT_EQ(listed, printed);
  EXPECT_EQ(all(section, "(<dl>)").size(), 3u);  // body, neck and sleeve
  EXPECT_EQ(r.html.find("<pre"), std::string::npos);
  EXPECT_EQ(r.html.find("white-space: pre"), std::string::npos);
}

// The page's text without the print file's padding: no run of blanks, no
// blank after a bracket or before a colon or closing bracket, no blank
// between a step's number and its text beyond the one in the number's box,
// and no two sentences run together when the text is read without its
// markup, as a screen reader or a copy does.
TEST_P(HtmlPrintout, TextReadsWithoutThePrintFilesPadding) {
  Printed r = print(GetParam());
  std::string main = r.html.substr(r.html.find("<main>"));
  for (const std::string& text : all(main, ">([^<>]+)<")) {
    EXPECT_EQ(text.find("  "), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("\\( | [:)]"))) << text;
  }
  EXPECT_EQ(all(main, "(<span class=\"no\">[^<]* </span> )").size(), 0u);
  EXPECT_EQ(all(main, "<span class=\"no\">[^<]*[^ ]</span>").size(), 0u);
  std::string read;  // the text with the markup taken out, not replaced
  for (std::size_t i = 0; i < main.size(); ++i) {
    if (main[i] == '<')
      i = main.find('>', i);
    else
      read += main[i];
  }
  std::smatch m;
  EXPECT_FALSE(std::regex_search(read, m, std::regex("[a-z][.:][A-Z][a-z]"))) << m.str();
}

// Large print: the same page in its text and figures, with a style of its
// own after the page's (a sans serif face, upright type) and every
// schematic drawn larger in the same proportions.
TEST_P(HtmlPrintout, LargePrintIsTheSamePageLarger) {
  Printed r = print(GetParam());
  std::string large = htmlprintout(r.p, r.copy, kDate, true);
  auto body = [](const std::string& html) {
    std::string b = html.substr(html.find("<main>"));
    return std::regex_replace(b, std::regex(" width=\"[\\d.]+\" height=\"[\\d.]+\""), "");
  };
  EXPECT_EQ(body(large), body(r.html));
  EXPECT_NE(large.find("<body class=\"large-print\">"), std::string::npos);
  EXPECT_EQ(r.html.find("large-print"), std::string::npos);
  std::string style =
      large.substr(large.find("<style>"), large.find("</style>") - large.find("<style>"));
  std::string own = style.substr(style.rfind(":root"));
  EXPECT_NE(own.find("sans-serif"), std::string::npos);
  EXPECT_NE(own.find("font-style: normal !important"), std::string::npos);
  EXPECT_EQ(large.find("italic"), std::string::npos);
  std::regex size(
      "<svg class=\"piece\" viewBox=\"[-\\d.]+ [-\\d.]+ ([\\d.]+) ([\\d.]+)\" width=\"([\\d.]+)\" "
      "height=\"([\\d.]+)\"");
  int figures = 0;
  for (std::sregex_iterator it(large.begin(), large.end(), size), end; it != end; ++it, ++figures) {
    float zoom = std::stof((*it)[3].str()) / std::stof((*it)[1].str());
    EXPECT_GE(zoom, 2.0f);
    EXPECT_NEAR(std::stof((*it)[4].str()) / std::stof((*it)[2].str()), zoom, 0.01f);
  }
  EXPECT_EQ(figures, static_cast<int>(schematics(r.p, r.copy.plan).size()));
}

TEST_P(HtmlPrintout, NeedsNothingElse) {
  Printed r = print(GetParam());
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "http:", "https:"})
    EXPECT_EQ(r.html.find(outside), std::string::npos) << outside;
  EXPECT_EQ(r.html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(r.html.find("@media print"), std::string::npos);
}

// The finished measurement a dimension stands for, as the design states it,
// with the design's own rules where a piece departs from the measurement:
// a drop-shoulder sleeve top one inch below the armhole, an armhole band
// narrowing the shoulders, cap sleeves cast on across the shoulders, an
// overlapped boat neck's band adding half its depth, a cardigan's bands 1.5
// units wide (as deep as 1.5 times the collar they run into). NAN where the
// design has no measurement of its own: the length of the picked-up neck
// edge, the band length the printout works out.
float finished(const Pattern& p, const PiecePlan& s, const Sketch& k, Measure m) {
  bool cardigan = is(p.garmstyle, "C");
  float overlap = is(p.neckline, "A") ? p.collarlength / 2 : 0;
  float band = cardigan ? (s.bandsts - 1) / p.stsperunit : 0;
  switch (m) {
    case Measure::frontwidth:
      return std::max(p.chest, p.bodyrib) / 4;
    case Measure::neckopening:
      for (const Dimension& d : k.dims)
        if (d.what == Measure::shoulders) return finished(p, s, k, Measure::shoulders);
      return finished(p, s, k, Measure::chest);
    case Measure::neckedge:
    case Measure::bandlength:
      return NAN;
    case Measure::collardepth:
      return p.collarlength;
    case Measure::collarends:
      return p.frontneckwidth;
    case Measure::bandwidth:
      return 1.5f * (is(p.collar, "B") ? p.collarlength : 1.0f);
    case Measure::hem:
      if (k.name == "SLEEVE") return p.sleeverib;
      return p.bodyrib / 2 + (k.name != "BACK" ? band : 0);
    case Measure::chest:
      return std::max(p.chest, p.bodyrib) / 2;
    case Measure::shoulders:
      if (is(p.sleeve, "C")) return p.chest / 2 + 2 * (p.sleevelength - p.sleeveribdepth);
      return p.backwidth - (is(p.sleeve, "I") ? 2 * p.sleeveribdepth : 0);
    case Measure::neckwidth:
      if (k.name == "FRONT") return is(p.neckline, "Q") ? p.backneck : p.frontneckwidth;
      if (k.name == "FRONTS AND BAND") return p.frontneckwidth + band;
      return p.backneck;
    case Measure::neckdepth:
      return p.frontneckdepth;
    case Measure::armholedepth:
      return p.armhole / 2 + (is(p.sleeve, "I") ? p.sleeveribdepth : 0) + overlap;
    case Measure::bodylength:
      return p.bodylength + overlap;
    case Measure::cuff:
      return p.sleeverib;
    case Measure::upperarm:
      return is(p.shoulder, "D") ? p.armhole - p.unitfactor : p.sleevetop;
    case Measure::sleevelength:
      return p.sleevelength;
    case Measure::capheight:
      if (is(p.shoulder, "R")) return p.armhole / 2;
      return p.armhole / 2 - p.stdsize * p.unitfactor / 12;
  }
  return 0;
}

bool across(Measure m) {
  return m == Measure::hem || m == Measure::chest || m == Measure::shoulders ||
         m == Measure::neckwidth || m == Measure::cuff || m == Measure::upperarm ||
         m == Measure::frontwidth || m == Measure::neckopening || m == Measure::neckedge ||
         m == Measure::bandwidth;
}

// How many counts a dimension's length is made of: "150 rows + ribbing" two.
int parts(const std::string& counts) {
  int n = 1;
  for (std::size_t at = 0; (at = counts.find(" + ", at)) != std::string::npos; ++at) ++n;
  return n;
}

// Whether q lies on a side of the closed outline (or, open, on the line).
bool onoutline(const std::vector<SketchPoint>& outline, SketchPoint q, bool closed = true) {
  for (std::size_t i = 0; i + (closed ? 0 : 1) < outline.size(); ++i) {
    SketchPoint a = outline[i], b = outline[(i + 1) % outline.size()];
    float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    float len = std::hypot(b.x - a.x, b.y - a.y);
    bool within = q.x >= std::min(a.x, b.x) - 1e-3f && q.x <= std::max(a.x, b.x) + 1e-3f &&
                  q.y >= std::min(a.y, b.y) - 1e-3f && q.y <= std::max(a.y, b.y) + 1e-3f;
    if (within && std::fabs(cross) <= 1e-3f * std::max(len, 1.0f)) return true;
  }
  return false;
}

// A count rounded to an even number of stitches or rows can be up to two
// above its exact value, so each count a length is made of may add two.
TEST_P(HtmlPrintout, SchematicLabelsComeToTheFinishedMeasurements) {
  Printed r = print(GetParam());
  const Pattern& p = r.p;
  std::string text = printout::flat(r.prn);
  std::vector<Sketch> pieces = schematics(p, r.copy.plan);
  ASSERT_GE(pieces.size(), 1u);
  for (const Sketch& k : pieces) {
    SCOPED_TRACE(k.name);
    for (const Dimension& d : k.dims) {
      SCOPED_TRACE(measurename(d.what));
      float want = finished(p, r.copy.plan, k, d.what);
      float gauge = across(d.what) ? p.stsperunit : p.rowsperunit;
      if (!std::isnan(want)) {
        EXPECT_LE(std::fabs(d.length - want) * gauge, 2.0f * parts(d.counts) + 0.01f)
            << d.label << " for " << want;
      }
      if (d.what == Measure::neckedge) {  // the stitches picked up, at the gauge
        EXPECT_NEAR(d.length * p.stsperunit, std::atoi(d.counts.c_str()), 0.01f);
      }
      if (d.what == Measure::bandlength) {  // the length the band is worked to
        EXPECT_NE(text.find(" " + d.label.substr(0, d.label.find(' ')) + " "), std::string::npos);
      }
      EXPECT_EQ(d.label, lengthlabel(p, d.length));
      float measured = d.vertical ? d.b.y - d.a.y : d.b.x - d.a.x;
      EXPECT_FLOAT_EQ(measured, d.length);
      // Each end on the outline, or on a shaping line such as a band's edge.
      for (SketchPoint q : {d.a, d.b}) {
        bool on = onoutline(k.outline, q);
        for (const std::vector<SketchPoint>& l : k.lines) on = on || onoutline(l, q, false);
        EXPECT_TRUE(on) << q.x << "," << q.y;
      }
      // The stitch counts beside the labels are counts the instructions print
      // (row counts may be sums the instructions leave to the knitter).
      for (const std::string& n : all(d.counts, "(\\d+) sts"))
        EXPECT_TRUE(std::regex_search(text, std::regex("\\b" + n + "\\b"))) << n;
    }
  }
}

// The points of an SVG path of moves and lines; closed when it ends in Z.
struct Path {
  std::vector<SketchPoint> pts;
  bool closed = false;
};

Path parsepath(const std::string& d) {
  Path path;
  std::istringstream in(d);
  char op;
  while (in >> op) {
    if (op == 'Z') {
      path.closed = true;
      break;
    }
    float x, y;
    EXPECT_TRUE((op == 'M' && path.pts.empty()) || op == 'L') << d;
    in >> x >> y;
    path.pts.push_back({x, y});
  }
  return path;
}

bool crosses(SketchPoint a, SketchPoint b, SketchPoint c, SketchPoint e) {
  auto side = [](SketchPoint p, SketchPoint q, SketchPoint r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  float d1 = side(c, e, a), d2 = side(c, e, b), d3 = side(a, b, c), d4 = side(a, b, e);
  return ((d1 > 0.01f && d2 < -0.01f) || (d1 < -0.01f && d2 > 0.01f)) &&
         ((d3 > 0.01f && d4 < -0.01f) || (d3 < -0.01f && d4 > 0.01f));
}

TEST_P(HtmlPrintout, SchematicOutlinesClose) {
  Printed r = print(GetParam());
  std::vector<Sketch> pieces = schematics(r.p, r.copy.plan);
  std::vector<std::string> svgs = all(r.html, "(<svg class=\"piece\"[^]*?</svg>)");
  ASSERT_EQ(svgs.size(), pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(pieces[i].name);
    std::vector<std::string> outlines = all(svgs[i], "<path class=\"outline\" d=\"([^\"]*)\"");
    ASSERT_EQ(outlines.size(), 1u);
    Path path = parsepath(outlines[0]);
    EXPECT_TRUE(path.closed);
    ASSERT_GE(path.pts.size(), 4u);
    // A simple polygon around a positive area: no side crosses another.
    float area = 0;
    std::size_t n = path.pts.size();
    for (std::size_t a = 0; a < n; ++a) {
      SketchPoint p = path.pts[a], q = path.pts[(a + 1) % n];
      area += p.x * q.y - q.x * p.y;
      for (std::size_t b = a + 2; b < n; ++b) {
        if (a == 0 && b == n - 1) continue;
        EXPECT_FALSE(crosses(p, q, path.pts[b], path.pts[(b + 1) % n])) << a << " x " << b;
      }
    }
    EXPECT_GT(std::fabs(area), 1000.0f);
    // Each dimension of the piece is labelled in the figure.
    std::vector<std::string> labels =
        all(svgs[i], "<text class=\"len(?: in)?\"[^>]*>([^<]*)</text>");
    std::vector<std::string> want;
    for (const Dimension& d : pieces[i].dims) want.push_back(d.label);
    EXPECT_EQ(labels, want);
  }
}

// What a screen reader gives of each figure: the caption naming the piece,
// the SVG's title and description, and a table of every dimension with
// its length and counts, in the order of the drawing's list.
TEST_P(HtmlPrintout, FiguresSayWhatTheyShowInText) {
  Printed r = print(GetParam());
  std::vector<Sketch> pieces = schematics(r.p, r.copy.plan);
  std::vector<std::string> figures = all(r.html, "(<figure[^]*?</figure>)");
  ASSERT_EQ(figures.size(), pieces.size());
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Sketch& k = pieces[i];
    const std::string& f = figures[i];
    SCOPED_TRACE(k.name);
    std::vector<std::string> caption = all(f, "<figcaption id=\"([^\"]+)\">");
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_NE(f.find("<figure aria-labelledby=\"" + caption[0] + "\">"), std::string::npos);
    EXPECT_EQ(all(f, "<figcaption[^>]*>([^<]*)</figcaption>"), std::vector<std::string>{k.name});
    std::vector<std::string> labelled = all(f, "<svg [^>]*aria-labelledby=\"([^\"]+)\"");
    ASSERT_EQ(labelled.size(), 1u);
    std::istringstream refs(labelled[0]);
    std::vector<std::string> parts;
    for (std::string id; refs >> id;) parts.push_back(id);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(all(f, "<title id=\"" + parts[0] + "\">([^<]*)</title>"),
              std::vector<std::string>{k.name});
    std::vector<std::string> desc = all(f, "<desc id=\"" + parts[1] + "\">([^<]*)</desc>");
    ASSERT_EQ(desc.size(), 1u);
    EXPECT_NE(desc[0].find(std::to_string(k.dims.size()) + " dimension"), std::string::npos);
    for (const std::string& id : {caption[0], parts[0], parts[1]}) ids.push_back(id);
    std::vector<std::string> rows;
    for (const Dimension& d : k.dims)
      rows.push_back(std::string(measurename(d.what)) + "|" + d.label + "|" + d.counts);
    std::vector<std::string> got;
    std::regex row("<tr><th scope=\"row\">([^<]*)</th><td>([^<]*)</td><td>([^<]*)</td></tr>");
    for (std::sregex_iterator it(f.begin(), f.end(), row), end; it != end; ++it)
      got.push_back((*it)[1].str() + "|" +
                    std::regex_replace((*it)[2].str(), std::regex("&nbsp;"), " ") + "|" +
                    (*it)[3].str());
    EXPECT_EQ(got, rows);
    EXPECT_NE(f.find("<th scope=\"col\">Length</th>"), std::string::npos);
  }
  // Ids are the page's own: none given twice.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  for (const std::string& id : all(r.html, " id=\"([^\"]+)\""))
    EXPECT_EQ(all(r.html, "( id=\"" + id + "\")").size(), 1u) << id;
}

// The terminal drawing of every golden design byte for byte as reviewed,
// in tests/golden/<file>.schematic; TOLVANIK_UPDATE_GOLDEN=1 rewrites them.
TEST_P(HtmlPrintout, TextSchematicMatchesReviewedFile) {
  const golden::Golden& g = GetParam();
  Printed r = print(g);
  std::string drawing = textschematics(r.p, schematics(r.p, r.copy.plan));
  const std::string path =
      std::string(TOLVANIK_SOURCE_DIR) + "/tests/golden/" + g.file + ".schematic";
  const char* update = std::getenv("TOLVANIK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    files::write(path, drawing);
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(std::filesystem::exists(path))
      << "no golden file " << path << " (TOLVANIK_UPDATE_GOLDEN=1 writes it)";
  const std::string d = diff::unified(files::read(path), drawing, path, "drawing");
  EXPECT_TRUE(d.empty()) << d << "(TOLVANIK_UPDATE_GOLDEN=1 rewrites the file)";
}

TEST_P(HtmlPrintout, TextSchematicFitsEightyColumns) {
  Printed r = print(GetParam());
  std::vector<Sketch> pieces = schematics(r.p, r.copy.plan);
  std::string drawing = textschematics(r.p, pieces);
  std::istringstream in(drawing);
  for (std::string line; std::getline(in, line);) {
    int columns = 0;
    for (char c : line) columns += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    EXPECT_LE(columns, 80) << line;
  }
  for (const Sketch& k : pieces) {
    EXPECT_NE(drawing.find(k.name), std::string::npos);
    for (const Dimension& d : k.dims)
      EXPECT_NE(drawing.find(std::string(measurename(d.what)) + " "), std::string::npos);
  }
}

// A label's box as a browser lays it out in the page's sans serif face:
// advance widths near those of DejaVu Sans (a little wider, so that a box
// is never smaller than the text), the ascent and descent of the face.
struct TextBox {
  float x0, y0, x1, y1;
};

float advance(char c) {
  if (std::isdigit(static_cast<unsigned char>(c))) return 0.64f;
  if (std::isupper(static_cast<unsigned char>(c))) return 0.8f;
  if (std::strchr(" .,:", c)) return 0.33f;
  if (std::strchr("ijl", c)) return 0.29f;
  if (std::strchr("frt()", c)) return 0.42f;
  if (std::strchr("w+", c)) return 0.84f;
  if (c == 'm') return 0.98f;
  return 0.64f;
}

TextBox textbox(float x, float y, const std::string& anchor, float size, const std::string& text) {
  float w = 0;
  for (char c : text) w += advance(c) * size;
  float x0 = anchor == "start" ? x : anchor == "end" ? x - w : x - w / 2;
  return {x0, y - 0.93f * size, x0 + w, y + 0.24f * size};
}

// Whether the segment from a to b passes through the inside of the box.
bool throughbox(SketchPoint a, SketchPoint b, const TextBox& t) {
  auto in = [&](SketchPoint q) { return q.x > t.x0 && q.x < t.x1 && q.y > t.y0 && q.y < t.y1; };
  if (in(a) || in(b)) return true;
  const SketchPoint corners[4] = {{t.x0, t.y0}, {t.x1, t.y0}, {t.x1, t.y1}, {t.x0, t.y1}};
  for (int i = 0; i < 4; ++i)
    if (crosses(a, b, corners[i], corners[(i + 1) % 4])) return true;
  return false;
}

// Every label of every figure (the lengths and the counts) lies clear of the piece's outline, of
// every other label, and inside the figure's viewBox.
TEST_P(HtmlPrintout, SchematicLabelsClearTheOutlines) {
  Printed r = print(GetParam());
  std::map<std::string, float> sizes;
  std::regex sizerule("svg \\.(\\w+) \\{ font-size: ([\\d.]+)px");
  for (std::sregex_iterator it(r.html.begin(), r.html.end(), sizerule), end; it != end; ++it)
    sizes[(*it)[1].str()] = std::stof((*it)[2].str());
  ASSERT_EQ(sizes.size(), 2u);
  std::vector<Sketch> pieces = schematics(r.p, r.copy.plan);
  std::vector<std::string> svgs = all(r.html, "(<svg class=\"piece\"[^]*?</svg>)");
  ASSERT_EQ(svgs.size(), pieces.size());
  std::regex textre(
      "<text class=\"(\\w+)(?: in)?\" x=\"([-\\d.]+)\" y=\"([-\\d.]+)\" "
      "text-anchor=\"(\\w+)\">([^<]*)</text>");
  for (std::size_t i = 0; i < svgs.size(); ++i) {
    SCOPED_TRACE(pieces[i].name);
    const std::string& svg = svgs[i];
    Path outline = parsepath(all(svg, "<path class=\"outline\" d=\"([^\"]*)\"").at(0));
    std::vector<std::string> view = all(svg, "viewBox=\"([^\"]*)\"");
    ASSERT_EQ(view.size(), 1u);
    std::istringstream vb(view[0]);
    float vx, vy, vw, vh;
    vb >> vx >> vy >> vw >> vh;
    std::vector<std::pair<std::string, TextBox>> boxes;
    for (std::sregex_iterator it(svg.begin(), svg.end(), textre), end; it != end; ++it) {
      std::string cls = (*it)[1].str(), text = (*it)[5].str();
      ASSERT_TRUE(sizes.count(cls)) << cls;
      boxes.push_back({text, textbox(std::stof((*it)[2].str()), std::stof((*it)[3].str()),
                                     (*it)[4].str(), sizes[cls], text)});
    }
    ASSERT_EQ(boxes.size(), all(svg, "(<text )").size());
    std::size_t n = outline.pts.size();
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      const auto& [text, t] = boxes[b];
      for (std::size_t s = 0; s < n; ++s)
        EXPECT_FALSE(throughbox(outline.pts[s], outline.pts[(s + 1) % n], t))
            << "\"" << text << "\" crosses the outline from " << outline.pts[s].x << ","
            << outline.pts[s].y;
      EXPECT_TRUE(t.x0 >= vx && t.y0 >= vy && t.x1 <= vx + vw && t.y1 <= vy + vh)
          << "\"" << text << "\" outside the viewBox";
      for (std::size_t o = b + 1; o < boxes.size(); ++o) {
        const TextBox& u = boxes[o].second;
        EXPECT_FALSE(t.x0 < u.x1 && u.x0 < t.x1 && t.y0 < u.y1 && u.y0 < t.y1)
            << "\"" << text << "\" overlaps \"" << boxes[o].first << "\"";
      }
    }
  }
}

// The characters of a line of the text drawing, one a cell.
std::vector<std::string> cellsof(const std::string& line) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xc0) == 0x80 && !cells.empty())
      cells.back() += line[i];
    else
      cells.push_back(std::string(1, line[i]));
  }
  return cells;
}

// The drawing of each piece: the lines after its name and a blank line,
// up to its list of dimensions (lines of two blanks and a word) or the
// blank line before the next piece.
std::vector<std::vector<std::string>> drawings(const std::string& text,
                                               const std::vector<Sketch>& pieces) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  auto listline = [](const std::string& l) {
    return l.size() > 2 && l.compare(0, 2, "  ") == 0 &&
           std::islower(static_cast<unsigned char>(l[2]));
  };
  auto named = [](const std::string& l, const std::string& name) {
    std::size_t b = l.find_first_not_of(' ');
    return b != std::string::npos && l.substr(b) == name;
  };
  std::vector<std::vector<std::string>> out;
  std::size_t at = 0;
  for (const Sketch& k : pieces) {
    while (at < lines.size() && !named(lines[at], k.name)) ++at;
    std::vector<std::string> d;
    for (at += 2; at < lines.size() && !lines[at].empty() && !listline(lines[at]); ++at)
      d.push_back(lines[at]);
    EXPECT_FALSE(d.empty()) << k.name;
    out.push_back(d);
  }
  return out;
}

TEST_P(HtmlPrintout, TextSchematicLabelsLeaveEveryOutlineCell) {
  Printed r = print(GetParam());
  std::vector<Sketch> pieces = schematics(r.p, r.copy.plan);
  std::vector<Sketch> bare = pieces;
  for (Sketch& k : bare) k.dims.clear();
  for (bool ascii : {false, true}) {
    SCOPED_TRACE(ascii ? "ascii" : "box drawing");
    std::vector<std::vector<std::string>> full =
        drawings(textschematics(r.p, pieces, ascii), pieces);
    std::vector<std::vector<std::string>> plain = drawings(textschematics(r.p, bare, ascii), bare);
    ASSERT_EQ(full.size(), plain.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      SCOPED_TRACE(pieces[i].name);
      // The outline alone may start lower down: the rows above it hold
      // only dimensions. Some offset must keep every cell of it.
      std::string firstmiss;
      bool kept = false;
      for (std::size_t off = 0; off <= 3 && !kept && off < full[i].size(); ++off) {
        kept = true;
        for (std::size_t row = 0; row < plain[i].size() && kept; ++row) {
          std::vector<std::string> want = cellsof(plain[i][row]);
          std::vector<std::string> got =
              row + off < full[i].size() ? cellsof(full[i][row + off]) : std::vector<std::string>{};
          for (std::size_t c = 0; c < want.size() && kept; ++c) {
            if (want[c] == " " || want[c] == "┈" || want[c] == "┊" || want[c] == "." ||
                want[c] == ":")
              continue;  // blank, or a shaping mark
            if (c >= got.size() || got[c] != want[c]) {
              kept = false;
              firstmiss += "offset " + std::to_string(off) + ", row " + std::to_string(row) +
                           " column " + std::to_string(c) + ": " + plain[i][row] + "\n became " +
                           (row + off < full[i].size() ? full[i][row + off] : "") + "\n";
            }
          }
        }
      }
      EXPECT_TRUE(kept) << firstmiss;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, HtmlPrintout, testing::ValuesIn(golden::designs()),
                         params::named);

}  // namespace
