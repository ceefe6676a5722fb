// Where a printout goes: a print file in the current directory named after
// the pattern, written whole or not at all.
#pragma once

#include <string>

#include "store/replacefile.h"  // writeall

// The print file name of a pattern: the name without leading and trailing
// blanks, every character other than an ASCII letter, a digit, '-' or '_'
// replaced by '_', then ".prn" ("Merel-Nov 91" gives "Merel-Nov_91.prn").
// A name that is blank throughout gives "pattern.prn".
std::string printfilename(const char* pattname);

// Writes bytes to path as a whole: into a new file beside it, which is then
// renamed over path, so a reader never sees half a printout and a failed
// write leaves path as it was. Returns true on success; otherwise false with
// err set to a one-line reason naming the file.
bool writeprintfile(const std::string& path, const std::string& bytes, std::string& err);

// Whether a file can be created and written at path: a new file beside it is
// created and removed again. The existing file at path, if any, is left
// alone. Returns true when it can; otherwise false with err set as above.
bool canwriteprintfile(const std::string& path, std::string& err);
