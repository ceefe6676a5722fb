#include "print/pieces.h"

// The cardigan bands are filled in by the piece writers' work.
void buttonbands(PrintJob&) {}
