// Helpers for tests of the piece writers: a realistic pattern, the printed
// text read as one line, and the numbers printed before given words.
#pragma once

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "pattern/options.h"
#include "pattern/pattern.h"
#include "print/job.h"

namespace writertext {

// A woman's size 36 in inches, 5 sts and 7 rows per inch; styles and
// methods as given (one-letter codes).
inline Pattern woman36(const char* shoulder, const char* neckline, const char* collar,
                       const char* garmstyle = "P", const char* method = "H") {
  Pattern p;
  std::strcpy(p.shoulder, shoulder);
  std::strcpy(p.neckline, neckline);
  std::strcpy(p.collar, collar);
  std::strcpy(p.garmstyle, garmstyle);
  std::strcpy(p.bodymethod, method);
  std::strcpy(p.ribmethod, method);
  std::strcpy(p.ribfirst, is(method, "H") ? "L" : "F");
  std::strcpy(p.sleeve, "F");
  p.bodyneedle = 4.5f;
  p.ribneedle = 3.75f;
  std::strcpy(p.needletype, "M");
  p.stsperunit = 5.0f;
  p.rowsperunit = 7.0f;
  p.chest = 38;
  p.bodylength = 24;
  p.bodyribdepth = 2.5f;
  p.bodyrib = 34;
  p.backwidth = 14.5f;
  p.sleevelength = 17.5f;
  p.sleeveribdepth = 2.5f;
  p.sleeverib = 7.5f;
  p.armhole = 16;
  p.sleevetop = 12.5f;
  p.sleevebottom = 9;
  p.backneck = 6;
  p.frontneckwidth = 3;
  p.frontneckdepth = 2.75f;
  p.collarlength = 1;
  std::strcpy(p.necklinename, findoption(necklinetable, neckline)->text);
  std::strcpy(p.collarname, findoption(collartable, collar)->text);
  return p;
}

// The printout as a knitter reads it: every run of blanks and line breaks
// becomes one blank.
inline std::string flat(const std::string& out) {
  std::string text;
  for (char c : out) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\f';
    if (blank) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  return text;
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

}  // namespace writertext
