// The data-entry screens and what they work with. Each screen opens its own
// window over the main window, runs its form (kit/form.h) until its checks
// pass or the user quits, and changes the current pattern in place.
//
// Results: 1 accepted, 0 quit (Esc confirmed); the measurements screen also
// 2 (PgUp: back to the size and style screen); the pattern name screen in
// re-save mode 2 (old name) or 3 (new name).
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
  // What one ball knits, read by the yarn amount of a printout. The fields
  // always start empty; these keep the last values stored.
  int16_t ballsts = 0;
  int16_t ballrows = 0;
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
  // The piece plan of the last calculation, when the shell keeps one: the
  // default band width of a cap sleeve depends on its capsteps. Without it
  // the defaults are computed as after no calculation.
  const PiecePlan* lastplan = nullptr;
};

// Designer data screen. mode 0: a new designer, or "Change designer
// defaults"; 1: the first screen of "Design new pattern"; 2: the first
// screen of "Change existing pattern".
int16_t inpdefaults(EntryContext& ec, int16_t mode);
// Yarn and gauge screen; mode 1 new pattern, 2 change pattern.
int16_t inpyarndata(EntryContext& ec, int16_t mode);
// Size and style screen; mode 1 new pattern, 2 change pattern.
int16_t inpstyledata(EntryContext& ec, int16_t mode);
// Finished measurements screen; mode 1 new pattern, 2 change pattern.
int16_t inpmeasdata(EntryContext& ec, int16_t mode);
// The size and style screen and the measurements screen in turn, with the
// default measurements rebuilt between them when dfltmeas is 1.
int16_t stylemeasure(EntryContext& ec, int16_t mode);

// The designer's name at start-up: 1 accepted (designer set), 0 Esc.
int16_t inpusername(EntryContext& ec);
// The pattern's name: mode 1 save a new pattern, 3 re-save under a new
// name (1 with a non-blank name, 0 quit); mode 2 the re-save question
// (2 old name, 3 new name, 0 quit).
int16_t inppattname(EntryContext& ec, int16_t mode);
// Before a print: whether the yarn amount is wanted and what one ball knits
// (answers->ballsts, answers->ballrows). 1 when asked for and both counts
// accepted, 0 otherwise.
int16_t inpprintballs(EntryContext& ec);
