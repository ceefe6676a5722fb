// The steps the collar files (seams.cpp, collar.cpp, pickup.cpp, cowl.cpp,
// shawl.cpp) call in one another; the driver includes collar.h only.
#pragma once

#include "print/job.h"

// Sets collarbyhand, collarratio and the side words for this printout
// (seams.cpp).
void collarstate(PrintJob& j);
// The collar section: heading, pick-up, band or collar, finishing step
// (collar.cpp).
void printcollar(PrintJob& j);

// Where the collar stitches are picked up: all round a pullover neck, one
// half of a two-piece collar, or from front edge to front edge (pickup.cpp).
void pickupround(PrintJob& j);
void pickuphalf(PrintJob& j);
void pickupfronts(PrintJob& j);

// The cowl collar (cowl.cpp).
void cowlnote(PrintJob& j);
void cowlhand(PrintJob& j);
void cowlmachine(PrintJob& j);

// The shawl collar after its pick-up (shawl.cpp).
void shawlcollar(PrintJob& j);
