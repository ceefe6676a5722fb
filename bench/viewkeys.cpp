// The printout of a sample design in the full-screen viewer on the real
// terminal, for measuring what paging costs a keystroke (bench/keystroke.sh
// viewer runs it under callgrind in a tmux pane). Exits at Esc.
#include <cstdio>
#include <memory>
#include <string>

#include "app/printview.h"
#include "kit/curses_terminal.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "store/store.h"

int main() {
  LastPrintout shown;
  std::string err;
  if (loadpatternbyname(TOLVANIK_SOURCE_DIR "/data/vns_patt.dat", "Merel-Nov 91", shown.patt,
                        err) != pattfound) {
    std::fprintf(stderr, "viewkeys: %s\n", err.c_str());
    return 1;
  }
  PrintRequest req;
  req.todaydate = "May 3, 1992       ";
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  PrintCopy copy;
  if (!makeprintout(shown.patt, req, nullptr, nullptr, shown.bytes, &copy)) return 1;
  shown.file = printfilename(shown.patt.pattname);
  shown.plan = copy.plan;

  std::unique_ptr<CursesTerminal> term = CursesTerminal::open(err);
  if (!term) {
    std::fprintf(stderr, "viewkeys: %s\n", err.c_str());
    return 1;
  }
  Kit kit(*term);
  runviewer(kit, printoutdocs(shown), viewstyle(colourscheme("M")));
  kit_end(kit);
  return 0;
}
