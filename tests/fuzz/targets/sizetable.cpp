// Fuzz target: the size table. The input is a whole size table. The row
// search runs for a woman's, a man's and a child's size, in inches and in
// centimetres, and the default measurements are computed from each row
// found, over style choices that take every branch of the computation.
//
// Beyond "no crash, no sanitizer report, no leak": the default
// measurements of a row found are finite numbers (each is rounded through
// a whole number).
#include <cmath>
#include <cstdio>
#include <string>

#include "pattern/fatal.h"
#include "pattern/pattern.h"
#include "pattern/patternops.h"
#include "tables/size.h"
#include "tests/fuzz/memfile.h"

namespace {

template <std::size_t N>
void set(char (&field)[N], const char* code) {
  std::snprintf(field, N, "%s", code);
}

struct Style {
  const char *ease, *garmstyle, *garmlength, *shoulder, *sleeve, *neckline, *collar;
  int16_t capsteps;
};

// Between them every code each step of the computation tests.
constexpr Style kStyles[] = {
    {"M", "P", "R", "D", "F", "R", "B", 0}, {"S", "C", "H", "S", "T", "V", "S", 0},
    {"O", "P", "C", "R", "C", "Q", "S", 3}, {"T", "P", "W", "D", "I", "S", "D", 0},
    {"C", "C", "R", "S", "S", "A", "R", 0}, {"X", "P", "H", "S", "C", "B", "C", 0},
    {"M", "C", "C", "R", "F", "V", "T", 0}, {"S", "P", "W", "D", "T", "Q", "D", 2},
};

struct Who {
  const char* sex;
  int16_t size;
};
constexpr Who kWho[] = {{"W", 36}, {"M", 42}, {"C", 24}, {"C", 20}};

void check(const Pattern& p) {
  for (float v : {p.chest, p.bodylength, p.bodyribdepth, p.bodyrib, p.backwidth, p.sleevelength,
                  p.sleeveribdepth, p.sleeverib, p.armhole, p.sleevetop, p.sleevebottom, p.backneck,
                  p.frontneckwidth, p.frontneckdepth, p.collarlength})
    if (!std::isfinite(v)) fuzz::fail("a default measurement is not a finite number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemFile file("vns_size.dat");
  file.set(data, size);
  const auto quiet = [](const char*) {};

  for (const Who& who : kWho) {
    for (const char* units : {"I", "M"}) {
      Pattern p;
      set(p.sex, who.sex);
      p.stdsize = who.size;
      set(p.units, units);
      setunitfactor(p);
      setgauge(p);
      SizeRow row;
      if (readsizetable(p, row, quiet, file.path()) != 1) continue;
      for (const Style& s : kStyles) {
        Pattern q = p;
        set(q.ease, s.ease);
        set(q.garmstyle, s.garmstyle);
        set(q.garmlength, s.garmlength);
        set(q.shoulder, s.shoulder);
        set(q.sleeve, s.sleeve);
        set(q.neckline, s.neckline);
        set(q.collar, s.collar);
        if (dfltmeasure(q, s.capsteps, row, quiet, file.path()) == 1) check(q);
      }
    }
  }
  return 0;
}
