// The printout on the screen: the run's last printout, or a stored
// pattern's worked out for the screen alone, with its piece schematics, in
// the window kit's full-screen viewer. F3 in the main menu opens it, and
// so does F3 at the notice that a print is written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "kit/viewer.h"

// The viewer's documents of a printout: the printout's lines (a form feed
// beginning a new page) and the schematics of the pattern's pieces from
// its plan, as a terminal draws them.
std::vector<ViewDoc> printoutdocs(const LastPrintout& shown);

// The viewer in the scheme's colours: the document black on grey as the
// pop-up windows, the rules as the borders, a word found in the field
// colour, the bottom row as the main window's text.
ViewStyle viewstyle(const Colours& c);

// Shows a printout in the viewer. With a printout of this run, the source
// prompt first ("View last printout (L) or one from file (F):"); without
// one, or when the file is chosen, load picks a stored pattern, which is
// worked out without a print file (a design that cannot be shaped says why
// on the message line). 1 when a printout was shown.
int16_t viewprintout(Shell& sh, const std::function<int16_t()>& load);

// Shows the run's last printout at once.
void viewlastprintout(Shell& sh);
