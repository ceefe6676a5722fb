// The main menu and the utilities menu, and the menu of the shell they and
// the help menus are drawn with.
#pragma once

#include "app/shell.h"
#include "kit/menu.h"

// The menus: the chosen item's code, or 99 for Esc; the main menu 7 for F3
// (the printout on the screen).
int mainmenu(Shell& sh);
int utilmenu(Shell& sh);
// A menu of the shell: at row 4, column 19, 40 wide, in the pop-up colours,
// items first to last selectable from index 1, closed when an item is
// chosen; the item's code, 99 for Esc, or a key's code for a key of keys.
// A window that cannot be opened ends the program with the failure message.
int shellmenu(Shell& sh, const MenuItem* items, int nitems, int height, int last,
              const char* failure, const MenuKey* keys = nullptr, int nkeys = 0);
// The menu loops.
void runmainmenu(Shell& sh);
void runutilities(Shell& sh);
