// The two design flows of the main menu and their data entry: a new pattern
// from the first entry screen to the saved and printed pattern, and a stored
// pattern loaded, changed, saved again and printed. Quitting any screen on
// the way returns to the main menu with nothing saved; the pattern in memory
// keeps what was entered.
#include "app/designflows.h"

#include <cstdio>

#include "app/entrycontext.h"
#include "app/printpattern.h"
#include "app/startup.h"
#include "app/storescreens.h"
#include "store/rewrite.h"
#include "tables/needles.h"

namespace {

// The pattern-name screen, as the save asks for it in its save mode
// (savenew or savenewname): 1 named, 0 quit.
int16_t namescreen(Shell& sh, int16_t savemode) {
  EntryContext ec = entrycontext(sh);
  const NameMode mode = savemode == savenew ? NameMode::newpattern : NameMode::newname;
  return inppattname(ec, mode) == NameAnswer::named ? 1 : 0;
}

}  // namespace

// The data entry: designer data, the default needles of a new pattern, yarn
// and gauge, then size and style with the measurements. Quitting any screen
// abandons the rest; what was changed on the way stays changed.
int16_t enterpattern(Shell& sh, EntryMode mode) {
  EntryContext ec = entrycontext(sh);
  if (inpdefaults(ec, mode) == ScreenResult::quit) return 0;
  if (mode == EntryMode::newpattern) dfltneedles(sh.patt, ec.needletable.c_str());
  if (inpyarndata(ec, mode) == ScreenResult::quit) return 0;
  if (stylemeasure(ec, mode) == ScreenResult::quit) return 0;
  return 1;
}

int16_t designnew(Shell& sh) {
  std::snprintf(sh.patt.startdate, sizeof sh.patt.startdate, "%s", sh.todaydate);
  showpattname(sh, 0);
  if (enterpattern(sh, EntryMode::newpattern) == 0) return 0;
  if (savepattern(sh, savenew, namescreen) == 0) return 0;
  return printpattern(sh, 1, nullptr);
}

int16_t changepattern(Shell& sh) {
  if (loadpattern(sh) == 0) return 0;
  if (enterpattern(sh, EntryMode::changepattern) == 0) return 0;
  // The re-save question: under the name it has, or under a new one.
  EntryContext ec = entrycontext(sh);
  const NameAnswer answer = inppattname(ec, NameMode::resave);
  if (answer == NameAnswer::quit) return 0;
  const int16_t mode = answer == NameAnswer::oldname ? saveagain : savenewname;
  if (savepattern(sh, mode, namescreen) == 0) return 0;
  return printpattern(sh, 1, nullptr);
}

int16_t resumesave(Shell& sh) {
  if (sh.unsaved == 0) return 0;
  if (savepattern(sh, sh.unsaved, namescreen, true) == 0) return 0;
  return printpattern(sh, 1, nullptr);
}
