// Conversions of the garment calculation, done the way C assignment does them
// but without its undefined corners. Private to calc/.
#pragma once

#include <cstdint>

// A real stored into a count: truncated toward zero. A value beyond the
// 16-bit range (only a damaged pattern gets there) saturates instead of being
// undefined; NaN gives 0.
inline int16_t trunc16(double x) {
  if (!(x == x)) return 0;
  if (x >= 32767.0) return INT16_MAX;
  if (x <= -32768.0) return INT16_MIN;
  return static_cast<int16_t>(x);
}

// Stitch-row totals are 32-bit two's-complement arithmetic. Sums and products
// are formed in 64 bits and wrapped once: modular arithmetic gives the same
// bits as wrapping after every step, and signed overflow never happens.
inline int32_t wrap32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}
inline void add32(int32_t& total, int64_t x) {
  total = wrap32(int64_t{total} + x);
}
