// The data-entry screens and what they work with. Each screen opens its own
// window over the main window, runs its form (kit/form.h) until its checks
// pass or the user quits, and changes the current pattern in place.
//
// Each screen says how it ended in a ScreenResult; the pattern name screen,
// which also asks the re-save question, in a NameAnswer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "entry/colours.h"
#include "kit/window.h"
#include "pattern/pattern.h"
#include "tables/size.h"

// The answers that last for the whole run: each question starts with the
// user's previous answer. The shell owns one and hands it to the screens
// through EntryContext::answers.
struct EntryAnswers {
  char resave[2] = "O";  // re-save under the old name (O) or a new one
  char yarn[2] = "N";    // calculate the amount of yarn (Y/N)
  // Write the web page NAME.html beside the print file too (Y/N): asked
  // only when F4 is pressed at the yarn question.
  char html[2] = "N";
  // What one ball knits, read by the yarn amount of a printout. The fields
  // always start empty; these keep the last values stored.
  int16_t ballsts = 0;
  int16_t ballrows = 0;
  // The ball band and the test swatch of the answer B, for the yarn from
  // the ball band; their fields start with the last values stored.
  int16_t balllength = 0;  // of one ball, in ballunit
  char ballunit[2] = "M";  // M metres, Y yards: the ball's and the swatch yarn's
  int16_t ballgrams = 0;   // weight of one ball
  float swatchwidth = 0;   // in the pattern's unit; 0 until first asked: the gauge square
  float swatchheight = 0;
  float swatchgrams = 0;   // the swatch's weight, or 0
  float swatchlength = 0;  // or the length of yarn it took, in ballunit
  int16_t margin = 10;     // per cent more yarn to buy
};

// What every entry screen needs from the shell: the kit to draw on, the
// current pattern, the colours in force (a reference: the designer data
// screen can change the scheme) and the data files it reads.
struct EntryContext {
  Kit& kit;
  Pattern& patt;
  Colours& colours;
  std::string sizetable = "vns_size.dat";
  std::string needletable = "vns_ndl.dat";
  // Called by the designer data screen after the colour scheme changed:
  // recompute the colours and redraw the main window in them.
  std::function<void()> schemechanged;
  // The run's lasting answers (the pattern name and yarn quantity screens).
  // Without them each question starts from its first answer.
  EntryAnswers* answers = nullptr;
  // The size table's row for the pattern's sex and size, as the size and
  // style step last read it: the measurements screen's limits need its back
  // waist length and ribbing depth.
  SizeRow sizerow{};
  // The design with the default measurements of its size and styles, as
  // the size and style step last computed them (also for a stored pattern,
  // which keeps its own): the measurements screen's limits always take
  // them. Without them the limits are those of the table alone.
  std::optional<Pattern> defaults{};
  // The capsteps of the last calculation's piece plan, when the shell keeps
  // them: the default band width of a cap sleeve depends on them. Without
  // them the defaults are computed as after no calculation.
  const int16_t* lastcapsteps = nullptr;
};

// The flow a screen is part of: it names the screen's title, and on the
// designer data screen its headings.
enum class EntryMode : int16_t {
  defaults = 0,       // a new designer, or "Change designer defaults"
  newpattern = 1,     // "Design new pattern"
  changepattern = 2,  // "Change existing pattern"
};

// How an entry screen ended.
enum class ScreenResult : int16_t {
  quit = 0,      // Esc (and the quit confirmed, where the screen asks)
  accepted = 1,  // every check passed
  back = 2,      // the measurements screen only: PgUp, back to size and style
};

// Designer data screen: the designer's defaults (EntryMode::defaults) or
// the first screen of a design flow.
ScreenResult inpdefaults(EntryContext& ec, EntryMode mode);
// Yarn and gauge screen of a design flow.
ScreenResult inpyarndata(EntryContext& ec, EntryMode mode);
// Size and style screen of a design flow.
ScreenResult inpstyledata(EntryContext& ec, EntryMode mode);
// Finished measurements screen of a design flow: accepted, quit or back.
ScreenResult inpmeasdata(EntryContext& ec, EntryMode mode);
// The size and style screen and the measurements screen in turn, with the
// default measurements rebuilt between them when dfltmeas is 1: accepted
// or quit.
ScreenResult stylemeasure(EntryContext& ec, EntryMode mode);

// The designer's name at start-up: accepted (designer set) or quit (Esc).
ScreenResult inpusername(EntryContext& ec);

// What the pattern name screen asks.
enum class NameMode : int16_t {
  newpattern = 1,  // the name to save a new pattern under
  resave = 2,      // the re-save question: the old name or a new one
  newname = 3,     // the new name to save a changed pattern under
};
// The pattern name screen's answer.
enum class NameAnswer : int16_t {
  quit = 0,     // Esc, and the quit confirmed
  named = 1,    // newpattern, newname: a non-blank name in pattname
  oldname = 2,  // resave: under the name it has
  newname = 3,  // resave: under a new name
};
NameAnswer inppattname(EntryContext& ec, NameMode mode);
// Before a print: whether the yarn amount is wanted and what one ball knits
// (answers->ballsts, answers->ballrows). 1 when asked for and both counts
// accepted, 0 otherwise. The answer B asks instead for the ball band and the
// swatch (the ball and swatch answers) and gives 2 once they are accepted.
// F4 at the yarn question asks whether the web page is to be written too
// (answers->html), then the yarn question again; once answered Y, the
// question shows with every print of the run.
int16_t inpprintballs(EntryContext& ec);
