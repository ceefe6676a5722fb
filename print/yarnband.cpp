// The yarn amount from the ball band and the swatch: what one ball and the
// swatch are, then a table of the length, weight and balls of each part,
// for one size or, in a graded printout, for every size.
#include "calc/yarnband.h"

#include "pattern/styles.h"
#include "print/driver.h"
#include "print/engine.h"

namespace {

bool iscollar(const YarnPart& part) {
  return part.amount == &YarnNeeds::collar;
}

void amountline(PageEngine& e, const char* part, const YarnAmount& a) {
  pattout(e, kNewLine, "   %-9s%6.0f %6.0f %6.0f %6d", part, a.metres, a.yards, a.grams,
          static_cast<int>(a.balls));
}

// The graded table's columns: the part, the size, then the four figures
// as wide as the single size's table has them.
void gradedheads(PageEngine& e) {
  pattout(e, kNewLine, "   %-9s%4s  %6s %6s %6s %6s", "", "size", "metres", "yards", "grams",
          "balls");
}

void gradedline(PageEngine& e, const char* part, const std::string& size, const YarnAmount& a) {
  pattout(e, kNewLine, "   %-9s%4s  %6.0f %6.0f %6.0f %6d", part, size.c_str(), a.metres, a.yards,
          a.grams, static_cast<int>(a.balls));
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
  // The table's lines are marked, for a graded printout to give its own.
  e.yarntable = true;
  pattout(e, kNewLine, "   %-9s%6s %6s %6s %6s", "", "metres", "yards", "grams", "balls");
  for (const YarnPart& part : kYarnParts) {
    amountline(e, part.name, n.*part.amount);
    if (iscollar(part) && iscardigan(j.patt)) pattext(e, kCont, kCardiganBandsNote);
  }
  e.yarntable = false;
  pattout(e, kNewLine, "   Balls are rounded up, with %d %% more yarn to spare.",
          static_cast<int>(y.margin));
  pattout(e, kCont, "The total is worked from the total length: a ball begun for one part");
  pattout(e, kCont, "finishes the next, so it can be less than the parts added up.");
}

void printgradedyarn(PageEngine& e, const std::vector<SizeYarn>& sizes, bool cardigan) {
  e.yarntable = true;
  gradedheads(e);
  for (const YarnPart& part : kYarnParts) {
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      bool named = k == 0;
      if (newpagenext(e)) {
        gradedheads(e);
        named = true;
      }
      gradedline(e, named ? part.name : "", sizes[k].size, sizes[k].needs.*part.amount);
    }
    // On a line of its own under the sizes: the rows have no room for it.
    if (iscollar(part) && cardigan) pattout(e, kNewLine, "%14s%s", "", kCardiganBandsNote);
  }
  e.yarntable = false;
}
