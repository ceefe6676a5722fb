// Small printing helpers shared by the sleeve, collar, band and shawl
// writers: a count followed by the words that name it.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "print/engine.h"
#include "print/job.h"

// Prints the number n, then the formatted text as a continuation:
// "24 sts from back neck holder,".
inline void __attribute__((format(printf, 3, 4)))
numthen(PrintJob& j, int16_t n, const char* format, ...) {
  phrasenum(j.page, n);
  va_list args;
  va_start(args, format);
  vpattout(j.page, kCont, format, args);
  va_end(args);
}

// The number of the next numbered step of the section; moves the count on.
inline int stepnext(PrintJob& j) {
  return j.stepno++;
}

// The line of the last numbered step recorded, or nullptr (lines are
// recorded only for the HTML page and the exports).
inline PrintLine* laststep(PrintJob& j) {
  if (!j.page.lines) return nullptr;
  for (auto l = j.page.lines->rbegin(); l != j.page.lines->rend(); ++l) {
    if (l->kind == kHeading) return nullptr;
    if (!l->text.empty() && l->text[0] >= '0' && l->text[0] <= '9') return &*l;
  }
  return nullptr;
}

// The stitches of the piece when the step just printed is done; eachside
// for a count of one side of a divided piece. Changes no printed byte.
inline void stepsts(PrintJob& j, int sts, bool eachside = false) {
  if (PrintLine* l = laststep(j)) {
    l->sts = static_cast<int16_t>(sts);
    l->eachside = eachside;
  }
}

// The stitches the step before the last one ended with, in the same
// section; -1 when unknown.
inline const PrintLine* previousstep(PrintJob& j) {
  if (!j.page.lines) return nullptr;
  bool last = false;
  for (auto l = j.page.lines->rbegin(); l != j.page.lines->rend(); ++l) {
    if (l->kind == kHeading) return nullptr;
    if (l->text.empty() || l->text[0] < '0' || l->text[0] > '9') continue;
    if (last) return &*l;
    last = true;
  }
  return nullptr;
}

// The step just printed leaves the count of the one before it.
inline void stepsame(PrintJob& j) {
  if (const PrintLine* before = previousstep(j)) stepsts(j, before->sts, before->eachside);
}

// The step just printed leaves n stitches fewer (n below 0: more) than the
// one before it.
inline void stepless(PrintJob& j, int n) {
  const PrintLine* before = previousstep(j);
  if (before && before->sts >= 0) stepsts(j, before->sts - n, before->eachside);
}

// The stitches the step just printed starts the piece with, and those it
// ends with.
inline void stepcaston(PrintJob& j, int caston, int sts) {
  if (PrintLine* l = laststep(j)) l->caston = static_cast<int16_t>(caston);
  stepsts(j, sts);
}
