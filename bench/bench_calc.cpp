// How long calcpattern takes over a spread of designs: every shoulder, sleeve
// and neckline style, pullovers and cardigans, inches and centimetres.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "calc/calc.h"

namespace {

// Sets one body's measurements in inches, varying only the sleeve and neck figures with the style;
// metric rescales the result at the end. Each style string must fit its field, as strcpy checks no
// length.
Pattern design(const char* garmstyle, const char* shoulder, const char* sleeve,
               const char* neckline, const char* collar, bool metric) {
  Pattern p;
  std::strcpy(p.garmstyle, garmstyle);
  std::strcpy(p.shoulder, shoulder);
  std::strcpy(p.sleeve, sleeve);
  std::strcpy(p.neckline, neckline);
  std::strcpy(p.collar, collar);
  p.stsperunit = 5.5f;
  p.rowsperunit = 7.5f;
  p.chest = 40.0f;
  p.bodylength = 25.0f;
  p.bodyribdepth = 2.5f;
  p.bodyrib = 36.0f;
  p.backwidth = 15.5f;
  p.sleevelength = is(sleeve, "C") ? 3.0f : is(sleeve, "S") ? 7.0f : 18.0f;
  p.sleeveribdepth = is(sleeve, "C") || is(sleeve, "I") ? 1.0f : 2.0f;
  p.sleeverib = 8.0f;
  p.armhole = 18.0f;
  p.sleevetop = 13.0f;
  p.sleevebottom = 9.0f;
  p.backneck = 6.5f;
  p.frontneckwidth = is(neckline, "V") ? 1.0f : 3.2f;
  p.frontneckdepth = is(neckline, "V") ? 8.0f : 3.0f;
  p.collarlength = 1.0f;
  if (metric) {
    std::strcpy(p.units, "M");
    p.unitfactor = 2.54f;
    // Gauge is divided where lengths are multiplied, so stitch counts hold in both units: chest 40
    // x 5.5 is 220 stitches, and 101.6 x about 2.165 is 220 again.
    p.stsperunit /= 2.54f;
    p.rowsperunit /= 2.54f;
    for (float* m :
         {&p.chest, &p.bodylength, &p.bodyribdepth, &p.bodyrib, &p.backwidth, &p.sleevelength,
          &p.sleeveribdepth, &p.sleeverib, &p.armhole, &p.sleevetop, &p.sleevebottom, &p.backneck,
          &p.frontneckwidth, &p.frontneckdepth, &p.collarlength})
      *m *= 2.54f;
  }
  return p;
}

// The combinations the style screen lets through.
bool allowed(const char* garmstyle, const char* shoulder, const char* sleeve,
             const char* neckline) {
  bool boat = std::strchr("AB", neckline[0]) != nullptr;
  if (is(garmstyle, "C") && boat) return false;
  // With shoulder R only necklines R and V and sleeves F, T and S remain.
  if (is(shoulder, "R"))
    return std::strchr("QSAB", neckline[0]) == nullptr && !is(sleeve, "C") && !is(sleeve, "I");
  return true;
}

// Garment P gives 30 + 30 + 6 style combinations over shoulders D, S and R, garment C 20 + 20 + 6;
// the 112 doubled for the two units make 224 designs.
std::vector<Pattern> spread() {
  std::vector<Pattern> all;
  for (const char* garmstyle : {"P", "C"})
    for (const char* shoulder : {"D", "S", "R"})
      for (const char* sleeve : {"F", "T", "S", "C", "I"})
        for (const char* neckline : {"R", "V", "Q", "S", "B", "A"})
          for (bool metric : {false, true})
            if (allowed(garmstyle, shoulder, sleeve, neckline))
              all.push_back(design(garmstyle, shoulder, sleeve, neckline, "B", metric));
  return all;
}

void BM_calcpattern(benchmark::State& state) {
  // Built before the timed loop, so only the calculation is measured; one plan is reused for every
  // design.
  std::vector<Pattern> designs = spread();
  PiecePlan plan;
  int64_t refused = 0;
  for (auto _ : state) {
    for (const Pattern& p : designs) {
      if (calcpattern(p, plan, nullptr) == 0) ++refused;
      benchmark::DoNotOptimize(plan);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(designs.size()));
  state.counters["designs"] = static_cast<double>(designs.size());
  // The count grows over all iterations; kAvgIterations divides it by them, giving the designs
  // refused in one pass however long the benchmark runs.
  state.counters["refused"] =
      benchmark::Counter(static_cast<double>(refused), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_calcpattern);

}  // namespace
