#include "pattern/patternops.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "pattern/options.h"
#include "pattern/saturate.h"
#include "pattern/styles.h"
#include "text/utf8.h"

namespace {

// A text copied into a field, cut to fit, as snprintf "%s" copies it.
template <std::size_t N>
void copyfield(char (&dst)[N], const char* src) {
  const std::size_t n = strnlen(src, N - 1);
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

template <std::size_t N>
void showcode(const OptionTable& t, const char* code, char (&name)[N]) {
  if (const OptionEntry* e = findoption(t, code)) copyfield(name, e->text);
}

// Whether a field holds printable ASCII alone up to its NUL: no control
// character for markcontrols to mark.
template <std::size_t N>
bool printable(const char (&field)[N]) {
  for (std::size_t i = 0; i < N && field[i] != '\0'; ++i)
    if (static_cast<unsigned char>(field[i]) < 0x20 || static_cast<unsigned char>(field[i]) >= 0x7f)
      return false;
  return true;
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

int16_t metricsize(int16_t stdsize) {
  float cm = stdsize * 2.54f;  // rounded to single precision: 50 gives 127, not 126
  int16_t size = trunc16(cm);
  if (stdsize < 26) size += 1;
  return size;
}

void convertunits(Pattern& p) {
  float factor = ismetric(p) ? 2.54f : 0.3937f;
  for (float* v : measures(p)) *v *= factor;
}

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
  copyfield(p.bodymethod, p.bodymethodname[0] == 'M' ? "M" : "H");
  copyfield(p.ribmethod, p.ribmethodname[0] == 'M' ? "M" : "H");
  ribbinglast(p);
}

void ribbinglast(Pattern& p) {
  if (!ribbingbyhand(p)) return;
  copyfield(p.ribfirst, "L");
  copyfield(p.ribfirstname, "Last");
}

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
  auto mark = [](auto& field) {
    if (printable(field)) return;
    const std::string marked = markcontrols(field);
    copyfield(field, marked.c_str());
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
