// The fifteen finished measurements of the measurements screen: which of
// them a style asks for, the limits each must keep, and the checks of all
// of them together. Pure functions of the pattern and the size row, with no
// screen, so the screen and the tests share one set of limits.
//
// Measurements are numbered in the screen's editing order:
//    1 chest            6 front neck width   11 sleeve ribbing
//    2 body ribbing     7 front neck depth   12 sleeve top
//    3 back width       8 back neck width    13 sleeve bottom
//    4 body length      9 collar length      14 sleeve length
//    5 body rib depth  10 armhole            15 sleeve rib depth
#pragma once

#include <cstdint>

#include "pattern/message.h"
#include "pattern/pattern.h"
#include "tables/size.h"

inline constexpr int kMeasCount = 15;

// Inclusive lower and upper limit of one measurement.
struct MeasLimits {
  float lo = 0;
  float hi = 0;
};

// The measurement's field in the pattern (n from 1 to 15).
float& measvalue(Pattern& p, int n);
float measvalue(const Pattern& p, int n);

// True when the screen asks for measurement n with the pattern's shoulder,
// neckline and sleeve styles.
bool measshown(const Pattern& p, int n);

// The chest size the limits start from: stdsize, or metricsize for a
// centimetre pattern.
int16_t unitsize(const Pattern& p);

// The limits of measurement n from the values as they stand now. row is the
// size table's row for the pattern's sex and size (its back waist length and
// ribbing depth, in the pattern's unit). finalcheck gives the limits of the
// checks on acceptance, which differ from the field's for the back neck of a
// square neck: it must then equal the front neck width (within 0.05).
// Every product and sum is worked in extended precision (long double) and
// stored as a float.
//
// defaults, when given, is the design with the default measurements of its
// sex, size, ease, styles, unit and gauge (dfltmeasure over a copy of it): a
// limit that would refuse a default measurement, worked from the defaults,
// is moved by just as much as takes it, so a knitter who types nothing is
// never told a default is out of range. With the other measurements at
// their defaults a value beyond both the limit and the default is refused;
// as they change, the moved limit follows them as the table's does.
MeasLimits measlimits(const Pattern& p, const SizeRow& row, int n, bool finalcheck = false,
                      const Pattern* defaults = nullptr);

// The message for measurement n out of its limits, by the pattern's styles.
const char* measerror(const Pattern& p, int n);

// Checks every measurement shown, in order, against its limits computed
// afresh (the back neck with its final-check limits). The number of the
// first measurement out of its limits, whose message has gone to msg, or 0
// when all pass. defaults widens the limits as for measlimits.
int measchecks(const Pattern& p, const SizeRow& row, const MsgFn& msg,
               const Pattern* defaults = nullptr);
