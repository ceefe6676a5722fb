// One size of a graded design: the stored pattern carried over to another
// size of its sex, as a designer grading a pattern by hand would.
#pragma once

#include <cstdint>

#include "pattern/message.h"
#include "pattern/pattern.h"
#include "tables/size.h"

// The pattern p at the standard size `size`: every style, gauge, needle,
// method and option of p, and as finished measurements the default
// measurements of that size (row: its size table row) moved by the
// differences p has from the defaults of its own size (own: the row of
// p.stdsize), each to a tenth, then held to the finished measurements
// screen's limits for that size. At p's own size that is p itself.
// Returns 1 with q set; 0 when the measurements cannot be held to the
// limits, the message of the first one out of them having gone to msg.
int16_t gradesize(const Pattern& p, const SizeRow& own, int16_t size, const SizeRow& row,
                  Pattern& q, const MsgFn& msg);

// Holds the measurements the screen asks for to its final limits, in its
// order and again until none moves: a value below its lower limit becomes
// the lowest tenth within it, one above the upper the highest. easeamt
// follows the chest as a stored pattern's does. Returns the measurement
// checks' result: 0 when all pass, else the number of the first one out of
// its limits (its message sent to msg).
int holdtolimits(Pattern& q, const SizeRow& row, const MsgFn& msg);
