// Reading printout bytes back in tests: the bytes a job has written, the
// printed lines and sections, the text as a knitter reads it (flat), and the
// numbers and headings found in it, and the lines that print a negative
// number.
#pragma once

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "print/job.h"

namespace printout {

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
inline std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> found;
  std::size_t start = 0;
  for (std::size_t at; (at = out.find("\n\r", start)) != std::string::npos; start = at + 2)
    found.push_back(out.substr(start, at - start));
  found.push_back(out.substr(start));
  return found;
}

struct Section {
  std::string heading;
  std::string body;  // the bytes after the heading line, up to the next heading
};

inline bool endswith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The sections of a printout in order. A heading is a line after a blank
// line ("\n\n\r  "); a page's "(continued)" line does not start a section,
// nor does a step after a text that ends in a line feed of its own.
inline std::vector<Section> sections(const std::string& out) {
  std::vector<Section> found;
  const std::string mark = "\n\n\r  ";
  std::size_t at = out.find(mark);
  while (at != std::string::npos) {
    std::size_t start = at + mark.size();
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    std::string heading = out.substr(start, end - start);
    std::size_t next = out.find(mark, start);
    std::size_t stop = next == std::string::npos ? out.size() : next;
    bool continued = endswith(heading, " (continued)");
    bool step = !heading.empty() && std::isdigit(static_cast<unsigned char>(heading[0]));
    if (continued && !found.empty())
      found.back().body += out.substr(end, stop - end);
    else if (step && !found.empty())
      found.back().body += out.substr(at + 1, stop - at - 1);
    else
      found.push_back({heading, out.substr(end, stop - end)});
    at = next;
  }
  return found;
}

// The printout as a knitter reads it: every run of blanks, line breaks and
// page ejects as one blank, no blank at either end, and without the page
// headers that a page break put in the middle of it.
inline std::string flat(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\f') {  // a page header follows: skip to its last line's end
      std::size_t page = bytes.find("page: ", i);
      std::size_t eol = page == std::string::npos ? std::string::npos : bytes.find('\n', page);
      if (eol == std::string::npos) break;
      i = eol;
      c = ' ';
    }
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (blank) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

// A line's text with runs of blanks and line feeds as one blank, without
// blanks at either end.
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
  for (const std::string& line : lines(out)) {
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

// The counts printed right before each occurrence of words ("24 sts from").
inline std::vector<int> countsbefore(const std::string& text, const std::string& words) {
  std::vector<int> counts;
  const std::regex re("(-?\\d+) " + words);
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
    counts.push_back(std::stoi((*it)[1]));
  }
  return counts;
}

// The first count of a pattern with one number group, or -9999 when absent.
inline int countof(const std::string& text, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) return -9999;
  return std::stoi(m[1]);
}

inline int sum(const std::vector<int>& v) {
  int s = 0;
  for (int n : v) s += n;
  return s;
}

// The headings of the sections printed, each with what its line carries.
inline std::vector<std::string> headings(const std::string& out) {
  std::vector<std::string> found;
  const std::regex re("\n\n\r  ([^\n]*)");
  for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

// The step numbers that begin the printed lines ("  3. Inc ..." gives 3).
inline std::vector<int> stepnumbers(const std::string& out) {
  std::vector<int> steps;
  const std::regex re("\n\r  (\\d+)\\. ");
  for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it) {
    steps.push_back(std::stoi((*it)[1]));
  }
  return steps;
}

// Printed numbers with a minus sign: a minus directly before a digit that
// does not follow a digit ("1-2" is a step range, "1.5 - 2 in" a span).
inline std::vector<std::string> negativecounts(const std::string& out) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != '-' || !std::isdigit(static_cast<unsigned char>(out[i + 1]))) continue;
    if (i > 0 && std::isdigit(static_cast<unsigned char>(out[i - 1]))) continue;
    std::size_t from = out.rfind('\n', i);
    from = from == std::string::npos ? 0 : from + 1;
    std::size_t to = out.find('\n', i);
    std::string line = out.substr(from, to == std::string::npos ? std::string::npos : to - from);
    if (!line.empty() && line[0] == '\r') line.erase(0, 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    found.push_back(line);
  }
  return found;
}

}  // namespace printout
