// The fronts, the front neckline, the collar stitches and the cardigan bands.

#include "calc/arith.h"
#include "calc/calc.h"
#include "calc/shaping.h"
#include "pattern/styles.h"

namespace {

// Raglan decreases already worked at each side when the neck begins: every
// 3rd row first, then every 2nd, then every row.
int16_t raglandecsbelowneck(const PiecePlan& plan) {
  if (plan.neckstartrows <= 0) return 0;
  int n = plan.neckstartrows - 2;
  if (3 * plan.ragevery3 >= n) return n / 3;
  if (3 * plan.ragevery3 + 2 * plan.ragevery2 >= n)
    return (n - 3 * plan.ragevery3) / 2 + plan.ragevery3;
  return n - plan.ragevery2;
}

// Cardigan: each front takes half the width plus an edge stitch, and the
// front band is knitted up with it.
void cardiganfronts(const Pattern& p, PiecePlan& plan) {
  plan.frontcentrests = isvneck(p) ? 0 : plan.frontcentrests / 2 + 1;
  plan.fronttopsts = plan.fronttopsts / 2 + 1;
  plan.necksidests = plan.fronttopsts - plan.frontcentrests;
  plan.frontsts = plan.backsts / 2 + 1;
  plan.frontribsts = plan.backribsts / 2 + 1;
  if (issingleband(p)) {
    plan.bandsts = trunc16(p.collarlength * p.stsperunit * 1.5 + 1.0);  // band runs into the collar
  } else {
    plan.bandsts = trunc16(p.stsperunit * 1.5 + 1.0);
  }
  if (plan.bandsts < 7) plan.bandsts = 7;
}

// V neck: the decreases are spread evenly over the neck depth.
int16_t vneck(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  if (plan.neckdecs <= 0) {
    tell(msg, vnecktoowide);
    return 0;
  }
  plan.vneckevery = plan.neckrows / plan.neckdecs;
  if (plan.vneckevery < 1) {  // more decreases than rows
    tell(msg, necktooshallow);
    return 0;
  }
  plan.neckevenrows = plan.neckrows - ((plan.neckdecs - 1) * plan.vneckevery + 1);
  plan.neckedgests = plan.neckrows;
  if (plan.collar2pieces) {
    plan.collarsts = plan.backnecksts / 2 + plan.neckedgests;
  } else if (isshawl(p)) {
    plan.collarsts = 2 * plan.neckedgests + plan.backnecksts;
  } else {
    plan.collarsts = 2 * plan.neckedgests + plan.backnecksts + plan.frontcentrests;
  }
  return 1;
}

// Scoop, round and square necks: a centre cast-off, then side decreases.
int16_t curvedneck(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  if (isscoopneck(p)) {
    if (plan.neckdecs < 2) {
      tell(msg, scooptoonarrow);
      return 0;
    }
    plan.scoopdecs1 = plan.neckdecs / 2;                // every row
    plan.scoopdecs2 = plan.neckdecs - plan.scoopdecs1;  // then every other row
    plan.neckevenrows = plan.neckrows - plan.scoopdecs1 - 2 * plan.scoopdecs2;
  } else {
    plan.neckevenrows = plan.neckrows - plan.neckdecs;
  }
  if (plan.neckevenrows < 0) {
    tell(msg, necktooshallow);
    return 0;
  }
  plan.neckedgests = trunc16(p.frontneckdepth * p.stsperunit + plan.neckdecs / 2);
  if (plan.collar2pieces) {
    plan.collarsts = plan.backnecksts / 2 + plan.neckedgests;
  } else if (isshawl(p)) {
    plan.collarsts = 2 * plan.neckedgests + plan.backnecksts;
  } else if (iscardigan(p)) {
    plan.collarsts = 2 * plan.frontcentrests + plan.backnecksts + 2 * plan.neckedgests;
  } else {
    plan.collarsts = 2 * plan.neckedgests + plan.backnecksts + plan.frontcentrests;
  }
  return 1;
}

}  // namespace

int16_t calcneck(const Pattern& p, PiecePlan& plan, const MsgFn& msg) {
  bool raglan = israglan(p);
  bool cardigan = iscardigan(p);

  plan.fronttopsts = plan.armholests;
  plan.frontsts = plan.backsts;
  plan.neckrows = roundeven(p.rowsperunit * p.frontneckdepth);
  // Rows from the armhole to the start of the neck; 0 or less when the neck
  // starts at or below the armhole.
  plan.neckstartrows = plan.armholerows + 2 * plan.shldsteps - plan.neckrows;
  plan.rowstoneck = plan.neckstartrows + plan.rowstoarmhole;

  int16_t k = raglan ? raglandecsbelowneck(plan) : 0;
  plan.fronttopsts -= 2 * k;

  plan.frontcentrests = roundeven(p.stsperunit * p.frontneckwidth);
  if (issquareneck(p)) plan.frontcentrests = plan.backnecksts;
  plan.necksidests = (plan.fronttopsts - plan.frontcentrests) / 2;
  if (cardigan) cardiganfronts(p, plan);

  plan.neckdecs = plan.necksidests - plan.shouldersts;
  plan.scoopdecs1 = plan.scoopdecs2 = 0;
  plan.collar2pieces =
      (ispullover(p) && isvneck(p) && isbandcollar(p)) || (isshawl(p) && ribbingbymachine(p));
  // The raglan decreases still to come also narrow the neck side, and 2
  // stitches remain at the top.
  if (raglan) plan.neckdecs = plan.necksidests - (plan.capdecs - k) - 2;
  if (plan.neckdecs < 0 && (isroundneck(p) || raglan)) {
    tell(msg, raglan ? ragnecktoowide : necktoowide);
    return 0;
  }

  if (isvneck(p)) {
    if (vneck(p, plan, msg) == 0) return 0;
  } else if (!isboatneck(p)) {
    if (curvedneck(p, plan, msg) == 0) return 0;
  }

  // The neck opening is not knitted.
  add32(plan.bodyyarn,
        -(wrap32(int64_t{plan.backnecksts + plan.frontcentrests} * plan.neckrows) / 2));
  if (cardigan) add32(plan.collaryarn, int64_t{plan.bandsts} * plan.rowstoneck * 2);
  return 1;
}
