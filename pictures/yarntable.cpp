// The ball band's yarn section laid out for a browser: the same words as the
// print file, the numbers of each part in a table whose columns line up
// whatever the font.
#include "pictures/yarntable.h"

#include <cstdio>

#include "pattern/styles.h"
#include "pictures/html.h"

namespace {

std::string trimmed(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \n") - b + 1);
}

std::string cell(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

// The table's box, which scrolls across on its own where a screen is too
// narrow for the columns (a phone in large print, or many sizes) rather
// than widening the page: a table of figures read across cannot reflow.
// Focusable, so that the keyboard scrolls it too.
constexpr const char* kScrollsOpen =
    "<div class=\"scrolls\" role=\"region\" aria-label=\"Yarn amounts\" tabindex=\"0\">\n";

constexpr const char* kNumber = " style=\"text-align: right; padding: .1em 0 .1em 1.2em\"";

// The figures of one row.
std::string figures(const YarnAmount& a) {
  std::string out;
  for (double v : {a.metres, a.yards, a.grams, static_cast<double>(a.balls)})
    out += "<td" + std::string(kNumber) + ">" + cell(v) + "</td>";
  return out + "</tr>\n";
}

// A part's row; a note goes on a row of its own under the figures, where
// it wraps on a narrow screen rather than widening the table past it.
std::string row(const char* part, const YarnAmount& a, const char* note) {
  if (!*note)
    return "<tr><th scope=\"row\" style=\"text-align: left; font-weight: normal\">" +
           std::string(part) + "</th>" + figures(a);
  return "<tr><th scope=\"row\" rowspan=\"2\" style=\"text-align: left; vertical-align: top; "
         "font-weight: normal\">" +
         std::string(part) + "</th>" + figures(a) +
         "<tr><td colspan=\"4\" style=\"padding-left: 1.2em\">" + note + "</td></tr>\n";
}

const char* noteof(const Pattern& p, const YarnPart& part) {
  return part.amount == &YarnNeeds::collar && iscardigan(p) ? kCardiganBandsNote : "";
}

// The table's head and body: for a graded printout a row group a part, a
// row a size, its size the row's header, so that each figure is read with
// its part, its size and its column.
std::string amounts(const Pattern& p, const PrintCopy& copy) {
  const std::vector<SizeYarn>& sizes = copy.sizeyarn;
  const std::string head =
      " style=\"text-align: right; padding: .1em 0 .1em 1.2em; font-weight: normal\"";
  std::string out =
      std::string(kScrollsOpen) +
      "<table style=\"border-collapse: collapse; margin: .3em 0\">\n<thead><tr><td></td>";
  if (!sizes.empty()) out += "<th scope=\"col\"" + head + ">size</th>";
  for (const char* col : {"metres", "yards", "grams", "balls"})
    out += "<th scope=\"col\"" + head + ">" + col + "</th>";
  out += "</tr></thead>\n";
  if (sizes.empty()) {
    const YarnNeeds n = yarnneeds(p, copy.plan, *copy.band);
    out += "<tbody>\n";
    for (const YarnPart& part : kYarnParts) out += row(part.name, n.*part.amount, noteof(p, part));
    return out + "</tbody>\n</table>\n</div>\n";
  }
  // A note has a row of its own under its part's, as wide as the figures,
  // where it wraps on a narrow screen.
  for (const YarnPart& part : kYarnParts) {
    const std::string note = noteof(p, part);
    out += "<tbody>\n<tr><th scope=\"rowgroup\" rowspan=\"" +
           std::to_string(sizes.size() + (note.empty() ? 0 : 1)) +
           "\" style=\"text-align: left; vertical-align: top; font-weight: normal\">" + part.name +
           "</th>";
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      if (k > 0) out += "<tr>";
      out += "<th scope=\"row\"" + head + ">" + htmlescape(sizes[k].size) + "</th>" +
             figures(sizes[k].needs.*part.amount);
    }
    if (!note.empty())
      out += "<tr><td colspan=\"5\" style=\"padding-left: 1.2em\">" + note + "</td></tr>\n";
    out += "</tbody>\n";
  }
  return out + "</table>\n</div>\n";
}

}  // namespace

// A box that scrolls cannot go over to the next page, so on paper it is
// an ordinary one.
const char* const kYarnTableStyle =
    "\n.scrolls { overflow-x: auto; }\n@media print { .scrolls { overflow: visible; } }\n";

bool isyarnband(const PrintCopy& copy, const std::vector<PrintLine>& lines, std::size_t from,
                std::size_t to) {
  if (!copy.band || lines[from].text.rfind("AMOUNT OF YARN", 0) != 0) return false;
  for (std::size_t i = from + 1; i < to; ++i)
    if (trimmed(lines[i].text).rfind("One ball: ", 0) == 0) return true;
  return false;
}

std::string yarnbandsection(const Pattern& p, const PrintCopy& copy,
                            const std::vector<PrintLine>& lines, std::size_t from, std::size_t to) {
  std::string out = "<section>\n<h2>" + htmlescape(trimmed(lines[from].text)) + "</h2>\n";
  // The ball and the swatch, then the table where the print file has its
  // column heads and rows, then the note on the balls.
  std::size_t i = from + 1;
  for (; i < to && !lines[i].yarntable; ++i) {
    const std::string t = trimmed(lines[i].text);
    if (t.empty() || t.find_first_not_of('=') == std::string::npos) continue;
    out += "<p>" + htmlescape(t) + "</p>\n";
  }
  out += amounts(p, copy);
  while (i < to && lines[i].yarntable) ++i;
  for (; i < to; ++i)
    if (!trimmed(lines[i].text).empty())
      out += "<p>" + htmlescape(trimmed(lines[i].text)) + "</p>\n";
  return out + "</section>\n";
}
