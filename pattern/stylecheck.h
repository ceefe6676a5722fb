// The size and style rules, applied by the size and style screen and by the
// printout: a size outside its sex's range, style combinations the
// instructions cannot be written for (errors) and doubtful ones (warnings).
#pragma once

#include <cstdint>

#include "pattern/message.h"
#include "pattern/pattern.h"

// True when stdsize lies in the range of the pattern's sex.
bool sizevalid(const Pattern& p);

// Runs the size check, then (when the size is valid) every style check in
// order, sending each failing message to msg. Returns 1 when no error was
// found (warnings do not count), 0 when the screen must be shown again.
int16_t stylecheck(const Pattern& p, const MsgFn& msg);

// The first error of those checks (warnings pass), or nullptr when the size
// and styles can be written for. The printout (makeprintout) refuses a
// pattern that has one: a choice made on the size and style screen and then
// quitted, or a record changed outside the program, never went through the
// screen's checks.
const char* styleerror(const Pattern& p);
