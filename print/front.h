// The front writer (front.cpp, frontneck.cpp, frontmachine.cpp): the front
// section and its steps, the armhole step, the neck division, the neck
// shaping and the right neck up to its shoulder.
#pragma once

#include <cstdint>

#include "print/job.h"

// The front section (nothing for a boat neck, whose front is knitted as the
// back): a pullover front, or a cardigan's right front.
void printfront(PrintJob& j);
// The front armhole step, before the neck or inside the neck shaping.
void frontarmhole(PrintJob& j);

// Rows from the armhole start to the shoulder (armhole depth plus the
// shoulder steps).
int16_t armrows(const PiecePlan& plan);
// The front neck starts below the armhole: the neck is divided first and
// the armhole step follows inside the neck shaping.
bool neckbelowarmhole(const PiecePlan& plan);

// Sets j.armtoneckrows and j.neckdivsts.
void neckdivcounts(PrintJob& j);
// Stitches left at each neck side of a raglan when the neck shaping ends.
int16_t ragneckleft(const PiecePlan& plan);

// V neck: division (pullover) and decreases.
void vneckdivide(PrintJob& j, int16_t endsts);
void vneckshape(PrintJob& j, int16_t endsts);
// Round, scoop and square necks: division and decreases.
void neckdivide(PrintJob& j, int16_t endsts);
void neckdecstep(PrintJob& j, int16_t endsts);
// The "AT THE SAME TIME" phrase between the division and the decreases.
void continuenote(PrintJob& j);
// The end of the right neck and its shoulder, down to endsts stitches: by
// hand (frontneck.cpp) and by machine (frontmachine.cpp).
void neckclose(PrintJob& j, int16_t endsts);
void frontmachfinish(PrintJob& j, int16_t endsts);
