// By machine, the right neck of the front ends with its shoulder: waste yarn
// for a drop shoulder (grafted later), the back's cast-off for a set-in
// shoulder, the last raglan decreases for a raglan.
#include "pattern/styles.h"
#include "print/front.h"
#include "print/steps.h"

void frontmachfinish(PrintJob& j, int16_t endsts) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  const bool sides = !iscardigan(p);
  if (j.vneckstart == 'D') {
    frontarmhole(j);
    pattout(e, kCont, "Complete neckline shaping until %2d sts remain.", endsts);
    stepsts(j, endsts, sides);
  }
  if (isdropshoulder(p)) {
    pattout(e, kCont, "Knit %2d rows even.  Total %3d rows.", plan.neckevenrows, plan.bodyrows);
    pattout(e, kNewLine, "%1d. Cut yarn, leave 30 in (80 cm) end.  Knit 6 rows WY.", stepnext(j));
    pattout(e, kCont, "%s", iscardigan(p) ? "Remove sts from machine." : "Place sts in HP.");
    stepsts(j, endsts, sides);
  } else if (issetin(p)) {
    int16_t r = plan.neckevenrows - 2 * (plan.shldsteps1 + plan.shldsteps2);
    if (r > 0) {
      pattout(e, kCont, "Then knit");
      numthen(j, r, "row(s) even.");
    }
    pattout(e, kCont, "Total %3d rows.", plan.armholerows + plan.rowstoarmhole);
    pattout(e, kNewLine, "%1d. Shoulder shaping.  Cast off as for back step %1d.", stepnext(j),
            j.backshldstep);
    stepsts(j, endsts, sides);
  } else if (israglan(p)) {
    pattout(e, kNewLine, "%1d. Knit", stepnext(j));
    phrasenum(e, plan.neckevenrows);
    pattout(e, kCont, "rows even at neckline, continuing shaping at");
    pattout(e, kCont, "armhole. (Total %3d rows).  Cast off remaining 2 st.", plan.bodyrows);
    stepsts(j, 2, sides);
  }
}
