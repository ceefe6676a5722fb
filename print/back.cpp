// The back section: cast-on and ribbing, the armholes (drop, set-in, raglan
// or cap sleeves), the shoulders and the back neck. A boat neck's back and
// front are one section, knitted alike up to the neck ribbing, which the
// driver prints next. The front cites the back's step numbers.
#include "print/back.h"

#include "pattern/styles.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"

namespace {

// The length of r rows in the pattern's unit.
void rowslength(PrintJob& j, int16_t rows) {
  phraselen(j.page, rows / j.patt.rowsperunit);
}

// The back neck of a drop-shoulder back: shoulders and neck in one step.
void backneckdrop(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "%1d. Back neck.", stepnext(j));
  if (j.byhand) {
    pattout(e, kCont, "Cast off %2d sts at beg of next 2 rows.", plan.shouldersts);
    if (isvneck(p)) {
      pattout(e, kCont, "Cast off remaining %2d sts loosely.", plan.backnecksts);
    } else {
      pattout(e, kCont, "Place remaining %2d sts on holder.", plan.backnecksts);
    }
    stepsts(j, plan.backnecksts);
    return;
  }
  if (isvneckcardigan(p)) {
    pattout(e, kCont, "Cast off centre %2d sts.", plan.backnecksts);
    stepsts(j, 2 * plan.shouldersts);
  } else {
    pattout(e, kCont, "Thread centre %2d sts onto WY.", plan.backnecksts);
    stepsame(j);  // every stitch goes on in waste yarn
  }
  numthen(j, plan.shouldersts, "sts each side.  Knit 6 rows with WY.");
}

}  // namespace

// Cast on (or only mark) the cap sleeves at the armhole row; the front's
// armhole step does the same "as for back". Unnumbered, so that the back's
// step numbers stay those of a back without an armhole step.
void backcap(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (plan.capcaston == 0) {
    pattout(e, kNewLine, "   Cap sleeves.  Mark this row at both ends for cap sleeve.");
    return;
  }
  CapShape c = capshape(plan);
  pattout(e, kNewLine, "   Cap sleeves.  Cast on");
  numthen(j, c.first, "sts at beg of next 2 rows.");
  if (plan.capsteps > 0) {
    pattout(e, kCont, "Knit");
    if (c.incs > 0) {
      numthen(j, 2 * plan.capsteps, "rows, while inc one st at each end of next and");
      pattout(e, kCont, "every following alternate row.");
    } else {
      numthen(j, 2 * plan.capsteps, "rows even.");
    }
  }
  if (j.byhand) {
    pattout(e, kCont, "Total");
  } else {
    pattout(e, kCont, "COR.  Total %3d rows with", plan.rowstoarmhole + plan.armholeshaperows);
  }
  numthen(j, plan.armholests, "sts.");
  stepsts(j, plan.armholests);  // of the step these lines follow
}

void printback(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (isboatneck(p)) {
    pattout(e, kHeading, "BACK AND FRONT: Work 2 pieces the same.");
    pattout(e, kNewLine, "===============");
  } else {
    pattout(e, kHeading, "BACK:");
    pattout(e, kNewLine, "=====");
  }
  if (j.byhand) {
    handcaston(j, plan.backribsts, plan.backsts, plan.rowstoarmhole, p.bodyribdepth);
  } else {
    machcaston(j, plan.backribsts, plan.backsts, plan.bodyribrows);
    pattout(e, kNewLine, "2. Knit %3d rows.", plan.rowstoarmhole);
    stepsame(j);
  }
  j.stepno = 3;

  if (droparmhole(p)) {
    backdroparmhole(j);
  } else {
    if (!j.byhand) pattout(e, kCont, "COR.");
    backarmhole(j);
    if (israglan(p)) {
      backraglan(j);
    } else {
      backarmholedecs(j);
    }
  }

  if (isboatneck(p)) return;  // the driver prints the neck ribbing next
  if (isdropshoulder(p)) {
    backneckdrop(j);
    return;
  }
  if (issetin(p)) backshoulder(j);
  backnecktotal(j);
}

// The straight armhole of a drop shoulder. A cap sleeve's cast-on rows come
// first (armholeshaperows is 0 without a cap), so the rows still to knit are
// the armhole depth less those.
void backdroparmhole(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (iscapsleeve(j.patt)) {
    backcap(j);
  } else {
    pattout(e, kNewLine, "%1d. Mark this row at both ends for armholes.", stepnext(j));
    stepsame(j);
  }
  int16_t rows = plan.armholerows - plan.armholeshaperows;
  if (j.byhand) {
    pattout(e, kNewLine, "%1d. Knit even for", stepnext(j));
    rowslength(j, rows);
    pattout(e, kCont, "more (%3d rows total).", plan.bodyrows);
  } else {
    pattout(e, kNewLine, "%1d. Knit", stepnext(j));
    numthen(j, rows, "more rows.  Total %3d rows.", plan.bodyrows);
  }
  stepsts(j, plan.armholests);  // with the caps cast on
}

void backarmhole(PrintJob& j) {
  PageEngine& e = j.page;
  if (iscapsleeve(j.patt)) {
    backcap(j);
    return;
  }
  pattout(e, kNewLine, "%1d. Armhole shaping.  Cast off", stepnext(j));
  numthen(j, j.plan.armholeoff, "sts at beg of next 2 rows.");
  if (!j.byhand) pattout(e, kCont, "COR.");
  stepless(j, 2 * j.plan.armholeoff);
}

void backarmholedecs(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (plan.armholedecs > 0) {
    pattout(e, kCont, "Knit");
    numthen(j, 2 * plan.armholedecs, "rows, while dec one st at each end of next and");
    pattout(e, kCont, "every following alternate row");
    if (j.byhand) {
      pattout(e, kCont, "until");
    } else {
      pattout(e, kCont, ".  COR.  Total %3d rows with",
              2 * plan.armholedecs + plan.rowstoarmhole + 2);
    }
    numthen(j, plan.armholests, "sts remaining.");
    if (!iscapsleeve(j.patt)) stepsts(j, plan.armholests);  // a cap's line has no number
  }
  if (j.byhand) {
    pattout(e, kNewLine, "%1d. Knit even until armhole measures", stepnext(j));
    rowslength(j, plan.armholerows);
    pattout(e, kCont, "(%3d rows).", plan.armholerows);
  } else {
    pattout(e, kNewLine, "%1d. Knit a further", stepnext(j));
    numthen(j, plan.armholerows - plan.armholeshaperows, "rows even.  COR.  Total %3d rows.",
            plan.rowstoarmhole + plan.armholerows);
  }
  stepsts(j, plan.armholests);
}

void backraglan(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "%1d. Dec 1 st at each end of every", stepnext(j));
  int decs = 0;  // each end, as printed
  if (plan.ragevery3 != 0) {
    pattout(e, kCont, "3rd row %2d times", plan.ragevery3);
    decs = plan.ragevery3;
    if (plan.ragevery2 > 0) {
      pattout(e, kCont, "then dec 1 st each end of every 2nd row %2d times.", plan.ragevery2);
      decs += plan.ragevery2;
    }
  } else {
    pattout(e, kCont, "2nd row %2d times", plan.ragevery2);
    decs = plan.ragevery2;
    if (plan.ragevery1 > 0) {
      pattout(e, kCont, "then dec 1 st each end of every row %2d times.", plan.ragevery1);
      decs += plan.ragevery1;
    }
  }
  stepless(j, 2 * decs);
}

void backshoulder(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  j.backshldstep = j.stepno;
  pattout(e, kNewLine, "%1d. Shoulder shaping.  Cast off", stepnext(j));
  numthen(j, plan.shldoff1, "sts at beg of next %1d", 2 * plan.shldsteps1);
  if (plan.shldsteps2 != 0) {
    pattout(e, kCont, "rows, then cast off");
    numthen(j, plan.shldoff2, "sts at beg of next %1d rows.", 2 * plan.shldsteps2);
  } else {
    pattout(e, kCont, "rows.");
  }
  if (!j.byhand) pattout(e, kCont, "COR.");
  stepless(j, 2 * (plan.shldoff1 * plan.shldsteps1 + plan.shldoff2 * plan.shldsteps2));
}

void backnecktotal(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "%1d. Total %3d rows with %2d sts remaining for back of neck.", stepnext(j),
          plan.bodyrows, plan.backnecksts);
  if (isvneckcardigan(p)) {
    pattout(e, kCont, "Cast off loosely.");
  } else {
    pattout(e, kCont, "Place sts on holder.");
  }
  stepsts(j, plan.backnecksts);
}
