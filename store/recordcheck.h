// What a stored record must be before it is used: every code one of its
// table, every number inside what the entry screens let a user enter. A
// record that fails is reported, never printed, and never rewritten without
// the user's word. Records the program writes always pass.
#pragma once

#include <string>

#include "store/record.h"

// Empty when the record read as record recordno of the pattern file is
// sound; otherwise its first failing field, such as
// "record 3: gauge stitches 0.0 is outside 8 - 99".
std::string checkrecord(const PattRecord& rec, int recordno);

// The same form of message for a record the reader could not read:
// "record 3: gauge stitches \"nan\" is not a number".
std::string recordfaultmessage(int recordno, const RecordFault& fault);

// The name of field n (1 to 59) of a current-version record, as the
// messages say it ("gauge stitches").
const char* recordfieldname(int n);
