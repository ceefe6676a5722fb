// The new pattern file of a save or a delete, built from the file as read.
// Records that are kept are copied as they were, byte for byte, so a
// rewrite never changes a pattern it does not touch, damaged or not.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/names.h"
#include "store/pattfile.h"
#include "store/record.h"

// Save modes.
enum : int16_t { savenew = 1, saveagain = 2, savenewname = 3 };

// Whether every number of the record fits its width in the file. False with
// why set to a message naming the value that does not.
bool recordfits(const PattRecord& rec, std::string& why);

// The file after a save: for a new name (savenew, savenewname) rec is added
// after the last record; for saveagain it takes the place of the record at
// position. A file without any record gets a reserved record first, since
// the first record is never listed. False when rec cannot be formatted.
bool savedtext(const PattText& text, int16_t mode, int position, const PattRecord& rec,
               std::string& out);

// The file without the records marked in marks (by position; the reserved
// record is always kept, as are records past the marks' reach).
std::string deletedtext(const PattText& text, const int16_t (&marks)[maxrecords]);

// Why a save cannot go into the file as it is.
enum class SaveRefusal {
  none,
  namefound,  // a new name (savenew, savenewname) is on file already
  namegone,   // the name of a re-save is no longer on file
  full,       // 99 patterns are stored
  badfile,    // record 0 cannot be read, or is not in the current format
};

// The file after saving rec under its name (mode as for savedtext), from
// text as it is: the record of a re-save is found by name here, never at a
// place an earlier reading gave. none with out set, or why it cannot be.
SaveRefusal savedfile(const PattText& text, int16_t mode, const PattRecord& rec, std::string& out);

// A save as one locked change of the pattern file (changepattfile): the
// file read under the lock and rec saved into it by savedfile; a missing
// file is made. done; declined with refusal set when the file as read
// does not allow the save; failed with err set.
Change savetofile(const StorePaths& paths, int16_t mode, const PattRecord& rec,
                  const std::function<void()>& waiting, SaveRefusal& refusal, std::string& err);

// The delete marks of a list made from an earlier reading of the file,
// carried to the file as it is now: a marked record still at its place
// under the name the list showed stays marked; one that has moved is
// marked where that name is first found; one no longer on file is dropped.
void carrymarks(const PattText& now, const PattStore& listed, int16_t (&marks)[maxrecords]);
