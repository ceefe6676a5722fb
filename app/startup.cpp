// Start-up: display check, colours, the title window and the main window.
#include "app/startup.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/menus.h"
#include "app/notices.h"
#include "pattern/fatal.h"
#include "pattern/styles.h"
#include "pattern/version.h"  // kVersionText, on the title and main windows
#include "text/utf8.h"

namespace {

constexpr const char* kMainTitle = "TOLVANIK SWEATER DESIGN";

// The product name in block letters, five rows of 63 columns; '#' stands for
// the full block.
constexpr const char* kBanner[5] = {
    "#######  #####  ##      ##   ##   ###   ##   ## ####### ##   ##",
    "  ###   ##   ## ##      ##   ##  ## ##  ###  ##   ###   ##  ## ",
    "  ###   ##   ## ##      ##   ## ##   ## ## # ##   ###   #####  ",
    "  ###   ##   ## ##       ## ##  ####### ##  ###   ###   ##  ## ",
    "  ###    #####  #######   ###   ##   ## ##   ## ####### ##   ##",
};

constexpr int kPattnameLen = 15;

Window* needwindow(Shell& sh, Window* w, const char* failure) {
  if (!w) fatalerror(sh, failure);
  return w;
}

// A display without colours is our monochrome display: scheme "N".
void checkdisplay(Shell& sh) {
  if (kit_has_colours(sh.kit)) return;
  std::strcpy(sh.patt.scrcolour, "N");
  std::strcpy(sh.patt.colourname, "None");
}

// The title window's banner, version and prompt, until a key is pressed.
void intro_screen(Shell& sh, Window* w) {
  for (int r = 0; r < 5; ++r) {
    const std::string_view banner(kBanner[r]);
    for (std::size_t c = 0; c < banner.size(); ++c)
      wn_fill(w, 2 + r, 8 + static_cast<int>(c), 1, banner[c] == '#' ? kFullBlock : U' ', w->atrib);
  }
  wn_putsa(w, 8, 24, " S W E A T E R   D E S I G N ", 0x78);
  wn_puts(w, 10, 38, kVersionText);
  Window* prompt =
      needwindow(sh, wn_open(sh.kit, 0, 19, 24, 30, 1, sh.colours.mainatrib, sh.colours.mainatrib),
                 "WN_OPEN failed in intro_screen.");
  wn_puts(prompt, 0, 2, "Press any key to begin...");
  getkey(sh.kit);
  wn_close(prompt);
}

// The title window, until a key is pressed.
void introduction(Shell& sh) {
  Window* w =
      needwindow(sh, wn_open(sh.kit, 0, 0, 0, 78, 23, sh.colours.mainatrib, sh.colours.mainbatrib),
                 "WN_OPEN failed in introduction.");
  intro_screen(sh, w);
  wn_close(w);
}

}  // namespace

void setcolours(Shell& sh) {
  sh.accent = schemeaccent(sh.patt.scrcolour);
  const Colours c = accentcolours(sh.accent, colourless(sh.patt));
  sh.colours.mainatrib = c.mainatrib;
  sh.colours.mainbatrib = c.mainbatrib;
}

void setmainwindow(Shell& sh, int16_t reopen) {
  if (reopen == 1) {
    wn_close(sh.mainwin);
    sh.mainwin = nullptr;
  }
  sh.mainwin =
      needwindow(sh, wn_open(sh.kit, 0, 0, 0, 78, 23, sh.colours.mainatrib, sh.colours.mainbatrib),
                 "WN_OPEN failed in setmainwindow.");
  wn_title(sh.mainwin, kMainTitle);
  wn_puts(sh.mainwin, 0, 60, kVersionText);
  wn_puts(sh.mainwin, 1, 60, sh.todaydate);
  wn_puts(sh.mainwin, 0, 1, "Designer:");
  wn_puts(sh.mainwin, 1, 1, "Pattern file name:");
  if (reopen == 1) {
    wn_puts(sh.mainwin, 0, 11, sh.patt.designer);
    if (sh.patt.dfltmeas == 0) showpattname(sh, 1);
    showunsaved(sh);
  }
  const Colours c = accentcolours(sh.accent, colourless(sh.patt));
  sh.colours.popatrib = c.popatrib;
  sh.colours.popbatrib = c.popbatrib;
  sh.colours.fldatrib = c.fldatrib;
}

void showpattname(Shell& sh, int16_t show) {
  if (!sh.mainwin) return;
  // Fifteen characters, whatever bytes the name's letters take, so that a
  // longer name shown before is blanked out.
  const std::string text = fitchars(show == 1 ? sh.patt.pattname : "", kPattnameLen);
  wn_puts(sh.mainwin, 1, 20, text.c_str());
}

void showunsaved(Shell& sh) {
  if (!sh.mainwin) return;
  constexpr const char* kUnsaved =
      "The pattern in memory is NOT saved: [F2] at the main menu saves it.";
  constexpr int kRow = 21;  // below the menus, above the message line
  const int n = static_cast<int>(std::strlen(kUnsaved));
  wn_fill(sh.mainwin, kRow, 0, sh.mainwin->width, ' ', sh.mainwin->atrib);
  if (sh.unsaved != 0) wn_puts(sh.mainwin, kRow, (sh.mainwin->width - n) / 2, kUnsaved);
}

int runshell(Shell& sh, const Date& today) {
  try {
    kit_clear(sh.kit);
    checkdisplay(sh);
    setcolours(sh);
    makedate(sh.todaydate, today.year, today.month, today.day);
    introduction(sh);
    setmainwindow(sh, 0);
    runmainmenu(sh);
  } catch (const FatalError& e) {
    fatalnotice(sh, e.what());
    return 1;
  }
  wn_close(sh.mainwin);
  sh.mainwin = nullptr;
  return 0;
}
