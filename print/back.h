// The back writer: the back section and its steps. The front cites the
// back's step numbers and counts with its cap-sleeve shaping (capshape.h).
#pragma once

#include <cstdint>

#include "print/capshape.h"
#include "print/job.h"

// The back section (for a boat neck, back and front alike; the driver adds
// the boat neck's ribbing and seams after it).
void printback(PrintJob& j);

void backdroparmhole(PrintJob& j);  // drop shoulder: mark and knit even
void backarmhole(PrintJob& j);      // armhole cast-off (or the cap sleeves)
void backarmholedecs(PrintJob& j);  // set-in decreases and the straight part
void backraglan(PrintJob& j);       // raglan decreases
void backshoulder(PrintJob& j);     // set-in shoulder cast-off steps
void backnecktotal(PrintJob& j);    // closing line

// The cap-sleeve instruction of the back, printed where the armhole starts.
void backcap(PrintJob& j);
