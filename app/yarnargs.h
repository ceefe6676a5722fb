// The ball band options of the batch commands: --ball LENGTH WEIGHT with
// --swatch-weight G or --swatch-length LENGTH, and --swatch-size W H and
// --margin PERCENT. Read into a YarnArgs while the command line is parsed;
// the swatch size is settled once the pattern, and so its unit, is known.
#pragma once

#include <string>

#include "calc/yarnband.h"
#include "pattern/pattern.h"

struct YarnArgs {
  bool ball = false;               // --ball given
  const char* swatchby = nullptr;  // "--swatch-weight" or "--swatch-length" once given
  bool size = false;               // --swatch-size given
  bool margin = false;             // --margin given
  char sizeunit = ' ';             // 'I' or 'M' when the size names its unit, else the pattern's
  YarnBand band;                   // the size in sizeunit until yarnbandfor()
};

// When argv[i] is one of the options, reads it and its values into y, moves
// i onto its last value and returns 1; 0 when argv[i] is none of them; -1
// when it is one whose values are wrong, with why saying what is wrong.
int yarnoption(int argc, char** argv, int& i, YarnArgs& y, std::string& why);

// After the whole command line: "" when the options given make a ball band
// (or none was given), else what is missing.
std::string yarnmissing(const YarnArgs& y);

// The ball band for pattern p: the swatch size in the pattern's unit.
YarnBand yarnbandfor(const YarnArgs& y, const Pattern& p);
