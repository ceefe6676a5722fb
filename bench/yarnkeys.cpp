// The yarn and gauge screen alone on the real terminal, over the main
// window, for measuring what a keystroke in a form costs (bench/keystroke.sh
// runs it under callgrind in a tmux pane). Exits when the screen is left.
#include <cstdio>
#include <memory>
#include <string>

#include "app/entrycontext.h"
#include "app/shell.h"
#include "app/startup.h"
#include "kit/curses_terminal.h"

int main() {
  std::string error;
  std::unique_ptr<CursesTerminal> term = CursesTerminal::open(error);
  if (!term) {
    std::fprintf(stderr, "yarnkeys: %s\n", error.c_str());
    return 1;
  }
  Kit kit(*term);
  Pattern patt;
  Shell sh(kit, patt);
  std::snprintf(sh.todaydate, sizeof sh.todaydate, "%-18s", "May 3, 1992");
  setcolours(sh);
  setmainwindow(sh, 0);
  EntryContext ec = entrycontext(sh);
  ec.needletable = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  const ScreenResult result = inpyarndata(ec, EntryMode::newpattern);
  kit_end(kit);
  return result == ScreenResult::accepted ? 0 : 1;
}
