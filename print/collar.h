// The steps of the shoulder-seam and collar sections (the entry points
// shoulderseams, boatneck and cowlseam are in print/pieces.h).
#pragma once

#include "print/job.h"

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
