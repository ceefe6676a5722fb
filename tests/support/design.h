// Designs for the printout tests: a pattern built from its style and method
// choices the way the program builds one (display texts from the codes, the
// unit factor, keyplate and gauge per unit, the default finished
// measurements from the shipped size table), ready for the print driver.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/plan.h"
#include "pattern/pattern.h"
#include "pattern/patternops.h"
#include "tables/size.h"

namespace design {

// One garment. The defaults are a woman's 36 of moderate ease and regular
// length, knitted by hand, in inches, 20 sts and 28 rows over 4 in.
struct Choice {
  const char* sex = "W";
  int16_t size = 36;
  const char* ease = "M";
  const char* garmstyle = "P";
  const char* garmlength = "R";
  const char* shoulder = "S";
  const char* sleeve = "F";
  const char* neckline = "R";
  const char* collar = "B";
  const char* units = "I";
  const char* bodymethod = "H";
  const char* ribmethod = "H";
  const char* ribfirst = "L";
  const char* needletype = "A";
  const char* machbrand = "BO";
  float gaugests = 20.0f;  // over 4 in or 10 cm
  float gaugerows = 28.0f;
  float bodyneedle = 7.0f;  // needle sizes, keyplate sizes or dial settings
  float ribneedle = 5.0f;
};

inline const char* sizetable() {
  return TOLVANIK_SOURCE_DIR "/data/vns_size.dat";
}

template <std::size_t N>
void settext(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// A text field as a loaded pattern holds it: blank-padded to its width.
template <std::size_t N>
void padtext(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%-*s", static_cast<int>(N - 1), text);
}

// The pattern of c named name, with its default measurements. Returns false
// (and leaves the measurements at 0) when the size table has no row for the
// sex and size.
inline bool build(const Choice& c, const char* name, Pattern& p) {
  p = Pattern{};
  padtext(p.pattname, name);
  settext(p.sex, c.sex);
  p.stdsize = c.size;
  settext(p.ease, c.ease);
  settext(p.garmstyle, c.garmstyle);
  settext(p.garmlength, c.garmlength);
  settext(p.shoulder, c.shoulder);
  settext(p.sleeve, c.sleeve);
  settext(p.neckline, c.neckline);
  settext(p.collar, c.collar);
  settext(p.units, c.units);
  settext(p.bodymethod, c.bodymethod);
  settext(p.ribmethod, c.ribmethod);
  settext(p.ribfirst, c.ribfirst);
  settext(p.needletype, c.needletype);
  settext(p.machbrand, c.machbrand);
  ribbinglast(p);
  padtext(p.knitfor, "Anna");
  padtext(p.startdate, "March 2, 1992");
  padtext(p.finishdate, "");
  padtext(p.yarnname, "Shetland 4 ply");
  padtext(p.yarncolour, "Heather");
  padtext(p.yarncontent, "100% wool");
  padtext(p.washing, "Hand wash");
  p.gaugests = c.gaugests;
  p.gaugerows = c.gaugerows;
  p.bodyneedle = c.bodyneedle;
  p.ribneedle = c.ribneedle;
  applydesignercodes(p);
  showcodes(p);
  setgauge(p);
  PiecePlan none;
  SizeRow row;
  return dfltmeasure(p, none, row, {}, sizetable()) == 1;
}

}  // namespace design
