/*
 * Makes a decimal field start with the value it edits: copyn writes target as text, and wn_gfloat
 * gets that text along with the target itself.
 */
#include "entry/numfield.h"

#include <cstdint>

#include "entry/copyn.h"

Field& copynfield(Form& f, int row, int col, std::string prompt, float& target, int width,
                  int decimals, float min, float max, std::string hint, std::string error) {
  char text[32];
  copyn(text, sizeof text, target, static_cast<int16_t>(width), static_cast<int16_t>(decimals));
  return wn_gfloat(f, row, col, std::move(prompt), target, width, decimals, min, max, text,
                   std::move(hint), std::move(error));
}
