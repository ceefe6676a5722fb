// The name-list window: the names on file in pages of fifteen, numbered
// down three columns of five, from which the user picks a pattern by its
// number to load or to mark for deletion, or only looks.
#include "app/listpatterns.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"

namespace {

constexpr int kPerPage = 15;
constexpr int kBlankWidth = 68;

struct ListWindow {
  Shell& sh;
  Window* w;
  int16_t mode;
  int page = 1;

  PattStore& store() { return sh.store; }
  bool lastpage() const { return page * kPerPage >= sh.store.pattcount; }

  void blankrows(int from, int to) {
    const std::string blanks(kBlankWidth, ' ');
    for (int r = from; r <= to; ++r) wn_puts(w, r, 1, blanks.c_str());
  }

  void showpage() {
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 5; ++r) {
        const int k = (page - 1) * kPerPage + (c - 1) * 5 + r;
        if (k > store().pattcount) return;
        const int x = (c - 1) * 24 + 3;
        char num[12];
        std::snprintf(num, sizeof num, "%2d", k);
        const int numatrib = store().delmarks[k] ? sh.colours.fldatrib : sh.colours.popatrib;
        wn_putsa(w, r + 2, x, num, numatrib);
        std::string name = store().pattnames[k];
        name.erase(name.find_last_not_of(' ') + 1);
        wn_putsa(w, r + 2, x + 3, name.c_str(), sh.colours.fldatrib);
      }
  }

  // The prompt and its entry field; the key that ended the entry.
  uint16_t prompt(std::string& text) {
    if (mode != listonly) wn_puts(w, 9, 1, "Type number for pattern name,");
    if (mode == listdelete) wn_puts(w, 9, 31, "[F2] when all deletes have been selected, ");
    constexpr const char* kScroll = "[ESC] to quit, [PGDN] or [PGUP] to scroll: ";
    wn_puts(w, 10, 1, kScroll);
    char entry[3] = "  ";
    Form f = wn_frmopn(w, static_cast<uint8_t>(sh.colours.fldatrib));
    wn_gtext(f, 10, 1, kScroll, entry, 2, "");
    const uint16_t key = wn_fldget(f, 0);
    text = entry;
    return key;
  }

  // The pattern numbers shown on this page.
  bool onpage(int n) const {
    const int first = (page - 1) * kPerPage + 1;
    const int last = lastpage() ? sh.store.pattcount : page * kPerPage;
    return n >= first && n <= last;
  }

  // 1 accepted (load), 0 quit, -1 go on. Only an accepted load names the
  // current pattern: a number marked for deletion or not accepted leaves
  // pattname as it was (the print file and heading are named after it).
  int select(int n) {
    std::string name = store().pattnames[n];
    name.erase(name.find_last_not_of(' ') + 1);
    wn_puts(w, 12, 1, "Pattern name selected:");
    wn_putsa(w, 12, 24, name.c_str(), sh.colours.fldatrib);
    wn_puts(w, 13, 1, "Accept (Yes or No):");
    wn_putsa(w, 13, 21, "Y", sh.colours.fldatrib);
    wn_locate(w, 13, 21);
    wn_sync(w);
    const uint16_t key = getkey(sh.kit);
    kit_hidecursor(sh.kit);
    const char c = keychar(key);
    if (key == kKeyEnter || c == 'Y' || c == 'y') {
      if (mode == listload) {
        std::memcpy(sh.patt.pattname, store().pattnames[n], sizeof sh.patt.pattname);
        return 1;
      }
      store().delmarks[n] = 1;
    } else if (isquitkey(key) && escconfirm(sh.kit, key)) {
      return 0;
    }
    blankrows(12, 13);
    if (mode == listdelete) showpage();
    return -1;
  }

  int16_t run() {
    std::memset(store().delmarks, 0, sizeof store().delmarks);
    showpage();
    for (;;) {
      std::string text;
      const uint16_t key = prompt(text);
      if (isquitkey(key)) {
        if (escconfirm(sh.kit, key)) return 0;
        continue;
      }
      if (key == kKeyPgDn || key == kKeyPgUp) {
        if (key == kKeyPgDn && !lastpage()) ++page;
        if (key == kKeyPgUp && page > 1) --page;
        blankrows(3, 8);
        showpage();
        continue;
      }
      if (mode == listonly) continue;
      if (mode == listdelete && key == kKeyF2) return 1;
      const int n = std::atoi(text.c_str());
      if (n == 0 || !onpage(n)) {
        msgline(sh.kit, "ERROR.  Invalid selection number.  Try again.");
        continue;
      }
      const int got = select(n);
      if (got >= 0) return static_cast<int16_t>(got);
    }
  }
};

constexpr const char* kTitles[] = {"", "LOAD OLD PATTERN DATA", "DELETE OLD PATTERN DATA",
                                   "LIST PATTERN NAMES"};

}  // namespace

int16_t listpatterns(Shell& sh, int16_t mode) {
  Window* w = wn_open(sh.kit, 0, 4, 2, 73, 16, sh.colours.popatrib, sh.colours.popbatrib);
  if (!w) throw FatalError("WN_OPEN failed in listpatterns.");
  wn_title(w, kTitles[mode >= 1 && mode <= 3 ? mode : 3]);
  wn_puts(w, 1, 20, "PATTERN NAMES CURRENTLY ON FILE");
  ListWindow lw{sh, w, mode};
  const int16_t result = lw.run();
  wn_close(w);
  return result;
}
