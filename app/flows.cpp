// The flows the main menu starts. The data entry needs the entry screens and
// the pattern store; until those arrive the flows do nothing.
#include "app/shell.h"

// Filled in with the entry screens and the pattern store: start date, data
// entry, save under a new name, print.
int16_t designnew(Shell&) {
  return 0;
}

// Filled in with the entry screens and the pattern store: load, data entry,
// re-save, print.
int16_t changepattern(Shell&) {
  return 0;
}

// Filled in with the entry screens: designer data, default needles (new
// patterns), yarn and gauge, size and style with the measurements.
int16_t enterpattern(Shell&, int16_t) {
  return 0;
}
