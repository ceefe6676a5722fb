// The lists of where a collar's stitches are picked up (by hand) or rehung
// (by machine); each count is followed by the edge it comes from.
#include "pattern/styles.h"
#include "print/collarsteps.h"
#include "print/steps.h"

namespace {

// Raglan sleeve tops join the neck, less a seam stitch at each side.
int16_t sleevetop(const PrintJob& j) {
  // A top of 12 stitches gives 10; a top of 2 or fewer gives 0 rather than a negative count. The
  // callers take 0 as the sign to leave the sleeves out of their lists.
  return israglan(j.patt) && j.plan.captopsts > 2 ? j.plan.captopsts - 2 : 0;
}

}  // namespace

// The list runs once round the neck from the back, so its order must follow the edge. The side
// words come from the job and must be set by collarstate beforehand. With 40 back, 10 per sleeve,
// 20 per front edge and 16 centre stitches, the counts add up to 116.
void pickupround(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  const int16_t sleeve = sleevetop(j);
  numthen(j, plan.backnecksts, "sts from back neck holder,");
  if (sleeve > 0) {
    numthen(j, sleeve, "sts from %s sleeve,", j.firstside);
    numthen(j, plan.neckedgests, "sts from %s front neck edge,", j.firstside);
    if (plan.frontcentrests > 0) numthen(j, plan.frontcentrests, "sts from front neck holder,");
    numthen(j, plan.neckedgests, "sts from %s front neck edge, and", j.secondside);
    numthen(j, sleeve, "sts from %s sleeve.", j.secondside);
    return;
  }
  numthen(j, plan.neckedgests, "sts from %s front neck edge,", j.firstside);
  if (plan.frontcentrests > 0) numthen(j, plan.frontcentrests, "sts from front neck holder, and");
  numthen(j, plan.neckedgests, "sts from %s front neck edge.", j.secondside);
}

// Half a neckline, from the bottom of the front to the centre back. The side is always the right,
// whatever firstside says, and the front centre stitches are not listed.
void pickuphalf(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  const int16_t sleeve = sleevetop(j);
  pattout(j.page, kCont, "(starting at bottom of front neck),");
  numthen(j, plan.neckedgests, "sts from right front neck edge,");
  if (sleeve > 0) numthen(j, sleeve, "sts from right sleeve,");
  pattout(j.page, kCont, "and");
  numthen(j, plan.backnecksts / 2, "sts from back neck edge to center.");
}

void pickupfronts(PrintJob& j) {
  const PiecePlan& plan = j.plan;
  const bool shawl = isshawl(j.patt);
  const int16_t sleeve = sleevetop(j);
  // The full frontcentrests is listed for each front, not half of it, because neckdivide slips
  // that many on every cardigan front. A shawl collar omits them at both ends, so this test and
  // the one at the end must agree.
  if (!shawl) numthen(j, plan.frontcentrests, "sts from right front neck holder,");
  numthen(j, plan.neckedgests, "sts from right front neck edge,");
  if (sleeve > 0) numthen(j, sleeve, "sts from right sleeve,");
  numthen(j, plan.backnecksts, "sts from back neck holder,");
  if (sleeve > 0) numthen(j, sleeve, "sts from left sleeve,");
  numthen(j, plan.neckedgests, "sts from left front neck");
  if (shawl) {
    pattout(j.page, kCont, "edge.");
  } else {
    pattout(j.page, kCont, "edge, and");
    numthen(j, plan.frontcentrests, "sts from left front neck holder.");
  }
}
