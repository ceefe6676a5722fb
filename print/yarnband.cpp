// The yarn amount from the ball band and the swatch: what one ball and the
// swatch are, then a table of the length, weight and balls of each part.
#include "calc/yarnband.h"

#include "pattern/styles.h"
#include "print/driver.h"
#include "print/engine.h"

namespace {

void amountline(PageEngine& e, const char* part, const YarnAmount& a) {
  pattout(e, kNewLine, "   %-9s%6.0f %6.0f %6.0f %6d", part, a.metres, a.yards, a.grams,
          static_cast<int>(a.balls));
}

}  // namespace

void printyarnband(PrintJob& j) {
  PageEngine& e = j.page;
  const YarnBand& y = *j.band;
  const YarnNeeds n = yarnneeds(j.patt, j.plan, y);
  const char* unit = isinches(j.patt) ? "in" : "cm";
  pattout(e, kHeading, "AMOUNT OF YARN REQUIRED TO KNIT GARMENT:");
  pattout(e, kNewLine, "========================================");
  pattout(e, kNewLine, "   One ball: %.0f m (%.0f yd), %.0f g.", y.ballmetres,
          y.ballmetres / kMetresPerYard, y.ballgrams);
  pattout(e, kNewLine, "   Swatch: %.1f by %.1f %s, %.1f sts by %.1f rows.", n.swatchwidth,
          n.swatchheight, unit, n.swatchsts, n.swatchrows);
  pattout(e, kNewLine, "   It took %.1f m (%.1f yd) of yarn, %.1f g.", n.swatchmetres,
          n.swatchmetres / kMetresPerYard, n.swatchgrams);
  pattout(e, kNewLine, "   %-9s%6s %6s %6s %6s", "", "metres", "yards", "grams", "balls");
  amountline(e, "body", n.body);
  amountline(e, "ribbing", n.ribbing);
  amountline(e, "collar", n.collar);
  if (iscardigan(j.patt)) pattout(e, kCont, "(includes cardigan front bands)");
  amountline(e, "total", n.total);
  pattout(e, kNewLine, "   Balls are rounded up, with %d %% more yarn to spare.",
          static_cast<int>(y.margin));
  pattout(e, kCont, "The total is worked from the total length: a ball begun for one part");
  pattout(e, kCont, "finishes the next, so it can be less than the parts added up.");
}
