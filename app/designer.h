// The designer's identification at start-up and "Change designer defaults".
#pragma once

#include <cstdint>

#include "app/shell.h"

// The start-up identification of the designer: 1 when the designer's
// defaults are in force, 0 when the user gave up.
int16_t getdesigner(Shell& sh);
// "Change designer defaults" on the utilities menu: the designer data screen
// for the designer's record, then the record rewritten in its place.
void changedefaults(Shell& sh);
