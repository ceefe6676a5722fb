#include "print/pieces.h"

// The shawl collar is filled in by the piece writers' work.
void shawlcollar(PrintJob&) {}
