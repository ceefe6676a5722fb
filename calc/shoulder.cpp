// Set-in shoulders: how many cast-off steps, and how many stitches in each.

#include "calc/arith.h"
#include "calc/calc.h"
#include "calc/shaping.h"
#include "pattern/styles.h"

int16_t shouldersteps(const Pattern& p, const PiecePlan& plan, int16_t mode) {
  int16_t s;  // stitches of one shoulder
  if (mode == 2) {
    s = plan.shouldersts;
  } else if (iscapsleeve(p)) {
    // A cap sleeve's shoulder runs out over the cap.
    s = trunc16(((p.chest / 2 - p.backneck) / 2 + p.sleevelength - p.sleeveribdepth) *
                p.stsperunit);
  } else {
    s = (roundeven(p.stsperunit * p.backwidth) + 2 - roundeven(p.stsperunit * p.backneck)) / 2;
  }

  float w = s / p.stsperunit;  // shoulder width
  int16_t steps = 5;
  if (w <= 2.5 * p.unitfactor) {
    steps = 1;
  } else if (w <= 4 * p.unitfactor) {
    steps = 2;
  } else if (w <= 6.5 * p.unitfactor) {
    steps = 3;
  } else if (w <= 9 * p.unitfactor) {
    steps = 4;
  }

  // Finer yarn takes more, smaller steps; coarse yarn fewer, never none.
  if (p.stsperunit > 6 / p.unitfactor) {
    steps += 1;
  } else if (p.stsperunit < 4 / p.unitfactor && steps > 1) {
    steps -= 1;
  }
  return steps;
}

void castoffsteps(PiecePlan& plan, int16_t sts, int16_t steps) {
  if (steps < 1) steps = 1;  // a shoulder is cast off in one step at least
  plan.shldsteps = steps;
  int16_t q = sts / steps;
  int16_t m = sts - q * steps;
  plan.shldoff1 = q;
  plan.shldsteps1 = steps - m;
  plan.shldoff2 = m == 0 ? 0 : q + 1;
  plan.shldsteps2 = m;
}

void shoulderplan(const Pattern& p, PiecePlan& plan) {
  if (isboatneck(p)) {
    plan.shldsteps = 0;  // a boat neck has no stepped shoulder
    return;
  }
  castoffsteps(plan, plan.shouldersts, shouldersteps(p, plan, 2));
}
