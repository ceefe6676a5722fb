// The front of a pullover, or the right front of a cardigan with the left
// front worked in reverse: the armhole step, the neck division, and the
// counts that tie the two together. A boat neck was printed with the back.
#include "print/front.h"

#include <algorithm>

#include "pattern/styles.h"
#include "print/capshape.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"

namespace {

void rowslength(PrintJob& j, int16_t rows) {
  phraselen(j.page, rows / j.patt.rowsperunit);
}

// The neck division and shaping, then the right neck up to its shoulder. A
// round, scoop or square neck that starts below the armhole has its armhole
// step after the neck decreases, and the neckline is completed after it (a
// V neck does the same inside neckclose and frontmachfinish).
void neckandshoulder(PrintJob& j, int16_t endsts) {
  if (isvneck(j.patt)) {
    vneckdivide(j, endsts);
  } else {
    neckdivide(j, endsts);
    if (neckbelowarmhole(j.plan)) {
      frontarmhole(j);
      pattout(j.page, kCont, "Complete neckline shaping until %2d sts remain.", endsts);
      stepsts(j, endsts, !iscardigan(j.patt));
    }
  }
  if (j.byhand) {
    neckclose(j, endsts);
  } else {
    frontmachfinish(j, endsts);
  }
}

void pulloverfront(PrintJob& j, int16_t endsts) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kHeading, "FRONT:");
  pattout(e, kNewLine, "======");
  pattout(e, kNewLine, "1-2  Follow steps 1, 2 as for back");
  stepsts(j, plan.frontsts);
  j.stepno = 3;
  if (neckbelowarmhole(plan)) {
    pattout(e, kCont, "for");
    if (j.byhand) {
      rowslength(j, plan.rowstoneck);
      pattout(e, kCont, "(%2d rows) from ribbing.", plan.rowstoneck);
    } else {
      pattout(e, kCont, "%3d rows.  COR.", plan.rowstoneck);
    }
  } else {
    pattout(e, kCont, ".");
    if (!j.byhand) pattout(e, kCont, "COR.");
    frontarmhole(j);
  }
  neckandshoulder(j, endsts);
  if (j.byhand) return;
  pattout(e, kNewLine, "%1d. Left neck. COL.  Work as for right neck, reversing shapings.",
          stepnext(j));
  stepsame(j);
}

void cardiganfront(PrintJob& j, int16_t endsts) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kHeading, "FRONT:  Cardigan right side worked first.");
  pattout(e, kNewLine, "======");
  int16_t rows = neckbelowarmhole(plan) ? plan.rowstoneck : plan.rowstoarmhole;
  if (j.byhand) {
    handcaston(j, plan.frontribsts, plan.frontsts, rows, p.bodyribdepth);
  } else {
    machcaston(j, plan.frontribsts, plan.frontsts, plan.bodyribrows);
    pattout(e, kNewLine, "2. Knit %3d rows.  COR.", rows);
    stepsame(j);
  }
  j.stepno = 3;
  if (!neckbelowarmhole(plan)) frontarmhole(j);
  neckandshoulder(j, endsts);
  pattout(e, kNewLine, "%1d. Left cardigan front.  Work as for right side, reversing shapings.",
          stepnext(j));
  stepsame(j);
}

}  // namespace

int16_t armrows(const PiecePlan& plan) {
  return plan.bodyrows - plan.rowstoarmhole;
}

bool neckbelowarmhole(const PiecePlan& plan) {
  return plan.neckrows > armrows(plan);
}

void printfront(PrintJob& j) {
  const Pattern& p = j.patt;
  if (isboatneck(p)) return;
  int16_t endsts = israglan(p) ? ragneckleft(j.plan) : j.plan.shouldersts;
  if (iscardigan(p)) {
    cardiganfront(j, endsts);
  } else {
    pulloverfront(j, endsts);
  }
}

void frontarmhole(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  // A cardigan front has one armhole; so has a machine pullover whose neck
  // was divided first (the right neck is on the needles).
  const char* side = "both ends";
  if (iscardigan(p) || (!j.byhand && neckbelowarmhole(plan))) {
    side = j.byhand ? "left end" : "right end";
  }
  pattout(e, kNewLine, "%1d. Armhole.", stepnext(j));
  if (neckbelowarmhole(plan)) {
    if (j.byhand) {
      pattout(e, kCont, "(Work measures");
      rowslength(j, plan.rowstoarmhole);
      pattout(e, kCont, "from ribbing).");
    } else {
      pattout(e, kCont, "(At row %3d).", plan.rowstoarmhole);
    }
  }
  if (iscapsleeve(p)) {
    if (plan.capcaston != 0) {
      pattout(e, kCont, "Cast on cap sleeve at %s, as for back.", side);
    } else {
      pattout(e, kCont, "Mark this row at %s for cap sleeve.", side);
    }
  } else if (droparmhole(p)) {
    pattout(e, kCont, "Mark this row at %s for armhole.", side);
  } else {
    pattout(e, kCont, "Dec for armhole at %s, as for back.", side);
  }

  if (plan.neckrows < armrows(plan)) {
    neckdivcounts(j);
    if (j.byhand) {
      pattout(e, kCont, "Continue until armhole measures");
      rowslength(j, j.armtoneckrows);
      pattout(e, kCont, "(%3d rows)", j.armtoneckrows);
    } else if (plan.armholeshaperows == 0) {
      pattout(e, kCont, "Work %2d rows (%3d rows total).", j.armtoneckrows, plan.rowstoneck);
    } else {
      pattout(e, kCont, "Continue until %3d rows total,", plan.rowstoneck);
    }
    if (plan.armholeshaperows > 0) {
      pattout(e, kCont, "with");
      numthen(j, j.neckdivsts, "sts remaining.");
    }
    stepsts(j, j.neckdivsts);  // the armhole done before the neck begins
    if (israglan(p) && !isvneck(p)) {
      pattout(e, kCont, "Then shape neckline as follows, continuing raglan");
      pattout(e, kCont, "shaping AT THE SAME TIME.");
    }
  }
  if (plan.neckrows == armrows(plan)) pattout(e, kCont, "AT THE SAME TIME,");
}

// The stitches on the needle when the neck begins: the top width once the
// armhole is shaped; while it is still being shaped, the count after the
// shaping of the division row.
void neckdivcounts(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  j.armtoneckrows = plan.bodyrows - plan.rowstoarmhole - plan.neckrows;
  j.neckdivsts = plan.fronttopsts;
  if (j.armtoneckrows < 0) {
    // The neck starts below the armhole: nothing of the armhole is shaped
    // yet, so the whole width of the piece is on the needle (for a pullover
    // the back's stitch count).
    j.neckdivsts = plan.frontsts;
    return;
  }
  if (j.armtoneckrows >= plan.armholeshaperows) return;
  if (iscapsleeve(p)) {
    // The cap cast-on is done, then one stitch more at each armhole end of
    // every alternate row.
    CapShape c = capshape(plan);
    int16_t incs = std::min<int16_t>(j.armtoneckrows / 2, c.incs);
    j.neckdivsts =
        iscardigan(p) ? plan.frontsts + c.first + incs : plan.frontsts + 2 * (c.first + incs);
  } else if (iscardigan(p)) {
    j.neckdivsts = (plan.armholeshaperows - j.armtoneckrows - 2) / 2 + plan.fronttopsts;
  } else {
    j.neckdivsts = plan.fronttopsts + plan.armholeshaperows - j.armtoneckrows - 2;
  }
}

// The raglan decreases still to come in the neckevenrows straight rows at
// the top, where the raglan runs every row, then every 2nd, then every 3rd
// row, plus the 2 stitches cast off at the top.
int16_t ragneckleft(const PiecePlan& plan) {
  int16_t n = plan.neckevenrows;
  if (n <= plan.ragevery1) return n + 2;
  if (2 * plan.ragevery2 + plan.ragevery1 >= n)
    return (n - plan.ragevery1) / 2 + plan.ragevery1 + 2;
  return plan.ragevery1 + plan.ragevery2 + (n - plan.ragevery1 - 2 * plan.ragevery2) / 3 + 2;
}
