// The sleeve section: both sleeves from the cuff up (or, for a machine drop
// shoulder, from the body down), with their increases and their top.
#include "print/sleeves.h"

#include "calc/calc.h"
#include "pattern/styles.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"

namespace {

// The repeat of the sleeve shaping after its first row: "row." for a single
// increase or decrease, else the interval and the repeats, ending with times.
bool shapingrepeat(PrintJob& j, const char* times) {
  const PiecePlan& plan = j.plan;
  if (plan.sleeveincs == 1) {
    pattout(j.page, kCont, "row.");
    return false;
  }
  pattout(j.page, kCont, "row, then every following");
  phraserow(j.page, plan.sleeveincevery);
  numthen(j, plan.sleeveincs - 1, "%s", times);
  return true;
}

}  // namespace

void printsleeves(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kHeading, "SLEEVES:");
  pattout(e, kNewLine, "========");
  if (isdropshoulder(p) && !j.byhand) {
    graftedsleeve(j);
    return;
  }
  if (raglantoowide(p, plan)) pattout(e, kNewLine, "%s", raglanwarning);
  if (j.byhand) {
    handcaston(j, plan.sleeveribsts, plan.sleevebotsts, plan.sleevestartrows, p.sleeveribdepth);
  } else {
    machcaston(j, plan.sleeveribsts, plan.sleevebotsts, plan.sleeveribrows);
    pattout(e, kNewLine, "2. Knit");
    numthen(j, plan.sleevestartrows, "rows even. COR.");
    stepsame(j);
  }
  j.stepno = 3;
  sleeveincstep(j);
  if (j.byhand && isdropshoulder(p)) {
    pattout(e, kNewLine, "%1d. Cast off loosely.", stepnext(j));
    stepsame(j);
  } else {
    sleevecap(j);
  }
}

// With no increases the straight knitting of step 2 already reaches the top.
void sleeveincstep(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  if (plan.sleeveincs == 0) return;
  pattout(e, kNewLine, "%1d. Inc one st at each end of next", stepnext(j));
  if (shapingrepeat(j, "times to")) {
    numthen(j, plan.sleevetopsts, "sts (%3d rows total).", plan.sleeverows - plan.sleevetoprows);
    stepsts(j, plan.sleevetopsts);
  } else {
    stepless(j, -2);
  }
  if (j.byhand) {
    pattout(e, kNewLine, "%1d. Work even until sleeve measures", stepnext(j));
    phraselen(e, p.sleevelength - p.sleeveribdepth);
    pattout(e, kCont, "(%3d rows), excluding ribbing.", plan.sleeverows);
  } else {
    pattout(e, kNewLine, "%1d. Knit a further", stepnext(j));
    numthen(j, plan.sleevetoprows, "rows even.  Total %3d rows.  COR.", plan.sleeverows);
  }
  stepsame(j);
}

void sleevecap(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "%1d. Shape cap.  Cast off", stepnext(j));
  numthen(j, plan.armholeoff, "sts at beg of next 2 rows.");
  if (issetin(j.patt)) {
    pattout(e, kCont, "Knit");
    numthen(j, 2 * (plan.armholedecs + plan.capdecs),
            "rows, while dec one st at each end of next and");
    pattout(e, kCont, "every following alternate row.");
  } else {
    pattout(e, kCont, "Dec as for back raglan armhole shaping.");
  }
  if (!j.byhand) pattout(e, kCont, "Total %3d rows.  COR.", plan.caprows + plan.sleeverows);
  pattout(e, kCont, "Cast off remaining");
  numthen(j, plan.captopsts, "sts loosely.");
  stepsts(j, plan.captopsts);
}

// Worked from the top down, so the rows of the increasing sleeve come in
// reverse order: the straight top first, the decreases, the straight start.
void graftedsleeve(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "1. Sleeve is grafted onto the body of the sweater, and");
  pattout(e, kCont, "worked down to the ribbing.");
  pattout(e, kCont, "Hang side edge of body between armhole markers on");
  numthen(j, plan.sleevetopsts, "needles, wrong side of work facing.  Push sts back against");
  pattout(e, kCont, "the bed and hang hem as usual.");
  stepcaston(j, plan.sleevetopsts, plan.sleevetopsts);
  pattout(e, kNewLine, "2. Push needles to half-knit position, place COR with");
  tensionphrase(j, kMainSetting);
  pattout(e, kCont, "and thread up MY.");
  stepsame(j);
  pattout(e, kNewLine, "3. Knit first row very carefully.  If very tight, or bulky");
  pattout(e, kCont, "yarn, you may want to knit the first row by hand.  Knit");
  numthen(j, plan.sleevetoprows, "more rows.");
  stepsame(j);
  j.stepno = 4;
  if (plan.sleeveincs != 0) {
    pattout(e, kNewLine, "%1d. Dec 1 st each end of next", stepnext(j));
    if (shapingrepeat(j, "times, until")) {
      numthen(j, plan.sleevebotsts, "sts remain.");
      stepsts(j, plan.sleevebotsts);
    } else {
      stepless(j, 2);
    }
    pattout(e, kNewLine, "%1d. Knit", stepnext(j));
    numthen(j, plan.sleevestartrows, "more rows without decreases.  Total %3d rows.",
            plan.sleeverows);
    stepsame(j);
  }
  pattout(e, kNewLine, "%1d. Cut main yarn.  Knit 6 rows WY.", stepnext(j));
  pattout(e, kCont, "Remove sts from machine.");
  stepsame(j);
}
