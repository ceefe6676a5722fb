// The designer identification at start-up: one upper-case name field run on
// its own, without a form's paint pass, accept prompt or Esc question; Esc
// gives up at once.
#include "entry/screens.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "pattern/fatal.h"

ScreenResult inpusername(EntryContext& ec) {
  Pattern& p = ec.patt;
  Window* w = wn_open(ec.kit, 0, 7, 26, 27, 6, ec.colours.popatrib, ec.colours.popbatrib);
  if (w == nullptr) throw FatalError("WN_OPEN failed in inpusername.");
  wn_title(w, "DESIGNER IDENTIFICATION");
  wn_puts(w, 4, 2, "[F1] Help    [ESC] Quit");
  Form f = wn_frmopn(w, ec.colours.fldatrib);
  wn_gtext(f, 2, 1, "Name: ", p.designer, 19,
           "Press [Enter] to accept name shown; or type YOUR name, then [Enter]", true);
  const uint16_t key = wn_fldget(f, 0);
  wn_close(w);
  return isquitkey(key) ? ScreenResult::quit : ScreenResult::accepted;
}
