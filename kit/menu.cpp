/*
 * Shows a table of items in a window and returns the code of the one chosen. popmenu checks the
 * indices, opens the window, draws the items and leaves the key loop to menu_choose, which also
 * works alone on a window already drawn. One item is highlighted at a time, and it is repainted
 * plain before the loop returns.
 */
#include "kit/menu.h"

#include <cctype>
#include <cstring>

#include "kit/keys.h"

namespace {

void paintitem(Window* w, const MenuItem& item, uint8_t atrib) {
  wn_putsa(w, item.row, item.col, item.text, atrib);
}

// The selectable item whose text begins with the typed character, or -1.
int finditem(const Menu& m, char typed) {
  // Only the typed character is upper-cased: "q" finds "Quit" but not "quit".
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  for (int i = m.first; i <= m.last; ++i)
    if (m.items[i].text[0] != '\0' && m.items[i].text[0] == up) return i;
  return -1;
}

}  // namespace

void menu_draw(Window* w, const Menu& menu) {
  for (int i = 0; i < menu.nitems; ++i) paintitem(w, menu.items[i], w->atrib);
}

int menu_choose(Window* w, const Menu& m) {
  const auto hl = swapcolours(w->atrib);
  int cur = m.first;
  for (;;) {
    paintitem(w, m.items[cur], hl);
    const uint16_t key = getkey(*w->kit);
    // Looked at before the built-in keys, so a menu can give even Enter or Esc its own code.
    for (int k = 0; k < m.nkeys; ++k)
      if (m.keys[k].key == key) {
        paintitem(w, m.items[cur], w->atrib);
        return m.keys[k].code;
      }
    int next = cur;
    switch (key) {
      case kKeyEnter:
        paintitem(w, m.items[cur], w->atrib);
        return m.items[cur].code;
      case kKeyEsc:
        paintitem(w, m.items[cur], w->atrib);
        return kMenuEsc;
      case kKeyCtrlC:
        paintitem(w, m.items[cur], w->atrib);
        return kMenuCtrlC;
      case kKeyDown:
      case kKeyRight:
      case kKeySpace:
        next = cur == m.last ? m.first : cur + 1;
        break;
      case kKeyBackspace:
        // Leaves next equal to cur, so the key does nothing.
        if (!m.backspace_back) break;
        [[fallthrough]];
      case kKeyUp:
      case kKeyLeft:
      case kKeyDel:
        next = cur == m.first ? m.last : cur - 1;
        break;
      default:
        if (keychar(key) != 0)
          if (int found = finditem(m, keychar(key)); found >= 0) next = found;
    }
    if (next != cur) {
      paintitem(w, m.items[cur], w->atrib);
      cur = next;
    }
  }
}

int popmenu(Kit& kit, const Menu& menu, bool close, Window** keep) {
  if (keep != nullptr) *keep = nullptr;
  // Also refuses an empty menu: with nitems 0, last 0 is already too high.
  if (menu.items == nullptr || menu.first < 0 || menu.last < menu.first || menu.last >= menu.nitems)
    return kMenuNoWindow;
  Window* w =
      wn_open(kit, menu.page, menu.row, menu.col, menu.width, menu.height, menu.atrib, menu.batrib);
  if (w == nullptr) return kMenuNoWindow;
  menu_draw(w, menu);
  const int code = menu_choose(w, menu);
  if (close)
    wn_close(w);
  else if (keep != nullptr)
    *keep = w;
  return code;
}
