// Placeholders for the work still to come (see app/later.h).
#include "app/later.h"

// Filled in with the designer defaults file.
void changedefaults(Shell&) {}
