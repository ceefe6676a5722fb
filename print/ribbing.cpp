// Machine-knitted garments: the order of the piece sections, the ribbing
// sections that follow the pieces when the ribbing is worked last, and the
// cast-on and machine-setting phrases of every machine instruction.
#include "print/ribbing.h"

#include <algorithm>

#include "print/engine.h"
#include "print/phrases.h"
#include "print/pieces.h"

namespace {

constexpr int16_t kMainSetting = 0;
constexpr int16_t kRibSetting = 1;

// One ribbing section: its heading, then the ribbing by hand or by machine.
void ribbingsection(PrintJob& j, const char* heading, int16_t from, int16_t to, int16_t rows,
                    float depth) {
  pattout(j.page, kHeading, "%s", heading);
  if (is(j.patt.ribmethod, "H"))
    handribbing(j, from, to, rows, depth);
  else
    machribbing(j, from, to, rows);
}

// The note on the most needles the garment needs at once.
void needlenote(PrintJob& j) {
  PageEngine& e = j.page;
  const PiecePlan& plan = j.plan;
  int16_t most = std::max({plan.sleevetopsts, plan.sleevebotsts, plan.armholests, plan.backsts});
  pattout(e, kNewLine, "\n  NOTE:  At most,");
  phrasenum(e, most);
  pattout(e, kCont, "needles are required to knit");
  if (is(j.patt.ribmethod, "M") && plan.collarsts > most) {
    pattout(e, kCont, "the body of this garment.");
    pattout(e, kCont, "However, the collar requires");
    phrasenum(e, plan.collarsts);
    pattout(e, kCont, "needles.");
  } else {
    pattout(e, kCont, "this garment.");
  }
}

}  // namespace

void machinepieces(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  bool drop = is(p.shoulder, "D");
  bool cardigan = is(p.garmstyle, "C");
  bool boatneck = is(p.neckline, "B") || is(p.neckline, "A");
  bool riblast = is(p.ribfirst, "L");

  if (drop && is(p.garmstyle, "P") && is(p.neckline, "R") && p.stdsize < 26)
    pattout(j.page, kNewLine, "\n  %s",
            "WARNING. Neck opening may not be big enough. Check measurements.");
  needlenote(j);

  printback(j);
  printfront(j);
  if (riblast) {
    ribbingsection(j, cardigan ? "BACK RIBBING:" : "BACK AND FRONT RIBBING:", plan.backsts,
                   plan.backribsts, plan.bodyribrows, p.bodyribdepth);
    if (cardigan)
      ribbingsection(j, "FRONT RIBBINGS:", plan.frontsts, plan.frontribsts, plan.bodyribrows,
                     p.bodyribdepth);
  }
  if (drop && !boatneck) shoulderseams(j, 1);
  if (!is(p.sleeve, "I") && !is(p.sleeve, "C")) {
    printsleeves(j);
    // A drop-shoulder sleeve is knitted down from the body: its ribbing comes last.
    if (riblast || drop)
      ribbingsection(j, "SLEEVE RIBBING:", plan.sleevebotsts, plan.sleeveribsts, plan.sleeveribrows,
                     p.sleeveribdepth);
  }
  if (!drop && !boatneck) shoulderseams(j, 2);
  if (cardigan) buttonbands(j);
}

void machribbing(PrintJob& j, int16_t G, int16_t R, int16_t n) {
  PageEngine& e = j.page;
  if (n == 0) {
    pattout(e, kCont, "  NO RIBBING.");
    pattout(e, kNewLine, "1. Hang knitting on %3d needles.", G);
    pattout(e, kCont, "Cast off loosely using backstitch.");
    return;
  }
  pattout(e, kCont, "by machine.");
  pattout(e, kNewLine, "==============");

  int D = G - R;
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
    pattout(e, kNewLine, "2. Thread every other st to WY and push the empty");
    pattout(e, kCont, "needles into NWP. Hang hem bar.");
  } else {
    pattout(e, kCont, "leaving every other needle in NWP.  Hang hem bar.");
    pattout(e, kNewLine, "2. Knit 1 row, using");
    tensionphrase(j, kMainSetting);
  }
  pattout(e, kCont, "Change to");
  tensionphrase(j, kRibSetting);
  pattout(e, kCont, "and knit");
  phrasenum(e, n);
  pattout(e, kCont, "rows.");
  pattout(e, kNewLine, "3. Convert to 1x1 rib using latchet tool.  Cast off using backstitch.");
}

void machcaston(PrintJob& j, int16_t R, int16_t G, int16_t n) {
  PageEngine& e = j.page;
  pattout(e, kNewLine, "1. Cast on");
  if (is(j.patt.ribfirst, "L")) {
    phrasenum(e, G);
    pattout(e, kCont, "sts in WY, using open edge method and");
    tensionphrase(j, kMainSetting);
    pattout(e, kCont, ".  Knit 6 rows, ending COR.  Change to MY.");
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
}

void tensionphrase(PrintJob& j, int16_t selector) {
  const Pattern& p = j.patt;
  pattout(j.page, kCont, p.keyplate ? "keyplate" : "dial/gauge");
  sizephrase(j.page, selector == kRibSetting ? p.ribneedle : p.bodyneedle);
}
