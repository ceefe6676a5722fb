// calcpattern: the whole piece plan from the pattern, and the rounding rule
// for counts that must be even.

#include "calc/calc.h"

#include "calc/arith.h"
#include "calc/shaping.h"
#include "pattern/styles.h"

int16_t roundeven(float x) {
  int n = trunc16(x + 0.99);
  if (n % 2 != 0) n = n < INT16_MAX ? n + 1 : n - 1;
  return static_cast<int16_t>(n);
}

int16_t calcpattern(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  // Every calculation starts from an empty plan, so the same pattern always
  // gives the same plan whatever was calculated before.
  plan = PiecePlan{};

  plan.bodyribrows = roundeven(p.rowsperunit * p.bodyribdepth * 1.17f);
  plan.sleeveribrows = roundeven(p.rowsperunit * p.sleeveribdepth * 1.17f);

  // Rolled edges, cowls, shawls and the bands of boat necks are knitted in
  // stocking stitch: no ribbing allowance on their rows.
  bool plain = collarlikebody(p) || isshawl(p) || isboatneck(p);
  plan.collarrows = plain ? roundeven(p.rowsperunit * p.collarlength)
                          : roundeven(p.rowsperunit * p.collarlength * 1.17f);

  if (calcbody(p, plan, msg) == 0) return 0;
  // Rows cannot be negative, and the armhole must hold its own shaping.
  if (plan.armholerows < 0 || plan.armholeshaperows > plan.armholerows) {
    tell(msg, armholetooshallow);
    return 0;
  }
  if (plan.rowstoarmhole < 0) {
    tell(msg, bodytooshort);
    return 0;
  }
  if (calcneck(p, plan, msg) == 0) return 0;
  if (calcsleeve(p, plan, msg) == 0) return 0;

  if (isboatneck(p)) {
    add32(plan.collaryarn, int64_t{plan.collarrows} * 2 * plan.armholests);
  } else if (plan.collar2pieces) {
    add32(plan.collaryarn, int64_t{plan.collarrows} * 2 * plan.collarsts);
  } else {
    add32(plan.collaryarn, int64_t{plan.collarrows} * plan.collarsts);
  }
  return 1;
}
