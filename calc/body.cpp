// The back (and pullover front) widths and rows, and the armhole shaping.

#include "calc/arith.h"
#include "calc/calc.h"
#include "calc/shaping.h"
#include "pattern/styles.h"

namespace {

// Cap sleeve: the cap is cast on at each side of the body at the armhole, and
// with a set-in shoulder the first inch of it is added in 2-row steps.
void capsleevebody(const Pattern& p, PiecePlan& plan) {
  float t = p.sleevelength - p.sleeveribdepth;
  plan.capcaston = trunc16(p.stsperunit * t + 0.5);
  if (plan.capcaston > 0) plan.armholeshaperows += 2;
  if (issetin(p)) {
    if (t > 1.0) {
      t = t - 1.0;
      if (t > 1.0) t = 1.0;
    }
    plan.capsteps = trunc16(t * p.stsperunit / 2 + 0.5);
    plan.armholeshaperows += 2 * plan.capsteps;
  }
  plan.armholests = 2 * plan.capcaston + plan.backsts;
  plan.shouldersts = (plan.armholests - plan.backnecksts) / 2;
  if (issetin(p)) shoulderplan(p, plan);
}

}  // namespace

int16_t calcbody(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  float armband = isinset(p) ? p.sleeveribdepth : 0.0f;

  plan.backsts = roundeven(p.stsperunit * p.chest / 2) + 2;
  plan.backnecksts = roundeven(p.stsperunit * p.backneck);
  plan.backribsts = roundeven(p.stsperunit * p.bodyrib / 2) + 2;
  if (plan.backribsts > plan.backsts) plan.backsts = plan.backribsts;

  // A boat neck's band is knitted on the top of the pieces and takes that
  // much of their length.
  float neckdrop = 0.0f;
  if (isoverlapboat(p)) neckdrop = p.collarlength / 2;
  if (isbuttedboat(p)) neckdrop = p.collarlength;

  plan.bodyrows = roundeven(p.rowsperunit * (p.bodylength - p.bodyribdepth - neckdrop));
  plan.armholerows = roundeven(p.rowsperunit * (p.armhole / 2 + armband - neckdrop));

  plan.shldsteps = plan.armholedecs = plan.capsteps = plan.capdecs = 0;
  plan.armholeshaperows = plan.capcaston = plan.armholeoff = 0;

  if (iscapsleeve(p)) {
    capsleevebody(p, plan);
  } else if (droparmhole(p)) {
    plan.armholests = plan.backsts;
    plan.shouldersts = (plan.backsts - plan.backnecksts) / 2;
  } else if (armholestep(p, plan, msg) == 0) {
    return 0;
  }

  plan.rowstoarmhole = plan.bodyrows - plan.armholerows - 2 * plan.shldsteps;

  // Back and front: above the armhole at the upper width less the raglan
  // decreases, below it at the full width.
  int64_t above = int64_t{plan.bodyrows - plan.rowstoarmhole} * (plan.armholests - plan.capdecs);
  int64_t below = int64_t{plan.rowstoarmhole} * plan.backsts;
  add32(plan.bodyyarn, 2 * (above + below));
  add32(plan.ribyarn, int64_t{plan.backribsts} * 2 * plan.bodyribrows);
  return 1;
}

int16_t armholestep(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  float armband = isinset(p) ? p.sleeveribdepth : 0.0f;
  float a = 1.0f;  // underarm allowance in inches, by size
  if (p.stdsize < 30) a = 0.75f;
  if (p.stdsize > 40) a = 1.25f;
  plan.armholeoff = trunc16((a * p.unitfactor + armband) * p.stsperunit);
  plan.armholeshaperows += 2;

  if (israglan(p)) {
    plan.armholedecs = plan.shldsteps = plan.shouldersts = 0;
    plan.armholests = plan.backsts - 2 * plan.armholeoff;
    plan.capdecs = (plan.armholests - plan.backnecksts) / 2;

    // A raglan line decreases at most on every row and at least on every
    // 3rd row after the cast-off rows.
    int r = plan.armholerows - 2;
    if (r < plan.capdecs) {
      tell(msg, raglanflat);
      return 0;
    }
    if (3 * plan.capdecs < r) {
      tell(msg, raglansteep);
      return 0;
    }
    if (r <= 2 * plan.capdecs) {
      plan.ragevery3 = 0;
      plan.ragevery2 = r - plan.capdecs;
      plan.ragevery1 = plan.capdecs - plan.ragevery2;
    } else {
      plan.ragevery3 = r - 2 * plan.capdecs;
      plan.ragevery2 = plan.capdecs - plan.ragevery3;
      plan.ragevery1 = 0;
    }
    return 1;
  }

  // Set-in shoulder, or a drop shoulder without sleeves: cast off, then
  // decrease every other row down to the width across the shoulders.
  plan.armholests = roundeven(p.stsperunit * (p.backwidth - 2 * armband)) + 2;
  // A back as wide across the shoulders as the body (a close fit on a broad
  // back) keeps its width: the armhole has no cast-off and no decreases,
  // rather than a negative cast-off.
  if (plan.armholests > plan.backsts) plan.armholests = plan.backsts;
  if (2 * plan.armholeoff + plan.armholests > plan.backsts)
    plan.armholeoff = (plan.backsts - plan.armholests) / 2;
  plan.armholedecs = (plan.backsts - plan.armholests) / 2 - plan.armholeoff;
  plan.armholeshaperows += 2 * plan.armholedecs;
  plan.shouldersts = (plan.armholests - plan.backnecksts) / 2;
  if (issetin(p)) shoulderplan(p, plan);
  return 1;
}
