// The sleeves (or the armhole bands of a sleeveless garment), their increases
// and their tops.

#include "calc/arith.h"
#include "calc/calc.h"
#include "calc/shaping.h"
#include "pattern/styles.h"

namespace {

// Spreads the increases up the sleeve, keeping plain knitting at the top
// (2 inches, 1 on a short sleeve).
void sleeveincreases(const Pattern& p, PiecePlan& plan) {
  plan.sleeveincs = (plan.sleevetopsts - plan.sleevebotsts) / 2;
  plan.sleeverows = roundeven(p.rowsperunit * (p.sleevelength - p.sleeveribdepth));

  // At most one increase each side per row, leaving 2 rows; a sleeve of 2
  // rows or fewer has no room for any and is knitted straight.
  int room = plan.sleeverows - 2;
  if (room < 0) room = 0;
  if (room < plan.sleeveincs) {
    plan.sleevebotsts = plan.sleevetopsts - 2 * room;
    plan.sleeveincs = room;
  }

  if (plan.sleeveincs == 0) {
    plan.sleeveincevery = 0;
    plan.sleevestartrows = plan.sleeverows;
    plan.sleevetoprows = plan.sleeverows;
    return;
  }
  float k = isshortsleeve(p) ? 1.0f : 2.0f;
  plan.sleeveincevery =
      trunc16((plan.sleeverows - p.rowsperunit * k * p.unitfactor) / plan.sleeveincs);
  if (plan.sleeveincevery < 1) plan.sleeveincevery = 1;
  int r = plan.sleeverows - (plan.sleeveincs - 1) * plan.sleeveincevery - 1;
  plan.sleevestartrows = r / 2;
  plan.sleevetoprows = r - plan.sleevestartrows;
}

}  // namespace

int16_t calcsleeve(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  plan.sleeveribsts = trunc16(p.stsperunit * p.sleeverib + 2.0);
  // Around an armhole or a cap the band is ribbed: it takes 17 % more.
  if (nosleeves(p)) plan.sleeveribsts = trunc16(plan.sleeveribsts * 1.17f);
  add32(plan.ribyarn, int64_t{plan.sleeveribsts} * 2 * plan.sleeveribrows);
  if (nosleeves(p)) return 1;

  if (isdropshoulder(p)) {
    // A drop-shoulder sleeve is the armhole less one inch at the top.
    plan.sleevetopsts = roundeven(p.stsperunit * (p.armhole - p.unitfactor)) + 2;
  } else {
    plan.sleevetopsts = roundeven(p.stsperunit * p.sleevetop) + 2;
    // A raglan sleeve must hold the underarm cast-off and every decrease.
    int least = 2 * (plan.capdecs + plan.armholeoff) + 2;
    if (israglan(p) && least > plan.sleevetopsts) plan.sleevetopsts = least;
  }
  plan.sleevebotsts = roundeven(p.stsperunit * p.sleevebottom) + 2;
  if (plan.sleevebotsts > plan.sleevetopsts) plan.sleevebotsts = plan.sleevetopsts;

  sleeveincreases(p, plan);
  add32(plan.bodyyarn, int64_t{plan.sleevetopsts + plan.sleevebotsts} * plan.sleeverows);
  return sleevetopstep(p, plan, msg);
}

int16_t sleevetopstep(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  if (issetin(p)) {
    // The cap is lower than the armhole depth by a twelfth of the size.
    plan.caprows = roundeven(p.rowsperunit * (p.armhole / 2 - p.stdsize * p.unitfactor / 12));
    plan.capdecs = plan.caprows / 2 - plan.armholedecs - 1;
    plan.captopsts = plan.sleevetopsts - 2 * (plan.armholeoff + plan.armholedecs + plan.capdecs);
    if (plan.capdecs < 0 || plan.captopsts < 0) {
      tell(msg, captooshallow);
      return 0;
    }
    add32(plan.bodyyarn, int64_t{plan.sleevetopsts + plan.captopsts} * plan.caprows);
  } else if (israglan(p)) {
    plan.caprows = plan.armholerows;
    plan.captopsts = plan.sleevetopsts - 2 * (plan.armholeoff + plan.capdecs);
    if (raglantoowide(p, plan)) tell(msg, raglanwarning);
    // The sleeve tops join the collar.
    if (plan.collar2pieces) {
      plan.collarsts += plan.captopsts - 2;
    } else {
      plan.collarsts += 2 * (plan.captopsts - 2);
    }
    add32(plan.bodyyarn, int64_t{plan.sleevetopsts + plan.captopsts} * plan.armholerows);
  }
  return 1;
}

bool raglantoowide(const Pattern& p, const PiecePlan& plan) {
  if (!israglan(p)) return false;
  float x = 2.5f;  // widest sleeve top in inches, by size
  if (p.stdsize < 38) x = 2.0f;
  if (p.stdsize < 28) x = 1.5f;
  int16_t limit = trunc16(x * p.unitfactor * p.stsperunit + 2.0);
  return plan.captopsts > limit;
}
