// Helpers for the back and front tests: a design printed through the real
// calculation, and a stitch ledger that follows the counts the text prints.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "print/driver.h"
#include "print/pieces.h"
#include "writertext.h"

namespace piecetext {

struct Style {
  const char* shoulder;
  const char* sleeve;
  const char* neckline;
  const char* garmstyle;
  const char* method;  // "H" hand, "M" machine (body and ribbing)
};

// The woman's size 36 of writertext with a sleeve style, and measurements
// that a cap sleeve, a V neck or a cardigan V neck accept.
inline Pattern design(const Style& s) {
  Pattern p = writertext::woman36(s.shoulder, s.neckline, "B", s.garmstyle, s.method);
  std::strcpy(p.sleeve, s.sleeve);
  if (is(s.sleeve, "C")) {
    p.sleevelength = 3.5f;  // 2.5 in of cap and 1 in of ribbing
    p.sleeveribdepth = 1.0f;
    p.sleeverib = 12.0f;
  } else if (is(s.sleeve, "I")) {
    p.sleeveribdepth = 1.0f;
    p.sleeverib = 12.0f;
  }
  if (is(s.neckline, "V")) p.frontneckdepth = 7.0f;
  if (is(s.neckline, "V") && is(s.garmstyle, "C")) p.frontneckwidth = 0;
  if (is(s.neckline, "Q")) p.frontneckwidth = p.backneck;
  return p;
}

// The same design in centimetres: every measurement times 2.54, and the
// gauge (20 sts and 28 rows over 10 cm) per centimetre.
inline Pattern metric(Pattern p) {
  for (float* m :
       {&p.chest, &p.bodylength, &p.bodyribdepth, &p.bodyrib, &p.backwidth, &p.sleevelength,
        &p.sleeveribdepth, &p.sleeverib, &p.armhole, &p.sleevetop, &p.sleevebottom, &p.backneck,
        &p.frontneckwidth, &p.frontneckdepth, &p.collarlength}) {
    *m *= 2.54f;
  }
  std::strcpy(p.units, "M");
  p.unitfactor = 2.54f;
  p.stsperunit = 2.0f;
  p.rowsperunit = 2.8f;
  return p;
}

// Computes the plan (the design must be accepted) and prints the back, then
// the front, in one job as the printout does.
class Piece {
 public:
  explicit Piece(const Pattern& p) : patt(p), job(patt, plan) {
    ok = calcpattern(patt, plan, [](const char*) {});
    job.byhand = is(patt.bodymethod, "H");
    job.vneckstart = vneckstartof(patt, plan);
    job.page.units = patt.units[0];
    printback(job);
    back = job.page.out;
    printfront(job);
    front = job.page.out.substr(back.size());
  }
  Pattern patt;
  PiecePlan plan;
  PrintJob job;
  int16_t ok = 0;
  std::string back, front;
};

// Follows the stitch count through a piece's text: cast on, increases,
// cast-offs and decreases at both ends, checking every count the text gives
// as the stitches on the needle. Returns the count at the end.
struct Ledger {
  int sts = 0;
  std::vector<std::string> faults;

  void check(int printed, const std::string& where) {
    if (printed != sts) {
      faults.push_back(where + ": printed " + std::to_string(printed) + ", counted " +
                       std::to_string(sts));
    }
  }
};

inline Ledger followback(const std::string& text) {
  Ledger l;
  static const std::regex event(
      "Cast on (\\d+) sts (?:on|in)"                                   // 1
      "|Inc (\\d+) sts? evenly"                                        // 2
      "|[Cc]ast (on|off) (\\d+) sts at beg of next (\\d+) rows"        // 3 4 5
      "|Knit (\\d+) rows, while (dec|inc) one st at each end of next"  // 6 7
      "|every (?:3rd |2nd )?row (\\d+) times"                          // 8
      "|(\\d+) sts remaining|Total (\\d+) sts\\.|with (\\d+) sts\\."   // 9 10 11
      "|Place remaining (\\d+) sts|Cast off remaining (\\d+) sts"      // 12 13
      "|centre (\\d+) sts(?: onto WY)?\\. (\\d+) sts each side");      // 14 15
  for (std::sregex_iterator it(text.begin(), text.end(), event), end; it != end; ++it) {
    const std::smatch& m = *it;
    auto n = [&](int g) { return std::stoi(m[g]); };
    if (m[1].matched) l.sts = n(1);
    if (m[2].matched) l.sts += n(2);
    if (m[3].matched) l.sts += (m[3] == "on" ? 1 : -1) * n(4) * n(5);
    if (m[6].matched) l.sts += (m[7] == "inc" ? 1 : -1) * n(6);
    if (m[8].matched) l.sts -= 2 * n(8);
    for (int g : {9, 10, 11, 12, 13}) {
      if (m[g].matched) l.check(n(g), m.str());
    }
    if (m[14].matched) l.check(n(14) + 2 * n(15), m.str());
  }
  return l;
}

}  // namespace piecetext
