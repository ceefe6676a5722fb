// Records of the data files in tests: pattern file lines of the current
// version as the record writer and a save write them, whole pattern files
// of numbered patterns, lines of the two older versions made by hand, and
// designer defaults records.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "store/pattfile.h"
#include "store/record.h"
#include "store/recordcopy.h"
#include "tests/support/design.h"
#include "tests/support/files.h"

namespace records {

// The pattern with a distinct value in every field, with measurements a
// user could have entered.
inline Pattern sound() {
  Pattern p = design::everyfield();
  design::eachmeasure(p, [](float& m) { m = 10.0f; });
  p.chest = 62.0f;
  return p;
}

// One current-version line of a record buffer, as the record writer writes it.
inline std::string line(const PattRecord& r) {
  std::FILE* f = std::tmpfile();
  writerecord(f, r);
  std::string s = files::contents(f);
  std::fclose(f);
  return s;
}

// The record line of a pattern as a save appends it to the file.
inline std::string saved(const Pattern& p) {
  PattRecord r;
  patttorecord(p, r);
  std::string out;
  appendrecord(out, r);
  return out;
}

// The line of a pattern (design::everyfield() unless given) under name with
// the chest given.
inline std::string named(const char* name, float chest, Pattern p = design::everyfield()) {
  std::snprintf(p.pattname, sizeof p.pattname, "%s", name);
  p.chest = chest;
  PattRecord r;
  patttorecord(p, r);
  return line(r);
}

// A pattern file of such lines: the reserved record, then "PATTERN 1" to
// "PATTERN n".
inline std::string numbered(int n) {
  std::string s = named("RESERVED", 0.0f);
  for (int k = 1; k <= n; ++k) s += named(("PATTERN " + std::to_string(k)).c_str(), 40.0f);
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
inline std::string middle(const char* neckline) {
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
inline std::string oldest(const char* neckline) {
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

// A designer defaults record with the initial defaults but for the name,
// the scheme and the units.
inline std::string defaults(const std::string& name, const char* colour = "M",
                            const char* units = "I") {
  char text[80];
  std::snprintf(text, sizeof text, "%-19s M M BO M F %s %s 001 1 22 333 \n", name.c_str(), units,
                colour);
  return text;
}

}  // namespace records
