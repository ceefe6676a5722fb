// The cardigan button band and buttonhole band, knitted separately in
// ribbing and sewn to the fronts.
#include "print/bands.h"

#include "pattern/saturate.h"
#include "pattern/styles.h"
#include "print/phrases.h"
#include "print/ribbing.h"
#include "print/steps.h"

// Works out band length, button count, gap and hole width from the pattern and plan alone,
// printing nothing, so that both writers below quote the same figures. Lengths are in the
// pattern's unit; the constants written into the code are scaled to it by unitfactor.
ButtonPlan buttonplan(const Pattern& p, const PiecePlan& plan) {
  ButtonPlan b;
  const bool vneck = isvneck(p);
  float collaradd = 0;
  if (issingleband(p)) {
    collaradd = p.collarlength;
  } else if (isdoubleband(p)) {
    collaradd = p.collarlength / 2;
  }
  // Rows become length here: 120 rows at 6 to the unit plus 2 of ribbing make 22. A V-neck band
  // goes on past this point by the length of collarsts, while another neck adds the whole collar
  // length for a single band or half for a double one.
  const float tonecklen = plan.rowstoneck / p.rowsperunit + p.bodyribdepth;
  b.bandlen = vneck ? tonecklen + plan.collarsts / p.stsperunit : tonecklen + collaradd;
  // Kept half a unit beyond the last button, so that the one subtraction for span serves both
  // necks. With unitfactor 1 and tonecklen 22, a V-neck has 22.5 here and a span of 21.5, from 0.5
  // up to 22.
  b.lastpos = vneck ? static_cast<float>(tonecklen + 0.5 * p.unitfactor) : b.bandlen;
  // A target only, growing with size: stdsize 34 gives 10 * 0.075 + 2.2 = 2.95 times unitfactor,
  // 40 gives 3.4, and anything larger the fixed 3.7.
  if (p.stdsize <= 40) {
    b.spacing = static_cast<float>(((p.stdsize - 24) * 0.075 + 2.2) * p.unitfactor);
  } else {
    b.spacing = static_cast<float>(3.7 * p.unitfactor);
  }
  b.span = static_cast<float>(b.lastpos - 1.0 * p.unitfactor);
  b.gaps = trunc16(b.span / b.spacing + 0.5 * p.unitfactor);
  // A band too short for even one spacing still gets a button at each end.
  if (b.gaps < 1) b.gaps = 1;
  // Sharing the span among whole gaps puts a button exactly at both ends: a span of 18 in 6 gaps
  // is 3 apart, with 7 buttons. The floor of one gap also keeps this from dividing by zero.
  b.gap = b.span / b.gaps;
  b.buttons = static_cast<int16_t>(b.gaps + 1);
  b.holests = plan.bandsts >= 8 ? 2 : 1;
  return b;
}

namespace {

void buttonband(PrintJob& j, const ButtonPlan& b) {
  const Pattern& p = j.patt;
  PageEngine& e = j.page;
  const bool vneck = isvneck(p);
  const float half = static_cast<float>(0.5 * p.unitfactor);
  pattout(e, kHeading, "BUTTON BAND:");
  pattout(e, kNewLine, "============");
  if (ribbingbyhand(p)) {
    pattout(e, kNewLine, "1. Cast on");
    numthen(j, j.plan.bandsts, "sts on");
    needlephrase(j, 0, p.ribneedle);
    pattout(e, kCont, ".  Work in K1P1 ribbing for");
    phraselen(e, b.bandlen);
  } else {
    pattout(e, kNewLine, "1. Using closed edge method of casting on for rib, and");
    tensionphrase(j, kRibSetting);
    pattout(e, kCont, "cast on");
    numthen(j, j.plan.bandsts, "sts, leaving every");
    pattout(e, kCont, "other needle in NWP.  Knit");
    phraselen(e, b.bandlen);
    pattout(e, kCont, "converting to rib in stages as you go.");
  }
  stepcaston(j, j.plan.bandsts, j.plan.bandsts);
  pattout(e, kNewLine, "2. Check this length is sufficient, when slightly stretched,");
  pattout(e, kCont, "to go up cardigan front, from bottom of front ribbing,");
  pattout(e, kCont, "%s", vneck ? "to centre of back of neck." : "to top of collar band.");
  pattout(e, kCont, "Rib more if necessary.");
  stepsame(j);
  pattout(e, kNewLine, "3. Cast off.  Sew button band to left front for girls/women,");
  pattout(e, kCont, "right front for boys/men.");
  stepsame(j);
  pattout(e, kNewLine, "4. Mark positions for");
  numthen(j, b.buttons, "buttons, the first one");
  phraselen(e, half);
  pattout(e, kCont, "above the band bottom, the last one");
  // These words must agree with lastpos in buttonplan, or the printed gap will not fit between the
  // first and last buttons.
  if (vneck) {
    pattout(e, kCont, "where the V-neck shaping begins.");
  } else {
    phraselen(e, half);
    pattout(e, kCont, "below the band top.");
  }
  pattout(e, kCont, "The rest should be evenly spaced between these two, approximately");
  phraselen(e, b.gap);
  pattout(e, kCont, "apart.");
}

void buttonholeband(PrintJob& j, const ButtonPlan& b) {
  PageEngine& e = j.page;
  const int16_t bandsts = j.plan.bandsts;
  pattout(e, kHeading, "BUTTONHOLE BAND:");
  pattout(e, kNewLine, "================");
  pattout(e, kNewLine, "1. Work buttonhole band as for button band, working buttonholes at");
  pattout(e, kCont, "the marked positions as follows.");
  stepcaston(j, bandsts, bandsts);
  if (ribbingbyhand(j.patt)) {
    // The hole sits in the middle; the return row counts from the other edge.
    const int16_t a = static_cast<int16_t>((bandsts + 1) / 2 - b.holests);
    // Taken by subtraction, so the two sides and the hole add up to bandsts: 7 sts with a hole of
    // 1 give a = 4 - 1 = 3 and rest = 3.
    const int16_t rest = static_cast<int16_t>(bandsts - a - b.holests);
    pattout(e, kNewLine5, "     With the right side of work facing, rib");
    phrasenum(e, a);
    pattout(e, kCont5, "st, cast off next %1d st, rib to end.", b.holests);
    pattout(e, kCont, "Next row.  Rib");
    phrasenum(e, rest);
    pattout(e, kCont5, "st, cast on %1d st over cast off st(s), rib to end.", b.holests);
  } else {
    pattout(e, kNewLine5, "      Thread off centre %1d st(s) to a length of spare", b.holests);
    pattout(e, kCont5, "yarn, leaving empty needle in WP with latch open each time.");
    pattout(e, kCont5, "When converting to rib, pick up the dropped st(s) at each");
    pattout(e, kCont5, "buttonhole with latchet tool.\n");
  }
  pattout(e, kNewLine, "2. Sew buttons at marked postions on button band.");
  pattout(e, kNewLine, "3. Sew buttonhole band to cardigan front, being careful to");
  pattout(e, kCont, "align buttonholes with buttons.");
}

}  // namespace

// The button band has to come first, since the buttonhole band's steps refer back to its method
// and its marked positions.
void buttonbands(PrintJob& j) {
  const ButtonPlan b = buttonplan(j.patt, j.plan);
  buttonband(j, b);
  buttonholeband(j, b);
}
