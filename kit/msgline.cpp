#include "kit/msgline.h"

#include "kit/keys.h"
#include "text/utf8.h"

namespace {

constexpr int kMsgRow = 24;
constexpr uint8_t kMsgAttr = 0x70;

// Shows the text on the bottom row and reads one key into key. False when
// nothing could be shown (empty, too long, no window).
bool showmsg(Kit& kit, const char* text, bool beep, uint16_t& key) {
  const int n = charcount(text);  // columns: a letter beyond ASCII takes one
  if (n == 0 || n > kScreenCols) return false;
  Window* w = wn_open_noborder(kit, 0, kMsgRow, 0, n, 1, kMsgAttr);
  if (!w) return false;
  if (beep) bell(kit);
  wn_puts(w, 0, 0, text);
  key = getkey(kit);
  wn_close(w);
  return true;
}

}  // namespace

void msgline(Kit& kit, const char* text) {
  uint16_t key = 0;
  showmsg(kit, text, true, key);
}

void hintline(Kit& kit, const char* text) {
  uint16_t key = 0;
  showmsg(kit, text, false, key);
}

bool promptline(Kit& kit, const char* text, uint16_t& key) {
  return showmsg(kit, text, false, key);
}

int16_t escconfirm(Kit& kit, uint16_t key) {
  return confirmline(kit, key == kKeyCtrlC ? kCtrlCConfirmText : kEscConfirmText);
}

int16_t confirmline(Kit& kit, const char* text) {
  uint16_t key = 0;
  if (!showmsg(kit, text, true, key)) return 1;
  return key == kKeyEnter ? 1 : 0;
}
