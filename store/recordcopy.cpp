#include "store/recordcopy.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "pattern/patternops.h"

namespace {

// Copies a NUL-terminated text into a field of N - 1 characters, cut or
// padded with blanks.
template <std::size_t N, std::size_t M>
void padcopy(char (&dst)[N], const char (&src)[M]) {
  std::size_t i = 0;
  for (; i < N - 1 && i < M && src[i] != '\0'; ++i) dst[i] = src[i];
  for (; i < N - 1; ++i) dst[i] = ' ';
  dst[N - 1] = '\0';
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
