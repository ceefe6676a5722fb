#include "pattern/patternops.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

#include "pattern/options.h"
#include "pattern/saturate.h"

namespace {

template <std::size_t N>
void showcode(const OptionTable& t, const char* code, char (&name)[N]) {
  if (const OptionEntry* e = findoption(t, code)) std::snprintf(name, N, "%s", e->text);
}

// Copies a NUL-terminated text into a field of N - 1 characters, cut or
// padded with blanks.
template <std::size_t N, std::size_t M>
void padcopy(char (&dst)[N], const char (&src)[M]) {
  std::size_t i = 0;
  for (; i < N - 1 && i < M && src[i] != '\0'; ++i) dst[i] = src[i];
  for (; i < N - 1; ++i) dst[i] = ' ';
  dst[N - 1] = '\0';
}

// The fifteen finished measurements of a Pattern or a PattRecord, which
// share their names.
template <typename T, typename F = std::conditional_t<std::is_const_v<T>, const float, float>>
std::array<F*, 15> measures(T& x) {
  return {&x.chest,          &x.bodylength,     &x.bodyribdepth,   &x.bodyrib,
          &x.backwidth,      &x.sleevelength,   &x.sleeveribdepth, &x.sleeverib,
          &x.armhole,        &x.sleevetop,      &x.sleevebottom,   &x.backneck,
          &x.frontneckwidth, &x.frontneckdepth, &x.collarlength};
}

// The fields a load and a save copy alike, from one side to the other.
template <typename To, typename From>
void copyshared(To& to, const From& from) {
  to.stdsize = from.stdsize;
  for (auto [dst, src] : {std::pair{&to.sex, &from.sex},
                          {&to.ease, &from.ease},
                          {&to.garmtype, &from.garmtype},
                          {&to.garmstyle, &from.garmstyle},
                          {&to.garmlength, &from.garmlength},
                          {&to.shoulder, &from.shoulder},
                          {&to.resvstyle, &from.resvstyle},
                          {&to.sleeve, &from.sleeve},
                          {&to.neckline, &from.neckline},
                          {&to.collar, &from.collar},
                          {&to.ribstitch, &from.ribstitch}})
    padcopy(*dst, *src);
  padcopy(to.knitfor, from.knitfor);
  padcopy(to.startdate, from.startdate);
  padcopy(to.finishdate, from.finishdate);
  padcopy(to.yarnname, from.yarnname);
  padcopy(to.yarncolour, from.yarncolour);
  padcopy(to.yarncontent, from.yarncontent);
  padcopy(to.washing, from.washing);
  to.resvint = from.resvint;
  to.bodyneedle = from.bodyneedle;
  to.ribneedle = from.ribneedle;
  to.gaugests = from.gaugests;
  to.gaugerows = from.gaugerows;
  auto out = measures(to);
  auto in = measures(from);
  for (std::size_t i = 0; i < out.size(); ++i) *out[i] = *in[i];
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
  int size = is(p.units, "M") ? metricsize(p.stdsize) : p.stdsize;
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
  float factor = is(p.units, "M") ? 2.54f : 0.3937f;
  for (float* v : measures(p)) *v *= factor;
}

void setgauge(Pattern& p) {
  float d = is(p.units, "M") ? 10.0f : 4.0f;
  p.stsperunit = p.gaugests / d;
  p.rowsperunit = p.gaugerows / d;
}

void setunitfactor(Pattern& p) {
  p.unitfactor = is(p.units, "M") ? 2.54f : 1.0f;
}

void setkeyplate(Pattern& p) {
  p.keyplate = is(p.machbrand, "BO") || is(p.machbrand, "KS");
}

void setmethodcodes(Pattern& p) {
  std::snprintf(p.bodymethod, sizeof p.bodymethod, "%s", p.bodymethodname[0] == 'M' ? "M" : "H");
  std::snprintf(p.ribmethod, sizeof p.ribmethod, "%s", p.ribmethodname[0] == 'M' ? "M" : "H");
  ribbinglast(p);
}

void ribbinglast(Pattern& p) {
  if (!is(p.ribmethod, "H")) return;
  std::snprintf(p.ribfirst, sizeof p.ribfirst, "%s", "L");
  std::snprintf(p.ribfirstname, sizeof p.ribfirstname, "%s", "Last");
}

float easeamt(const Pattern& p) {
  return is(p.units, "M") ? p.chest - metricsize(p.stdsize) : p.chest - p.stdsize;
}

void applydesignercodes(Pattern& p) {
  showdesignercodes(p);
  setunitfactor(p);
  setkeyplate(p);
}

void patttorecord(const Pattern& p, PattRecord& r) {
  std::memcpy(r.pattstatus, "2", 2);
  padcopy(r.pattname, p.pattname);
  padcopy(r.designer, p.designer);
  padcopy(r.bodymethod, p.bodymethod);
  padcopy(r.ribmethod, p.ribmethod);
  padcopy(r.needletype, p.needletype);
  padcopy(r.machbrand, p.machbrand);
  padcopy(r.ribfirst, p.ribfirst);
  padcopy(r.units, p.units);
  copyshared(r, p);
}

void recordtopatt(const PattRecord& r, Pattern& p) {
  // The size is shown in the units just applied, then the style codes with
  // their texts; the ease needs the measurements and the units.
  copyshared(p, r);
  showsize(p);
  showstylecodes(p);
  setgauge(p);
  p.easeamt = easeamt(p);
}
