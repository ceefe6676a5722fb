// The shoulder seams (grafted on the machine or sewn) that lead into the
// collar section, and the boat neck's own ribbing and seams.
#include <cstring>

#include "pattern/styles.h"
#include "print/collar.h"
#include "print/collarsteps.h"
#include "print/ribbing.h"
#include "print/steps.h"

namespace {

void setside(char* word, char* caps, const char* lower, const char* upper) {
  std::strcpy(word, lower);
  std::strcpy(caps, upper);
}

// One seam for the whole neck: cardigans, two-piece collars and the shawl.
bool bothseams(const PrintJob& j) {
  return iscardigan(j.patt) || j.plan.collar2pieces || isshawl(j.patt);
}

// The sewn shoulder-seam heading and its step.
void seamstep(PrintJob& j) {
  PageEngine& e = j.page;
  const bool raglan = israglan(j.patt);
  if (bothseams(j)) {
    pattout(e, kHeading, "SHOULDER SEAMS:");
    pattout(e, kNewLine, "===============");
    if (raglan) {
      pattout(e, kNewLine, "1. Use backstitch to sew sleeves to fronts and back,");
      pattout(e, kCont, "along raglan armhole seams.");
    } else {
      pattout(e, kNewLine, "1. Use backstitch to sew fronts to back along shoulder seams.");
    }
    return;
  }
  pattout(e, kHeading, "%s SHOULDER SEAM:", j.firstsidecaps);
  pattout(e, kNewLine, "===================");
  if (raglan) {
    pattout(e, kNewLine, "1. Use backstitch to sew %s sleeve to front and back,", j.firstside);
    pattout(e, kCont, "and %s sleeve to front only, along raglan armhole seams.", j.secondside);
  } else {
    pattout(e, kNewLine, "1. Use backstitch to sew front to back along %s shoulder seam.",
            j.firstside);
  }
}

}  // namespace

void collarstate(PrintJob& j) {
  const Pattern& p = j.patt;
  j.collarratio = 1.17f;
  j.collarbyhand = ribbingbyhand(p) && (j.byhand || !collarlikebody(p)) ? 1 : 0;
  // The collar seam lies at the second side, sewn after the collar is knitted.
  const bool rightfirst = (j.collarbyhand && iscowl(p)) || (!j.collarbyhand && isrollededge(p));
  if (rightfirst) {
    setside(j.firstside, j.firstsidecaps, "right", "RIGHT");
    setside(j.secondside, j.secondsidecaps, "left", "LEFT");
  } else {
    setside(j.firstside, j.firstsidecaps, "left", "LEFT");
    setside(j.secondside, j.secondsidecaps, "right", "RIGHT");
  }
}

void shoulderseams(PrintJob& j, int16_t form) {
  PageEngine& e = j.page;
  collarstate(j);
  if (form != 1) {
    seamstep(j);
    printcollar(j);
    return;
  }
  if (bothseams(j)) {
    pattout(e, kHeading, "SHOULDER SEAMS: Graft shoulder seams on %2d sts.", j.plan.shouldersts);
    pattout(e, kNewLine, "===============");
    printcollar(j);
    return;
  }
  pattout(e, kHeading, "%s SHOULDER SEAM: Graft shoulder seam on %2d sts.", j.firstsidecaps,
          j.plan.shouldersts);
  pattout(e, kNewLine, "===================");
  printcollar(j);
  pattout(e, kHeading, "%s SHOULDER SEAM: as for %s shoulder seam.", j.secondsidecaps, j.firstside);
  pattout(e, kNewLine, "====================");
}

// Printed by the driver right after the back section: the band is knitted
// on the top of each piece, then the shoulders are joined.
void boatneck(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  pattout(e, kNewLine, "%1d. Boat neck ribbing.", stepnext(j));
  stepsame(j);  // worked on the top of the piece, then cast off
  if (ribbingbyhand(p)) {
    if (!j.byhand) {
      pattout(e, kCont, "Work 6 rows in WY.  Remove sts from machine.");
      pattout(e, kCont, "Using slightly larger needles than for other ribbing,");
      pattout(e, kCont, "pick up sts from waste yarn.");
    }
    pattout(e, kCont, "Work");
    phraselen(e, p.collarlength);
    pattout(e, kCont, "(%2d rows) in K1P1 ribbing.", plan.collarrows);
    pattout(e, kCont, "Cast off loosely in ribbing.");
  } else {
    pattout(e, kCont, "Thread every other st onto WY and push empty needles to NWP.  Change to");
    tensionphrase(j, kRibSetting);
    pattout(e, kCont, ".  Knit");
    numthen(j, plan.collarrows, "rows.  Convert to 1x1 rib.  Cast off using backstitch.");
  }
  pattout(e, kHeading, "SHOULDER SEAMS:");
  pattout(e, kNewLine, "===============");
  j.stepno = 1;
  if (isbuttedboat(p)) {
    pattout(e, kNewLine, "%1d. Leave center", stepnext(j));
    phraselen(e, p.backneck);
    pattout(e, kCont, "open for neck.  Use backstitch to sew front to back along");
    pattout(e, kCont, "cast off edges of both shoulder seams.");
  } else {
    pattout(e, kNewLine, "%1d. Overlap front and back boat neck ribbing sections.", stepnext(j));
    pattout(e, kCont, "Use invisible seam to sew the side edges of the ribbing together.");
  }
}
