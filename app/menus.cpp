// The main menu and the utilities menu: their tables and their loops.
#include "app/menus.h"

#include <string>
#include <vector>

#include "app/designer.h"
#include "app/designflows.h"
#include "app/helpmenus.h"
#include "app/listpatterns.h"
#include "app/notices.h"
#include "app/printpattern.h"
#include "app/printview.h"
#include "app/startup.h"
#include "app/storescreens.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"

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

// Runs a menu item. A data file that cannot be read on the way (FileError)
// ends the item, not the program: the windows it opened are closed, the
// message line says which file and why, and the menu comes back with the
// pattern in memory as the item left it.
template <class Item>
void guarded(Shell& sh, Item&& item) {
  const std::vector<const Window*> open = kit_openwindows(sh.kit);
  try {
    item();
  } catch (const FileError& e) {
    kit_closeothers(sh.kit, open);
    kit_hidecursor(sh.kit);
    clearstatus(sh);
    showmessage(sh, std::string(" ERROR.  ") + e.what());
  }
}

// The main menu's keys of its own: F2 saves a design kept after a refused
// save; F3, which no menu item takes, shows the printout on the screen.
constexpr int kMenuView = 7;
constexpr MenuKey kMainKeys[] = {{kKeyF2, kMenuEndKey}, {kKeyF3, kMenuView}};

template <int N>
int runmenu(Shell& sh, const MenuItem (&items)[N], int height, int last, const char* failure,
            const MenuKey* keys = nullptr, int nkeys = 0) {
  return shellmenu(sh, items, N, height, last, failure, keys, nkeys);
}

// Before the pattern in memory is given up (a new design, a load, the end
// of the program): a design kept unsaved is given up only when the user
// says so. True to go on.
bool letgo(Shell& sh) {
  if (sh.unsaved == 0) return true;
  if (!confirmline(
          sh.kit, " Pattern NOT saved.  Press ENTER to go on without it, any other key to return."))
    return false;
  sh.unsaved = 0;
  showunsaved(sh);
  return true;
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
  return runmenu(sh, kMainItems, 15, 6, "WN_OPEN failed in mainmenu.", kMainKeys, 2);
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
        if (!letgo(sh)) break;
        sh.havepattern = 1;
        sh.patt.dfltmeas = 1;
        guarded(sh, [&sh] { designnew(sh); });
        break;
      case 2:
        if (!letgo(sh)) break;
        sh.havepattern = 1;
        sh.patt.dfltmeas = 0;
        guarded(sh, [&sh] { changepattern(sh); });
        break;
      case 3:
        guarded(sh, [&sh] {
          printpattern(sh, 0, [&sh] { return letgo(sh) ? loadpattern(sh) : int16_t{0}; });
        });
        break;
      case 4:
        runutilities(sh);
        break;
      case 5:
        helpmenu(sh);
        break;
      case 6:
        if (letgo(sh)) return;
        break;
      case kMenuView:
        guarded(sh, [&sh] {
          viewprintout(sh, [&sh] { return letgo(sh) ? loadpattern(sh) : int16_t{0}; });
        });
        break;
      case kMenuCtrlC:
        // Ctrl-C ends the program only when the user says so (a design kept
        // unsaved is asked about as Quit asks).
        if (sh.unsaved != 0 ? letgo(sh)
                            : confirmline(sh.kit,
                                          " Ctrl-C pressed.  Press ENTER to end the "
                                          "program, any other key to return.") == 1)
          return;
        break;
      case kMenuEndKey:
        if (sh.unsaved != 0) guarded(sh, [&sh] { resumesave(sh); });
        break;
      default:  // Esc: the menu again
        break;
    }
  }
}

void runutilities(Shell& sh) {
  for (;;) {
    bool back = false;  // the item sends the user back to the main menu
    switch (utilmenu(sh)) {
      case 1:
        guarded(sh, [&sh] { changedefaults(sh); });
        break;
      case 2:
        guarded(sh, [&] { back = deletepatterns(sh) == 0; });
        break;
      case 3:
        guarded(sh, [&sh] {
          if (readpattnames(sh) == 1) listpatterns(sh, listonly);
        });
        break;
      case 4:
        guarded(sh, [&] { back = convertpattfile(sh) == 0; });
        break;
      case 5:
        return;
      default:  // Esc: the menu again
        break;
    }
    if (back) return;
  }
}
