// Decimal fields of the entry screens, pre-filled with the target's current
// value as copyn writes it for the field's width and decimals.
#pragma once

#include <string>

#include "kit/form.h"

// A decimal field (width 4 or 5, 1 or 2 decimals: copyn's layouts) whose
// value area starts with copyn's text of target:
//
//   copynfield(form, 12, 1, "   Stitches: ", patt.gaugests, 4, 1, 8, 99,
//              " Crucial information, ...", " ERROR. Gauge must be ...");
Field& copynfield(Form& f, int row, int col, std::string prompt, float& target, int width,
                  int decimals, float min, float max, std::string hint, std::string error);
