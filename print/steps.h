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
