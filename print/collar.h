// The collar writer (seams.cpp, collar.cpp, pickup.cpp, cowl.cpp,
// shawl.cpp): what the driver calls, the shoulder-seam and collar sections.
// The steps the collar files share among themselves are in collarsteps.h.
#pragma once

#include <cstdint>

#include "print/job.h"

// The shoulder seams, form 1 grafted (machine drop shoulder) or 2 sewn,
// with the collar section between or after them.
void shoulderseams(PrintJob& j, int16_t form);
// A boat neck: the neck ribbing of both pieces and their shoulder seams,
// printed after the back.
void boatneck(PrintJob& j);
// The cowl collar's seam, printed by the finishing section in place of its
// backstitch phrase, with the step number already set there.
void cowlseam(PrintJob& j);
