// Screens and operations the menus start whose work is still to come. Each
// is declared with its final name; app/later.cpp holds the placeholder that
// does nothing yet, to be removed when its real version arrives.
#pragma once

#include <cstdint>

#include "app/printpattern.h"
#include "app/shell.h"

// Utilities: change the designer's defaults; delete, list and convert the
// patterns on file.
void changedefaults(Shell& sh);
int16_t deletepatterns(Shell& sh);  // 0: file empty or list quit
int16_t readpattnames(Shell& sh);   // number of patterns on file
void listpatterns(Shell& sh, int16_t mode);
int16_t convertpattfile(Shell& sh);  // 0: back to the main menu

// Pattern store: load a pattern picked from the name list; 1 loaded, 0 quit.
int16_t loadpattern(Shell& sh);

// The answers asked before a print: the print-source prompt (when a design
// was entered in this run; its answer kept in sh.printsource) and the yarn
// quantity screen.
PrintAnswers printanswers(Shell& sh);
