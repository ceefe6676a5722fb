// The HTML printout. The instructions are the lines the page engine recorded
// while it wrote the print file; this writer only decides how each line is
// shown: section headings as headings, numbered steps as list items, the
// column-laid heading tables as preformatted text. The underlines of the
// headings become the headings' rule, and the page headers do not exist.
#include "pictures/html.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "pictures/schematic.h"

namespace {

constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Serif", Georgia, serif; color: #111; background: #fff;
  max-width: 46em; margin: 1.5em auto; padding: 0 1em; line-height: 1.45; }
header { border-bottom: 2px solid #333; margin-bottom: 1em; padding-bottom: .4em; }
header .program { display: flex; justify-content: space-between; font-size: .85em;
  letter-spacing: .06em; }
h1 { font-size: 1.6em; margin: .15em 0; }
header p { margin: .15em 0; }
h2 { font-size: 1.02em; letter-spacing: .03em; border-bottom: 1px solid #999;
  margin: 1.3em 0 .4em; break-after: avoid; page-break-after: avoid; }
h2 .more { font-weight: normal; letter-spacing: 0; }
pre { font-family: "DejaVu Sans Mono", Menlo, Consolas, monospace; font-size: .82em;
  white-space: pre-wrap; margin: .3em 0; break-inside: avoid; }
section > p { margin: .35em 0; }
ol.steps { list-style: none; padding: 0; margin: .2em 0; }
ol.steps li { margin: .35em 0; padding-left: 2.4em; text-indent: -2.4em;
  break-inside: avoid; page-break-inside: avoid; }
ol.steps .no { display: inline-block; min-width: 2.4em; text-indent: 0; font-weight: bold; }
ol.steps .more { display: block; text-indent: 0; margin-top: .15em; }
.stars { text-align: center; letter-spacing: .2em; margin: 1em 0; }
.schematics .figures { display: flex; flex-wrap: wrap; gap: .8em 1.2em; align-items: flex-start; }
.schematics figure { margin: 0; break-inside: avoid; page-break-inside: avoid; }
.schematics figcaption { font-family: "DejaVu Sans", Arial, sans-serif; font-size: .8em;
  font-weight: bold; text-align: center; }
table.dims { font-family: "DejaVu Sans", Arial, sans-serif; font-size: .64em;
  border-collapse: collapse; margin: .1em auto 0; }
table.dims th, table.dims td { padding: 0 .35em; text-align: left; font-weight: normal;
  border-bottom: 1px solid #ddd; }
table.dims thead th { font-weight: bold; border-bottom: 1px solid #999; }
table.dims td:nth-child(2) { text-align: right; white-space: nowrap; }
.schematics .legend { font-size: .85em; color: #444; }
svg.piece { max-width: 100%; height: auto; }
svg .outline { fill: #f3eee4; stroke: #222; stroke-width: 1.4; stroke-linejoin: round; }
svg .shaping { fill: none; stroke: #777; stroke-width: .8; stroke-dasharray: 4 3; }
svg .dimline { fill: none; stroke: #1b4f8a; stroke-width: .8; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; paint-order: stroke;
  stroke: #fff; stroke-width: 3px; stroke-linejoin: round; }
svg .len { font-size: 11px; fill: #1b4f8a; }
svg .cnt { font-size: 8.5px; fill: #555; }
@page { margin: 15mm 14mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  .schematics { break-inside: avoid; page-break-inside: avoid; }
}
)";

// Widest a row of schematics may be, in CSS pixels: the text column of an
// A4 or Letter page.
constexpr float kFiguresWidth = 660;

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \n");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \n");
  return s.substr(b, e - b + 1);
}

bool blank(const std::string& s) {
  return trimmed(s).empty();
}

// The underline printed below a section heading: equals signs only.
bool rule(const PrintLine& l) {
  std::string t = trimmed(l.text);
  return l.kind != kHeading && !t.empty() && t.find_first_not_of('=') == std::string::npos;
}

bool stepline(const PrintLine& l) {
  return l.kind != kHeading && !l.text.empty() &&
         std::isdigit(static_cast<unsigned char>(l.text[0]));
}

// A heading that names a section: underlined, or an upper-case label
// ("GAUGE DATA:") followed by lines of its own.
bool sectionheading(const std::vector<PrintLine>& lines, std::size_t i) {
  bool more = i + 1 < lines.size() && lines[i + 1].kind != kHeading;
  if (more && rule(lines[i + 1])) return true;
  const std::string& t = lines[i].text;
  std::size_t colon = t.find(':');
  if (colon == std::string::npos || colon == 0 || !more) return false;
  int depth = 0;  // "(ins)" in a label may be lower case
  for (std::size_t k = 0; k < colon; ++k) {
    depth += t[k] == '(' ? 1 : t[k] == ')' ? -1 : 0;
    if (depth == 0 && std::islower(static_cast<unsigned char>(t[k]))) return false;
  }
  return true;
}

bool starsheading(const PrintLine& l) {
  return l.kind == kHeading && trimmed(l.text).rfind("*", 0) == 0;
}

std::string heading2(const std::string& text) {
  std::string t = trimmed(text);
  std::size_t colon = t.find(':');
  if (colon == std::string::npos || colon + 1 >= t.size())
    return "<h2>" + htmlescape(t) + "</h2>\n";
  return "<h2>" + htmlescape(t.substr(0, colon + 1)) + "<span class=\"more\">" +
         htmlescape(t.substr(colon + 1)) + "</span></h2>\n";
}

// A numbered step: its number ("3." or "1-2") apart, the rest after it.
std::string stepitem(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] != ' ') ++n;
  int value = std::atoi(text.c_str());
  return "<li value=\"" + std::to_string(value) + "\"><span class=\"no\">" +
         htmlescape(text.substr(0, n)) + "</span> " + htmlescape(trimmed(text.substr(n)));
}

// The lines of one section, after its heading: as preformatted text when
// the section has no numbered step, else as paragraphs and a list of steps.
std::string sectionbody(const std::vector<PrintLine>& lines, std::size_t from, std::size_t to,
                        bool pre, const std::string& lead) {
  bool steps = false;
  for (std::size_t i = from; i < to; ++i) steps = steps || stepline(lines[i]);
  std::string out;
  if (pre || !steps) {
    std::string text = lead;
    for (std::size_t i = from; i < to; ++i) {
      if (rule(lines[i])) continue;
      if (!text.empty()) text += "\n";
      text += lines[i].text;
    }
    if (!blank(text)) out += "<pre>" + htmlescape(text) + "</pre>\n";
    return out;
  }
  if (!blank(lead)) out += "<p>" + htmlescape(trimmed(lead)) + "</p>\n";
  bool inlist = false, initem = false;
  for (std::size_t i = from; i < to; ++i) {
    const PrintLine& l = lines[i];
    if (rule(l) || blank(l.text)) continue;
    if (stepline(l)) {
      if (initem) out += "</li>\n";
      if (!inlist) out += "<ol class=\"steps\">\n";
      inlist = initem = true;
      out += stepitem(l.text);
    } else if (initem) {
      out += "<span class=\"more\">" + htmlescape(trimmed(l.text)) + "</span>";
    } else {
      out += "<p>" + htmlescape(trimmed(l.text)) + "</p>\n";
    }
  }
  if (initem) out += "</li>\n";
  if (inlist) out += "</ol>\n";
  return out;
}

// The dimensions of a figure as text: what the drawing shows, for a
// reader who cannot see it and for anyone who wants the numbers.
std::string dimensiontable(const Sketch& k) {
  std::string out =
      "<table class=\"dims\">\n<thead><tr><th scope=\"col\">Measure</th>"
      "<th scope=\"col\">Length</th><th scope=\"col\">Knitted over</th></tr></thead>\n<tbody>\n";
  for (const Dimension& d : k.dims)
    out += "<tr><th scope=\"row\">" + htmlescape(measurename(d.what)) + "</th><td>" +
           htmlescape(d.label) + "</td><td>" + htmlescape(d.counts) + "</td></tr>\n";
  return out + "</tbody>\n</table>\n";
}

std::string schematicsection(const Pattern& p, const PrintCopy& c) {
  std::vector<Sketch> pieces = schematics(p, c.plan);
  // One scale for every piece, so that they compare; the first two side by side.
  float units = 0, fixed = 0;
  for (std::size_t i = 0; i < pieces.size() && i < 2; ++i) {
    units += pieces[i].right - pieces[i].left;
    fixed += 2 * 80 + 24;
  }
  float scale = units > 0 ? (kFiguresWidth - fixed) / units : 10;
  scale = std::min(scale, 14.0f / p.unitfactor);
  std::string out =
      "<section class=\"schematics\">\n<h2>SCHEMATICS</h2>\n<div class=\"figures\">\n";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Sketch& k = pieces[i];
    std::string id = "piece" + std::to_string(i + 1);
    out += "<figure aria-labelledby=\"" + id + "\">\n<figcaption id=\"" + id + "\">" +
           htmlescape(k.name) + "</figcaption>\n" + sketchsvg(k, scale, id + "-svg") +
           dimensiontable(k) + "</figure>\n";
  }
  out +=
      "</div>\n<p class=\"legend\">Drawn to scale from the stitch and row counts of this "
      "pattern. Widths are between the seams: the edge stitch at each seamed edge goes into "
      "the seam. The small figures are the stitches or rows each length is knitted over.</p>\n"
      "</section>\n";
  return out;
}

std::string fieldtext(const char* s) {
  return trimmed(s);
}

}  // namespace

std::string htmlescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char c = s[i];
    if (c < 0x80) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        default:
          out += (c < 0x20 && c != '\n') || c == 0x7f ? ' ' : static_cast<char>(c);
      }
      ++i;
      continue;
    }
    // A UTF-8 sequence passes whole; anything else becomes U+FFFD.
    int len = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c <= 0xdf ? 2 : 0;
    if (c >= 0xf5) len = 0;
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) ok = (s[i + k] & 0xc0) == 0x80;
    if (ok && len == 3) {
      unsigned cp = ((c & 0x0fu) << 12) | ((s[i + 1] & 0x3fu) << 6);
      ok = cp >= 0x800 && (cp < 0xd800 || cp > 0xdfff);
    }
    if (ok && len == 4) {
      unsigned cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3fu) << 12);
      ok = cp >= 0x10000 && cp <= 0x10ffff;
    }
    if (ok) {
      out.append(text, i, static_cast<std::size_t>(len));
      i += static_cast<std::size_t>(len);
    } else {
      out += "\xef\xbf\xbd";
      ++i;
    }
  }
  return out;
}

std::string htmlprintout(const Pattern& p, const PrintCopy& c, const char* todaydate) {
  const std::string name = fieldtext(p.pattname);
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<title>" + htmlescape(name) + " - Tolvanik Sweater Design</title>\n";
  out += "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n<header>\n";
  out += "<p class=\"program\"><span>TOLVANIK SWEATER DESIGN Version 1.20</span><span>" +
         htmlescape(trimmed(todaydate ? todaydate : "")) + "</span></p>\n";
  out += "<h1>" + htmlescape(name) + "</h1>\n";
  out += "<p class=\"garment\">" + htmlescape(c.garmdesc) + "</p>\n";
  out += "<p class=\"size\">" + htmlescape(c.sizedesc) + "</p>\n</header>\n<main>\n";

  const std::vector<PrintLine>& lines = c.lines;
  bool afterstars = false, schematicdone = false;
  std::size_t i = 0;
  while (i < lines.size()) {
    // One section: a heading (or the lines before the first one) and the
    // lines up to the next heading.
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != kHeading) ++end;
    const PrintLine& head = lines[i];
    if (head.kind != kHeading) {
      out += "<section>\n" + sectionbody(lines, i, end, !afterstars, "") + "</section>\n";
    } else if (starsheading(head)) {
      out += "<p class=\"stars\">" + htmlescape(trimmed(head.text)) + "</p>\n";
      out += sectionbody(lines, i + 1, end, true, "");
      afterstars = true;
    } else if (sectionheading(lines, i)) {
      if (afterstars && !schematicdone) {
        out += schematicsection(p, c);
        schematicdone = true;
      }
      out += "<section>\n" + heading2(head.text) + sectionbody(lines, i + 1, end, !afterstars, "") +
             "</section>\n";
    } else {
      out += "<section>\n" + sectionbody(lines, i + 1, end, true, head.text) + "</section>\n";
    }
    i = end;
  }
  if (!schematicdone) out += schematicsection(p, c);
  out += "</main>\n</body>\n</html>\n";
  return out;
}
