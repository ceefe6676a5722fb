/*
 * Judges whether a pattern's size and style codes go together. The rules stand once, in runchecks,
 * which hands each failure to a callback whose answer decides whether to go on. stylecheck reports
 * every failure, while styleerror stops at the first error.
 */
#include "pattern/stylecheck.h"

#include <functional>

#include "pattern/styles.h"

bool sizevalid(const Pattern& p) {
  // The starting range is empty, so an unknown sex code makes every size invalid. Both ends count:
  // a child's 20 and 32 pass, 33 does not.
  int lo = 0, hi = -1;
  if (forwoman(p)) lo = 30, hi = 48;
  if (forman(p)) lo = 32, hi = 52;
  if (forchild(p)) lo = 20, hi = 32;
  return p.stdsize >= lo && p.stdsize <= hi;
}

namespace {

// Runs the size check, then (when the size is valid) every style check in
// order, calling failed(text, error) for each that fails; stops when failed
// answers false.
void runchecks(const Pattern& p, const std::function<bool(const char*, bool)>& failed) {
  if (!sizevalid(p)) {
    failed(" ERROR. This size is not valid for the sex shown.", true);
    return;
  }
  bool go = true;
  // Once failed answers false, go stays false and later failures are dropped, though their
  // conditions are still evaluated.
  auto check = [&](bool fails, const char* text, bool error) {
    if (go && fails) go = failed(text, error);
  };
  const bool cardigan = iscardigan(p);
  const bool raglan = israglan(p);
  const bool boat = isboatneck(p);
  const bool notroundorv = issquareneck(p) || isscoopneck(p) || boat;
  check(cardigan && boat, " ERROR. Cannot have boat neck on a cardigan.", true);
  check(raglan && notroundorv,
        " ERROR. Cannot have scoop, square, or boat neck with raglan shaping.", true);
  // Excluding the necklines refused just above keeps a raglan boat neck with cap sleeves from
  // drawing both raglan errors.
  check(raglan && !notroundorv && nosleeves(p),
        " ERROR. Cannot have cap or inset sleeve with raglan shaping.", true);
  check((iscowl(p) || isturtleneck(p)) && p.stdsize < 28,
        " ERROR. Cannot have cowl or turtleneck on a small child.", true);
  check(cardigan && !isbandcollar(p),
        " ERROR. Cardigans can only have single or double band collar.", true);
  check(isturtleneck(p) && !isroundneck(p),
        " ERROR. Turtleneck collar can only be on a round neckline.", true);
  check(isshawl(p) && !(isvneck(p) || issquareneck(p)),
        " ERROR. Shawl collar can only be on V or square neck.", true);
  check(boat && !issingleband(p), " ERROR. Boat neck can have single band collar only.", true);
  // A double band passes the cardigan collar check above but fails here; a cowl fails both.
  check(isvneck(p) && cardigan && !issingleband(p),
        " ERROR. V neck cardigan can have single band collar only.", true);
  check(isroundneck(p) && p.stdsize < 28 && ispullover(p),
        " WARNING. Neck opening may not be big enough.  Check measurements.", false);
  check(isoverlapboat(p) && (isdropshoulder(p) || iscapsleeve(p)),
        " WARNING. Overlap boat neck may not be suitable for drop or cap.", false);
}

}  // namespace

int16_t stylecheck(const Pattern& p, const MsgFn& msg) {
  int16_t ok = 1;
  runchecks(p, [&](const char* text, bool error) {
    msg(text);
    if (error) ok = 0;
    return true;
  });
  return ok;
}

const char* styleerror(const Pattern& p) {
  const char* first = nullptr;
  // A warning answers true, so the search passes over it to a later error.
  runchecks(p, [&](const char* text, bool error) {
    if (error) first = text;
    return !error;
  });
  return first;
}
