// Fuzz target: the needle size table. The input is a whole needle table.
// The default needles, the standard-size check and the larger-needle
// lookup run on it in all three sizing systems. A damaged table ends the
// lookup with a FatalError naming the line, which is the expected outcome.
//
// Beyond "no crash, no sanitizer report, no leak": a table that reads gives
// needle sizes from 0 to 99 (the range the screens take).
#include "tables/needles.h"

#include <cstdio>

#include "pattern/fatal.h"
#include "pattern/pattern.h"
#include "tests/fuzz/memfile.h"

namespace {

bool needlesize(float v) {
  return v >= 0 && v <= 99;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemFile file("vns_ndl.dat");
  file.set(data, size);

  for (const char* type : {"M", "C", "A"}) {
    Pattern p;
    std::snprintf(p.needletype, sizeof p.needletype, "%s", type);
    try {
      dfltneedles(p, file.path());
      if (!needlesize(p.bodyneedle)) fuzz::fail("a default body needle outside 0 - 99");
      if (!needlesize(p.ribneedle)) fuzz::fail("a default ribbing needle outside 0 - 99");
      for (float n : {p.bodyneedle, p.ribneedle, 0.0f, 4.5f, 99.0f, 5.0f})
        isstdneedle(p, n, file.path());
      for (float rib : {p.ribneedle, p.bodyneedle, 0.0f, 3.25f, 7.0f, 99.0f}) {
        p.ribneedle = rib;
        if (!needlesize(largerneedle(p, file.path()))) fuzz::fail("a larger needle outside 0 - 99");
      }
    } catch (const FatalError&) {
      // A table that cannot be read says so; nothing else is to be checked.
    }
  }
  return 0;
}
