// The shawl collar: moss stitch on the whole neck edge, made deeper at the
// back than at the front by short rows that bring in the front neckline
// stitches a few at a time.
#include "print/shawl.h"

#include <cstdlib>

#include "calc/calc.h"
#include "print/collarsteps.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"

namespace {

void abruptwarning(PrintJob& j, const ShawlShortRows& r) {
  if (r.turns <= r.sidests) return;
  pattout(j.page, kNewLine,
          "   WARNING.  Collar shaping is very abrupt.  You may want to decrease");
  pattout(j.page, kCont,
          j.collarbyhand ? "collar length, or increase front neck depth or width."
                         : "collar length or increase front neck width.");
}

// The short-row step, in hand or machine wording.
void shawlshortrows(PrintJob& j, const ShawlShortRows& r) {
  PageEngine& e = j.page;
  if (j.collarbyhand) {
    pattout(e, kNewLine, "%1d. Break yarn.  With right side of garment facing, slip the first",
            stepnext(j));
    phrasenum(e, r.sidests);
    pattout(e, kCont, "sts of the right neckline onto the right needle.");
    pattout(e, kCont, "Join the yarn and work the next");
    numthen(j, r.backsts, "sts in pattern across the back neckline.  *(Turn the work.");
    pattout(e, kCont, "Work in pattern across the previous row, then a further");
    numthen(j, r.turnsts, "sts.)*  Repeat");
    phrasenum(e, r.turnreps - 1);
    if (r.turnsts2 > 0) {
      pattout(e, kCont, "times.  Repeat this procedure, adding");
      numthen(j, r.turnsts2, "sts at the end of the row");
      phrasenum(e, r.turnreps2);
    }
  } else {
    // Each repeat covers two rows, one turn at each end: the counts halve.
    pattout(e, kNewLine, "%1d. Place LH", stepnext(j));
    numthen(j, r.sidests, "needles in HP.  Work 2 rows. *(At LH end put next");
    numthen(j, r.turnsts, "needles in WP.  Work 1 row.  Wrap yarn around next LH needle.");
    pattout(e, kCont, "Work 1 row.)*  Repeat");
    // A first run of a single turn has no repeat on this side: 0, not -1.
    phrasenum(e, r.turnreps >= 2 ? r.turnreps / 2 - 1 : 0);
    if (r.turnsts2 > 0) {
      pattout(e, kCont, "times.  Repeat this procedure, putting");
      numthen(j, r.turnsts2, "LH needles into WP");
      phrasenum(e, (r.turnreps2 + 1) / 2);
    }
  }
  pattout(e, kCont, "times, until all neckline sts are being worked.");
  stepsame(j);
}

}  // namespace

// No short rows when the front neck is as wide as the collar is long, or too
// nearly so to turn.
ShawlShortRows planshortrows(const PrintJob& j) {
  const Pattern& p = j.patt;
  ShawlShortRows r;
  if (!(p.frontneckwidth < p.collarlength)) return r;
  const int16_t ns = roundeven(j.plan.collarsts / j.collarratio);
  const int16_t nb = roundeven(j.plan.backnecksts / j.collarratio);
  const int16_t total = j.collarbyhand ? ns : static_cast<int16_t>(2 * ns);
  const int16_t frontrows = roundeven(p.frontneckwidth * p.rowsperunit);
  r.turns = static_cast<int16_t>(j.plan.collarrows - frontrows);
  if (r.turns <= 0) {
    r.turns = 0;
    return r;
  }
  const int16_t half = static_cast<int16_t>((total - nb) / 2);
  int16_t k = static_cast<int16_t>(std::abs(half - r.turns) / 3);
  // Far more turns than neckline stitches would make the first short row
  // wider than the collar and leave a negative count at each side: the back
  // part is limited to the whole collar, which leaves no short rows to work.
  if (k > half) k = half > 0 ? half : 0;
  r.backsts = static_cast<int16_t>(2 * k + nb);
  r.sidests = static_cast<int16_t>((total - r.backsts) / 2);
  if (r.sidests <= 0) {
    r.sidests = 0;
    return r;  // no neckline stitches left to bring in
  }
  shortrowsplit(r);
  r.worked = true;
  return r;
}

void shawlcollar(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  const int16_t ns = roundeven(plan.collarsts / j.collarratio);
  const ShawlShortRows r = planshortrows(j);
  if (j.collarbyhand) {
    pattout(e, kCont, "Total");
    numthen(j, plan.collarsts, "sts.");
    if (ns < plan.collarsts) evenly(j, plan.collarsts, ns, "P");
    stepcaston(j, plan.collarsts, ns < plan.collarsts ? ns : plan.collarsts);
    abruptwarning(j, r);
    pattout(e, kNewLine, "   MOSS ST PATTERN.  (Even number of sts).");
    pattout(e, kCont, "Row 1: *K1 P1*, repeat to end.  Row 2: *P1 K1*, repeat to end.");
    pattout(e, kCont, "Repeat these two rows.");
    if (r.worked) shawlshortrows(j, r);
    pattout(e, kNewLine, "%1d. Work even in pattern until back of collar measures", stepnext(j));
    phraselen(e, p.collarlength);
    pattout(e, kCont, "(%2d rows).  Cast off loosely in pattern.", plan.collarrows);
    stepsame(j);
    return;
  }
  pattout(e, kCont, "Hang hem.  Push needles to FWP, latches open.  Use");
  tensionphrase(j, kMainSetting);
  pattout(e, kCont, "with COL.  Carefully work the first row. COR.");
  stepcaston(j, plan.collarsts, ns);  // rehung on ns needles, every 7th st doubled
  abruptwarning(j, r);
  if (r.worked) shawlshortrows(j, r);
  pattout(e, kNewLine, "%1d. Work all sts to total", stepnext(j));
  numthen(j, plan.collarrows, "rows.  Convert to moss (seed) st.  Cast off using backstitch.");
  stepsame(j);
}

// The smaller additions come first, the larger ones last:
// turnreps = m - (a mod m), turnreps2 = a mod m.
void shortrowsplit(ShawlShortRows& r) {
  const int16_t a = static_cast<int16_t>(2 * r.sidests);
  const int16_t m = r.turns;
  r.turnsts = static_cast<int16_t>(a / m);
  const int16_t left = static_cast<int16_t>(a - r.turnsts * m);
  if (left == 0) {
    r.turnreps = m;
    r.turnsts2 = 0;
    r.turnreps2 = 0;
    return;
  }
  r.turnsts2 = static_cast<int16_t>(r.turnsts + 1);
  r.turnreps = static_cast<int16_t>(m - left);
  r.turnreps2 = left;
}
