// Phrases of the hand-knitting instructions: needles, the cast-on and
// ribbing of a piece, a ribbing picked up from a finished edge. Leaves: they
// print through the page engine and call no piece writer.
#include "print/phrases.h"

#include <cmath>

#include "pattern/saturate.h"
#include "pattern/styles.h"
#include "print/engine.h"
#include "print/steps.h"

void sizephrase(PageEngine& e, float size) {
  bool whole = std::trunc(size) == size;
  int n = trunc32(size);
  // The widths match the number of digits so that no padding blank gets into the sentence: %2d
  // would print 8 with a space before it.
  if (size < 10.0) {
    if (whole)
      pattout(e, kCont, "%1d", n);
    else
      pattout(e, kCont, "%3.1f", size);
  } else if (whole) {
    pattout(e, kCont, "%2d", n);
  } else {
    pattout(e, kCont, "%4.1f", size);
  }
}

// The caller must make sure that to is greater than from, as handcaston does; otherwise the
// difference is zero or negative.
void incphrase(PageEngine& e, int16_t from, int16_t to, const char* stitches) {
  pattout(e, kCont, "Inc");
  phrasenum(e, static_cast<int16_t>(to - from));
  pattout(e, kCont, "%s evenly across the row to", stitches);
  phrasenum(e, to);
  pattout(e, kCont, "%s total.", stitches);
}

// Metric sizes keep two decimals, so 4.5 prints as 4.50. US and Canadian sizes share the other
// branch, and the wording does not tell them apart.
void needlephrase(PrintJob& j, int16_t circular, float size) {
  PageEngine& e = j.page;
  if (metricneedles(j.patt)) {
    if (size < 10)
      pattout(e, kCont, "%4.2f", size);
    else
      pattout(e, kCont, "%5.2f", size);
    pattout(e, kCont, "mm");
  } else {
    pattout(e, kCont, "size");
    sizephrase(e, size);
  }
  if (circular != 0) pattout(e, kCont, "circular");
  pattout(e, kCont, "needles");
}

// The step numbers 1 and 2 are literal and stepno is left alone, so the caller sets it to 3 for
// what follows, as cardiganfront does.
void handcaston(PrintJob& j, int16_t ribsts, int16_t sts, int16_t rows, float ribdepth) {
  PageEngine& e = j.page;
  const Pattern& p = j.patt;
  pattout(e, kNewLine, "1. Cast on");
  phrasenum(e, ribsts);
  pattout(e, kCont, "sts on");
  needlephrase(j, 0, p.ribneedle);
  pattout(e, kCont, ".  Work in K1P1 ribbing for");
  phraselen(e, ribdepth);
  pattout(e, kCont, ".");
  if (sts > ribsts) incphrase(e, ribsts, sts, "sts");
  // The recorded count must agree with the printed text: 90 ribbing stitches and 96 body stitches
  // end at 96, but with 88 body stitches no increase is printed and the count stays at 90.
  stepcaston(j, ribsts, sts > ribsts ? sts : ribsts);
  pattout(e, kNewLine, "2. Change to");
  needlephrase(j, 0, p.bodyneedle);
  pattout(e, kCont, "and stocking stitch.  Work even until piece measures");
  phraselen(e, rows / p.rowsperunit);
  pattout(e, kCont, "(%2d rows), excluding ribbing.", rows);
  stepsame(j);
}

void handribbing(PrintJob& j, int16_t from, int16_t to, int16_t rows, float depth) {
  PageEngine& e = j.page;
  // Without ribbing the piece is a single step, and the count stays at from.
  if (rows == 0) {
    pattout(e, kCont, "  NO RIBBING.");
    pattout(e, kNewLine, "1. Pick up %3d sts.  Cast off loosely.", from);
    stepcaston(j, from, from);
    return;
  }
  pattout(e, kCont, "by hand on");
  needlephrase(j, 0, j.patt.ribneedle);
  pattout(e, kNewLine, "==============");

  // A decrease to less than half triggers the first note: 200 to 90 gives 110, more than 90, while
  // 180 to 90 gives exactly 90 and prints none.
  int d = from - to;
  if (d > to) {
    pattout(e, kNewLine, "Note:  The decrease from garment to ribbing is very large.");
    pattout(e, kCont, "Check your finished measurements.");
  } else if (d < 0) {
    // A ribbing wider than its edge is most likely a measurement slip.
    pattout(e, kNewLine, "Note:  The ribbing is wider than the garment edge.");
    pattout(e, kCont, "Check your finished measurements.");
  }
  // Beyond 3:1 the knitter is left to decide: 200 to 60 is refused because 180 is below 200, but
  // 180 to 60 still goes to evenly. An increase also ends up there, since evenly has wording for
  // it.
  if (d == 0) {
    pattout(e, kNewLine, "1. Pick up and knit %3d sts.", from);
  } else if (3 * to < from) {
    pattout(e, kCont, "The program instructions cannot handle a decrease of greater than 3:1.");
    pattout(e, kNewLine, "1. Use your own judgement how to decrease from %3d sts to %3d sts.", from,
            to);
  } else {
    pattout(e, kNewLine, "1. Pick up");
    phrasenum(e, from);
    pattout(e, kCont, "sts.");
    evenly(j, from, to, "K");
  }
  // Step 1 ends on to stitches in each branch, even the one left to the knitter's judgement,
  // because step 2 ribs on that number.
  stepcaston(j, from, d == 0 ? from : to);
  pattout(e, kNewLine, "2. Work in K1P1 ribbing for");
  phraselen(e, depth);
  pattout(e, kCont, "(approx");
  phrasenum(e, rows);
  pattout(e, kCont, "rows).  Cast off loosely in ribbing.");
  stepsame(j);
}
