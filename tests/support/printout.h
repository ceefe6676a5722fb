// Reading a printout back in the printout tests: its sections, and the text
// of a section as a knitter reads it.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace printout {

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

// Text with every run of blanks, line breaks and page ejects as one blank,
// and without the page headers that a page break put in the middle of it.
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

}  // namespace printout
