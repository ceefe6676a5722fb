#include "print/pieces.h"

// The back section is filled in by the piece writers' work.
void printback(PrintJob&) {}
