#include "print/pieces.h"

// The sleeve section is filled in by the piece writers' work.
void printsleeves(PrintJob&) {}
