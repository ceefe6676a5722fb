// The two design flows of the main menu: a new pattern from the first entry
// screen to the saved and printed pattern, and a stored pattern loaded,
// changed, saved again and printed. Quitting any screen on the way returns
// to the main menu with nothing saved; the pattern in memory keeps what was
// entered.
#include <cstdio>

#include "app/printpattern.h"
#include "app/store.h"
#include "store/rewrite.h"

namespace {

// The pattern-name screen, as the save asks for it.
int16_t namescreen(Shell& sh, int16_t mode) {
  EntryContext ec = entrycontext(sh);
  return inppattname(ec, mode);
}

}  // namespace

int16_t designnew(Shell& sh) {
  std::snprintf(sh.patt.startdate, sizeof sh.patt.startdate, "%s", sh.todaydate);
  showpattname(sh, 0);
  if (enterpattern(sh, 1) == 0) return 0;
  if (savepattern(sh, savenew, namescreen) == 0) return 0;
  return printpattern(sh, 1, nullptr);
}

int16_t changepattern(Shell& sh) {
  if (loadpattern(sh) == 0) return 0;
  if (enterpattern(sh, 2) == 0) return 0;
  // The re-save question: 2 under the name it has, 3 under a new one.
  EntryContext ec = entrycontext(sh);
  const int16_t mode = inppattname(ec, 2);
  if (mode == 0) return 0;
  if (savepattern(sh, mode, namescreen) == 0) return 0;
  return printpattern(sh, 1, nullptr);
}

int16_t resumesave(Shell& sh) {
  if (sh.unsaved == 0) return 0;
  if (savepattern(sh, sh.unsaved, namescreen, true) == 0) return 0;
  return printpattern(sh, 1, nullptr);
}
