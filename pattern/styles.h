// Style predicates: the questions about a pattern's style codes that the
// calculation, the tables, the checks and the printout all ask, named once.
#pragma once

#include "pattern/pattern.h"

// A boat neck, butted (B) or overlapped (A): no front neck shaping and no
// collar; back and front are knitted alike.
inline bool isboatneck(const Pattern& p) {
  return is(p.neckline, "B") || is(p.neckline, "A");
}

// No sleeve pieces: sleeveless with an inset armhole band (I), or cap
// sleeves cast on with the body (C).
inline bool nosleeves(const Pattern& p) {
  return is(p.sleeve, "I") || is(p.sleeve, "C");
}

inline bool iscardigan(const Pattern& p) {
  return is(p.garmstyle, "C");
}

inline bool israglan(const Pattern& p) {
  return is(p.shoulder, "R");
}
