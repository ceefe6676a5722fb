// The one way the tests build a `Pattern`: codes and texts set through
// set() and pad(), measurements from a named set, and a few designs whose
// every count has been worked out by hand. build() makes a pattern the way
// the program makes one (display texts from the codes, unit factor, keyplate
// and gauge per unit, default measurements from the shipped size table).
//
// Only build() uses tables/ and the pattern rules; a test program that never
// calls it needs neither library.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "pattern/options.h"
#include "pattern/pattern.h"
#include "pattern/patternops.h"
#include "tables/size.h"

namespace design {

// A code or text field set to text.
template <std::size_t N>
void set(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// A text field as a loaded pattern holds it: blank-padded to its width.
template <std::size_t N>
void pad(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%-*s", static_cast<int>(N - 1), text);
}

// The finished measurements of a pattern, in its unit.
struct Measures {
  float chest, bodylength, bodyribdepth, bodyrib, backwidth, sleevelength, sleeveribdepth,
      sleeverib, armhole, sleevetop, sleevebottom, backneck, frontneckwidth, frontneckdepth,
      collarlength;
};

inline void setmeasures(Pattern& p, const Measures& m) {
  p.chest = m.chest;
  p.bodylength = m.bodylength;
  p.bodyribdepth = m.bodyribdepth;
  p.bodyrib = m.bodyrib;
  p.backwidth = m.backwidth;
  p.sleevelength = m.sleevelength;
  p.sleeveribdepth = m.sleeveribdepth;
  p.sleeverib = m.sleeverib;
  p.armhole = m.armhole;
  p.sleevetop = m.sleevetop;
  p.sleevebottom = m.sleevebottom;
  p.backneck = m.backneck;
  p.frontneckwidth = m.frontneckwidth;
  p.frontneckdepth = m.frontneckdepth;
  p.collarlength = m.collarlength;
}

// Every finished measurement of p, in order, for changing them all alike.
template <typename F>
void eachmeasure(Pattern& p, F f) {
  for (float* m :
       {&p.chest, &p.bodylength, &p.bodyribdepth, &p.bodyrib, &p.backwidth, &p.sleevelength,
        &p.sleeveribdepth, &p.sleeverib, &p.armhole, &p.sleevetop, &p.sleevebottom, &p.backneck,
        &p.frontneckwidth, &p.frontneckdepth, &p.collarlength})
    f(*m);
}

// The pattern in centimetres with the same numbers: 20 sts and 28 rows over
// 10 cm, per centimetre.
inline Pattern metricgauge(Pattern p) {
  set(p.units, "M");
  p.unitfactor = 2.54f;
  p.stsperunit = 2.0f;
  p.rowsperunit = 2.8f;
  return p;
}

// The same garment in centimetres: every measurement times 2.54, and the
// gauge of metricgauge().
inline Pattern metric(Pattern p) {
  eachmeasure(p, [](float& m) { m *= 2.54f; });
  return metricgauge(p);
}

// Woman's 36, inches, 20 sts and 28 rows over 4 in (5 and 7 per inch),
// pullover, drop shoulder, full sleeve, round neck, single band collar; the
// piece plan's counts of this design are worked out by hand.
inline Pattern pullover() {
  Pattern p;
  p.stsperunit = 5.0f;
  p.rowsperunit = 7.0f;
  p.unitfactor = 1.0f;
  setmeasures(p, {.chest = 38.0f,
                  .bodylength = 24.0f,
                  .bodyribdepth = 2.5f,
                  .bodyrib = 36.0f,
                  .backwidth = 15.0f,
                  .sleevelength = 18.0f,
                  .sleeveribdepth = 2.0f,
                  .sleeverib = 8.0f,
                  .armhole = 18.0f,
                  .sleevetop = 14.0f,
                  .sleevebottom = 9.0f,
                  .backneck = 6.5f,
                  .frontneckwidth = 3.0f,
                  .frontneckdepth = 3.0f,
                  .collarlength = 1.0f});
  return p;
}

// A woman's size 36 for the piece writers, in inches, 5 sts and 7 rows per
// inch, metric needles; styles and methods as given (one-letter codes), the
// neckline's and collar's display texts set.
inline Pattern woman36(const char* shoulder, const char* neckline, const char* collar,
                       const char* garmstyle = "P", const char* method = "H") {
  Pattern p;
  set(p.shoulder, shoulder);
  set(p.neckline, neckline);
  set(p.collar, collar);
  set(p.garmstyle, garmstyle);
  set(p.bodymethod, method);
  set(p.ribmethod, method);
  set(p.ribfirst, is(method, "H") ? "L" : "F");
  set(p.sleeve, "F");
  p.bodyneedle = 4.5f;
  p.ribneedle = 3.75f;
  set(p.needletype, "M");
  p.stsperunit = 5.0f;
  p.rowsperunit = 7.0f;
  setmeasures(p, {.chest = 38,
                  .bodylength = 24,
                  .bodyribdepth = 2.5f,
                  .bodyrib = 34,
                  .backwidth = 14.5f,
                  .sleevelength = 17.5f,
                  .sleeveribdepth = 2.5f,
                  .sleeverib = 7.5f,
                  .armhole = 16,
                  .sleevetop = 12.5f,
                  .sleevebottom = 9,
                  .backneck = 6,
                  .frontneckwidth = 3,
                  .frontneckdepth = 2.75f,
                  .collarlength = 1});
  set(p.necklinename, findoption(necklinetable, neckline)->text);
  set(p.collarname, findoption(collartable, collar)->text);
  return p;
}

// The styles of a woman36() design with a sleeve style.
struct Style {
  const char* shoulder;
  const char* sleeve;
  const char* neckline;
  const char* garmstyle;
  const char* method;  // "H" hand, "M" machine (body and ribbing)
};

// The display text of a code, or the code itself when the table lacks it.
inline const char* word(const OptionTable& table, const char* code) {
  const OptionEntry* e = findoption(table, code);
  return e != nullptr ? e->text : code;
}

// A style in words, "Drop Full Round Pullover Hand": a test's name and what
// a failure shows of it.
inline void PrintTo(const Style& s, std::ostream* os) {
  *os << word(shouldertable, s.shoulder) << " " << word(sleevetable, s.sleeve) << " "
      << word(necklinetable, s.neckline) << " " << word(garmstyletable, s.garmstyle) << " "
      << word(methodtable, s.method);
}

// woman36() in a style, with measurements that a cap sleeve, a V neck or a
// cardigan V neck accept.
inline Pattern styled(const Style& s) {
  Pattern p = woman36(s.shoulder, s.neckline, "B", s.garmstyle, s.method);
  set(p.sleeve, s.sleeve);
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

// A hand-knitted woman's pullover with set-in sleeves and a round neck, US
// needles, 18 sts and 24 rows over 4 in; texts padded to their stored
// widths as a loaded pattern holds them. tests/support/vns_patt.dat holds
// the same design as its record "Merel-Nov 91"; heading.h has its heading.
inline Pattern merel() {
  Pattern p;
  pad(p.pattname, "Merel-Nov 91");
  set(p.bodymethod, "H");
  set(p.ribmethod, "H");
  set(p.ribfirst, "L");
  set(p.needletype, "A");
  set(p.shoulder, "S");
  set(p.shouldername, "Set-in");
  pad(p.knitfor, "Merel");
  pad(p.startdate, "May 3, 1992");
  pad(p.finishdate, "June 1, 1992");
  pad(p.yarnname, "Aran Tweed");
  pad(p.yarncolour, "Oatmeal");
  pad(p.yarncontent, "80% wool, 20% nylon");
  pad(p.washing, "Hand wash cold");
  p.bodyneedle = 10.5f;
  p.ribneedle = 8.0f;
  p.gaugests = 18.0f;
  p.gaugerows = 24.0f;
  p.stsperunit = 4.5f;  // the gauge per inch, as a load sets it
  p.rowsperunit = 6.0f;
  setmeasures(p, {.chest = 40.0f,
                  .bodylength = 24.0f,
                  .bodyribdepth = 2.5f,
                  .bodyrib = 36.0f,
                  .backwidth = 15.0f,
                  .sleevelength = 18.0f,
                  .sleeveribdepth = 2.0f,
                  .sleeverib = 8.0f,
                  .armhole = 18.0f,
                  .sleevetop = 13.0f,
                  .sleevebottom = 9.0f,
                  .backneck = 6.0f,
                  .frontneckwidth = 3.0f,
                  .frontneckdepth = 3.0f,
                  .collarlength = 1.0f});
  return p;
}

// A pattern with a distinct value in every stored field, for the record
// file: the measurements count down from 57.0 by 3.5.
inline Pattern everyfield() {
  Pattern p;
  set(p.pattname, "ARAN WINTER");
  set(p.designer, "MEREL TOBIN");
  set(p.bodymethod, "H");
  set(p.ribmethod, "H");
  set(p.needletype, "A");
  set(p.machbrand, "KM");
  set(p.ribfirst, "L");
  set(p.units, "M");
  set(p.sex, "C");
  p.stdsize = 24;
  set(p.ease, "T");
  set(p.garmtype, "V");
  set(p.garmstyle, "C");
  set(p.garmlength, "H");
  set(p.shoulder, "R");
  set(p.resvstyle, "Q");
  set(p.sleeve, "T");
  set(p.neckline, "V");
  set(p.collar, "S");
  set(p.ribstitch, "2");
  set(p.knitfor, "Tobin bear");
  set(p.startdate, "Nov 3, 1991");
  set(p.finishdate, "Dec 24, 1991");
  set(p.yarnname, "Fisherman 100% wool");
  set(p.yarncolour, "Natural");
  set(p.yarncontent, "Wool");
  set(p.washing, "Hand wash cold");
  p.resvint = 7;
  p.bodyneedle = 4.5f;
  p.ribneedle = 3.75f;
  p.gaugests = 22.5f;
  p.gaugerows = 30.0f;
  float v = 60.5f;
  eachmeasure(p, [&v](float& m) { m = (v -= 3.5f); });
  return p;
}

// One garment as the entry screens choose it. The defaults are a woman's 36
// of moderate ease and regular length, knitted by hand, in inches, 20 sts
// and 28 rows over 4 in.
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

// A fresh pattern holding the codes, gauge and needles of c, and nothing
// derived from them.
inline Pattern codes(const Choice& c) {
  Pattern p;
  set(p.sex, c.sex);
  p.stdsize = c.size;
  set(p.ease, c.ease);
  set(p.garmstyle, c.garmstyle);
  set(p.garmlength, c.garmlength);
  set(p.shoulder, c.shoulder);
  set(p.sleeve, c.sleeve);
  set(p.neckline, c.neckline);
  set(p.collar, c.collar);
  set(p.units, c.units);
  set(p.bodymethod, c.bodymethod);
  set(p.ribmethod, c.ribmethod);
  set(p.ribfirst, c.ribfirst);
  set(p.needletype, c.needletype);
  set(p.machbrand, c.machbrand);
  p.gaugests = c.gaugests;
  p.gaugerows = c.gaugerows;
  p.bodyneedle = c.bodyneedle;
  p.ribneedle = c.ribneedle;
  return p;
}

// The pattern of c named name, with its default measurements. Returns false
// (and leaves the measurements at 0) when the size table has no row for the
// sex and size.
inline bool build(const Choice& c, const char* name, Pattern& p) {
  p = codes(c);
  pad(p.pattname, name);
  ribbinglast(p);
  pad(p.knitfor, "Anna");
  pad(p.startdate, "March 2, 1992");
  pad(p.finishdate, "");
  pad(p.yarnname, "Shetland 4 ply");
  pad(p.yarncolour, "Heather");
  pad(p.yarncontent, "100% wool");
  pad(p.washing, "Hand wash");
  applydesignercodes(p);
  showcodes(p);
  setgauge(p);
  SizeRow row;
  return dfltmeasure(p, 0, row, {}, sizetable()) == 1;
}

}  // namespace design
