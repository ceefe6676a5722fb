// Screens and operations the menus start whose work is still to come. Each
// is declared with its final name; app/later.cpp holds the placeholder that
// does nothing yet, to be removed when its real version arrives.
#pragma once

#include <cstdint>

#include "app/printpattern.h"
#include "app/shell.h"

// The answers asked before a print: the print-source prompt (when a design
// was entered in this run; its answer kept in sh.printsource) and the yarn
// quantity screen.
PrintAnswers printanswers(Shell& sh);
