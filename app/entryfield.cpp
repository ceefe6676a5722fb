/*
 * Runs a fixed-width, overwriting text entry on one row of a window. Each pass of the loop
 * repaints the whole field, places the cursor and waits for a key, so an edit shows on the next
 * pass. Leaving keys go back to the caller undecided, Esc included, with the text as edited so
 * far; restoring an old value is left to the caller.
 */
#include "app/entryfield.h"

#include "kit/keys.h"

namespace {

bool leaves(uint16_t key) {
  switch (key) {
    case kKeyEnter:
    case kKeyTab:
    case kKeyDown:
    case kKeyF2:
    case kKeyPgDn:
    case kKeyUp:
    case kKeyShiftTab:
    case kKeyPgUp:
    case kKeyEsc:
      return true;
    default:
      // Catches a return or line feed that arrives under a key code other than kKeyEnter.
      return keychar(key) == '\r' || keychar(key) == '\n';
  }
}

void paint(Window* w, const EntryField& f, const std::string& text) {
  wn_putsa(w, f.row, f.col, text.c_str(), f.atrib);
}

}  // namespace

uint16_t editfield(Window* w, const EntryField& f, std::string& text) {
  const int last = f.width - 1;
  // Pads a short text and cuts a long one, so every position from 0 to last can be indexed below.
  text.resize(static_cast<std::size_t>(f.width), ' ');
  int pos = 0;
  bool full = false;  // a character was written at the last position
  for (;;) {
    paint(w, f, text);
    wn_locate(w, f.row, f.col + pos);
    wn_sync(w);
    const uint16_t key = getkey(*w->kit);
    if (leaves(key)) {
      kit_hidecursor(*w->kit);
      return key;
    }
    const unsigned char c = static_cast<unsigned char>(keychar(key));
    std::size_t at = static_cast<std::size_t>(pos);
    if (c >= 32 && c <= 126) {
      if (full) {
        bell(*w->kit);
        w->kit->term.flushkeys();
        continue;
      }
      text[at] = static_cast<char>(c);
      if (pos < last)
        ++pos;
      else
        full = true;
      continue;
    }
    // A key that is not printable lifts the block, so the last position can be overwritten again.
    full = false;
    switch (key) {
      case kKeyRight:
        if (pos < last) ++pos;
        break;
      case kKeyLeft:
        if (pos > 0) --pos;
        break;
      case kKeyBackspace:
        if (pos > 0) --pos;
        text[static_cast<std::size_t>(pos)] = ' ';
        break;
      case kKeyHome:
        pos = 0;
        break;
      case kKeyEnd:
        pos = last;
        break;
      case kKeyDel:
        // Erasing shortens the text by one; the blank added at the end keeps it at the field's
        // width.
        text.erase(at, 1);
        text.push_back(' ');
        break;
      case kKeyIns:
        text.insert(at, 1, ' ');
        text.pop_back();
        break;
      default:
        if (c != 0) {  // a control character the field refuses
          bell(*w->kit);
          w->kit->term.flushkeys();
        }
        break;
    }
  }
}
