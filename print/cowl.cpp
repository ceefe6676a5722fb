// The cowl collar: a stocking-stitch tube knitted on the neck, with its seam
// sewn in the finishing section.
#include "pattern/styles.h"
#include "print/collar.h"
#include "print/collarsteps.h"
#include "print/ribbing.h"
#include "print/steps.h"

void cowlnote(PrintJob& j) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, "Note:  1. The instructions below are for a fairly loose collar that");
  pattout(e, kCont5, "will roll naturally.  Knitting to a tighter gauge");
  pattout(e, kCont5, "will give a collar with a closer fit.");
  pattout(e, kCont5, "Likewise, a looser gauge will give a looser fit.");
  pattout(e, kCont5, "Optionally, the collar may be knit in any ribbing,");
  pattout(e, kCont5, "pattern, or garter stitch, instead of stocking stitch.");
  pattout(e, kNewLine, "       2. The collar is knit in one piece, on the garment, with a seam");
  // The seam lies at the shoulder sewn after the collar is knitted.
  pattout(e, kCont5, "on the %s side.", j.secondside);
  if (j.collarbyhand) {
    pattout(e, kCont5, "You may prefer to work on a circular needle, and eliminate the seam.");
  }
  pattout(e, kCont5, "When finished, and rolled down, the right (knit)");
  pattout(e, kCont5, "side will be showing.");
}

void cowlhand(PrintJob& j) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, "1. With wrong side of work facing, pick up and knit");
  pickupround(j);
  pattout(e, kCont, "Total");
  numthen(j, j.plan.collarsts, "sts.");
  stepcaston(j, j.plan.collarsts, j.plan.collarsts);
  pattout(e, kNewLine, "2. Work even in stocking stitch (knit side inside)");
  pattout(e, kCont, "until collar measures");
  phraselen(e, j.patt.collarlength);
  pattout(e, kCont, "(%3d rows).  Cast off loosely.", j.plan.collarrows);
  stepsame(j);
}

void cowlmachine(PrintJob& j) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, "1. Bring out %3d needles.", j.plan.collarsts);
  pattout(e, kNewLine, "2. With RIGHT side of work facing, rehang");
  pickupround(j);
  pattout(e, kCont, "COR with");
  tensionphrase(j, kMainSetting);
  stepcaston(j, j.plan.collarsts, j.plan.collarsts);
  pattout(e, kNewLine, "3. Knit %3d rows.  Cast off very loosely, using backstitch.",
          j.plan.collarrows);
  stepsame(j);
}

// Printed by the finishing section in place of its backstitch phrase, with
// the step number already set there.
void cowlseam(PrintJob& j) {
  PageEngine& e = j.page;
  collarstate(j);
  // The shoulder still open is the one the collar seam lies at: the other
  // was sewn before the collar was knitted.
  if (j.byhand || !isdropshoulder(j.patt)) {
    pattout(e, kCont, "Use backstitch to sew %s shoulder and armhole seams.", j.secondside);
  }
  pattout(e, kNewLine, "%1d. Use invisible seam to sew the cowl collar seam.", stepnext(j));
  pattout(e, kCont, "For the first");
  pattout(e, kCont, "%s", isinches(j.patt) ? "1.5 - 2 in" : "4 - 6 cm");
  pattout(e, kCont, "(until the collar starts to roll out)");
  pattout(e, kCont, "join so that the bulk of the seam is on the inside, then join the");
  pattout(e, kCont, "remainder of the seam on the reverse side.");
}
