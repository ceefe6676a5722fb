#include "pattern/stylecheck.h"

#include <cstring>
#include <functional>

#include "pattern/styles.h"

namespace {

bool oneof(const char* code, const char* codes) {
  return code[0] != '\0' && code[1] == '\0' && std::strchr(codes, code[0]) != nullptr;
}

}  // namespace

bool sizevalid(const Pattern& p) {
  int lo = 0, hi = -1;
  if (is(p.sex, "W")) lo = 30, hi = 48;
  if (is(p.sex, "M")) lo = 32, hi = 52;
  if (is(p.sex, "C")) lo = 20, hi = 32;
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
  auto check = [&](bool fails, const char* text, bool error) {
    if (go && fails) go = failed(text, error);
  };
  const bool cardigan = iscardigan(p);
  const bool raglan = israglan(p);
  const bool boat = isboatneck(p);
  check(cardigan && boat, " ERROR. Cannot have boat neck on a cardigan.", true);
  check(raglan && oneof(p.neckline, "QSAB"),
        " ERROR. Cannot have scoop, square, or boat neck with raglan shaping.", true);
  check(raglan && !oneof(p.neckline, "QSAB") && nosleeves(p),
        " ERROR. Cannot have cap or inset sleeve with raglan shaping.", true);
  check(oneof(p.collar, "CT") && p.stdsize < 28,
        " ERROR. Cannot have cowl or turtleneck on a small child.", true);
  check(cardigan && !oneof(p.collar, "BD"),
        " ERROR. Cardigans can only have single or double band collar.", true);
  check(is(p.collar, "T") && !is(p.neckline, "R"),
        " ERROR. Turtleneck collar can only be on a round neckline.", true);
  check(is(p.collar, "S") && !oneof(p.neckline, "VQ"),
        " ERROR. Shawl collar can only be on V or square neck.", true);
  check(boat && !is(p.collar, "B"), " ERROR. Boat neck can have single band collar only.", true);
  check(is(p.neckline, "V") && cardigan && !is(p.collar, "B"),
        " ERROR. V neck cardigan can have single band collar only.", true);
  check(is(p.neckline, "R") && p.stdsize < 28 && is(p.garmstyle, "P"),
        " WARNING. Neck opening may not be big enough.  Check measurements.", false);
  check(is(p.neckline, "A") && (is(p.shoulder, "D") || is(p.sleeve, "C")),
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
  runchecks(p, [&](const char* text, bool error) {
    if (error) first = text;
    return !error;
  });
  return first;
}
