// Phrases of the machine-knitting instructions: the ribbing section worked
// on a finished edge, the cast-on of a piece, and the machine setting.
#include "print/ribbing.h"

#include "pattern/styles.h"
#include "print/engine.h"
#include "print/phrases.h"
#include "print/steps.h"

// Prints the steps that take G stitches on a finished edge to R needles of ribbing, recording
// stitch counts on the way. Each stepcaston or stepsts marks the latest line that starts with a
// digit, so it has to run before the next numbered step is printed.
void machribbing(PrintJob& j, int16_t G, int16_t R, int16_t n) {
  PageEngine& e = j.page;
  // Without rib rows R plays no part: the G stitches are hung one to a needle and cast off.
  if (n == 0) {
    pattout(e, kCont, "  NO RIBBING.");
    pattout(e, kNewLine, "1. Hang knitting on %3d needles.", G);
    pattout(e, kCont, "Cast off loosely using backstitch.");
    stepcaston(j, G, G);
    return;
  }
  pattout(e, kCont, "by machine.");
  pattout(e, kNewLine, "==============");

  int D = G - R;
  // D > R is the same as G > 2R, where two stitches to a needle no longer hold them all: 100 onto
  // 40 leaves 60 over.
  if (D > R) {
    pattout(e, kNewLine, "Note:  The decrease from garment to ribbing is very large.");
    pattout(e, kCont, "Check your finished measurements.");
    if (3 * R < G) {
      pattout(e, kCont, "The program instructions cannot handle a decrease of greater than 3:1.");
      pattout(e, kCont, "Use your own judgement on how to hang %3d sts on %3d needles.", G, R);
    }
  }
  pattout(e, kNewLine, "1. With wrong side of work facing, hook up first row onto");
  phrasenum(e, R);
  pattout(e, kCont, "needles,");
  if (G > R) {
    if (3 * R >= G) {
      // Two stitches on X needles; one (G <= 2R) or three on the others.
      int X = G <= 2 * R ? G - R : 3 * R - G;
      // With G 50 and R 30, X is 20: 20 doubled and 10 single needles hold 50. With G 80, X is 10:
      // 10 doubled and 20 tripled hold 80.
      pattout(e, kCont, "putting 2 sts onto");
      phrasenum(e, static_cast<int16_t>(X));
      pattout(e, kCont, "needles evenly spaced across the row, and");
      pattout(e, kCont, D > R ? "3 sts" : "one st");
      pattout(e, kCont, "on all other needles.  Using");
    } else {
      pattout(e, kCont, "and using");
    }
    tensionphrase(j, kMainSetting);
    pattout(e, kCont, "knit 1 row.");
    stepcaston(j, G, R);  // the G sts hung on R needles and knitted
    pattout(e, kNewLine, "2. Thread every other st to WY and push the empty");
    pattout(e, kCont, "needles into NWP. Hang hem bar.");
  } else {
    pattout(e, kCont, "leaving every other needle in NWP.  Hang hem bar.");
    // The count after this step is recorded as -1, unknown, and stepless does not reckon from a
    // negative count.
    stepcaston(j, G, -1);
    pattout(e, kNewLine, "2. Knit 1 row, using");
    tensionphrase(j, kMainSetting);
  }
  pattout(e, kCont, "Change to");
  tensionphrase(j, kRibSetting);
  pattout(e, kCont, "and knit");
  phrasenum(e, n);
  pattout(e, kCont, "rows.");
  pattout(e, kNewLine, "3. Convert to 1x1 rib using latchet tool.  Cast off using backstitch.");
  stepsts(j, R);
}

void machcaston(PrintJob& j, int16_t R, int16_t G, int16_t n) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, "1. Cast on");
  // When the ribbing is done last, the piece starts on its full G stitches, and R and n go unused.
  if (ribbingdonelast(j.patt)) {
    phrasenum(e, G);
    pattout(e, kCont, "sts in WY, using open edge method and");
    tensionphrase(j, kMainSetting);
    pattout(e, kCont, ".  Knit 6 rows, ending COR.  Change to MY.");
    stepcaston(j, G, G);
    return;
  }
  phrasenum(e, R);
  pattout(e, kCont, "sts in MY, using closed edge method and");
  tensionphrase(j, kRibSetting);
  pattout(e, kCont, ".  Work in 1x1 rib for");
  phrasenum(e, n);
  pattout(e, kCont, "rows.");
  if (G > R) incphrase(e, R, G, "st");
  pattout(e, kCont, "COR (Knit 1 row if necessary).");
  pattout(e, kCont, "Reset row counter to 0.  Change to");
  tensionphrase(j, kMainSetting);
  // With no increase printed, the piece keeps its R stitches even where G is smaller.
  stepcaston(j, R, G > R ? G : R);
}

void tensionphrase(PrintJob& j, int16_t selector) {
  const Pattern& p = j.patt;
  pattout(j.page, kCont, p.keyplate ? "keyplate" : "dial/gauge");
  sizephrase(j.page, selector == kRibSetting ? p.ribneedle : p.bodyneedle);
}
