// The rules that keep a pattern's codes, display texts and derived values in
// step.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "pattern/pattern.h"

// Display texts from codes. A code that is not in its table leaves its
// display text as it was.
void showdesignercodes(Pattern& p);  // colour, units, methods, needles, machine, ribbing order
void showstylecodes(Pattern& p);     // sex, ease, garment, length, shoulder ... rib stitch
void showsize(Pattern& p);           // sizename: stdsize, or metricsize in centimetres
void showcodes(Pattern& p);          // all of the above

// A standard size (whole inches) in whole centimetres: 24 -> 61, 36 -> 91,
// 50 -> 127.
int16_t metricsize(int16_t stdsize);

// The fifteen finished measurements of a Pattern, or of a record that shares
// their names, in file order.
template <typename T, typename F = std::conditional_t<std::is_const_v<T>, const float, float>>
std::array<F*, 15> measures(T& x) {
  return {&x.chest,          &x.bodylength,     &x.bodyribdepth,   &x.bodyrib,
          &x.backwidth,      &x.sleevelength,   &x.sleeveribdepth, &x.sleeverib,
          &x.armhole,        &x.sleevetop,      &x.sleevebottom,   &x.backneck,
          &x.frontneckwidth, &x.frontneckdepth, &x.collarlength};
}

// Converts the fifteen finished measurements into p.units, which has just
// changed (the caller decides whether they are to be converted at all).
void convertunits(Pattern& p);

// stsperunit and rowsperunit from the gauge over 4 in or 10 cm.
void setgauge(Pattern& p);

// unitfactor from units; keyplate from machbrand (Bond and KnitSmarT
// machines are set by keyplate size, all others by dial gauge).
void setunitfactor(Pattern& p);
void setkeyplate(Pattern& p);

// After the designer data screen: each method code is the first letter of
// its display text ("M" for Machine, else "H"); then ribbinglast.
void setmethodcodes(Pattern& p);
// Hand ribbing is always done last: ribfirst "L", ribfirstname "Last".
void ribbinglast(Pattern& p);

// The ease of a loaded pattern: chest minus the size in the pattern's unit.
float easeamt(const Pattern& p);

// What follows from the designer group's codes when it is applied (start-up
// defaults, pattern load): display texts, unitfactor and keyplate.
void applydesignercodes(Pattern& p);

// A copy of p whose texts (name, designer, the yarn, date and "knit for"
// texts) have their control characters marked (markcontrols): what every
// printout, list and drawing is made from.
Pattern markedtexts(const Pattern& p);
