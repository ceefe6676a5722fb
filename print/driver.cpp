// The print driver: the order of the sections of a printout, by hand or by
// machine, and makeprintout(), which sets up a print job and runs them.
#include "print/driver.h"

#include <algorithm>
#include <cstdio>

#include "calc/calc.h"
#include "pattern/patternops.h"
#include "pattern/stylecheck.h"
#include "pattern/styles.h"
#include "print/back.h"
#include "print/bands.h"
#include "print/collar.h"
#include "print/engine.h"
#include "print/front.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/sleeves.h"

namespace {

// One ribbing section: its heading, then the ribbing by hand or by machine.
void ribbingsection(PrintJob& j, const char* heading, int16_t from, int16_t to, int16_t rows,
                    float depth) {
  pattout(j.page, kHeading, "%s", heading);
  if (ribbingbyhand(j.patt))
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
  if (ribbingbymachine(j.patt) && plan.collarsts > most) {
    pattout(e, kCont, "the body of this garment.");
    pattout(e, kCont, "However, the collar requires");
    phrasenum(e, plan.collarsts);
    pattout(e, kCont, "needles.");
  } else {
    pattout(e, kCont, "this garment.");
  }
}

}  // namespace

void backsection(PrintJob& j) {
  printback(j);
  if (isboatneck(j.patt)) boatneck(j);
}

char vneckstartof(const Pattern& p, const PiecePlan& plan) {
  if (!isvneck(p)) return ' ';
  int a = plan.armholerows + 2 * plan.shldsteps;
  if (plan.neckrows == a) return 'E';
  return plan.neckrows > a ? 'D' : 'S';
}

void handpieces(PrintJob& j) {
  const Pattern& p = j.patt;
  backsection(j);
  printfront(j);
  if (!nosleeves(p)) printsleeves(j);
  if (!isboatneck(p)) shoulderseams(j, 2);
  if (iscardigan(p)) buttonbands(j);
}

void machinepieces(PrintJob& j) {
  const Pattern& p = j.patt;
  const PiecePlan& plan = j.plan;
  bool drop = isdropshoulder(p);
  bool cardigan = iscardigan(p);
  bool boatneck = isboatneck(p);
  bool riblast = ribbingdonelast(p);

  if (drop && needsplacket(p))
    pattout(j.page, kNewLine, "\n  %s",
            "WARNING. Neck opening may not be big enough. Check measurements.");
  needlenote(j);

  backsection(j);
  printfront(j);
  if (riblast) {
    ribbingsection(j, cardigan ? "BACK RIBBING:" : "BACK AND FRONT RIBBING:", plan.backsts,
                   plan.backribsts, plan.bodyribrows, p.bodyribdepth);
    if (cardigan)
      ribbingsection(j, "FRONT RIBBINGS:", plan.frontsts, plan.frontribsts, plan.bodyribrows,
                     p.bodyribdepth);
  }
  if (drop && !boatneck) shoulderseams(j, 1);
  if (!nosleeves(p)) {
    printsleeves(j);
    // A drop-shoulder sleeve is knitted down from the body: its ribbing comes last.
    if (riblast || drop)
      ribbingsection(j, "SLEEVE RIBBING:", plan.sleevebotsts, plan.sleeveribsts, plan.sleeveribrows,
                     p.sleeveribdepth);
  }
  if (!drop && !boatneck) shoulderseams(j, 2);
  if (cardigan) buttonbands(j);
}

void writeprintout(PrintJob& j, int16_t withyarn) {
  printheading(j);
  if (j.byhand)
    handpieces(j);
  else
    machinepieces(j);
  printfinishing(j, withyarn);
}

int16_t makeprintout(const Pattern& stored, const PrintRequest& req, const MsgFn& msg,
                     const ReadyFn& ready, std::string& out, PrintCopy* copy) {
  out.clear();
  // The texts as every printout shows them: a control character of a text
  // from the file becomes the visible mark, never printer or terminal
  // control.
  const Pattern p = markedtexts(stored);
  // A style the size and style screen refuses is refused here too: a choice
  // made on that screen and then quitted, or a record changed outside the
  // program, never went through the screen's checks.
  if (const char* refused = styleerror(p)) {
    if (msg) msg(refused);
    return 0;
  }
  PiecePlan plan;
  int16_t byhand = bodybyhand(p) ? 1 : 0;
  const int16_t accepted = calcpattern(p, plan, msg);
  if (req.lastcapsteps) *req.lastcapsteps = plan.capsteps;
  if (!accepted) return 0;
  char vneckstart = vneckstartof(p, plan);
  if (ready && !ready()) return 0;

  PrintJob j(p, plan);
  j.byhand = byhand;
  j.vneckstart = vneckstart;
  j.needlepath = req.needlepath ? req.needlepath : "";
  j.ballsts = req.ballsts;
  j.ballrows = req.ballrows;
  j.band = req.band;
  PageEngine& e = j.page;
  e.units = p.units[0];
  std::snprintf(e.pattname, sizeof e.pattname, "%s", p.pattname);
  std::snprintf(e.todaydate, sizeof e.todaydate, "%s", req.todaydate ? req.todaydate : "");
  if (copy) {
    *copy = PrintCopy{};
    e.lines = &copy->lines;
    e.linesonly = req.linesonly;
  }
  writeprintout(j, req.withyarn);
  out.swap(e.out);
  if (copy) {
    copy->plan = plan;
    if (req.band) copy->band = *req.band;
    copy->byhand = byhand;
    copy->garmdesc = e.garmdesc;
    copy->sizedesc = e.sizedesc;
  }
  return 1;
}
