// The flows the main menu starts. The data entry needs the entry screens and
// the pattern store; until those arrive the flows do nothing.
#include "app/shell.h"
#include "tables/needles.h"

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

// The data entry: designer data, the default needles of a new pattern, yarn
// and gauge, then size and style with the measurements. Quitting any screen
// abandons the rest; what was changed on the way stays changed.
int16_t enterpattern(Shell& sh, int16_t mode) {
  EntryContext ec = entrycontext(sh);
  if (inpdefaults(ec, mode) == 0) return 0;
  if (mode == 1) dfltneedles(sh.patt, ec.needletable.c_str());
  if (inpyarndata(ec, mode) == 0) return 0;
  if (stylemeasure(ec, mode) == 0) return 0;
  return 1;
}
