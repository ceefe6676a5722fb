// Graded printouts in tests: a golden design graded over the sizes around
// its own, its HTML page; and reading a graded printout back: its
// instructions as logical lines without the page headers, and one size
// taken back out of them ("a (b, c)" replaced by that size's number, the
// steps of other sizes left out), to compare with the plain printout of
// that size; the rows of the ball band's table of yarn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "grade/gradedprint.h"
#include "pattern/stylecheck.h"
#include "pictures/html.h"
#include "tests/support/design.h"
#include "tests/support/printout.h"

namespace graded {

// The sizes of the pattern's sex within two steps of its own that the size
// checks accept: what the tests grade a golden design over.
inline std::vector<int16_t> around(const Pattern& p) {
  std::vector<int16_t> sizes;
  for (const SizeEntry& e : readsizeentries(design::sizetable())) {
    const int16_t s = e.size;
    if (e.sex != p.sex[0]) continue;
    Pattern q = p;
    q.stdsize = s;
    if (s >= p.stdsize - 4 && s <= p.stdsize + 4 && sizevalid(q)) sizes.push_back(s);
  }
  return sizes;
}

// The graded sizes of p, with every message they gave, a line each.
inline std::vector<GradedSize> sizes(const Pattern& p, const std::vector<int16_t>& list,
                                     const PrintRequest& req, std::string& messages) {
  return gradesizes(
      p, list, req, [&](const char* m) { messages += std::string(m) + "\n"; },
      readsizeentries(design::sizetable()));
}

// The HTML page of the graded sizes, as `print NAME --sizes LIST --html`
// writes it.
inline std::string htmlpage(const std::vector<GradedSize>& sizes, const char* todaydate,
                            bool largeprint = false) {
  PrintCopy copy;
  gradedprintout(sizes, todaydate, &copy);
  return htmlprintout(sizes[0].patt, copy, todaydate, gradedschematics(sizes), largeprint);
}

// The printout without its page headers: the page-1 header up to its
// "page: 1" line, and every later one with its "(continued)" line.
inline std::string withoutheaders(const std::string& out) {
  std::string text;
  std::size_t from = out.find("page: 1");
  from = from == std::string::npos ? 0 : out.find('\n', from);
  while (from != std::string::npos) {
    std::size_t ff = out.find('\f', from);
    text += out.substr(from, ff == std::string::npos ? ff : ff - from);
    if (ff == std::string::npos) break;
    std::size_t page = out.find("page: ", ff);
    if (page == std::string::npos) break;
    from = out.find('\n', page);
    if (from == std::string::npos) break;
    const std::string cont = "\n\n\r  ";
    if (out.compare(from, cont.size(), cont) == 0) {
      std::size_t eol = out.find('\n', from + cont.size());
      std::string line = out.substr(from + cont.size(), eol - from - cont.size());
      if (printout::endswith(line, " (continued)")) from = eol;
    }
  }
  return text;
}

// A bracket's blank before a number is only its width: "( 8 rows)".
inline std::string unpadded(std::string line) {
  for (std::size_t at; (at = line.find("( ")) != std::string::npos;) line.erase(at + 1, 1);
  return line;
}

// The logical lines of a printout as printout::paragraphs gives them,
// without the page headers and without the finished measurements section,
// a heading marked "# " before its text, the blanks that pad a number
// after a bracket dropped.
inline std::vector<std::string> instructions(const std::string& out) {
  std::vector<std::string> lines;
  bool measures = false, afterblank = false;
  for (const std::string& raw : printout::lines(withoutheaders(out))) {
    const bool heading = afterblank;
    afterblank = !raw.empty() && raw.back() == '\n';
    const bool wrapped = !heading && raw.compare(0, 5, "     ") == 0 && !lines.empty();
    const std::string text = printout::squeeze(raw);
    if (text.empty()) continue;
    if (text.rfind("FINISHED MEASUREMENTS", 0) == 0) measures = true;
    if (text.rfind("NOTE:", 0) == 0) measures = false;
    if (measures) continue;
    if (wrapped)
      lines.back() += " " + unpadded(text);
    else
      lines.push_back((heading ? "# " : "") + unpadded(text));
  }
  return lines;
}

// Logical lines as the page engine would write them without wrapping or
// pages: what the stitch ledger reads.
inline std::string asprintout(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    out += l.rfind("# ", 0) == 0 ? "\n\n\r  " + l.substr(2) : "\n\r  " + l;
  return out;
}

// The sizes a per-size line is for ("Sizes 34, 36 and 38 only: "), taken
// off the line; all of them for any other line.
inline std::vector<std::string> linesizes(std::string& line, const std::vector<std::string>& all) {
  static const std::regex only(R"(^Sizes? ([0-9]+(?:(?:, | and )[0-9]+)*) only: )");
  std::smatch m;
  if (!std::regex_search(line, m, only)) return all;
  std::vector<std::string> sizes;
  static const std::regex number("[0-9]+");
  const std::string list = m[1];
  for (std::sregex_iterator it(list.begin(), list.end(), number), end; it != end; ++it)
    sizes.push_back(it->str());
  line = m.suffix();
  return sizes;
}

// Size `size` (its label) taken out of the graded instructions, whose sizes
// are all (their labels, in order).
inline std::vector<std::string> takeout(const std::vector<std::string>& gradedlines,
                                        const std::vector<std::string>& all,
                                        const std::string& size) {
  std::vector<std::string> out;
  const std::string f = R"([0-9]+(?:\.[0-9]+)?(?:st|nd|rd|th)?)";
  for (std::string line : gradedlines) {
    const bool heading = line.rfind("# ", 0) == 0;
    if (heading) line.erase(0, 2);
    const std::vector<std::string> sizes = linesizes(line, all);
    auto at = std::find(sizes.begin(), sizes.end(), size);
    if (at == sizes.end()) continue;
    const std::size_t k = static_cast<std::size_t>(at - sizes.begin());
    if (sizes.size() > 1) {
      std::string group = "(^|[^0-9A-Za-z.])(" + f + ") \\((" + f;
      for (std::size_t i = 2; i < sizes.size(); ++i) group += ", " + f;
      group += ")\\)";
      const std::regex re(group);
      std::string rebuilt;
      auto from = line.cbegin();
      for (std::sregex_iterator it(line.begin(), line.end(), re), end; it != end; ++it) {
        const std::smatch& m = *it;
        rebuilt.append(from, m[0].first);
        std::vector<std::string> values{m[2].str()};
        std::string inner = m[3].str();
        for (std::size_t c; (c = inner.find(", ")) != std::string::npos; inner.erase(0, c + 2))
          values.push_back(inner.substr(0, c));
        values.push_back(inner);
        rebuilt += m[1].str() + values[k];
        from = m[0].second;
      }
      rebuilt.append(from, line.cend());
      line = rebuilt;
    }
    out.push_back((heading ? "# " : "") + line);
  }
  return out;
}

// The rows of the ball band's table of yarn, in order, each with its four
// figures ("886 969 354 8"): named by their part ("body") in a single
// size's table, by part and size ("body 34") in a graded one's, whose rows
// after the first of a part leave the part out.
inline std::vector<std::pair<std::string, std::string>> yarnrows(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> rows;
  bool within = false;
  std::string part;
  for (const std::string& raw : printout::lines(withoutheaders(out))) {
    const std::string text = printout::squeeze(raw);
    if (text.rfind("AMOUNT OF YARN", 0) == 0) within = true;
    if (text.rfind("Balls are rounded up", 0) == 0) within = false;
    if (!within) continue;
    std::istringstream words(text);
    std::vector<std::string> figures;
    std::string word;
    for (bool first = true; words >> word; first = false) {
      if (first && (word == "body" || word == "ribbing" || word == "collar" || word == "total")) {
        part = word;
        continue;
      }
      if (word.find_first_not_of("0123456789") != std::string::npos) break;
      figures.push_back(word);
    }
    if (figures.size() < 4) continue;
    std::string key = part, values;
    if (figures.size() == 5) key += " " + figures[0];
    for (std::size_t i = figures.size() - 4; i < figures.size(); ++i)
      values += (values.empty() ? "" : " ") + figures[i];
    rows.emplace_back(key, values);
  }
  return rows;
}

}  // namespace graded
