// The closing sections of a printout: finishing, the yarn amount, notes.
#include <cmath>
#include <cstdint>

#include "pattern/styles.h"
#include "print/collar.h"
#include "print/driver.h"
#include "print/engine.h"

// Rounds to the nearest tenth of a ball by adding 0.05 and cutting off the rest: 7400 stitch-rows
// at 3000 per ball give 2.467, then 2.517, then 2.5. A need under 0.05 ball comes out as 0.0.
// perball must not be zero; printyarn() returns before calling when it would be.
float yarnballs(int32_t stitchrows, float perball) {
  float x = stitchrows / perball;
  return static_cast<float>(std::trunc((x + 0.05) * 10.0) / 10.0);
}

void printfinishing(PrintJob& j, int16_t withyarn) {
  const Pattern& p = j.patt;
  PageEngine& e = j.page;
  pattout(e, kHeading, "FINISHING:");
  pattout(e, kNewLine, "==========");
  pattout(e, kNewLine, "1. Sew side");
  if (!nosleeves(p)) pattout(e, kCont, "and sleeve");
  pattout(e, kCont, "seams using invisible seam.");
  // Step 1 has its number in the text, so the counter starts at 2 for the steps below. Without a
  // cowl, the loose ends are step 3 after a placket and step 2 otherwise.
  j.stepno = 2;
  if (iscowl(p))
    cowlseam(j);
  else
    pattout(e, kCont, "Use backstitch to sew remaining seams.");

  // Small round-neck pullovers need an opening at one shoulder to go over
  // a child's head.
  if (needsplacket(p)) {
    pattout(e, kNewLine, "%1d. Shoulder button placket.  Leave last", j.stepno++);
    phraselen(e, 3.0f);
    pattout(e, kCont5, "of one shoulder seam open.  Make a buttonhole band by picking");
    pattout(e, kCont5, "up sts along the front side,");
    pattout(e, kCont5, "work 1 row K1P1 ribbing, work buttonholes in 0.5 in (1 cm)");
    pattout(e, kCont5, "from either end, then 2 more rows ribbing.  Cast off in ribbing.");
    pattout(e, kCont5, "Sew 2 buttons on back shoulder to match the buttonholes.");
  }
  pattout(e, kNewLine, "%1d. Sew in all loose ends.", j.stepno++);

  if (withyarn) printyarn(j);
  if (j.band) printyarnband(j);
  pattout(e, kHeading, "NOTES:");
  pattout(e, kNewLine, "======");
  // The page eject belongs once at the very end, so anything else to be printed must come before
  // it.
  pattout(e, kPageEject, " ");
}

void printyarn(PrintJob& j) {
  PageEngine& e = j.page;
  const PiecePlan& plan = j.plan;
  pattout(e, kHeading, "AMOUNT OF YARN REQUIRED TO KNIT GARMENT:");
  pattout(e, kNewLine, "========================================");
  pattout(e, kNewLine, "   One ball knits %3d stitches by %3d rows.", j.ballsts, j.ballrows);

  // Two counts of up to 300 each: their product needs 32 bits.
  int32_t stitchrows = static_cast<int32_t>(j.ballsts) * j.ballrows;
  if (stitchrows <= 0) {
    // Nothing to divide by: say so instead of printing numbers without value.
    pattout(e, kNewLine, "   Number of balls needed: not known when a ball knits 0 sts or rows.");
    // Leaves only this section; printfinishing() still goes on to the notes and the page eject.
    return;
  }
  float perball = static_cast<float>(stitchrows);
  float body = yarnballs(plan.bodyyarn, perball);
  float ribbing = yarnballs(plan.ribyarn, perball);
  float collar = yarnballs(plan.collaryarn, perball);
  // Adds the rounded parts, so the total agrees with the printed rows: three parts of 0.04 ball
  // show 0.0 each and total 0.0, not 0.1.
  float total = body + ribbing + collar;
  pattout(e, kNewLine, "   Number of balls needed: %4.1f for body", body);
  pattout(e, kNewLine, "                           %4.1f for ribbing", ribbing);
  pattout(e, kNewLine, "                           %4.1f for collar", collar);
  // Continues the collar line, so it has to stay ahead of the total's new line.
  if (iscardigan(j.patt)) pattout(e, kCont, "(includes cardigan front bands)");
  pattout(e, kNewLine, "                           %4.1f total", total);
}
