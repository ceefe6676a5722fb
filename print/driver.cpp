#include "print/driver.h"

#include <cstdio>

#include "calc/calc.h"
#include "print/engine.h"
#include "print/pieces.h"
#include "print/ribbing.h"

char vneckstartof(const Pattern& p, const PiecePlan& plan) {
  if (!is(p.neckline, "V")) return ' ';
  int a = plan.armholerows + 2 * plan.shldsteps;
  if (plan.neckrows == a) return 'E';
  return plan.neckrows > a ? 'D' : 'S';
}

void handpieces(PrintJob& j) {
  const Pattern& p = j.patt;
  bool boatneck = is(p.neckline, "B") || is(p.neckline, "A");
  printback(j);
  printfront(j);
  if (!is(p.sleeve, "I") && !is(p.sleeve, "C")) printsleeves(j);
  if (!boatneck) shoulderseams(j, 2);
  if (is(p.garmstyle, "C")) buttonbands(j);
}

void writeprintout(PrintJob& j, int16_t withyarn) {
  printheading(j);
  if (j.byhand)
    handpieces(j);
  else
    machinepieces(j);
  printfinishing(j, withyarn);
}

int16_t makeprintout(const Pattern& p, const PrintRequest& req, const MsgFn& msg,
                     const ReadyFn& ready, std::string& out) {
  out.clear();
  PiecePlan plan;
  int16_t byhand = is(p.bodymethod, "H") ? 1 : 0;
  if (!calcpattern(p, plan, msg)) return 0;
  char vneckstart = vneckstartof(p, plan);
  if (ready && !ready()) return 0;

  PrintJob j(p, plan);
  j.byhand = byhand;
  j.vneckstart = vneckstart;
  j.ballsts = req.ballsts;
  j.ballrows = req.ballrows;
  PageEngine& e = j.page;
  e.units = p.units[0];
  std::snprintf(e.pattname, sizeof e.pattname, "%s", p.pattname);
  std::snprintf(e.todaydate, sizeof e.todaydate, "%s", req.todaydate ? req.todaydate : "");
  writeprintout(j, req.withyarn);
  out.swap(e.out);
  return 1;
}
