// The steps of the shawl collar (shawlcollar, its entry, is in collar.h).
#pragma once

#include "print/job.h"

// Divides 2 x shawlsidests stitches over shawlturns turns: turnreps turns of
// turnsts stitches, then turnreps2 turns of turnsts2 (= turnsts + 1).
void shortrowsplit(PrintJob& j);
// The short-row step, in hand or machine wording.
void shawlshortrows(PrintJob& j);
