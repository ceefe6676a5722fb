// The sizes of a graded printout as the command line names them: "34,36,38",
// "32-44", or both ("30,34-38").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pattern/pattern.h"

// Reads text into sizes, ascending. table is the sizes the size table holds
// for the pattern's sex; a size is one of those within the range of the sex,
// given as the standard size in inches, or for a centimetre pattern also as
// the centimetre size the screens show (91 for 36). A range takes every
// size of the table between its ends, which must be sizes themselves. On
// false, error says what is wrong, naming the size.
bool parsesizes(const char* text, const Pattern& p, const std::vector<int16_t>& table,
                std::vector<int16_t>& sizes, std::string& error);

// A size as the printout names it: the standard size, or the centimetre size
// of a centimetre pattern.
std::string sizelabel(const Pattern& p, int16_t size);
