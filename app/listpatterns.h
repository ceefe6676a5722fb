// The name-list window, from which the user picks a stored pattern by its
// number to load or to mark for deletion, or only looks.
#pragma once

#include <cstdint>

#include "app/shell.h"

// List window modes.
enum : int16_t { listload = 1, listdelete = 2, listonly = 3 };

// The name-list window over the names read into sh.store. 1 chosen
// (listload: pattname set; listdelete: F2 pressed, the marks in
// sh.store.delmarks); 0 quit.
int16_t listpatterns(Shell& sh, int16_t mode);
