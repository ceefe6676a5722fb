// The application shell's state: what one run of the interactive program
// keeps from start-up to "Quit", handed to every screen and flow of app/.
// Each of them is declared in the header named after the file that holds
// it (startup.h, menus.h, designflows.h, ...). Every screen draws through
// the window kit.
#pragma once

#include <cstdint>
#include <string>

#include "app/date.h"
#include "calc/plan.h"
#include "entry/colours.h"
#include "entry/screens.h"
#include "kit/kit.h"
#include "pattern/pattern.h"
#include "store/names.h"
#include "tables/defaults.h"

// The run's last printout, as the viewer shows it again (file "": none).
struct LastPrintout {
  std::string file;   // its print file, NAME.prn
  std::string bytes;  // the printout as written there
  Pattern patt;       // the pattern printed, and the plan its schematics come from
  PiecePlan plan;
};

// The shell's state for one run of the program.
struct Shell {
  Shell(Kit& k, Pattern& p) : kit(k), patt(p) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Kit& kit;
  Pattern& patt;              // the current pattern
  Window* mainwin = nullptr;  // the main background window, open from start-up to exit
  int16_t havepattern = 0;    // a design or change was chosen in this run
  DateText todaydate = "";    // today's date, always 18 characters
  Accent accent;              // colours A and B of the scheme in force
  Colours colours;            // mainatrib, mainbatrib, popatrib, popbatrib, fldatrib
  char printsource[2] = "C";  // the previous answer of the print-source prompt
  PattStore store;            // the pattern file's names, delete marks and record buffer
  HelpSystem help;            // the help window and topics, read once by helpinit
  EntryAnswers answers;       // the re-save and yarn answers, the ball counts
  DefaultsStore defaults;     // the designer defaults file and its input buffers
  int16_t lastcapsteps = 0;   // the capsteps of the last print's calculation
  LastPrintout lastprint;     // the printout the viewer shows (F3 in the main menu)
  char viewsource[2] = "L";   // the previous answer of the viewer's source prompt
  // A design whose save was refused (the file full, its name gone from the
  // file, a file that cannot be read or written), kept in memory: the save
  // mode that F2 at the main menu takes up again; 0 when there is none.
  int16_t unsaved = 0;
};
