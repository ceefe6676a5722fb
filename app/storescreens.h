// The pattern store's operations as the menus and flows use them: the names
// read, load, save, delete and convert, with their status notice, messages,
// questions and completion notices. The file work itself is in store/.
#pragma once

#include <cstdint>
#include <functional>

#include "app/shell.h"

// Reads the names on file into sh.store: 1 read; 2 no pattern (message
// shown) or a file in an old format (notice shown). A damaged record is
// reported with its number, and the names are still given.
int16_t readpattnames(Shell& sh);

// Loads a pattern picked from the list into the current pattern: 1 loaded,
// 0 quit (pattname left blank).
int16_t loadpattern(Shell& sh);

// The pattern-name screen, asked before a save under a new name in the
// given save mode (1 new pattern, 3 new name): 1 with a non-blank name in
// sh.patt.pattname, 0 quit.
using NameScreen = std::function<int16_t(Shell&, int16_t mode)>;

// Saves the current pattern: mode 1 new pattern and 3 new name (the name
// screen first, unless named: the name in pattname was given before), 2
// again under pattname. 1 saved, 0 not saved. A save that is refused
// offers the way on: a re-save whose name has gone from the file may be
// saved under a new name, and when the file is full patterns may be
// deleted first; a save still refused keeps the design in memory for F2
// at the main menu (sh.unsaved). Quitting the name screen keeps nothing.
int16_t savepattern(Shell& sh, int16_t mode, const NameScreen& inppattname, bool named = false);

// Deletes the patterns marked in the list window: 1 done, 0 quit or no data.
int16_t deletepatterns(Shell& sh);

// Converts a pattern file of an older version: 1 done or not needed, 0 the
// user stopped at the backup reminder.
int16_t convertpattfile(Shell& sh);
