// Screens and operations the menus start whose work is still to come. Each
// is declared with its final name; app/later.cpp holds the placeholder that
// does nothing yet, to be removed when its real version arrives.
#pragma once

#include <cstdint>

#include "app/shell.h"

// Utilities: change the designer's defaults.
void changedefaults(Shell& sh);
