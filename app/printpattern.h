// The interactive print: the pattern in memory or one loaded from the file,
// the yarn quantity screen, the printer check, the status notice, and the
// printout written to the print file named after the pattern.
#pragma once

#include <cstdint>
#include <functional>

#include "app/shell.h"

// Loads a pattern picked by the user into the current pattern: 1 loaded,
// 0 nothing loaded.
using LoadFn = std::function<int16_t()>;

// The print command. current 0 (main menu): the source choice first: the
// print-source prompt when a design or change was chosen in this run, and
// load when the file is chosen or there is nothing in memory to print.
// current 1 (end of a design flow): the pattern in memory. Then the yarn
// quantity screen, the calculation (a refusal goes to the message line),
// the printer check, the status notice while printing, the print file, and
// a notice naming it. 1 when the printout was written, else 0.
int16_t printpattern(Shell& sh, int16_t current, const LoadFn& load);
