// The new pattern file of a save or a delete, built from the file as read.
// Records that are kept are copied as they were, byte for byte, so a
// rewrite never changes a pattern it does not touch, damaged or not.
#pragma once

#include <cstdint>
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
