// Converting a pattern file written in an older record version: every
// record read with its version's reader, brought up to the current version
// and written with the current writer.
#pragma once

#include <cstdint>
#include <string>

#include "store/pattfile.h"
#include "store/record.h"

// The file's version letter: the first character of the file after any
// blanks ("2" current, "1" middle, anything else the oldest version); 0
// for a file without records.
char versionletter(const PattText& text);

struct Converted {
  std::string bytes;  // the converted file
  int damaged = 0;    // the first record that could not be read (when ndamaged > 0)
  int ndamaged = 0;   // how many could not; they are kept as they were
};

// Converts every record of a file of version letter into rec and then into
// the new file. A record that cannot be read is copied unchanged.
Converted convertrecords(const PattText& text, char letter, PattRecord& rec);
