// The shawl collar: moss stitch on the whole neck edge, made deeper at the
// back than at the front by short rows that bring in the front neckline
// stitches a few at a time.
#include "print/shawl.h"

#include <cstdlib>

#include "calc/calc.h"
#include "print/collar.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"

namespace {

// Plans the short rows; false when the collar is knitted without them (the
// front neck is as wide as the collar is long, or too nearly so to turn).
bool shawlshaping(PrintJob& j, int16_t ns, int16_t nb) {
  const Pattern& p = j.patt;
  if (!(p.frontneckwidth < p.collarlength)) return false;
  const int16_t total = j.collarbyhand ? ns : static_cast<int16_t>(2 * ns);
  const int16_t frontrows = roundeven(p.frontneckwidth * p.rowsperunit);
  j.shawlturns = static_cast<int16_t>(j.plan.collarrows - frontrows);
  if (j.shawlturns <= 0) {
    j.shawlturns = 0;
    return false;
  }
  const int16_t half = static_cast<int16_t>((total - nb) / 2);
  int16_t k = static_cast<int16_t>(std::abs(half - j.shawlturns) / 3);
  // Far more turns than neckline stitches would make the first short row
  // wider than the collar and leave a negative count at each side: the back
  // part is limited to the whole collar, which leaves no short rows to work.
  if (k > half) k = half > 0 ? half : 0;
  j.shawlbacksts = static_cast<int16_t>(2 * k + nb);
  j.shawlsidests = static_cast<int16_t>((total - j.shawlbacksts) / 2);
  if (j.shawlsidests <= 0) {
    j.shawlsidests = 0;
    return false;  // no neckline stitches left to bring in
  }
  shortrowsplit(j);
  return true;
}

void abruptwarning(PrintJob& j) {
  if (j.shawlturns <= j.shawlsidests) return;
  pattout(j.page, kNewLine,
          "   WARNING.  Collar shaping is very abrupt.  You may want to decrease");
  pattout(j.page, kCont,
          j.collarbyhand ? "collar length, or increase front neck depth or width."
                         : "collar length or increase front neck width.");
}

}  // namespace

void shawlcollar(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& s = j.plan;
  PageEngine& e = j.page;
  j.shawlturns = 0;
  j.shawlsidests = 0;
  const int16_t ns = roundeven(s.collarsts / j.collarratio);
  const int16_t nb = roundeven(s.backnecksts / j.collarratio);
  const bool shaped = shawlshaping(j, ns, nb);
  if (j.collarbyhand) {
    pattout(e, kCont, "Total");
    numthen(j, s.collarsts, "sts.");
    if (ns < s.collarsts) evenly(j, s.collarsts, ns, "P");
    stepcaston(j, s.collarsts, ns < s.collarsts ? ns : s.collarsts);
    abruptwarning(j);
    pattout(e, kNewLine, "   MOSS ST PATTERN.  (Even number of sts).");
    pattout(e, kCont, "Row 1: *K1 P1*, repeat to end.  Row 2: *P1 K1*, repeat to end.");
    pattout(e, kCont, "Repeat these two rows.");
    if (shaped) shawlshortrows(j);
    pattout(e, kNewLine, "%1d. Work even in pattern until back of collar measures", stepnext(j));
    phraselen(e, p.collarlength);
    pattout(e, kCont, "(%2d rows).  Cast off loosely in pattern.", s.collarrows);
    stepsame(j);
    return;
  }
  pattout(e, kCont, "Hang hem.  Push needles to FWP, latches open.  Use");
  tensionphrase(j, kMainSetting);
  pattout(e, kCont, "with COL.  Carefully work the first row. COR.");
  stepcaston(j, s.collarsts, ns);  // rehung on ns needles, every 7th st doubled
  abruptwarning(j);
  if (shaped) shawlshortrows(j);
  pattout(e, kNewLine, "%1d. Work all sts to total", stepnext(j));
  numthen(j, s.collarrows, "rows.  Convert to moss (seed) st.  Cast off using backstitch.");
  stepsame(j);
}

// The smaller additions come first, the larger ones last:
// turnreps = m - (a mod m), turnreps2 = a mod m.
void shortrowsplit(PrintJob& j) {
  const int16_t a = static_cast<int16_t>(2 * j.shawlsidests);
  const int16_t m = j.shawlturns;
  j.turnsts = static_cast<int16_t>(a / m);
  const int16_t left = static_cast<int16_t>(a - j.turnsts * m);
  if (left == 0) {
    j.turnreps = m;
    j.turnsts2 = 0;
    j.turnreps2 = 0;
    return;
  }
  j.turnsts2 = static_cast<int16_t>(j.turnsts + 1);
  j.turnreps = static_cast<int16_t>(m - left);
  j.turnreps2 = left;
}

void shawlshortrows(PrintJob& j) {
  PageEngine& e = j.page;
  if (j.collarbyhand) {
    pattout(e, kNewLine, "%1d. Break yarn.  With right side of garment facing, slip the first",
            stepnext(j));
    phrasenum(e, j.shawlsidests);
    pattout(e, kCont, "sts of the right neckline onto the right needle.");
    pattout(e, kCont, "Join the yarn and work the next");
    numthen(j, j.shawlbacksts, "sts in pattern across the back neckline.  *(Turn the work.");
    pattout(e, kCont, "Work in pattern across the previous row, then a further");
    numthen(j, j.turnsts, "sts.)*  Repeat");
    phrasenum(e, j.turnreps - 1);
    if (j.turnsts2 > 0) {
      pattout(e, kCont, "times.  Repeat this procedure, adding");
      numthen(j, j.turnsts2, "sts at the end of the row");
      phrasenum(e, j.turnreps2);
    }
  } else {
    // Each repeat covers two rows, one turn at each end: the counts halve.
    pattout(e, kNewLine, "%1d. Place LH", stepnext(j));
    numthen(j, j.shawlsidests, "needles in HP.  Work 2 rows. *(At LH end put next");
    numthen(j, j.turnsts, "needles in WP.  Work 1 row.  Wrap yarn around next LH needle.");
    pattout(e, kCont, "Work 1 row.)*  Repeat");
    // A first run of a single turn has no repeat on this side: 0, not -1.
    phrasenum(e, j.turnreps >= 2 ? j.turnreps / 2 - 1 : 0);
    if (j.turnsts2 > 0) {
      pattout(e, kCont, "times.  Repeat this procedure, putting");
      numthen(j, j.turnsts2, "LH needles into WP");
      phrasenum(e, (j.turnreps2 + 1) / 2);
    }
  }
  pattout(e, kCont, "times, until all neckline sts are being worked.");
  stepsame(j);
}
