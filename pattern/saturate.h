// Float to integer, the one way the program does it: toward zero, as C
// assignment does, but saturating at the ends of the integer's range and
// giving 0 for NaN where C leaves the result undefined. Only a damaged or
// hand-made file can take a value that far.
#pragma once

#include <cstdint>
#include <limits>

template <typename Int>
inline Int truncsat(double x) {
  constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
  // One past the top: exact in a double for every integer up to 64 bits.
  constexpr double pasttop = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
  if (!(x == x)) return 0;
  if (x >= pasttop) return std::numeric_limits<Int>::max();
  if (x <= lowest) return std::numeric_limits<Int>::min();
  return static_cast<Int>(x);
}

// A count of the piece plan and a whole number of the printout.
inline int16_t trunc16(double x) {
  return truncsat<int16_t>(x);
}
inline int32_t trunc32(double x) {
  return truncsat<int32_t>(x);
}
