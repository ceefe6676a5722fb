// The HTML printout. The instructions are the lines the page engine recorded
// while it wrote the print file; this writer only decides how each line is
// shown: section headings as headings, numbered steps as list items, the
// column-laid heading tables as preformatted text. The underlines of the
// headings become the headings' rule, and the page headers do not exist.
#include "pictures/html.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "pictures/schematic.h"
#include "pictures/yarntable.h"
#include "text/utf8.h"

namespace {

// The page's colours are variables: light on paper and by default, dark
// where the reader's system asks for it on a screen.
constexpr const char* kStyle = R"(
:root { color-scheme: light dark; --ink: #111; --paper: #fff; --muted: #444; --rule: #999;
  --faint: #d8d8d8; --piece: #f3eee4; --edge: #222; --shape: #777; --dim: #1b4f8a;
  --count: #555; }
@media screen and (prefers-color-scheme: dark) {
  :root { --ink: #e9e6e1; --paper: #15171a; --muted: #bdb8b0; --rule: #737880;
    --faint: #3a3d42; --piece: #2d2b27; --edge: #efebe4; --shape: #96928b; --dim: #93c2f2;
    --count: #c4bfb7; }
}
body { font-family: "DejaVu Serif", Georgia, serif; color: var(--ink); background: var(--paper);
  max-width: 46em; margin: 1.5em auto; padding: 0 1em; line-height: 1.45;
  overflow-wrap: break-word; }
header { border-bottom: 2px solid var(--rule); margin-bottom: 1em; padding-bottom: .4em; }
header .program { display: flex; flex-wrap: wrap; justify-content: space-between; gap: 0 1em;
  font-size: .85em; letter-spacing: .06em; }
h1 { font-size: 1.6em; margin: .15em 0; }
header p { margin: .15em 0; }
h2 { font-size: 1.02em; letter-spacing: .03em; border-bottom: 1px solid var(--rule);
  margin: 1.3em 0 .4em; break-after: avoid; page-break-after: avoid; }
h2 .more { font-weight: normal; letter-spacing: 0; }
section > p { margin: .35em 0; }
.fields { display: flex; flex-wrap: wrap; gap: 0 2.2em; margin: .3em 0; }
.fields dl { margin: 0; flex: 1 1 12em; max-width: 17em; }
.fields dl div { display: flex; justify-content: space-between; gap: 1em;
  border-bottom: 1px dotted var(--faint); }
.fields dt, .fields dd { margin: 0; }
.fields dd { font-variant-numeric: tabular-nums; }
.fields .sub dt { padding-left: 1em; }
ul.yarn { list-style: none; padding: 0; margin: .3em 0; columns: 2 14em; column-gap: 2.2em; }
table.numbers { border-collapse: collapse; margin: .3em 0; font-variant-numeric: tabular-nums; }
table.numbers th, table.numbers td { padding: .05em .5em; border-bottom: 1px dotted var(--faint); }
table.numbers th { text-align: left; font-weight: normal; padding-left: 0; }
table.numbers thead th { font-weight: bold; text-align: right; }
table.numbers thead th:first-child { text-align: left; }
table.numbers td { text-align: right; }
table.numbers .sub th { padding-left: 1em; }
ol.steps { list-style: none; padding: 0; margin: .2em 0; }
ol.steps li { margin: .35em 0; padding-left: 2.4em; text-indent: -2.4em;
  break-inside: avoid; page-break-inside: avoid; }
ol.steps .no { display: inline-block; min-width: 2.4em; text-indent: 0; font-weight: bold; }
ol.steps .more { display: block; text-indent: 0; margin-top: .15em; }
.stars { text-align: center; letter-spacing: .2em; margin: 1em 0; }
.schematics .figures { display: flex; flex-wrap: wrap; gap: .8em 1.2em; align-items: flex-start; }
.schematics figure { margin: 0; max-width: 100%; break-inside: avoid; page-break-inside: avoid; }
.schematics figcaption { font-family: "DejaVu Sans", Arial, sans-serif; font-size: .8em;
  font-weight: bold; text-align: center; }
table.dims { font-family: "DejaVu Sans", Arial, sans-serif; font-size: .64em;
  border-collapse: collapse; margin: .1em auto 0; }
table.dims th, table.dims td { padding: 0 .35em; text-align: left; font-weight: normal;
  border-bottom: 1px solid var(--faint); }
table.dims thead th { font-weight: bold; border-bottom: 1px solid var(--rule); }
table.dims td:nth-child(2) { text-align: right; }
.schematics .legend { font-size: .85em; color: var(--muted); break-after: avoid; }
svg.piece { max-width: 100%; height: auto; }
svg .outline { fill: var(--piece); stroke: var(--edge); stroke-width: 1.4;
  stroke-linejoin: round; }
svg .shaping { fill: none; stroke: var(--shape); stroke-width: .8; stroke-dasharray: 4 3; }
svg .dimline { fill: none; stroke: var(--dim); stroke-width: .8; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; paint-order: stroke;
  stroke: var(--paper); stroke-width: 3px; stroke-linejoin: round; }
svg text.in { stroke: var(--piece); }
svg .len { font-size: 11px; fill: var(--dim); }
svg .cnt { font-size: 8.5px; fill: var(--count); }
.ruled div { height: 1.7em; border-bottom: 1px solid var(--rule); }
@media (max-width: 30em) {
  body { margin: .8em auto; padding: 0 .7em; }
  h1 { font-size: 1.35em; }
  ol.steps li { padding-left: 2em; text-indent: -2em; }
  ol.steps .no { min-width: 2em; }
}
@page { margin: 15mm 14mm; }
@media print {
  :root { color-scheme: light; }
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  section.notes { break-inside: avoid; page-break-inside: avoid; break-before: avoid;
    page-break-before: avoid; }
  /* On paper the figures' own labels say it all, and smaller figures fit
     three to a row and the first of them on the first page. */
  table.dims { display: none; }
  .schematics svg.piece { zoom: .72; }
  .schematics .legend { break-inside: avoid; }
}
)";
// Large print, after the page's own style: a large sans serif face, one
// column, upright type, black on white (or white on black where the
// reader asks for dark colours) and thicker lines.
constexpr const char* kLargePrint = R"(
:root { --ink: #000; --paper: #fff; --muted: #000; --rule: #000; --faint: #666; --piece: #fff;
  --edge: #000; --shape: #000; --dim: #0a3478; --count: #000; }
@media screen and (prefers-color-scheme: dark) {
  :root { --ink: #fff; --paper: #000; --muted: #fff; --rule: #fff; --faint: #999;
    --piece: #000; --edge: #fff; --shape: #fff; --dim: #ffd866; --count: #fff; }
}
body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 1.5em;
  line-height: 1.55; max-width: 38em; }
* { font-style: normal !important; }
header .program, h2 { letter-spacing: 0; }
h2 { font-size: 1.1em; }
.fields { display: block; }
.fields dl { max-width: 24em; }
ul.yarn { columns: auto; }
.schematics .figures { display: block; }
.schematics figure { margin: 1.2em 0; text-align: center; }
.schematics figcaption, table.dims { font-size: .85em; }
.schematics .legend { font-size: 1em; }
svg .outline { stroke-width: 2.2; }
svg .shaping { stroke-width: 1.3; }
svg .dimline { stroke-width: 1.3; }
ol.steps li { padding-left: 2.8em; text-indent: -2.8em; }
ol.steps .no { min-width: 2.8em; }
/* On a narrow screen a table of numbers (a graded pattern's sizes) puts
   each label on a line of its own above its numbers. */
@media screen and (max-width: 40em) {
)";
// A table of numbers as rows of a label above its numbers, inside a
// media rule for the screens too narrow for it.
constexpr const char* kNumbersByRow =
    R"(  table.numbers, table.numbers thead, table.numbers tbody { display: block; }
  table.numbers tr { display: grid; grid-template-columns: repeat(auto-fill, minmax(2.9em, 1fr)); }
  table.numbers th[scope="row"], table.numbers thead th:first-child { grid-column: 1 / -1; }
  table.numbers th, table.numbers td { padding: 0 .2em; text-align: right; }
  table.numbers th[scope="row"], table.numbers thead th:first-child { text-align: left; }
}
)";
// The rest of large print: on paper.
constexpr const char* kLargePrintPaper = R"(@media print {
  body { font-size: 16pt; }
  .schematics svg.piece { zoom: .6; }
  /* The tables in large type on paper too, free to go over to the next
     page after their figure. */
  table.dims { display: table; }
  .schematics figure { break-inside: auto; page-break-inside: auto; }
  .schematics figcaption { break-after: avoid; page-break-after: avoid; }
  svg.piece, table.dims tr { break-inside: avoid; page-break-inside: avoid; }
  .schematics .legend { break-after: auto; }
}
)";

// A graded page on paper, when not in large print: a table of the finished
// measurements with few sizes in two columns, each headed by the sizes, so
// that the first figures still come on page 1 below it.
constexpr const char* kGradedPaper =
    R"(/* On paper a table of few sizes in two columns, so that the first figures
   come on page 1 below it. */
@media print {
  .halves { columns: 2; column-gap: 2em; }
  .halves table.numbers { font-size: .9em; line-height: 1.25; margin: 0; }
  .halves table.numbers th { white-space: nowrap; }
  table.numbers tr { break-inside: avoid; page-break-inside: avoid; }
}
)";

// How many sizes a table of the finished measurements may have to go in
// two columns on paper.
constexpr std::size_t kHalvesMost = 5;

// How much larger the schematics are in large print.
constexpr float kLargeZoom = 2.2f;

// Widest a row of schematics may be, in CSS pixels: the text column of an
// A4 or Letter page.
constexpr float kFiguresWidth = 660;

// The page is written into one string, each part appended where it goes:
// a page holds a few thousand pieces of text, and a string of its own for
// each would cost more than the text.

// The text without the blanks and line ends at its ends, where it stands.
std::string_view trimview(std::string_view s) {
  auto edge = [](char c) { return c == ' ' || c == '\n'; };
  std::size_t b = 0, e = s.size();
  while (b < e && edge(s[b])) ++b;
  while (e > b && edge(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool blank(std::string_view s) {
  return trimview(s).empty();
}

// The underline printed below a section heading: equals signs only.
bool rule(const PrintLine& l) {
  std::string_view t = trimview(l.text);
  return l.kind != kHeading && !t.empty() && t.find_first_not_of('=') == std::string_view::npos;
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
  return l.kind == kHeading && trimview(l.text).starts_with('*');
}

// The bytes that go into the page as they are: printable ASCII but the
// markup characters. Text is appended a run of them at a time.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7f; ++c)
    plain[static_cast<std::size_t>(c)] = c != '&' && c != '<' && c != '>' && c != '"';
  return plain;
}();

bool plain(unsigned char c) {
  return kPlain[c];
}

// Appends s[i], which is not plain, or the UTF-8 sequence it starts, made
// safe; returns where the text goes on.
std::size_t escapeone(std::string& out, const unsigned char* s, std::size_t i, std::size_t n) {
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
        // A control character shows as the mark every text leaves the
        // program with (markcontrols); a line end stays one.
        out += c == '\n' ? '\n' : '?';
    }
    return i + 1;
  }
  // A UTF-8 sequence passes whole; anything else becomes U+FFFD.
  int len = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c <= 0xdf ? 2 : 0;
  if (c >= 0xf5) len = 0;
  bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
  for (int k = 1; ok && k < len; ++k) ok = (s[i + static_cast<std::size_t>(k)] & 0xc0) == 0x80;
  if (ok && len == 3) {
    unsigned cp = ((c & 0x0fu) << 12) | ((s[i + 1] & 0x3fu) << 6);
    ok = cp >= 0x800 && (cp < 0xd800 || cp > 0xdfff);
  }
  if (ok && len == 4) {
    unsigned cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3fu) << 12);
    ok = cp >= 0x10000 && cp <= 0x10ffff;
  }
  if (ok && len == 2 && c == 0xc2 && s[i + 1] < 0xa0) {  // a C1 control
    out += '?';
    return i + 2;
  }
  if (!ok) {
    out += "\xef\xbf\xbd";
    return i + 1;
  }
  out.append(reinterpret_cast<const char*>(s + i), static_cast<std::size_t>(len));
  return i + static_cast<std::size_t>(len);
}

// How the tidying below sees a byte.
enum class Tidy : unsigned char { keep, blank, open, close, escape };

constexpr std::array<Tidy, 256> kTidy = [] {
  std::array<Tidy, 256> kind{};
  for (std::size_t c = 0; c < 256; ++c) kind[c] = kPlain[c] ? Tidy::keep : Tidy::escape;
  kind[' '] = Tidy::blank;
  kind['('] = Tidy::open;
  kind[':'] = kind[')'] = Tidy::close;
  return kind;
}();

// Printed text made safe for the page and tidied, appended: a run of
// blanks as one, and none of the blanks that pad a number to its printed
// width after a bracket ("( 56 rows)") or before a colon ("(ins) :").
// Tidying drops only blanks that stand next to ASCII, so it leaves every
// UTF-8 sequence as it was: escaping the tidied text or tidying as it is
// escaped gives the same bytes. The text goes into the page a stretch at
// a time, between the bytes that are dropped or escaped.
void appendshown(std::string& out, std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t from = 0;      // the stretch not yet appended runs from here to i
  Tidy last = Tidy::escape;  // the tidied text's last byte: here neither blank nor bracket
  auto flush = [&](std::size_t to) { out.append(text.data() + from, to - from); };
  for (std::size_t i = 0;;) {
    std::size_t word = i;
    while (i < n && kTidy[s[i]] == Tidy::keep) ++i;
    if (i > word) last = Tidy::keep;
    if (i == n) break;
    switch (kTidy[s[i]]) {
      case Tidy::keep:
        break;
      case Tidy::blank:
        if (last == Tidy::blank || last == Tidy::open) {
          flush(i);
          from = i + 1;
        }
        last = last == Tidy::open ? Tidy::open : Tidy::blank;
        ++i;
        break;
      case Tidy::open:
        last = Tidy::open;
        ++i;
        break;
      case Tidy::close:
        if (last == Tidy::blank) {
          // The blank before it goes: the end of the stretch, or appended.
          if (from < i)
            flush(i - 1);
          else
            out.pop_back();
          from = i;
        }
        last = Tidy::keep;
        ++i;
        break;
      case Tidy::escape:
        flush(i);
        i = from = escapeone(out, s, i, n);
        last = Tidy::escape;
        break;
    }
  }
  flush(n);
}

// Printed text, tidied and made safe, between two pieces of markup.
void element(std::string& out, std::string_view open, std::string_view text,
             std::string_view close) {
  out += open;
  appendshown(out, text);
  out += close;
}

void heading2(std::string& out, const std::string& text) {
  std::string_view t = trimview(text);
  std::size_t colon = t.find(':');
  if (colon == std::string_view::npos || colon + 1 >= t.size()) {
    element(out, "<h2>", t, "</h2>\n");
    return;
  }
  element(out, "<h2>", t.substr(0, colon + 1), "<span class=\"more\">");
  element(out, "", t.substr(colon + 1), "</span></h2>\n");
}

void appendint(std::string& out, int v) {
  char buf[16];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Where a line of a graded printout is for some sizes only, the length of
// the sizes it leads with ("Size 38 only:", "Sizes 34, 36 and 38 only:");
// else 0.
std::size_t sizeslead(std::string_view t) {
  std::size_t i = t.starts_with("Sizes ") ? 6 : t.starts_with("Size ") ? 5 : 0;
  if (i == 0) return 0;
  for (;;) {
    const std::size_t digits = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == digits) return 0;
    std::string_view rest = t.substr(i);
    if (rest.starts_with(" only:")) return i + 6;
    if (rest.starts_with(", "))
      i += 2;
    else if (rest.starts_with(" and "))
      i += 5;
    else
      return 0;
  }
}

// A line as a page shows it: the sizes it is for, when a graded page's
// line is for some sizes only, and its text after them.
struct Shown {
  std::string_view sizes, text;
};

Shown shownof(std::string_view line, bool graded) {
  std::string_view t = trimview(line);
  const std::size_t n = graded ? sizeslead(t) : 0;
  return {t.substr(0, n), trimview(t.substr(n))};
}

bool startsstep(std::string_view t) {
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0]));
}

// Whether a line is a numbered step, after the sizes it is for.
bool stepof(const PrintLine& l, bool graded) {
  if (stepline(l)) return true;
  if (!graded || l.kind == kHeading) return false;
  const Shown s = shownof(l.text, true);
  return !s.sizes.empty() && startsstep(s.text);
}

// The sizes a line is for, in strong type before its text.
void sizesfirst(std::string& out, std::string_view sizes) {
  if (sizes.empty()) return;
  out += "<strong class=\"sizes\">";
  appendescaped(out, sizes);
  out += "</strong> ";
}

// The length of a step's number: "3.", "1-2", and on a graded page the
// numbers of every size, "4 (3, 4).".
std::size_t stepnumber(std::string_view text, bool graded) {
  std::size_t n = 0;
  while (n < text.size() && text[n] != ' ') ++n;
  if (!graded || text.substr(n).rfind(" (", 0) != 0) return n;
  const std::size_t close = text.find(')', n);
  if (close == std::string_view::npos ||
      text.substr(n + 2, close - n - 2).find_first_not_of("0123456789-, ") !=
          std::string_view::npos)
    return n;
  return close + 1 + (close + 1 < text.size() && text[close + 1] == '.' ? 1 : 0);
}

// A numbered step: its number ("3." or "1-2") apart, then the sizes it is
// for when not all, then the rest. The blank after the number is inside
// its box, which sets the text off by its width alone.
void stepitem(std::string& out, Shown line, bool graded) {
  std::string_view text = line.text;
  const std::size_t n = stepnumber(text, graded);
  int value = 0;
  std::from_chars(text.data(), text.data() + n, value);
  out += "<li value=\"";
  appendint(out, value);
  out += "\"><span class=\"no\">";
  appendescaped(out, text.substr(0, n));
  out += " </span>";
  sizesfirst(out, line.sizes);
  appendshown(out, trimview(text.substr(n)));
}

// A line as a paragraph, after the sizes it is for when not all.
void paragraph(std::string& out, std::string_view line, bool graded) {
  const Shown s = shownof(line, graded);
  out += "<p>";
  sizesfirst(out, s.sizes);
  element(out, "", s.text, "</p>\n");
}

// One "Label: value" entry of a line laid out in columns, and the column
// where its label starts; both texts stand in the line.
struct Field {
  std::string_view label, value;
  std::size_t at = 0;
};

// The entries of a line that holds nothing else ("Ribbing width:   34.8
// Front neck width:  1.0"); false for any other line. A value runs to two
// blanks or the end of the line.
bool fieldsof(std::string_view line, std::vector<Field>& out) {
  std::size_t i = 0, n = line.size();
  std::size_t had = out.size();
  for (;;) {
    while (i < n && line[i] == ' ') ++i;
    if (i == n) break;
    std::size_t colon = line.find(':', i);
    if (colon == std::string_view::npos || colon == i) {
      out.resize(had);
      return false;
    }
    for (std::size_t k = i; k < colon; ++k)
      if (!std::isalpha(static_cast<unsigned char>(line[k])) && line[k] != ' ' && line[k] != '(' &&
          line[k] != ')') {
        out.resize(had);
        return false;
      }
    Field f{trimview(line.substr(i, colon - i)), {}, i};
    i = colon + 1;
    while (i < n && line[i] == ' ') ++i;
    std::size_t v = i;
    while (i < n && !(line[i] == ' ' && i + 1 < n && line[i + 1] == ' ')) ++i;
    f.value = trimview(line.substr(v, i - v));
    out.push_back(f);
  }
  return out.size() > had;
}

bool lowercase(std::string_view s) {
  return !s.empty() && std::islower(static_cast<unsigned char>(s[0]));
}

// Entries as definition lists, one for each column of the printed table
// (body, neck and sleeve), so that they read down each column and the
// columns wrap under one another on a narrow screen. A label in lower case
// ("include ribbing") belongs to the one above it.
void fieldlists(std::string& out, const std::vector<Field>& fields) {
  std::vector<std::size_t> starts;
  for (const Field& f : fields) starts.push_back(f.at);
  std::sort(starts.begin(), starts.end());
  std::vector<std::size_t> columns;  // where each column starts
  for (std::size_t at : starts)
    if (columns.empty() || at > columns.back() + 8) columns.push_back(at);
  out += "<div class=\"fields\">\n";
  for (std::size_t c = 0; c < columns.size(); ++c) {
    out += "<dl>\n";
    for (const Field& f : fields) {
      std::size_t col = 0;
      while (col + 1 < columns.size() && f.at >= columns[col + 1]) ++col;
      if (col != c) continue;
      element(out, lowercase(f.label) ? "<div class=\"sub\"><dt>" : "<div><dt>", f.label,
              "</dt><dd>");
      element(out, "", f.value, "</dd></div>\n");
    }
    out += "</dl>\n";
  }
  out += "</div>\n";
}

// The yarn's name, content, colour and washing, printed in two columns of
// which the second starts at column 38: as a list, down each column.
void yarnlist(std::string& out, const std::vector<std::string_view>& texts) {
  constexpr std::size_t kSecond = 38;
  out += "<ul class=\"yarn\">\n";
  for (std::size_t half : {0, 1})
    for (std::string_view t : texts) {
      std::string_view cell = half == 0            ? t.substr(0, kSecond)
                              : t.size() > kSecond ? t.substr(kSecond)
                                                   : std::string_view();
      if (!blank(cell)) element(out, "<li>", trimview(cell), "</li>\n");
    }
  out += "</ul>\n";
}

// A row of a table of numbers: a label, then numbers only ("Chest  38.0
// 40.0  42.0"); false for any other line. The label's words are joined by
// one blank, the numbers stand in the line.
bool numberrow(std::string_view line, std::string& label, std::vector<std::string_view>& numbers) {
  // What reading a word skips: the blanks of the C locale.
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::vector<std::string_view> words;
  for (std::size_t at = 0, n = line.size();;) {
    while (at < n && space(line[at])) ++at;
    if (at == n) break;
    std::size_t end = at;
    while (end < n && !space(line[end])) ++end;
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  std::size_t labelwords = words.size();
  while (labelwords > 0 &&
         words[labelwords - 1].find_first_not_of("0123456789.") == std::string_view::npos)
    --labelwords;
  numbers.assign(words.begin() + static_cast<std::ptrdiff_t>(labelwords), words.end());
  label.clear();
  for (std::size_t w = 0; w < labelwords; ++w) {
    if (w > 0) label += ' ';
    label += words[w];
  }
  return !label.empty() && numbers.size() >= 2;
}

// Lines that are all rows of one table of numbers, as a graded pattern's
// measurements with a column for each size: a table, its first row the
// heading when it is the sizes'. False, and nothing appended, for any
// other lines.
bool numbertable(std::string& out, const std::vector<std::string_view>& texts, bool graded) {
  std::vector<std::pair<std::string, std::vector<std::string_view>>> rows;
  for (std::string_view t : texts) {
    std::string label;
    std::vector<std::string_view> numbers;
    if (!numberrow(t, label, numbers)) return false;
    if (!rows.empty() && numbers.size() != rows[0].second.size()) return false;
    rows.push_back({std::move(label), std::move(numbers)});
  }
  if (rows.size() < 2) return false;
  const bool halves = graded && rows[0].second.size() <= kHalvesMost;
  if (halves) out += "<div class=\"halves\">\n";
  out += "<table class=\"numbers\">\n";
  std::size_t first = 0;
  if (rows[0].first == "Size") {
    out += "<thead><tr><th scope=\"col\">Size</th>";
    for (std::string_view n : rows[0].second) element(out, "<th scope=\"col\">", n, "</th>");
    out += "</tr></thead>\n";
    first = 1;
  }
  out += "<tbody>\n";
  for (std::size_t r = first; r < rows.size(); ++r) {
    element(out,
            lowercase(rows[r].first) ? "<tr class=\"sub\"><th scope=\"row\">"
                                     : "<tr><th scope=\"row\">",
            rows[r].first, "</th>");
    for (std::string_view n : rows[r].second) element(out, "<td>", n, "</td>");
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n";
  if (halves) out += "</div>\n";
  return true;
}

// The lines of a section without numbered steps: entries as definition
// lists, a table of numbers as a table, the yarn as a list, anything else
// a paragraph a line, which wraps at any width.
void plainbody(std::string& out, const std::vector<std::string_view>& texts, std::string_view title,
               bool graded) {
  if (title.starts_with("YARN DESCRIPTION")) {
    yarnlist(out, texts);
    return;
  }
  if (numbertable(out, texts, graded)) return;
  // Two lines at least: a line alone ("NOTE: More detailed ...") is a
  // sentence, not a table.
  std::vector<Field> fields;
  bool table = texts.size() >= 2;
  for (std::string_view t : texts) table = table && fieldsof(t, fields);
  if (table) {
    fieldlists(out, fields);
    return;
  }
  for (std::string_view t : texts) paragraph(out, t, graded);
}

// The lines of one section, after its heading (and lead, a heading that
// does not name a section, as its first line), appended: a list of steps
// when it has numbered steps, else as plainbody() lays them out. On a
// graded page a line for some sizes only is an item of its own that says
// so first, a knitter's own size easy to find.
void sectionbody(std::string& out, const std::vector<PrintLine>& lines, std::size_t from,
                 std::size_t to, std::string_view lead, bool graded, std::string_view title = {}) {
  bool steps = false;
  for (std::size_t i = from; i < to; ++i) steps = steps || stepof(lines[i], graded);
  if (!steps) {
    std::vector<std::string_view> texts;
    if (!blank(lead)) texts.push_back(lead);
    for (std::size_t i = from; i < to; ++i)
      if (!rule(lines[i]) && !blank(lines[i].text)) texts.push_back(lines[i].text);
    plainbody(out, texts, title, graded);
    return;
  }
  if (!blank(lead)) element(out, "<p>", trimview(lead), "</p>\n");
  bool inlist = false, initem = false;
  for (std::size_t i = from; i < to; ++i) {
    const PrintLine& l = lines[i];
    if (rule(l) || blank(l.text)) continue;
    const Shown shown = shownof(l.text, graded);
    if (stepof(l, graded)) {
      if (initem) out += "</li>\n";
      if (!inlist) out += "<ol class=\"steps\">\n";
      inlist = initem = true;
      stepitem(out, shown, graded);
    } else if (initem && !shown.sizes.empty()) {
      out += "</li>\n<li>";
      sizesfirst(out, shown.sizes);
      appendshown(out, shown.text);
    } else if (initem) {
      // On a line of its own, and a sentence apart from the one before
      // when the text is read without the lines.
      element(out, "\n<span class=\"more\">", trimview(l.text), "</span>");
    } else {
      paragraph(out, l.text, graded);
    }
  }
  if (initem) out += "</li>\n";
  if (inlist) out += "</ol>\n";
}

// The dimensions of a figure as text: what the drawing shows, for a
// reader who cannot see it and for anyone who wants the numbers.
void dimensiontable(std::string& out, const Sketch& k) {
  out +=
      "<table class=\"dims\">\n<thead><tr><th scope=\"col\">Measure</th>"
      "<th scope=\"col\">Length</th><th scope=\"col\">Knitted over</th></tr></thead>\n<tbody>\n";
  for (const Dimension& d : k.dims) {
    out += "<tr><th scope=\"row\">";
    appendescaped(out, measurename(d.what));
    out += "</th><td>";
    // The unit kept with its number; a graded length wraps at its commas.
    std::string_view length = d.label;
    std::size_t unit = length.rfind(' ');
    if (unit == std::string_view::npos) {
      appendescaped(out, length);
    } else {
      appendescaped(out, length.substr(0, unit));
      out += "&nbsp;";
      appendescaped(out, length.substr(unit + 1));
    }
    out += "</td><td>";
    appendescaped(out, d.counts);
    out += "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n";
}

void schematicsection(std::string& out, const Pattern& p, const std::vector<Sketch>& pieces,
                      bool largeprint) {
  // One scale for every piece, so that they compare; the first two side by side.
  float units = 0, fixed = 0;
  for (std::size_t i = 0; i < pieces.size() && i < 2; ++i) {
    units += pieces[i].right - pieces[i].left;
    fixed += 2 * 80 + 24;
  }
  float scale = units > 0 ? (kFiguresWidth - fixed) / units : 10;
  scale = std::min(scale, 14.0f / p.unitfactor);
  out +=
      "<section class=\"schematics\">\n<h2>SCHEMATICS</h2>\n<p class=\"legend\">Drawn to scale "
      "from the stitch and row counts of this pattern. Widths are between the seams: the edge "
      "stitch at each seamed edge goes into the seam. The small figures are the stitches or rows "
      "each length is knitted over.</p>\n<div class=\"figures\">\n";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Sketch& k = pieces[i];
    std::string id = "piece" + std::to_string(i + 1);
    out += "<figure aria-labelledby=\"";
    out += id;
    out += "\">\n<figcaption id=\"";
    out += id;
    out += "\">";
    appendescaped(out, k.name);
    out += "</figcaption>\n";
    sketchsvg(out, k, scale, id + "-svg", largeprint ? kLargeZoom : 1);
    dimensiontable(out, k);
    out += "</figure>\n";
  }
  out += "</div>\n</section>\n";
}

// Escaped text between two pieces of markup, as it is.
void escaped(std::string& out, std::string_view open, std::string_view text,
             std::string_view close) {
  out += open;
  appendescaped(out, text);
  out += close;
}

// The style of a graded page, after the page's own: the table of the
// finished measurements, a column per size, as rows of a label above its
// numbers on a screen narrower than the table needs (its labels, about
// 9em, each size's column, about 0.6em a digit and 1em between, and the
// page's margins), and on paper in two columns when it has few sizes.
void gradedstyle(std::string& out, const std::vector<PrintLine>& lines, bool largeprint) {
  std::size_t columns = 0, digits = 0;
  std::string label;
  std::vector<std::string_view> numbers;
  bool intable = false;  // in the rows after the sizes' heading row
  for (const PrintLine& l : lines) {
    const bool row = l.kind != kHeading && numberrow(l.text, label, numbers);
    if (row && label == "Size") {
      columns = std::max(columns, numbers.size());
      intable = true;
    } else if (row && intable) {
      for (std::string_view n : numbers) digits = std::max(digits, n.size());
    } else {
      intable = false;
    }
  }
  if (columns == 0) return;
  const double needs = 11 + static_cast<double>(columns) * (0.6 * static_cast<double>(digits) + 1);
  out += "/* The finished measurements of every size, on a screen too narrow for their table. */\n";
  out += "@media screen and (max-width: ";
  appendint(out, static_cast<int>(needs + 0.999));
  out += "em) {\n";
  out += kNumbersByRow;
  if (!largeprint) out += kGradedPaper;
}

// What the page will hold, near enough to reserve it at once: the style,
// the markup round each printed line and each figure.
std::size_t pagesize(const PrintCopy& c, std::size_t pieces, bool largeprint) {
  std::size_t n = std::strlen(kStyle) +
                  (largeprint ? std::strlen(kLargePrint) + std::strlen(kLargePrintPaper) : 0) +
                  3 * std::strlen(kNumbersByRow) + 2048;
  for (const PrintLine& l : c.lines) n += l.text.size() + 24;
  return n + pieces * 6144;
}

}  // namespace

std::string htmlescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  appendescaped(out, text);
  return out;
}

void appendescaped(std::string& out, std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    std::size_t run = i;
    while (run < n && plain(s[run])) ++run;
    out.append(text.data() + i, run - i);
    i = run < n ? escapeone(out, s, run, n) : n;
  }
}

std::string htmlprintout(const Pattern& p, const PrintCopy& c, const char* todaydate,
                         bool largeprint) {
  return htmlprintout(p, c, todaydate, schematics(p, c.plan), largeprint);
}

std::string htmlprintout(const Pattern& p, const PrintCopy& c, const char* todaydate,
                         const std::vector<Sketch>& pieces, bool largeprint) {
  const std::string name(trimview(markcontrols(p.pattname)));
  std::string out;
  out.reserve(pagesize(c, pieces.size(), largeprint));
  out +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  escaped(out, "<title>", name, " - Tolvanik Sweater Design</title>\n");
  out += "<style>";
  out += kStyle;
  if (largeprint) {
    out += kLargePrint;
    out += kNumbersByRow;
    out += kLargePrintPaper;
  }
  if (c.sizes > 1) gradedstyle(out, c.lines, largeprint);
  if (c.band) out += kYarnTableStyle;
  out += "</style>\n</head>\n";
  out += largeprint ? "<body class=\"large-print\">" : "<body>";
  out += "\n<header>\n";
  escaped(out, "<p class=\"program\"><span>TOLVANIK SWEATER DESIGN Version 1.20</span><span>",
          trimview(todaydate ? todaydate : ""), "</span></p>\n");
  escaped(out, "<h1>", name, "</h1>\n");
  escaped(out, "<p class=\"garment\">", c.garmdesc, "</p>\n");
  escaped(out, "<p class=\"size\">", c.sizedesc, "</p>\n</header>\n<main>\n");

  const std::vector<PrintLine>& lines = c.lines;
  const bool graded = c.sizes > 1;
  bool afterstars = false, schematicdone = false;
  std::size_t i = 0;
  while (i < lines.size()) {
    // One section: a heading (or the lines before the first one) and the
    // lines up to the next heading.
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != kHeading) ++end;
    const PrintLine& head = lines[i];
    if (head.kind != kHeading) {
      out += "<section>\n";
      sectionbody(out, lines, i, end, "", graded);
      out += "</section>\n";
    } else if (starsheading(head)) {
      element(out, "<p class=\"stars\">", trimview(head.text), "</p>\n");
      sectionbody(out, lines, i + 1, end, "", graded);
      afterstars = true;
    } else if (isyarnband(c, lines, i, end)) {
      out += yarnbandsection(p, c, lines, i, end);
    } else if (sectionheading(lines, i)) {
      if (afterstars && !schematicdone) {
        schematicsection(out, p, pieces, largeprint);
        schematicdone = true;
      }
      std::string_view title = trimview(head.text);
      bool notes = title == "NOTES:" && end == i + 2;
      out += notes ? "<section class=\"notes\">\n" : "<section>\n";
      heading2(out, head.text);
      sectionbody(out, lines, i + 1, end, "", graded, title);
      // Room to write in, ruled as the printed page is.
      if (notes) {
        out += "<div class=\"ruled\" aria-hidden=\"true\">";
        for (int line = 0; line < 8; ++line) out += "<div></div>";
        out += "</div>\n";
      }
      out += "</section>\n";
      // A graded page's figures, labelled for every size, picture its
      // table of the finished measurements: they come below it, and on
      // paper still on page 1.
      if (graded && title.starts_with("FINISHED MEASUREMENTS") && !schematicdone) {
        schematicsection(out, p, pieces, largeprint);
        schematicdone = true;
      }
    } else {
      out += "<section>\n";
      sectionbody(out, lines, i + 1, end, head.text, graded);
      out += "</section>\n";
    }
    i = end;
  }
  if (!schematicdone) schematicsection(out, p, pieces, largeprint);
  out += "</main>\n</body>\n</html>\n";
  return out;
}
