// The print-source prompt: print the pattern in memory, or one from the file.
#include <cctype>

#include "app/printpattern.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "pattern/fatal.h"

char dispprintdata(Shell& sh) {
  Window* w = wn_open(sh.kit, 0, 5, 10, 57, 6, sh.colours.popatrib, sh.colours.popbatrib);
  if (!w) throw FatalError("WN_OPEN failed in dispprintdata.");
  wn_title(w, "PRINT SWEATER PATTERN");
  // One field run alone: no accept prompt, and Esc gives up at once.
  Form f = wn_frmopn(w, sh.colours.fldatrib);
  wn_gtext(f, 2, 2, "Print current pattern (C) or one from file (F): ", sh.printsource, 1,
           " Press 'ENTER' for current pattern, 'F' for an old pattern on file.", true);
  const uint16_t key = wn_fldget(f, 0);
  wn_close(w);
  if (key == kKeyEsc) return 0;
  return sh.printsource[0];
}
