// The designer defaults file: one line of personal defaults per designer
// (knitting methods, machine, needle system, ribbing order, unit, colour
// scheme and four reserved words), after a reserved first record. At
// start-up the designer's record is looked up by name and applied to the
// pattern; a designer not on file is added at the end; "Change designer
// defaults" rewrites the designer's record in its place.
//
// Every rewrite builds the whole new file in the work file, then puts the
// work file's content in place of the data file in one step (a temporary
// file beside it renamed over it), so a crash, a kill or a full disk leaves
// the old file or the new one, never part of either. Afterwards both files
// hold the same records.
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
#include <memory>
#include <string>

#include "pattern/message.h"
#include "pattern/pattern.h"
#include "store/store.h"

inline constexpr const char* defaultsfile = "vns_dflt.dat";
inline constexpr const char* defaultsworkfile = "vns_dflt.bkp";
inline constexpr const char* defaultsmissing = "Designer defaults file not found.  Cannot open.";
inline constexpr const char* defaultsworkmissing = "Backup defaults file not found.  Cannot open.";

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

using DefFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The two files a rewrite keeps open from finddesigner(1) to savedesigner:
// the data file read up to the designer's record (or to its end) and the
// work file holding every record read so far. error is the first thing that
// went wrong on the way (a record that cannot be read, a write that failed);
// a rewrite with an error never replaces the data file. Destroying it
// closes whatever is still open.
struct DefRewrite {
  DefFile in{nullptr, &std::fclose};
  DefFile out{nullptr, &std::fclose};
  int records = 0;    // records read from the data file so far
  std::string error;  // one line, without the " ERROR." lead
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
// a pattern is); a file with fewer records
// offers nothing (p.designer keeps its value). Throws FatalError with
// defaultsmissing when the data file cannot be opened.
void offername(Pattern& p, DefaultsStore& d);

// Searches the data file for p.designer; a found record is applied. copy 0:
// the file is closed again. copy 1: the work file is created as well and
// every record before the match goes into it; both stay open in rw for
// savedesigner (on a miss the work file then holds every record).
// Returns 1 found, 0 not on file, 2 when a record cannot be read (rw.error
// says which). Throws FatalError with defaultsmissing or defaultsworkmissing
// when a file cannot be opened.
int16_t finddesigner(int16_t copy, Pattern& p, DefaultsStore& d, DefRewrite& rw);

// After finddesigner(1): writes p's designer group to the work file (mode 1,
// new designer: at the end; mode 2, changed designer: in its old place, the
// records after it copied behind), closes both files and restoredefaults.
// Returns 1 when the data file was replaced; 0 when something failed: msg
// has been given " ERROR.  " and the reason, and the data file is as it was.
int16_t savedesigner(int16_t mode, const Pattern& p, DefaultsStore& d, DefRewrite& rw,
                     const MsgFn& msg);

// Puts the work file's content in place of the data file, whole or not at
// all. 1 done; 0 with msg told why (the file and the system's reason) and
// the data file as it was. Throws FatalError with defaultsworkmissing when
// the work file cannot be read.
int16_t restoredefaults(const DefaultsStore& d, const MsgFn& msg);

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
};

// The start-up identification: offer record 2's name, ask for the name, look
// it up ignoring case and apply a found record; a designer not on file goes
// through the designer data screen and is added at the end of the file.
// Returns 1 when a designer is identified and the defaults are in force
// (also when adding the new record failed: msg has said so), 0 when the user
// quit either screen. A record that cannot be read throws FatalError naming
// it: going on would mean rewriting a file that cannot be read whole.
int16_t identifydesigner(Pattern& p, DefaultsStore& d, const DesignerScreens& screens,
                         const MsgFn& msg);

// "Change designer defaults": the designer's record looked up (not on file:
// nothing happens, 0), the designer data screen (Esc: the file stays as it
// was, 0), then the record rewritten in its place (savedesigner's result).
int16_t changedefaults(Pattern& p, DefaultsStore& d, const DefaultsScreen& screen,
                       const MsgFn& msg);
