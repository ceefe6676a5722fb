// The front neck: the division of the work at the neck, the decreases at
// the neck edge, worked "AT THE SAME TIME" as any armhole shaping still
// going on, and by hand the end of the neck at the shoulder.
#include "pattern/styles.h"
#include "print/front.h"
#include "print/steps.h"

namespace {

// The neck edge of a cardigan's right front: the right end of the row by
// hand, the left end on the machine.
void neckedgeside(PrintJob& j) {
  if (iscardigan(j.patt)) pattout(j.page, kCont, "(%s end)", j.byhand ? "right" : "left");
}

// Stitches at each side of the neck once the centre stitches are taken off.
int16_t sidests(const PrintJob& j) {
  return static_cast<int16_t>((j.neckdivsts - j.plan.frontcentrests) / 2);
}

}  // namespace

void continuenote(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (j.vneckstart != 'S' && j.vneckstart != ' ') return;
  if (neckbelowarmhole(plan)) return;  // the armhole has not begun
  int16_t a = 2 * plan.shldsteps + plan.armholerows - plan.armholeshaperows;
  if (iscapsleeve(p) && issetin(p) && plan.neckrows > a) {
    pattout(e, kCont, "Continue cap sleeve shaping.  AT THE SAME TIME,");
  } else if (israglan(p) || (shapedarmhole(p) && plan.neckrows > a)) {
    pattout(e, kCont, "Continue armhole shaping.");
    if (!issquareneck(p)) pattout(e, kCont, "AT THE SAME TIME,");
  }
}

void vneckdivide(PrintJob& j, int16_t endsts) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (!iscardigan(j.patt)) {
    neckdivcounts(j);
    int16_t each = sidests(j);
    pattout(e, kNewLine, "%1d. Divide for neck.", stepnext(j));
    if (j.byhand) {
      pattout(e, kCont, "Work both sides at the same time.  Work %2d sts.", each);
      pattout(e, kCont, "With a second ball of yarn,");
      if (plan.frontcentrests > 0) {
        pattout(e, kCont, "cast off center %2d sts, and", plan.frontcentrests);
      }
      pattout(e, kCont, "work remaining %2d sts.", each);
    } else {
      if (plan.frontcentrests > 0) {
        pattout(e, kCont, "Cast off center");
        numthen(j, plan.frontcentrests, "sts.");
      }
      pattout(e, kCont, "%2d sts each side.", each);
      pattout(e, kCont, "Place LH needles in HP, to work right neck.");
    }
    stepsts(j, each, true);
  }
  continuenote(j);
  vneckshape(j, endsts);
}

void vneckshape(PrintJob& j, int16_t endsts) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "%1d. Shape neck.", stepnext(j));
  pattout(e, kCont, "Dec 1 st at neck edge");
  neckedgeside(j);
  pattout(e, kCont, "next and every following");
  phraserow(e, plan.vneckevery);
  numthen(j, plan.neckdecs - 1, "times");
  if (neckbelowarmhole(plan)) {
    pattout(e, kCont, "more.");  // finished after the armhole step
  } else {
    pattout(e, kCont, "more, until %2d sts remain.", endsts);
    stepsts(j, endsts, !iscardigan(j.patt));
  }
}

void neckdivide(PrintJob& j, int16_t endsts) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  neckdivcounts(j);
  int16_t each = sidests(j);
  pattout(e, kNewLine, "%1d. Shape neck.", stepnext(j));
  if (j.byhand) {
    if (iscardigan(p)) {
      // One front: every stitch but the neck stitches at the end of the row.
      pattout(e, kCont, "Wrong side of work facing.");
      pattout(e, kCont, "Work %2d sts.", j.neckdivsts - plan.frontcentrests);
      pattout(e, kCont, "Slip last %2d sts to holder.  Next row.", plan.frontcentrests);
    } else {
      pattout(e, kCont, "Work both sides at the same time.");
      pattout(e, kCont, "Work %2d sts.", each);
      pattout(e, kCont, "Slip the next %2d sts to a holder.", plan.frontcentrests);
      pattout(e, kCont, "With a second ball of yarn, work remaining %2d sts.", each);
    }
  } else {
    pattout(e, kCont, "COR. Thread");
    pattout(e, kCont, "%s", iscardigan(p) ? "left" : "centre");
    numthen(j, plan.frontcentrests, "sts to WY.");
    if (!iscardigan(p)) {
      numthen(j, each, "sts each side.");
      stepsts(j, each, true);
      pattout(e, kNewLine, "%1d. Right neck.  LH needles in HP.", stepnext(j));
    }
  }
  // Each side as divided, one front of a cardigan.
  const int16_t side = iscardigan(p) ? j.neckdivsts - plan.frontcentrests : each;
  stepsts(j, side, !iscardigan(p));
  continuenote(j);
  if (!issquareneck(p)) neckdecstep(j, endsts);
}

void neckdecstep(PrintJob& j, int16_t endsts) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kCont, "Dec 1 st at neck edge");
  neckedgeside(j);
  pattout(e, kCont, "every row");
  if (isscoopneck(j.patt)) {
    phrasenum(e, plan.scoopdecs1);
    pattout(e, kCont, "times, then dec 1 st at neck edge every other row");
    phrasenum(e, plan.scoopdecs2);
  } else {
    phrasenum(e, plan.neckdecs);
  }
  if (neckbelowarmhole(plan)) {
    pattout(e, kCont, "times.");  // finished after the armhole step
    stepsts(j, -1);
  } else {
    pattout(e, kCont, "times, until %2d sts remain.", endsts);
    stepsts(j, endsts, !iscardigan(j.patt));
  }
}

// By hand, the right neck ends with its shoulder: worked even to the
// shoulder, then cast off (drop), shaped as the back (set-in), or finished
// with the raglan.
void neckclose(PrintJob& j, int16_t endsts) {
  PageEngine& e = j.page;
  const Pattern& p = j.patt;
  const bool sides = !iscardigan(p);
  if (j.vneckstart == 'D') {
    frontarmhole(j);
    pattout(e, kCont, "Complete neckline shaping until %2d sts remain.", endsts);
    stepsts(j, endsts, sides);
  }
  pattout(e, kNewLine, "%1d. Work even", stepnext(j));
  if (israglan(p)) {
    pattout(e, kCont, "at neck edge, continuing armhole decreases to last 2 sts.  Cast off.");
    stepsts(j, 2, sides);
    return;
  }
  stepsts(j, endsts, sides);
  pattout(e, kCont, "until armhole measures");
  phraselen(e, j.plan.armholerows / p.rowsperunit);
  pattout(e, kCont, "(%3d rows).", j.plan.armholerows);
  if (isdropshoulder(p))
    pattout(e, kCont, "Cast off shoulder sts loosely.");
  else if (issetin(p))
    pattout(e, kNewLine, "   Shoulder shaping.  Cast off as for back step %1d.", j.backshldstep);
}
