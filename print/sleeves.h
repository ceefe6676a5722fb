// The steps of the sleeve section (printsleeves is in print/pieces.h).
#pragma once

#include "print/job.h"

// The increases up the sleeve and the straight part above them.
void sleeveincstep(PrintJob& j);
// The top of a set-in or raglan sleeve.
void sleevecap(PrintJob& j);
// A machine drop-shoulder sleeve, hung on the body and knitted downwards.
void graftedsleeve(PrintJob& j);
