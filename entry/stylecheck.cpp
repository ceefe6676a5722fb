/*
 * Decides whether a pattern's size and style choices can go together. The size is tested first,
 * and one outside the range for the sex ends the check at once. Otherwise every style rule runs,
 * so one call can report several errors through msg. An error makes the result 0, while a warning
 * only shows its text.
 */
#include "entry/stylecheck.h"

#include <cstring>

#include "pattern/styles.h"

namespace {

bool oneof(const char* code, const char* codes) {
  // strchr also finds the terminating null, so an empty code has to be ruled out first.
  return code[0] != '\0' && code[1] == '\0' && std::strchr(codes, code[0]) != nullptr;
}

}  // namespace

bool sizevalid(const Pattern& p) {
  // The range starts out empty, so a sex other than W, M or C fails at any size.
  int lo = 0, hi = -1;
  if (is(p.sex, "W")) lo = 30, hi = 48;
  if (is(p.sex, "M")) lo = 32, hi = 52;
  if (is(p.sex, "C")) lo = 20, hi = 32;
  return p.stdsize >= lo && p.stdsize <= hi;
}

int16_t stylecheck(const Pattern& p, const MsgFn& msg) {
  if (!sizevalid(p)) {
    msg(" ERROR. This size is not valid for the sex shown.");
    return 0;
  }
  int16_t ok = 1;
  auto error = [&](bool failed, const char* text) {
    if (failed) {
      msg(text);
      ok = 0;
    }
  };
  const bool cardigan = iscardigan(p);
  const bool raglan = israglan(p);
  const bool boat = isboatneck(p);
  error(cardigan && boat, " ERROR. Cannot have boat neck on a cardigan.");
  error(raglan && oneof(p.neckline, "QSAB"),
        " ERROR. Cannot have scoop, square, or boat neck with raglan shaping.");
  // The neckline test keeps a design refused by the rule above from getting a second raglan
  // message.
  error(raglan && !oneof(p.neckline, "QSAB") && nosleeves(p),
        " ERROR. Cannot have cap or inset sleeve with raglan shaping.");
  error(oneof(p.collar, "CT") && p.stdsize < 28,
        " ERROR. Cannot have cowl or turtleneck on a small child.");
  error(cardigan && !oneof(p.collar, "BD"),
        " ERROR. Cardigans can only have single or double band collar.");
  error(is(p.collar, "T") && !is(p.neckline, "R"),
        " ERROR. Turtleneck collar can only be on a round neckline.");
  error(is(p.collar, "S") && !oneof(p.neckline, "VQ"),
        " ERROR. Shawl collar can only be on V or square neck.");
  error(boat && !is(p.collar, "B"), " ERROR. Boat neck can have single band collar only.");
  // Collar D passes the cardigan rule above but is refused here.
  error(is(p.neckline, "V") && cardigan && !is(p.collar, "B"),
        " ERROR. V neck cardigan can have single band collar only.");
  if (is(p.neckline, "R") && p.stdsize < 28 && is(p.garmstyle, "P"))
    msg(" WARNING. Neck opening may not be big enough.  Check measurements.");
  if (is(p.neckline, "A") && (is(p.shoulder, "D") || is(p.sleeve, "C")))
    msg(" WARNING. Overlap boat neck may not be suitable for drop or cap.");
  return ok;
}
