// The two design flows of the main menu, "Design new pattern" and "Change
// existing pattern", and their data entry.
#pragma once

#include <cstdint>

#include "app/shell.h"
#include "entry/screens.h"

// The flows: 1 when the pattern was saved and printed, 0 when the user
// stopped on the way.
int16_t designnew(Shell& sh);
int16_t changepattern(Shell& sh);
// F2 at the main menu: the design kept after a refused save is saved (the
// name given before is used again) and printed, as its flow would have
// done. 1 saved and printed.
int16_t resumesave(Shell& sh);
// Their data entry, for a new pattern or a changed one: 1 when every screen
// was completed, 0 when the user quit one.
int16_t enterpattern(Shell& sh, EntryMode mode);
