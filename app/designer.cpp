// The designer's identification at start-up and "Change designer defaults":
// the designer defaults file with the name screen and the designer data
// screen plugged in.
#include "app/designer.h"

#include "app/entrycontext.h"
#include "app/notices.h"
#include "kit/msgline.h"

namespace {

constexpr const char* kWaitingDefaults =
    " WAITING.  Another program is changing the designer defaults file.";

MsgFn messageline(Shell& sh) {
  return [&sh](const char* text) { msgline(sh.kit, text); };
}

// The designer data screen in defaults mode, for a new designer or for a
// change of the designer's defaults.
int16_t defaultsscreen(Shell& sh) {
  EntryContext ec = entrycontext(sh);
  return inpdefaults(ec, EntryMode::defaults) == ScreenResult::accepted ? 1 : 0;
}

}  // namespace

int16_t getdesigner(Shell& sh) {
  DesignerScreens screens;
  screens.askname = [&sh](Pattern&) {
    EntryContext ec = entrycontext(sh);
    if (inpusername(ec) != ScreenResult::accepted) return int16_t{0};
    wn_puts(sh.mainwin, 0, 11, sh.patt.designer);
    return int16_t{1};
  };
  screens.newdesigner = [&sh](Pattern&) { return defaultsscreen(sh); };
  screens.schemechanged = entrycontext(sh).schemechanged;
  WaitLine wait(sh, kWaitingDefaults);
  screens.waiting = wait.show();
  return identifydesigner(sh.patt, sh.defaults, screens, messageline(sh));
}

void changedefaults(Shell& sh) {
  WaitLine wait(sh, kWaitingDefaults);
  changedefaults(
      sh.patt, sh.defaults, [&sh](Pattern&) { return defaultsscreen(sh); }, messageline(sh),
      wait.show());
}
