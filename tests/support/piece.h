// A design printed through the real calculation: its plan computed, then the
// back section and the front printed in one job as the printout does.
#pragma once

#include <string>

#include "calc/calc.h"
#include "print/driver.h"
#include "print/front.h"

namespace printout {

// The design must be accepted (ok is calcpattern's result).
class Piece {
 public:
  explicit Piece(const Pattern& p) : patt(p), job(patt, plan) {
    ok = calcpattern(patt, plan, [](const char*) {});
    job.byhand = is(patt.bodymethod, "H");
    job.vneckstart = vneckstartof(patt, plan);
    job.page.units = patt.units[0];
    backsection(job);
    back = job.page.out;
    printfront(job);
    front = job.page.out.substr(back.size());
  }
  Pattern patt;
  PiecePlan plan;
  PrintJob job;
  int16_t ok = 0;
  std::string back, front;
};

}  // namespace printout
