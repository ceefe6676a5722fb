// Helpers of the record tests: scratch files, and hand-made record lines of the older versions.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "store/record.h"
#include "tests/support/design.h"

// The pattern with a distinct value in every field, with measurements a
// user could have entered.
inline Pattern soundpattern() {
  Pattern p = design::everyfield();
  design::eachmeasure(p, [](float& m) { m = 10.0f; });
  p.chest = 62.0f;
  return p;
}

// A scratch file holding text, rewound for reading; closed by the caller.
inline std::FILE* filewith(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

// The text of a whole scratch file.
inline std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::getc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// One current-version line for a record buffer.
inline std::string recordline(const PattRecord& r) {
  std::FILE* f = std::tmpfile();
  writerecord(f, r);
  std::string s = contents(f);
  std::fclose(f);
  return s;
}

// A text padded with blanks to w characters.
inline std::string pad(const std::string& s, std::size_t w) {
  std::string t = s;
  t.resize(w, ' ');
  return t;
}

// Fields joined as a writer joins them.
inline std::string joined(const std::vector<std::string>& fields) {
  std::string s;
  for (const std::string& f : fields) s += f + " ";
  return s + "\r\n";
}

// The yarn texts, reserved integer, needles, gauge and the first twelve
// measurements, common to every version.
inline std::vector<std::string> yarnfields() {
  std::vector<std::string> v = {pad("Anna", 19),
                                pad("Jan 1, 1990", 18),
                                pad("~", 18),
                                pad("Shetland", 29),
                                pad("~", 29),
                                pad("Wool", 34),
                                pad("Hand wash", 29),
                                "  5",
                                " 4.00",
                                " 3.25",
                                "24.0",
                                "32.0"};
  for (const char* m : {" 40.0", " 24.5", "  2.5", " 34.0", " 17.0", " 17.5", "  2.0", "  8.5",
                        " 19.0", " 14.5", "  9.0", "  7.0"})
    v.push_back(m);
  return v;
}

// A middle-version line with the given neckline code and reserved marks "#".
inline std::string middleline(const char* neckline) {
  std::vector<std::string> v = {"1", pad("OLD ONE", 15), pad("ANNA", 19), "M", "M", "M", "BR", "F",
                                "I", "W", "38", "C", "S", "P", "R",
                                // resvcode16, neckline, resvcode22, ribstitch, shoulder,
                                // resvstyle, sleeve, resvcode20
                                "X", neckline, "Y", "M", "S", "S", "F", "Z", "#", "#", "#"};
  for (const std::string& f : yarnfields()) v.push_back(f);
  for (const char* m : {" 52.5", "  3.5", " 54.5", "  3.0", "  1.0", " 57.5", " 58.5", " 59.5"})
    v.push_back(m);
  return joined(v);
}

// An oldest-version line with the given neckline code.
inline std::string oldestline(const char* neckline) {
  std::vector<std::string> v = {pad("OLDEST", 15),
                                pad("ANNA", 19),
                                "H",
                                "H",
                                "C",
                                "OT",
                                "L",
                                "I",
                                "M",
                                "42",
                                "O",
                                "C",
                                "W",
                                neckline,
                                "R",
                                "S",
                                "S"};
  for (const std::string& f : yarnfields()) v.push_back(f);
  for (const char* m : {"  3.5", "  3.0", "  1.0"}) v.push_back(m);
  return joined(v);
}
