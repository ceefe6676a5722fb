// Pop-up menus: a window with a table of items, some of them selectable,
// one highlighted; the user moves the highlight and chooses with Enter.
#pragma once

#include <cstdint>

#include "kit/window.h"

struct MenuItem {
  int row = 0;  // inside the menu window
  int col = 0;
  const char* text = "";
  int code = 0;  // returned when the item is chosen
};

// A key that chooses without an item of its own: the menu answers code.
struct MenuKey {
  uint16_t key = 0;
  int code = 0;
};

struct Menu {
  int page = 0;
  int row = 0;  // window geometry as for wn_open
  int col = 0;
  int width = 0;
  int height = 0;
  int atrib = 0x70;
  int batrib = 0x70;
  const MenuItem* items = nullptr;
  int nitems = 0;
  int first = 0;  // indices of the first and last selectable items
  int last = 0;
  // Backspace moves to the previous item too (the pick lists).
  bool backspace_back = false;
  // Keys that choose at once, whichever item is highlighted: each gives its
  // code (kMenuEndKey for the one that ends a menu's choice, as F2 the main
  // menu's).
  const MenuKey* keys = nullptr;
  int nkeys = 0;
};

constexpr int kMenuEsc = 99;       // Esc pressed
constexpr int kMenuEndKey = 97;    // a menu's end key pressed (a MenuKey's code)
constexpr int kMenuCtrlC = 98;     // Ctrl-C pressed
constexpr int kMenuNoWindow = -1;  // the window could not be opened

// Show the menu and let the user choose: Down, Right and Space move to the
// next selectable item, Up, Left and Del to the previous one, both wrapping;
// a typed character, upper-cased, moves to the first selectable item whose
// text begins with it; Enter returns the item's code, Esc kMenuEsc, Ctrl-C
// kMenuCtrlC, a key of menu.keys its code at once. The highlight (colours
// swapped) starts on the first selectable item. With
// `close` set the window is closed before returning; otherwise it stays
// open (highlight removed) and is handed back through `keep` when given.
int popmenu(Kit& kit, const Menu& menu, bool close, Window** keep = nullptr);

// Run the choice on a window already showing the items.
int menu_choose(Window* w, const Menu& menu);
// Write every item of the menu into the window.
void menu_draw(Window* w, const Menu& menu);
