// The print driver: the heading, the pieces in hand or machine order, the
// finishing and the yarn amount, and makeprintout(), the one routine that
// produces a whole printout for the interactive print and the batch print.
// The driver is the only part of print/ that calls the piece writers
// (back.h, front.h, sleeves.h, collar.h, bands.h); the writers call the
// phrase builders (phrases.h, ribbing.h, steps.h) and the page engine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/plan.h"
#include "calc/yarnband.h"
#include "pattern/message.h"
#include "pattern/pattern.h"
#include "print/job.h"

void printheading(PrintJob& j);
// The piece sections in the order the garment is knitted, by hand or by
// machine (the machine order puts the shoulder seams, the sleeves and the
// ribbing worked last where the machine needs them).
void handpieces(PrintJob& j);
void machinepieces(PrintJob& j);
// The back section of both: the back, and for a boat neck (back and front
// knitted alike) the neck ribbing and the shoulder seams that follow it.
void backsection(PrintJob& j);
void printfinishing(PrintJob& j, int16_t withyarn);
void printyarn(PrintJob& j);
// Balls of the stitch-rows yarn amount for a count of stitch-rows, perball
// of them to a ball: to one decimal, 0.05 added and then cut.
float yarnballs(int32_t stitchrows, float perball);
// The yarn amount from the ball band and the swatch (j.band): the length,
// weight and balls of each part and of the whole garment.
void printyarnband(PrintJob& j);

// The rows of the ball band's table of yarn, in order, as it names them,
// and the note after the collar's figures of a cardigan.
struct YarnPart {
  const char* name;
  YarnAmount YarnNeeds::*amount;
};
inline constexpr YarnPart kYarnParts[] = {{"body", &YarnNeeds::body},
                                          {"ribbing", &YarnNeeds::ribbing},
                                          {"collar", &YarnNeeds::collar},
                                          {"total", &YarnNeeds::total}};
inline constexpr const char* kCardiganBandsNote = "(includes cardigan front bands)";

// One size's yarn from the ball band in a graded printout: the size as the
// printout names it, and what calc/yarnband gave for that size.
struct SizeYarn {
  std::string size;
  YarnNeeds needs;
};

// The table of yarn of a graded printout, in place of the one printyarnband
// gives a single size: each part's rows one under the other, a row for
// every size with its size in a column of its own. The part is named on
// its first row and again under column heads repeated on a new page. A
// cardigan's collar rows are followed by the note on its front bands.
void printgradedyarn(PageEngine& e, const std::vector<SizeYarn>& sizes, bool cardigan);

// What a printout needs beyond the pattern: the answers of the yarn quantity
// screen (or of --yarn) and today's date for the page-1 header.
struct PrintRequest {
  int16_t withyarn = 0;  // print the yarn amount
  int16_t ballsts = 0;   // stitches one ball knits across
  int16_t ballrows = 0;  // rows one ball knits down
  // The yarn amount from the ball band and the swatch, printed after the
  // finishing when given.
  const YarnBand* band = nullptr;
  const char* todaydate = "";  // 18 characters, as the shell's makedate gives it
  // The needle table (tables/needles.h), read only for a hand-knitted shawl
  // collar on a machine-knitted body. The program passes needlefile, in the
  // directory it runs in; empty, such a collar ends the print with the
  // needle table's FileError.
  const char* needlepath = "";
  // When given, receives the plan's capsteps as the calculation left them,
  // refused or not: the default measurements of a later design read them.
  int16_t* lastcapsteps = nullptr;
  // Only the lines of the PrintCopy are wanted (a size of a graded
  // printout): no printout bytes are laid out. With withlines clear too,
  // only the plan is (the schematics): the writers run, for the errors
  // they raise, but nothing is formatted.
  bool linesonly = false;
  // The lines are recorded in the PrintCopy: only its plan is wanted when
  // clear (the schematics are drawn from the plan alone).
  bool withlines = true;
};

// Called once the design has been accepted and before the first byte is
// printed; 0 cancels the printout (the printer check was abandoned).
using ReadyFn = std::function<int16_t()>;

// The V-neck start: ' ' unless the neckline is V; then 'E' when the neck
// depth in rows equals armholerows + 2 * shldsteps, 'D' when it is deeper
// (the neck starts below the armhole), 'S' when it is shallower.
char vneckstartof(const Pattern& p, const PiecePlan& plan);

// What the HTML printout and the schematics read besides the bytes: the
// piece plan the printout was written from, its method, the page-1 header
// texts and every line as the engine laid it out.
struct PrintCopy {
  PiecePlan plan;
  std::optional<YarnBand> band;  // the ball band the yarn section was worked from
  // A graded printout's yarn from the ball band, size by size in the
  // printout's order; empty for a single size.
  std::vector<SizeYarn> sizeyarn;
  int16_t byhand = 0;
  std::string garmdesc;
  std::string sizedesc;
  std::vector<PrintLine> lines;
  // How many sizes the lines are written for: more than one in a graded
  // printout, whose lines give "a (b, c)" and lead with "Sizes ... only:".
  int sizes = 1;
};

// Writes the printout of a job whose plan is computed and whose byhand and
// vneckstart are set: heading, pieces, finishing (with the yarn amount when
// withyarn is non-zero) and the final page eject.
void writeprintout(PrintJob& j, int16_t withyarn);

// The whole printout of pattern p: refuses a size or style the size and
// style screen refuses (pattern/stylecheck.h), sets byhand, runs the
// calculation (a refusal of either has gone to msg, when given, and gives 0
// with nothing printed), sets
// vneckstart, asks ready (when given; 0 there gives 0), then writes the
// printout. On 1, out holds the printout bytes and copy, when given, what
// the printout was made of.
int16_t makeprintout(const Pattern& p, const PrintRequest& req, const MsgFn& msg,
                     const ReadyFn& ready, std::string& out, PrintCopy* copy = nullptr);
