// The print driver: the heading, the pieces in hand or machine order, the
// finishing and the yarn amount, and makeprintout(), the one routine that
// produces a whole printout for the interactive print and the batch print.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "calc/plan.h"
#include "pattern/pattern.h"
#include "print/job.h"

void printheading(PrintJob& j);
void handpieces(PrintJob& j);
void printfinishing(PrintJob& j, int16_t withyarn);
void printyarn(PrintJob& j);

// What a printout needs beyond the pattern: the answers of the yarn quantity
// screen (or of --yarn) and today's date for the page-1 header.
struct PrintRequest {
  int16_t withyarn = 0;        // print the yarn amount
  int16_t ballsts = 0;         // stitches one ball knits across
  int16_t ballrows = 0;        // rows one ball knits down
  const char* todaydate = "";  // 18 characters, as the shell's makedate gives it
};

// Called once the design has been accepted and before the first byte is
// printed; 0 cancels the printout (the printer check was abandoned).
using ReadyFn = std::function<int16_t()>;

// The V-neck start: ' ' unless the neckline is V; then 'E' when the neck
// depth in rows equals armholerows + 2 * shldsteps, 'D' when it is deeper
// (the neck starts below the armhole), 'S' when it is shallower.
char vneckstartof(const Pattern& p, const PiecePlan& plan);

// Writes the printout of a job whose plan is computed and whose byhand and
// vneckstart are set: heading, pieces, finishing (with the yarn amount when
// withyarn is non-zero) and the final page eject.
void writeprintout(PrintJob& j, int16_t withyarn);

// The whole printout of pattern p: sets byhand, runs the calculation (a
// refusal has gone to msg and gives 0 with nothing printed), sets
// vneckstart, asks ready (when given; 0 there gives 0), then writes the
// printout. On 1, out holds the printout bytes.
int16_t makeprintout(const Pattern& p, const PrintRequest& req, const MsgFn& msg,
                     const ReadyFn& ready, std::string& out);
