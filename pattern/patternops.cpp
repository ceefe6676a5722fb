/*
 * Brings the dependent parts of a Pattern back in line after a code, unit or gauge has changed.
 * Mostly the codes lead and the texts and factors follow; setmethodcodes goes the other way, from
 * text to code. The functions share no state beyond the pattern passed in, so the caller must set
 * p.units first and then call each one that depends on it.
 */
#include "pattern/patternops.h"

#include <cstdio>
#include <string>

#include "pattern/options.h"
#include "pattern/saturate.h"
#include "pattern/styles.h"
#include "text/utf8.h"

namespace {

// N is the size of the destination array, so a text too long for it is cut and still
// NUL-terminated.
template <std::size_t N>
void showcode(const OptionTable& t, const char* code, char (&name)[N]) {
  if (const OptionEntry* e = findoption(t, code)) std::snprintf(name, N, "%s", e->text);
}

}  // namespace

void showdesignercodes(Pattern& p) {
  showcode(colourtable, p.scrcolour, p.colourname);
  showcode(unitstable, p.units, p.unitsname);
  showcode(methodtable, p.bodymethod, p.bodymethodname);
  showcode(methodtable, p.ribmethod, p.ribmethodname);
  showcode(brandtable, p.machbrand, p.brandname);
  showcode(needletypetable, p.needletype, p.needletypename);
  showcode(ribfirsttable, p.ribfirst, p.ribfirstname);
}

void showstylecodes(Pattern& p) {
  showcode(sextable, p.sex, p.sexname);
  showcode(easetable, p.ease, p.easename);
  showcode(garmtypetable, p.garmtype, p.garmtypename);
  showcode(garmstyletable, p.garmstyle, p.garmstylename);
  showcode(garmlengthtable, p.garmlength, p.garmlengthname);
  showcode(shouldertable, p.shoulder, p.shouldername);
  showcode(sleevetable, p.sleeve, p.sleevename);
  showcode(necklinetable, p.neckline, p.necklinename);
  showcode(collartable, p.collar, p.collarname);
  showcode(ribstitchtable, p.ribstitch, p.ribstitchname);
}

void showsize(Pattern& p) {
  int size = ismetric(p) ? metricsize(p.stdsize) : p.stdsize;
  char text[8];
  std::snprintf(text, sizeof text, "%d", size);
  std::snprintf(p.sizename, sizeof p.sizename, "%.3s", text);  // sizes have at most 3 digits
}

void showcodes(Pattern& p) {
  showdesignercodes(p);
  showstylecodes(p);
  showsize(p);
}

// Sizes below 26 get one centimetre more after the fraction is dropped: 24 gives 60.96, then 60,
// then 61, while 36 gives 91.44 and stays 91.
int16_t metricsize(int16_t stdsize) {
  float cm = stdsize * 2.54f;  // rounded to single precision: 50 gives 127, not 126
  int16_t size = trunc16(cm);
  if (stdsize < 26) size += 1;
  return size;
}

// Each call scales again, so call it once per change of unit. The factors are not exact inverses:
// 40 in becomes 101.6 cm and comes back as about 39.9999. stdsize is not touched, as it stays in
// inches.
void convertunits(Pattern& p) {
  float factor = ismetric(p) ? 2.54f : 0.3937f;
  for (float* v : measures(p)) *v *= factor;
}

// A gauge of 20 stitches gives 5 per inch or 2 per centimetre.
void setgauge(Pattern& p) {
  float d = ismetric(p) ? 10.0f : 4.0f;
  p.stsperunit = p.gaugests / d;
  p.rowsperunit = p.gaugerows / d;
}

void setunitfactor(Pattern& p) {
  p.unitfactor = ismetric(p) ? 2.54f : 1.0f;
}

void setkeyplate(Pattern& p) {
  p.keyplate = is(p.machbrand, "BO") || is(p.machbrand, "KS");
}

void setmethodcodes(Pattern& p) {
  std::snprintf(p.bodymethod, sizeof p.bodymethod, "%s", p.bodymethodname[0] == 'M' ? "M" : "H");
  std::snprintf(p.ribmethod, sizeof p.ribmethod, "%s", p.ribmethodname[0] == 'M' ? "M" : "H");
  ribbinglast(p);
}

// This works one way only: going back to machine ribbing leaves the order at Last.
void ribbinglast(Pattern& p) {
  if (!ribbingbyhand(p)) return;
  std::snprintf(p.ribfirst, sizeof p.ribfirst, "%s", "L");
  std::snprintf(p.ribfirstname, sizeof p.ribfirstname, "%s", "Last");
}

// The result is returned, not stored in p.easeamt, and is negative when the chest is smaller than
// the size.
float easeamt(const Pattern& p) {
  return ismetric(p) ? p.chest - metricsize(p.stdsize) : p.chest - p.stdsize;
}

void applydesignercodes(Pattern& p) {
  showdesignercodes(p);
  setunitfactor(p);
  setkeyplate(p);
}

Pattern markedtexts(const Pattern& p) {
  Pattern m = p;
  // The auto& parameter binds to the array itself, so sizeof is the field's full size and a marked
  // text that has grown past it is cut.
  auto mark = [](auto& field) {
    const std::string marked = markcontrols(field);
    std::snprintf(field, sizeof field, "%s", marked.c_str());
  };
  mark(m.pattname);
  mark(m.designer);
  mark(m.knitfor);
  mark(m.startdate);
  mark(m.finishdate);
  mark(m.yarnname);
  mark(m.yarncolour);
  mark(m.yarncontent);
  mark(m.washing);
  return m;
}
