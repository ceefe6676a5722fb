// Start-up and the main window: the display check and the colours, the
// title window, the main window with the designer and the pattern name, and
// runshell, the whole interactive program from start-up to "Quit".
#pragma once

#include <cstdint>

#include "app/date.h"
#include "app/shell.h"

// The whole interactive program on an open kit: start-up, the main menu
// until "Quit", the main window closed. Returns the exit status: 0, or 1
// after a fatal error and its notice. The caller gives the terminal back.
int runshell(Shell& sh, const Date& today);

// Colours A and B, mainatrib and mainbatrib from the scheme code.
void setcolours(Shell& sh);
// Opens the main window with its fixed texts; reopen 1 replaces the one
// open and writes the designer and (dfltmeas 0) the pattern name again.
void setmainwindow(Shell& sh, int16_t reopen);
// show 1 writes the pattern name on the main window, 0 blanks it.
void showpattname(Shell& sh, int16_t show);
// The main window's line that tells of a design kept unsaved: shown while
// sh.unsaved is set, blank otherwise.
void showunsaved(Shell& sh);
