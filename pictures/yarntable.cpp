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

constexpr const char* kNumber = " style=\"text-align: right; padding: .1em 0 .1em 1.2em\"";

std::string row(const char* part, const YarnAmount& a, const char* note) {
  std::string out = "<tr><th scope=\"row\" style=\"text-align: left; font-weight: normal\">" +
                    std::string(part) + "</th>";
  for (double v : {a.metres, a.yards, a.grams, static_cast<double>(a.balls)})
    out += "<td" + std::string(kNumber) + ">" + cell(v) + "</td>";
  if (*note) out += "<td style=\"padding-left: 1em\">" + std::string(note) + "</td>";
  return out + "</tr>\n";
}

}  // namespace

bool isyarnband(const PrintCopy& copy, const std::vector<PrintLine>& lines, std::size_t from,
                std::size_t to) {
  if (!copy.band || lines[from].text.rfind("AMOUNT OF YARN", 0) != 0) return false;
  for (std::size_t i = from + 1; i < to; ++i)
    if (trimmed(lines[i].text).rfind("One ball: ", 0) == 0) return true;
  return false;
}

std::string yarnbandsection(const Pattern& p, const PrintCopy& copy,
                            const std::vector<PrintLine>& lines, std::size_t from, std::size_t to) {
  const YarnNeeds n = yarnneeds(p, copy.plan, *copy.band);
  std::string out = "<section>\n<h2>" + htmlescape(trimmed(lines[from].text)) + "</h2>\n";
  // The ball and the swatch, then the table where the print file has its
  // column heads and the four rows, then the note on the balls.
  std::size_t i = from + 1;
  for (; i < to; ++i) {
    const std::string t = trimmed(lines[i].text);
    if (t.empty() || t.find_first_not_of('=') == std::string::npos) continue;
    if (t.rfind("metres", 0) == 0) break;
    out += "<p>" + htmlescape(t) + "</p>\n";
  }
  const char* head =
      " style=\"text-align: right; padding: .1em 0 .1em 1.2em; font-weight: normal\"";
  out += "<table style=\"border-collapse: collapse; margin: .3em 0\">\n<thead><tr><td></td>";
  for (const char* col : {"metres", "yards", "grams", "balls"})
    out += "<th scope=\"col\"" + std::string(head) + ">" + col + "</th>";
  out += "</tr></thead>\n<tbody>\n";
  out += row("body", n.body, "");
  out += row("ribbing", n.ribbing, "");
  out += row("collar", n.collar, iscardigan(p) ? "(includes cardigan front bands)" : "");
  out += row("total", n.total, "");
  out += "</tbody>\n</table>\n";
  for (i += 5; i < to; ++i)
    if (!trimmed(lines[i].text).empty())
      out += "<p>" + htmlescape(trimmed(lines[i].text)) + "</p>\n";
  return out + "</section>\n";
}
