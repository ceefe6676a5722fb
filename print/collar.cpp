// The collar section: neck bands, rolled edge, turtleneck and cowl (the
// shawl collar's own steps are in print/shawl.cpp).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "calc/calc.h"
#include "pattern/styles.h"
#include "print/collarsteps.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"
#include "tables/needles.h"

namespace {

// A machine-ribbed square neck is given in hand instructions with a note.
bool needsquarenote(const Pattern& p) {
  // All three conditions must hold: other square-neck collars, and square necks not ribbed by
  // machine, go through the ordinary path without the note.
  return ribbingbymachine(p) && issquareneck(p) && isbandcollar(p);
}

// Prints only the note; printcollar makes the switch to hand instructions. The text is passed in
// short pieces because pattout cuts a piece at 81 characters, and the engine joins kCont pieces
// with blanks and wraps them.
void squareneck(PrintJob& j) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, " ");
  pattout(e, kNewLine, "NOTE:  Square neck ribbing with mitred corners is rather fussy");
  pattout(e, kCont, "to do on the machine.  Hand instructions follow, which you can");
  pattout(e, kCont, "adapt to the machine if you wish.  Alternatively, you can machine");
  pattout(e, kCont, "knit separate bands of ribbing around each of the four sides");
  pattout(e, kCont, "of the neck.");
}

// Step 1 (and 2 by machine): where the collar stitches go.
void collarstart(PrintJob& j) {
  const Pattern& p = j.patt;
  PageEngine& e = j.page;
  const bool shawl = isshawl(p);
  // Both branches stop in mid-sentence, after "pick up and knit" or "rehang", and the pick-up
  // routine called below completes the step.
  if (j.collarbyhand) {
    pattout(e, kNewLine, "%1d. With right side of work facing, pick up and knit", stepnext(j));
  } else {
    pattout(e, kNewLine, "%1d. Bring out", stepnext(j));
    // A shawl is rehung with stitches doubled, so its needle count is collarsts divided by
    // collarratio and rounded; other collars take one needle per collar stitch.
    numthen(j, shawl ? roundeven(j.plan.collarsts / j.collarratio) : j.plan.collarsts,
            "needles to HP.");
    pattout(e, kNewLine, "%1d. With wrong side of work facing,", stepnext(j));
    if (shawl) pattout(e, kCont, "and doubling every 7th st,");
    pattout(e, kCont, "rehang");
  }
  // The order of the tests matters: a cardigan goes to pickupfronts even if collar2pieces is set,
  // while a pullover shawl reaches pickupfronts only when it is worked in one piece.
  if (iscardigan(p)) {
    pickupfronts(j);
  } else if (j.plan.collar2pieces) {
    pickuphalf(j);
  } else if (shawl) {
    pickupfronts(j);
  } else {
    pickupround(j);
  }
}

// A collar that matches none of these four styles gets no finishing step, and no step number is
// used up for it.
void collarfinish(PrintJob& j) {
  const Pattern& p = j.patt;
  PageEngine& e = j.page;
  if (isdoubleband(p)) {
    pattout(e, kNewLine, "%1d. Finishing.  Fold collar band to the inside, and", stepnext(j));
    pattout(e, kCont, "stitch in place to the neckline with backstitch.");
  } else if (isrollededge(p)) {
    pattout(e, kNewLine, "%1d. Finishing.  Sew collar seam with invisible seam.", stepnext(j));
    pattout(e, kCont, "Collar can be left to roll naturally, or tacked in place.");
    pattout(e, kCont, "For a fuller look, it can be stuffed and then tacked in place.");
  } else if (isturtleneck(p)) {
    // This is a continuation, so it joins the step already on the page instead of opening a
    // numbered one.
    pattout(e, kCont, "Check that it will stretch to fit over the head.");
    pattout(e, kNewLine, "%1d. Finishing.  Sew collar seam with invisible seam,", stepnext(j));
    pattout(e, kCont, "with the wrong side of the seam showing on the outside from");
    pattout(e, kCont, "the top to about 3/4 of the way down, then on the inside.");
  } else if (isshawl(p)) {
    pattout(e, kNewLine, "%1d. Finishing.", stepnext(j));
    if (j.plan.collar2pieces) pattout(e, kCont, "Sew collar center back seam.");
    pattout(e, kCont, "Overlap the collar ends and sew to the bottom of the front");
    pattout(e, kCont, "neck opening.");
  }
}

void mitres(PrintJob& j) {
  PageEngine& e = j.page;
  pattout(e, kNewLine5, "     As you do the ribbing,");
  pattout(e, kCont5, "work mitred corners every other row (right side) as follows.");
  pattout(e, kCont5, "Rib to last 2 st before corner st.  If the first st on your");
  pattout(e, kCont5, "left needle is a knit st, work: SSK, K corner st, K2tog.");
  pattout(e, kCont5, "Otherwise (first st is a purl st), work: P2tog,");
  pattout(e, kCont5, "K corner st, P2 tog.");
  if (isdoubleband(j.patt)) {
    // The first half narrows at the corners and the second widens again, so that the two halves
    // match when the band is folded to the inside.
    pattout(e, kNewLine, "   Work half the length as above, then work 1 row even.");
    pattout(e, kCont, "Then work the other half of the band, inc every other row");
    pattout(e, kCont, "at the corners.");
  }
}

// The section title: the neckline and collar, the method and the needle,
// underlined.
void collarheading(PrintJob& j) {
  const Pattern& p = j.patt;
  PageEngine& e = j.page;
  char title[64];
  std::snprintf(title, sizeof title, "%s neck %s collar", p.necklinename, p.collarname);
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which a
  // letter beyond ASCII can give.
  for (char* c = title; *c; ++c)
    *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  pattout(e, kHeading, "%s: by", title);
  if (j.collarbyhand) {
    pattout(e, kCont, "hand on");
    if (!j.squarenote) {
      if (collarlikebody(p)) {
        needlephrase(j, 0, p.bodyneedle);
      } else if (isshawl(p)) {
        // Only this case reads the needle table at j.needlepath: a hand-knitted shawl on a
        // machine-knitted body. On a hand-knitted body the body needle serves.
        needlephrase(j, 1, bodybymachine(p) ? largerneedle(p, j.needlepath) : p.bodyneedle);
      } else {
        needlephrase(j, 0, p.ribneedle);
      }
    }
  } else {
    pattout(e, kCont, "machine");
  }
  // The piece begins with a full stop, so the engine sets no blank before it.
  if (j.plan.collar2pieces) pattout(e, kCont, ".  Work in 2 pieces.");
  // Underline the title and its colon, padded with blanks to 41 columns.
  char line[42];
  std::memset(line, ' ', 41);
  line[41] = '\0';
  // The 14 stands for " neck " (6), " collar" (7) and the colon (1). Names of 5 and 4 letters give
  // 23 signs and leave 18 blanks. The cap at 41 keeps the second memset inside the buffer and off
  // its terminator.
  std::size_t n = std::strlen(p.necklinename) + std::strlen(p.collarname) + 14;
  if (n > 41) n = 41;
  std::memset(line, '=', n);
  pattout(e, kNewLine, "%s", line);
}

// Knitting of a band, rolled edge or turtleneck after the pick-up.
void bandbody(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  PageEngine& e = j.page;
  const bool rolled = isrollededge(p);
  const bool turtle = isturtleneck(p);
  if (j.collarbyhand) {
    // Completes the pick-up step that collarstart left open, so nothing may be printed between the
    // two.
    pattout(e, kCont, "Total");
    numthen(j, plan.collarsts, "sts.");
    stepcaston(j, plan.collarsts, plan.collarsts);
    pattout(e, kNewLine, "%1d. Knit", stepnext(j));
    phraselen(e, p.collarlength);
    // A rolled edge is cast off within the same step and returns here, before the ribbing, the
    // mitred corners and the separate cast-off step.
    if (rolled) {
      pattout(e, kCont, "(%2d rows).  Cast off loosely.", plan.collarrows);
      stepsame(j);
      return;
    }
    pattout(e, kCont, "(%2d rows) in K1P1 ribbing.", plan.collarrows);
    // The corner instructions belong to the ribbing step, so they must come before the cast-off
    // takes the next number.
    if (issquareneck(p)) mitres(j);
    stepsame(j);
    pattout(e, kNewLine, "%1d. Cast off", stepnext(j));
    if (turtle) pattout(e, kCont, "very");
    pattout(e, kCont, "loosely in ribbing.");
    stepsame(j);
    return;
  }
  pattout(e, kCont, "Hang hem.  Push needles to FWP, latches open.  Use");
  // A rolled edge is plain knitting at the main setting; the other collars here are converted to
  // rib and use the rib setting.
  tensionphrase(j, rolled ? kMainSetting : kRibSetting);
  pattout(e, kCont, "with COR.");
  stepcaston(j, plan.collarsts, plan.collarsts);  // rehung
  pattout(e, kNewLine, "%1d. Knit", stepnext(j));
  numthen(j, plan.collarrows, "rows.");
  if (!rolled) pattout(e, kCont, "Convert to 1x1 rib.");
  pattout(e, kCont, "Cast off");
  if (turtle) pattout(e, kCont, "very loosely");
  pattout(e, kCont, "using backstitch.");
  stepsame(j);
}

// The note before a rolled edge: why it rolls, and the circular needle.
void rollednote(PrintJob& j) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, "Note.  The rolled edge collar is worked in stocking stitch which");
  pattout(e, kCont5, "will roll naturally, with the purl side showing.");
  if (j.collarbyhand) {
    pattout(e, kCont5, "If you prefer to work on a circular needle, and eliminate the");
    pattout(e, kCont5, "collar seam, sew the right shoulder seam before starting the collar.");
  }
}

}  // namespace

// The collar section: heading, pick-up, band or collar, finishing step.
void printcollar(PrintJob& j) {
  const Pattern& p = j.patt;
  if (isvneckcardigan(p)) return;  // the front bands go round the neck
  // Set before collarheading, which reads both squarenote and collarbyhand. Nothing here sets
  // collarbyhand back, so the pick-up and the band below also follow the hand branch.
  j.squarenote = needsquarenote(p) ? 1 : 0;
  if (j.squarenote) {
    squareneck(j);
    j.collarbyhand = 1;
  }
  collarheading(j);
  // The cowl writes its own step numbers as fixed text and returns before collarfinish, because
  // cowlseam prints its seam in the finishing section.
  if (iscowl(p)) {
    cowlnote(j);
    if (j.collarbyhand) {
      cowlhand(j);
    } else {
      cowlmachine(j);
    }
    return;
  }
  if (isrollededge(p)) rollednote(j);
  // The steps below take their numbers from stepnext, so the count must restart before
  // collarstart.
  j.stepno = 1;
  collarstart(j);
  if (isshawl(p)) {
    shawlcollar(j);
  } else {
    bandbody(j);
  }
  // The steps so far describe one half, so this must follow the body of the collar and come before
  // the finishing, which treats both halves together.
  if (j.plan.collar2pieces) {
    pattout(j.page, kNewLine, "%1d. Work the left side the same way as the right,", stepnext(j));
    pattout(j.page, kCont, "picking up the back neck sts first.");
  }
  collarfinish(j);
}
