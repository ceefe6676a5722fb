#include "print/pieces.h"

// Shoulder seams and collars are filled in by the piece writers' work.
void shoulderseams(PrintJob&, int16_t) {}
void boatneck(PrintJob&) {}
void cowlseam(PrintJob&) {}
