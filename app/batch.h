// The commands without screens: tolvanik print NAME [options] and
// tolvanik list, and what they share with tolvanik export
// (batchexport.h).
#pragma once

#include <cstdint>
#include <string>

#include "app/date.h"
#include "app/yarnargs.h"
#include "pattern/pattern.h"
#include "print/driver.h"

// argv[0] is the program, argv[1] "print". Returns the exit status.
int batchprint(int argc, char** argv);

// tolvanik list: the names of the stored patterns, one a line, in file
// order. 0 listed; 1 for a missing, unreadable or damaged pattern file; 2
// for arguments after "list".
int batchlist(int argc, char** argv);

// ---- What the batch commands share.

// A message about one of the program's data files with the file named
// first ("tolvanik: vns_patt.dat: Pattern data file not found.  ..."); any
// other message as it is.
void filesays(const std::string& message);

// A batch command's printout: the pattern loaded, the request (the caller
// sets its yarn answers; the date, the needle table and the ball band are
// filled in), the bytes and what they were made of.
struct BatchRun {
  Pattern p;
  PrintRequest req;
  YarnBand band;
  DateText todaydate = "";
  std::string out;
  PrintCopy copy;  // with withcopy only
};

// Loads the stored pattern name from the pattern file of the current
// directory and makes its printout: 0; or after saying why on standard
// error, 1 (a data file missing or damaged), 2 (no such name) or 3 (the
// design refused).
int batchrun(const char* name, const YarnArgs& yarn, BatchRun& r, bool withcopy);

// Writes out to output: nullptr for ownpath in the current directory, "-"
// for standard output, else the file named. Says where it went ("Printout
// written to ...", with what naming it) and returns 0; 1 after saying what
// could not be written.
int batchwrite(const char* output, const std::string& ownpath, const std::string& out,
               const char* what);
