// The store's state and the list of names on file: the name of every
// record by position, the number of stored patterns, the delete marks of
// the list window, and the record buffer that reading and writing share.
#pragma once

#include <cstdint>

#include "store/pattfile.h"
#include "store/record.h"

struct PattStore {
  StorePaths paths;
  // The name of each record by position (place 0: the reserved record).
  char pattnames[maxrecords][pattnamewidth + 1] = {};
  int16_t pattcount = 0;  // stored patterns (records after the reserved one)
  int16_t delmarks[maxrecords] = {};
  // Records found not sound by the last reading of the names, by position.
  int16_t damaged[maxrecords] = {};
  // The record buffer: a record written carries the reserved values of the
  // record decoded last.
  PattRecord recbuf;
};

enum : int16_t {
  namesread = 1,       // names and count filled
  namesnone = 2,       // only the reserved record (or nothing) on file
  namesbadformat = 3,  // record 0 is not in the current format (notice shown)
  namesmissing = 4,    // the pattern file cannot be opened or read
  namesreserved = 5,   // record 0 cannot be read
};

struct NamesResult {
  int16_t result = namesread;
  int16_t damaged = 0;  // the first record that is not sound (0: none)
  int more = 0;         // records past the 99 the list can hold, left out of it
  int why = 0;          // namesmissing: the errno code of the failed read
};

// Reads the names of the pattern file into the store: record 0 decoded for
// the format check, every other record by its name columns, each checked
// to be sound. A record whose name cannot be read is listed as "?".
NamesResult readnames(PattStore& store, const FormatHooks& hooks);
