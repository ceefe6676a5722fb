#include "print/pieces.h"

// The front sections are filled in by the piece writers' work.
void printfront(PrintJob&) {}
void frontarmhole(PrintJob&) {}
