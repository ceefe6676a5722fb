// The steps of the back section (printback is in print/pieces.h), and the
// cap-sleeve shaping that the back prints and the front counts with.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "print/job.h"

void backdroparmhole(PrintJob& j);  // drop shoulder: mark and knit even
void backarmhole(PrintJob& j);      // armhole cast-off (or the cap sleeves)
void backarmholedecs(PrintJob& j);  // set-in decreases and the straight part
void backraglan(PrintJob& j);       // raglan decreases
void backshoulder(PrintJob& j);     // set-in shoulder cast-off steps
void backnecktotal(PrintJob& j);    // closing line

// A cap sleeve is cast on at each side in the first two armhole rows
// (`first` stitches), then widened by one stitch at each end of every
// alternate row (`incs` times) over the 2 x capsteps rows that follow:
// first + incs = capcaston, in 2 + 2 x capsteps = armholeshaperows rows.
struct CapShape {
  int16_t first = 0;
  int16_t incs = 0;
};
CapShape capshape(const PiecePlan& plan);

// The cap-sleeve instruction of the back, printed where the armhole starts.
void backcap(PrintJob& j);
