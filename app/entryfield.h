// A one-line text entry field: typing overwrites, the cursor keys move
// within the field, and a leaving key (Enter, Tab, Down, F2, PgDn, Up,
// Shift-Tab, PgUp, Esc) ends the entry. Used by the pattern list window.
#pragma once

#include <cstdint>
#include <string>

#include "kit/window.h"

struct EntryField {
  int row = 0;  // where the value area starts, inside the window
  int col = 0;
  int width = 1;
  int atrib = 0x70;  // the value colour
};

// Edits text (blank-padded to the field's width) until a leaving key, and
// gives that key. On return text holds the field's characters, blanks for
// the empty positions.
uint16_t editfield(Window* w, const EntryField& f, std::string& text);
