// The collar writer (seams.cpp, collar.cpp, pickup.cpp, cowl.cpp,
// shawl.cpp): the shoulder-seam and collar sections and their steps.
#pragma once

#include <cstdint>

#include "print/job.h"

// The shoulder seams, form 1 grafted (machine drop shoulder) or 2 sewn,
// with the collar section between or after them.
void shoulderseams(PrintJob& j, int16_t form);
// A boat neck: the neck ribbing of both pieces and their shoulder seams,
// printed after the back.
void boatneck(PrintJob& j);
// The cowl collar's seam, printed by the finishing section in place of its
// backstitch phrase, with the step number already set there.
void cowlseam(PrintJob& j);
// The shawl collar after its pick-up (shawl.cpp).
void shawlcollar(PrintJob& j);

// Sets collarbyhand, collarratio and the side words for this printout.
void collarstate(PrintJob& j);
// The sewn shoulder-seam heading and its step.
void seamstep(PrintJob& j);
// The collar section: heading, pick-up, band or collar, finishing step.
void printcollar(PrintJob& j);
void collarheading(PrintJob& j);

// Where the collar stitches are picked up: all round a pullover neck, one
// half of a two-piece collar, or from front edge to front edge.
void pickupround(PrintJob& j);
void pickuphalf(PrintJob& j);
void pickupfronts(PrintJob& j);

// Knitting of a band, rolled edge or turtleneck after the pick-up.
void bandbody(PrintJob& j);
void rollednote(PrintJob& j);

// The cowl collar.
void cowlnote(PrintJob& j);
void cowlhand(PrintJob& j);
void cowlmachine(PrintJob& j);
