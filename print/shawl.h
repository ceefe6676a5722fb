// The short rows of the shawl collar (shawlcollar, the collar's entry, is in
// collarsteps.h).
#pragma once

#include <cstdint>

#include "print/job.h"

// The short rows that make the back of a shawl collar deeper than its front,
// bringing in the front neckline stitches a few at a time.
struct ShawlShortRows {
  bool worked = false;  // false: the collar is knitted without short rows
  int16_t turns = 0;    // the collar's rows beyond the front neck's (0: none)
  int16_t sidests = 0;  // neckline stitches brought in at each side
  int16_t backsts = 0;  // stitches worked across the back before the first turn
  // 2 x sidests over turns: turnreps turns of turnsts stitches, then
  // turnreps2 turns of turnsts2 (= turnsts + 1).
  int16_t turnsts = 0, turnreps = 0, turnsts2 = 0, turnreps2 = 0;
};

// The short rows of the job's shawl collar, with collarbyhand and
// collarratio set (collarstate): the plan shawlcollar prints.
ShawlShortRows planshortrows(const PrintJob& j);
// Divides 2 x sidests stitches over turns turns.
void shortrowsplit(ShawlShortRows& r);
