// Producing a whole printout into a string: calculation, heading, pieces,
// finishing and yarn amount, as the batch and interactive prints do.
#include <benchmark/benchmark.h>

#include <string>

#include "print/driver.h"
#include "store/store.h"
#include "tests/support/design.h"

namespace {

// The request is filled once, outside the timing, and the same string receives the output of every
// iteration.
void printall(benchmark::State& state, const Pattern& p) {
  PrintRequest req;
  req.withyarn = 1;
  req.ballsts = 30;
  req.ballrows = 40;
  req.todaydate = "May 3, 1992       ";
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  std::string out;
  for (auto _ : state) {
    makeprintout(
        p, req, [](const char*) {}, nullptr, out);
    benchmark::DoNotOptimize(out.data());
  }
  // The length of out after the last iteration is taken as the bytes of each one, so the rate
  // relies on every run producing the same printout.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(out.size()));
}

void BM_HandPullover(benchmark::State& state) {
  printall(state, design::merel());
}
BENCHMARK(BM_HandPullover);

void BM_MachineCardigan(benchmark::State& state) {
  Pattern p;
  std::string err;
  const std::string file = std::string(TOLVANIK_SOURCE_DIR) + "/tests/support/vns_patt.dat";
  // Loading happens before the timed loop. SkipWithError does not leave the function, so the
  // return is needed to keep a design that failed to load from being printed.
  if (loadpatternbyname(file.c_str(), "Full Cardigan", p, err) != pattfound) {
    state.SkipWithError(("cannot load the fixture design: " + err).c_str());
    return;
  }
  printall(state, p);
}
BENCHMARK(BM_MachineCardigan);

}  // namespace
