// The application shell: start-up, the main window, the main and utilities
// menus and the flows they start. Every screen draws through the window kit.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "entry/colours.h"
#include "entry/screens.h"
#include "kit/kit.h"
#include "pattern/pattern.h"
#include "pattern/version.h"  // kVersionText, on the title and main windows
#include "store/names.h"
#include "tables/defaults.h"

inline constexpr const char* kMainTitle = "TOLVANIK SWEATER DESIGN";

// The shell's state for one run of the program.
struct Shell {
  Shell(Kit& k, Pattern& p) : kit(k), patt(p) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Kit& kit;
  Pattern& patt;              // the current pattern
  Window* mainwin = nullptr;  // the main background window, open from start-up to exit
  int16_t havepattern = 0;    // a design or change was chosen in this run
  char todaydate[20] = "";    // today's date, always 18 characters
  Accent accent;              // colours A and B of the scheme in force
  Colours colours;            // mainatrib, mainbatrib, popatrib, popbatrib, fldatrib
  char printsource[2] = "C";  // the previous answer of the print-source prompt
  PattStore store;            // the pattern file's names, delete marks and record buffer
  HelpSystem help;            // the help window and topics, read once by helpinit
  EntryAnswers answers;       // the re-save and yarn answers, the ball counts
  DefaultsStore defaults;     // the designer defaults file and its input buffers
  PiecePlan lastplan;         // as the last print's calculation left it (capsteps)
  // A design whose save was refused (the file full, its name gone from the
  // file, a file that cannot be read or written), kept in memory: the save
  // mode that F2 at the main menu takes up again; 0 when there is none.
  int16_t unsaved = 0;
};

// What the entry screens get from the shell: its kit, the current pattern,
// the colours in force and the run's lasting answers.
EntryContext entrycontext(Shell& sh);

struct Date {
  int year = 1992;
  int month = 1;  // 1 to 12
  int day = 1;
};

// The whole interactive program on an open kit: start-up, the main menu
// until "Quit", the main window closed. Returns the exit status: 0, or 1
// after a fatal error and its notice. The caller gives the terminal back.
int runshell(Shell& sh, const Date& today);

// A display without colours is our monochrome display: scheme "N".
void checkdisplay(Shell& sh);
// Colours A and B, mainatrib and mainbatrib from the scheme code.
void setcolours(Shell& sh);
// The title window, until a key is pressed.
void introduction(Shell& sh);
void intro_screen(Shell& sh, Window* w);
// Opens the main window with its fixed texts; reopen 1 replaces the one
// open and writes the designer and (dfltmeas 0) the pattern name again.
void setmainwindow(Shell& sh, int16_t reopen);
// show 1 writes the pattern name on the main window, 0 blanks it.
void showpattname(Shell& sh, int16_t show);
// The main window's line that tells of a design kept unsaved: shown while
// sh.unsaved is set, blank otherwise.
void showunsaved(Shell& sh);

// The menus: the chosen item's code, or 99 for Esc.
int mainmenu(Shell& sh);
int utilmenu(Shell& sh);
// A menu of the shell: at row 4, column 19, 40 wide, in the pop-up colours,
// items first to last selectable from index 1, closed when an item is
// chosen; the item's code, 99 for Esc, or kMenuEndKey for endkey. A window that cannot be opened
// ends the program with the failure message.
int shellmenu(Shell& sh, const MenuItem* items, int nitems, int height, int last,
              const char* failure, uint16_t endkey = 0);
// The menu loops.
void runmainmenu(Shell& sh);
void runutilities(Shell& sh);

// The start-up identification of the designer (app/designer.cpp): 1 when
// the designer's defaults are in force, 0 when the user gave up.
int16_t getdesigner(Shell& sh);
// "Change designer defaults" on the utilities menu: the designer data screen
// for the designer's record, then the record rewritten in its place.
void changedefaults(Shell& sh);

// The design flows the main menu starts (app/designflows.cpp): 1 when the
// pattern was saved and printed, 0 when the user stopped on the way.
int16_t designnew(Shell& sh);
int16_t changepattern(Shell& sh);
// F2 at the main menu: the design kept after a refused save is saved (the
// name given before is used again) and printed, as its flow would have
// done. 1 saved and printed.
int16_t resumesave(Shell& sh);
// Their data entry (app/flows.cpp), mode 1 new pattern, 2 change pattern:
// 1 when every screen was completed, 0 when the user quit one.
int16_t enterpattern(Shell& sh, int16_t mode);
