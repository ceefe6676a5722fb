// The counts of a cap sleeve's shaping, which the back prints and the
// front counts with: a leaf, apart from the printing.
#pragma once

#include <cstdint>

#include "calc/plan.h"

// A cap sleeve is cast on at each side in the first two armhole rows
// (`first` stitches), then widened by one stitch at each end of every
// alternate row (`incs` times) over the 2 x capsteps rows that follow:
// first + incs = capcaston, in 2 + 2 x capsteps = armholeshaperows rows.
struct CapShape {
  int16_t first = 0;
  int16_t incs = 0;
};

inline CapShape capshape(const PiecePlan& plan) {
  CapShape c;
  c.first = static_cast<int16_t>(plan.capcaston - plan.capsteps);
  c.incs = plan.capsteps;
  // A cap of a single stitch: cast it on, and the step rows are knitted even.
  if (c.first < 1 && plan.capcaston > 0) {
    c.first = 1;
    c.incs = static_cast<int16_t>(plan.capcaston - 1);
  }
  return c;
}
