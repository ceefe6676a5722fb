// The band writer: the cardigan button band and buttonhole band, and their
// counts apart from the printing.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "pattern/pattern.h"
#include "print/job.h"

// The button band and the buttonhole band sections.
void buttonbands(PrintJob& j);

struct ButtonPlan {
  float bandlen = 0;  // band length, bottom edge to centre back or collar top
  float lastpos = 0;  // height of the last button
  float spacing = 0;  // wanted distance between buttons for the size
  float span = 0;     // first button to last
  float gap = 0;      // printed distance between buttons
  int16_t gaps = 0;
  int16_t buttons = 0;
  int16_t holests = 0;  // stitches per buttonhole
};

ButtonPlan buttonplan(const Pattern& p, const PiecePlan& plan);
