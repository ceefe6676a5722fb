// The main menu and the utilities menu: their tables and their loops.
#include "app/menus.h"

#include "app/designer.h"
#include "app/designflows.h"
#include "app/helpmenus.h"
#include "app/listpatterns.h"
#include "app/notices.h"
#include "app/printpattern.h"
#include "app/printview.h"
#include "app/storescreens.h"
#include "kit/keys.h"

namespace {

constexpr const char* kHint1 = "Press cursor keys or first letter";
constexpr const char* kHint2 = " of command to position cursor,";
constexpr const char* kHint3 = " then press [Enter] to select.";

constexpr MenuItem kMainItems[] = {
    {1, 15, "MAIN MENU", 0},
    {3, 8, "Design new pattern", 1},
    {4, 8, "Change existing pattern", 2},
    {5, 8, "Print pattern instructions", 3},
    {6, 8, "Utilities", 4},
    {7, 8, "Help", 5},
    {8, 8, "Quit", 6},
    {10, 3, kHint1, 0},
    {11, 3, kHint2, 0},
    {12, 3, kHint3, 0},
};

constexpr MenuItem kUtilItems[] = {
    {1, 12, "UTILITIES MENU", 0},
    {3, 8, "Change designer defaults", 1},
    {4, 8, "Delete existing pattern(s)", 2},
    {5, 8, "List pattern names on file", 3},
    {6, 8, "Convert pattern data file", 4},
    {7, 8, "Return to main menu", 5},
    {9, 3, kHint1, 0},
    {10, 3, kHint2, 0},
    {11, 3, kHint3, 0},
};

// F3, which no menu item takes: the printout on the screen.
constexpr MenuKey kMainKeys[] = {{kKeyF3, 7}};

template <int N>
int runmenu(Shell& sh, const MenuItem (&items)[N], int height, int last, const char* failure,
            const MenuKey* keys = nullptr, int nkeys = 0) {
  return shellmenu(sh, items, N, height, last, failure, keys, nkeys);
}

}  // namespace

int shellmenu(Shell& sh, const MenuItem* items, int nitems, int height, int last,
              const char* failure, const MenuKey* keys, int nkeys) {
  Menu m;
  m.row = 4;
  m.col = 19;
  m.width = 40;
  m.height = height;
  m.atrib = sh.colours.popatrib;
  m.batrib = sh.colours.popbatrib;
  m.items = items;
  m.nitems = nitems;
  m.first = 1;
  m.last = last;
  m.keys = keys;
  m.nkeys = nkeys;
  const int code = popmenu(sh.kit, m, true);
  if (code == kMenuNoWindow) fatalerror(sh, failure);
  return code;
}

int mainmenu(Shell& sh) {
  return runmenu(sh, kMainItems, 15, 6, "WN_OPEN failed in mainmenu.", kMainKeys, 1);
}

int utilmenu(Shell& sh) {
  return runmenu(sh, kUtilItems, 13, 5, "WN_OPEN failed in utilmenu.");
}

void runmainmenu(Shell& sh) {
  if (getdesigner(sh) == 0) return;
  helpinit(sh);
  for (;;) {
    switch (mainmenu(sh)) {
      case 1:
        sh.havepattern = 1;
        sh.patt.dfltmeas = 1;
        designnew(sh);
        break;
      case 2:
        sh.havepattern = 1;
        sh.patt.dfltmeas = 0;
        changepattern(sh);
        break;
      case 3:
        printpattern(sh, 0, [&sh] { return loadpattern(sh); });
        break;
      case 4:
        runutilities(sh);
        break;
      case 5:
        helpmenu(sh);
        break;
      case 6:
        return;
      case 7:
        viewprintout(sh, [&sh] { return loadpattern(sh); });
        break;
      default:  // Esc: the menu again
        break;
    }
  }
}

void runutilities(Shell& sh) {
  for (;;) {
    switch (utilmenu(sh)) {
      case 1:
        changedefaults(sh);
        break;
      case 2:
        if (deletepatterns(sh) == 0) return;
        break;
      case 3:
        if (readpattnames(sh) == 1) listpatterns(sh, listonly);
        break;
      case 4:
        if (convertpattfile(sh) == 0) return;
        break;
      case 5:
        return;
      default:  // Esc: the menu again
        break;
    }
  }
}
