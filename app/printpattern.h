// The interactive print: the pattern in memory or one loaded from the file,
// the printer check, the status notice, and the printout written to the
// print file named after the pattern.
#pragma once

#include <cstdint>
#include <functional>

#include "app/shell.h"

// The answers of the two screens asked before a print: the print-source
// prompt and the yarn quantity screen.
struct PrintAnswers {
  char source = 'C';     // 'C' the pattern in memory, another letter the file, 0 Esc
  int16_t withyarn = 0;  // the yarn amount was asked for and its counts accepted
  int16_t ballsts = 0;   // what one ball knits
  int16_t ballrows = 0;
};

// Loads a pattern picked by the user into the current pattern: 1 loaded,
// 0 nothing loaded.
using LoadFn = std::function<int16_t()>;

// The print command with the screens' answers given. current 0 (main menu):
// the source choice first, loading with load when the file is chosen or no
// design was entered in this run; current 1 (end of a design flow): the
// pattern in memory. Then the calculation (a refusal goes to the message
// line), the printer check, the status notice while printing, the print
// file, and a notice naming it. 1 when the printout was written, else 0.
int16_t printpattern(Shell& sh, int16_t current, const PrintAnswers& answers, const LoadFn& load);
