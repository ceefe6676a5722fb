// The data-entry sequence of the design flows (the flows themselves are in
// app/designflows.cpp).
#include "app/shell.h"
#include "tables/needles.h"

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
