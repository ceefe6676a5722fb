// The designer defaults file: one line of personal defaults per designer
// (knitting methods, machine, needle system, ribbing order, unit, colour
// scheme and four reserved words), after a reserved first record. At
// start-up the designer's record is looked up by name and applied to the
// pattern; a designer not on file is added at the end; "Change designer
// defaults" rewrites the designer's record in its place.
//
// Every rewrite reads the file afresh under the lock of its lock file (so
// two programs adding or changing designers at once both keep their
// records), builds the whole new file, writes it to the work file, then puts
// it in place of the data file in one step (a temporary file beside it
// renamed over it), so a crash, a kill or a full disk leaves the old file
// or the new one, never part of either. Afterwards both files hold the
// same records.
//
// Record format: the name as exactly 19 characters, then eleven words, each
// followed by one blank, then the line end:
//   "NAME_______________ BODY RIB BRAND NEEDLES RIBORDER UNITS COLOUR R1 R2 R3 R4 \n"
// A reader skips the blanks before a record, so a name whose first
// character is a blank (the blank name too) is written with "~" in its
// place and gets its blank back when read, as the pattern record does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "pattern/message.h"
#include "pattern/pattern.h"
#include "store/store.h"

inline constexpr const char* defaultsfile = "vns_dflt.dat";
inline constexpr const char* defaultsworkfile = "vns_dflt.bkp";
inline constexpr const char* defaultsmissing = "Designer defaults file not found.  Cannot open.";

// The input buffers: one record as read, NUL-terminated, codes at most their
// capacity. Whatever was read last stays here (a pattern load takes the
// colour scheme and reserved words from it: defextras).
struct DefRecord {
  char designer[20] = "                   ";  // always 19 characters
  char bodymethod[2] = "M";
  char ribmethod[2] = "M";
  char machbrand[3] = "BO";
  char needletype[2] = "M";
  char ribfirst[2] = "F";
  char units[2] = "I";
  char scrcolour[2] = "M";
  char dfltresv1[4] = "001";
  char dfltresv2[2] = "1";
  char dfltresv3[3] = "22";
  char dfltresv4[4] = "333";
};

// The defaults file's state for one run: where the two files are and the
// input buffers.
struct DefaultsStore {
  std::string datapath = defaultsfile;
  std::string workpath = defaultsworkfile;
  DefRecord buf;
};

// readdefrec results.
enum : int16_t {
  defend = 0,      // no record before the end of the file
  defread = 1,     // one record read into the buffers
  defdamaged = 3,  // the line ends early, a word is too long for its
                   // field, or something follows the last word; the
                   // buffers are unchanged
};

// Reads one record at the file's position into buf. The file stays open:
// its owner closes it.
int16_t readdefrec(std::FILE* f, DefRecord& buf);
// Writes buf as one record and flushes. False when the file reports an error.
bool writedefrec(std::FILE* f, const DefRecord& buf);
// Writes p's designer group as one record (the name blank-padded to 19
// characters) and flushes. False on a write error.
bool writecurdefs(std::FILE* f, const Pattern& p);

// Copies the buffers into p's designer group (not the name) with the display
// texts, unitfactor and keyplate. A code not in its table leaves its display
// text as it was; keyplate is 1 only for "BO" and "KS".
void applydefaults(const DefRecord& buf, Pattern& p);
// The colour scheme and reserved words of the buffers, as a pattern load
// applies them.
DefaultsExtras defextras(const DefRecord& buf);

// Two designer names match when their 19 bytes, read as texts are (UTF-8,
// or an old record's PC characters), are the same characters but for the
// case of letters and the blanks at their ends.
bool designersmatch(const char* a, const char* b);

// Start-up: puts record 2's name into p.designer (in UTF-8, as every text of
// a pattern is); a file with fewer records offers nothing (p.designer keeps
// its value). Throws FileError with
// defaultsmissing when the data file cannot be opened.
void offername(Pattern& p, DefaultsStore& d);

// Searches the data file for p.designer, reading every record before it
// through the buffers; a found record is applied to p. 1 found, 0 not on
// file, 2 when the file cannot be opened or read or a record is damaged:
// err then says which (defaultsmissing for a file that is not there).
int16_t finddesigner(Pattern& p, DefaultsStore& d, std::string& err);

// Writes p's designer group into the data file: in the place of the
// designer's record, or after the last record when the designer is not on
// file. The file is read afresh (every record through the buffers, which
// then hold the last record) and the new file is put in place through the
// work file (replacethroughwork), so a record another run added meanwhile
// is kept. 1 done; 0 when the file cannot be read or written: msg has been
// given " ERROR.  " and why, and the data file is as it was.
// The whole of it runs under the lock of the defaults file (lockfileof):
// waiting is told first when another program holds it.
int16_t savedesigner(const Pattern& p, DefaultsStore& d, const MsgFn& msg,
                     const std::function<void()>& waiting = {});

// The screen of the designer data in defaults mode: shows p's designer
// group for editing; 1 accepted (p changed), 0 Esc.
using DefaultsScreen = std::function<int16_t(Pattern&)>;

// The screens of the start-up identification, connected by the shell.
struct DesignerScreens {
  // The designer name screen, offering p.designer: 1 accepted (p.designer
  // holds the name, and the shell has shown it on the main window), 0 Esc.
  std::function<int16_t(Pattern&)> askname;
  // The designer data screen for a designer not yet on file.
  DefaultsScreen newdesigner;
  // A found designer's colour scheme differs from the one in force before:
  // the shell re-derives its colours and re-opens the main window.
  std::function<void()> schemechanged;
  // Adding the new designer waits for another program's change of the file.
  std::function<void()> waiting;
};

// The start-up identification: offer record 2's name, ask for the name, look
// it up ignoring case and apply a found record; a designer not on file goes
// through the designer data screen and is added at the end of the file.
// Returns 1 when a designer is identified and the defaults are in force
// (also when adding the new record failed: msg has said so), 0 when the user
// quit either screen. A file that cannot be read, or a record that cannot,
// throws FileError saying which (fatal at start-up): going on would mean
// rewriting a file that cannot be read whole.
int16_t identifydesigner(Pattern& p, DefaultsStore& d, const DesignerScreens& screens,
                         const MsgFn& msg);

// "Change designer defaults": the designer's record looked up (not on file:
// nothing happens, 0), the designer data screen (Esc: the file stays as it
// was, 0), then the record rewritten in its place (savedesigner's result).
// A file that cannot be read or written is never fatal here: msg says why
// and 0 is given, the pattern in memory and the file as they were.
int16_t changedefaults(Pattern& p, DefaultsStore& d, const DefaultsScreen& screen, const MsgFn& msg,
                       const std::function<void()>& waiting = {});
