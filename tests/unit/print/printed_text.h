// Reading printout bytes back in tests.
#pragma once

#include <string>
#include <vector>

#include "print/job.h"

namespace printtest {

// The printout bytes written so far, which are then cleared.
inline std::string take(PrintJob& j) {
  std::string s;
  s.swap(j.page.out);
  return s;
}

// The printout bytes written so far; the page engine then starts afresh.
inline std::string takeall(PrintJob& j) {
  std::string s = take(j);
  j.page = PageEngine{};
  j.page.units = j.patt.units[0];
  return s;
}

// The printed lines: the bytes split at each "\n\r".
inline std::vector<std::string> printedlines(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = out.find("\n\r", start)) != std::string::npos; start = at + 2)
    lines.push_back(out.substr(start, at - start));
  lines.push_back(out.substr(start));
  return lines;
}

// Runs of blanks and line feeds as one blank, without blanks at either end.
inline std::string squeeze(const std::string& s) {
  std::string r;
  for (char c : s) {
    bool blank = c == ' ' || c == '\n';
    if (blank && (r.empty() || r.back() == ' ')) continue;
    r += blank ? ' ' : c;
  }
  if (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// The logical lines of a printout: a wrapped part (a line indented by five
// blanks or more) is joined to the line it continues, blank runs are
// squeezed and empty lines left out. For checking wording, not layout.
inline std::vector<std::string> paragraphs(const std::string& out) {
  std::vector<std::string> result;
  for (const std::string& line : printedlines(out)) {
    bool wrapped = line.compare(0, 5, "     ") == 0 && !result.empty();
    std::string text = squeeze(line);
    if (text.empty()) continue;
    if (wrapped)
      result.back() += " " + text;
    else
      result.push_back(text);
  }
  return result;
}

// All the wording of a printout as one squeezed text.
inline std::string flat(const std::string& out) {
  std::string all;
  for (const std::string& p : paragraphs(out)) all += (all.empty() ? "" : " ") + p;
  return all;
}

}  // namespace printtest
