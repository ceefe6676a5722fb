// The 32-bit arithmetic of the garment calculation, done the way C does it
// but without its undefined corners. Private to calc/.
#pragma once

#include <cstdint>

#include "pattern/saturate.h"  // trunc16: a real stored into a count

// Stitch-row totals are 32-bit two's-complement arithmetic. Sums and products
// are formed in 64 bits and wrapped once: modular arithmetic gives the same
// bits as wrapping after every step, and signed overflow never happens.
inline int32_t wrap32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}
inline void add32(int32_t& total, int64_t x) {
  total = wrap32(int64_t{total} + x);
}
