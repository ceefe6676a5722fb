// The sleeve writer: the sleeve section and its steps.
#pragma once

#include "print/job.h"

// Both sleeves, from the cuff up (or, for a machine drop shoulder, from the
// body down).
void printsleeves(PrintJob& j);

// The increases up the sleeve and the straight part above them.
void sleeveincstep(PrintJob& j);
// The top of a set-in or raglan sleeve.
void sleevecap(PrintJob& j);
// A machine drop-shoulder sleeve, hung on the body and knitted downwards.
void graftedsleeve(PrintJob& j);
