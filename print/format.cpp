#include "print/format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Where the formatted bytes go: as many as fit, every one counted.
struct Sink {
  char* at;
  std::size_t room;  // bytes that may still be written, the NUL not counted
  std::size_t total = 0;

  void put(const char* s, std::size_t n) {
    const std::size_t k = n < room ? n : room;
    if (k > 0) std::memcpy(at, s, k);
    at += k;
    room -= k;
    total += n;
  }
  void fill(std::size_t n) {
    const std::size_t k = n < room ? n : room;
    if (k > 0) std::memset(at, ' ', k);
    at += k;
    room -= k;
    total += n;
  }
  // One converted value in its width: to the right, or to the left with "-".
  void padded(const char* s, std::size_t n, std::size_t width, bool left) {
    const std::size_t pad = width > n ? width - n : 0;
    if (!left) fill(pad);
    put(s, n);
    if (left) fill(pad);
  }
};

constexpr uint64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

bool isdigit(char c) {
  return c >= '0' && c <= '9';
}

// Widths and precisions written in a format are small; a larger one is
// left to vsnprintf.
constexpr int kMostDigits = 4096;

// Reads digits at f; false when there are more than kMostDigits.
bool number(const char*& f, int& n) {
  n = 0;
  while (isdigit(*f)) {
    n = n * 10 + (*f++ - '0');
    if (n > kMostDigits) return false;
  }
  return true;
}

// Formats into the sink; false at the first conversion it leaves to
// vsnprintf (what it has written is then of no use).
bool convert(Sink& s, const char* f, va_list ap) {
  for (;;) {
    const char* pct = strchrnul(f, '%');
    s.put(f, static_cast<std::size_t>(pct - f));
    if (*pct == '\0') return true;
    f = pct + 1;
    if (*f == '%') {
      s.put("%", 1);
      ++f;
      continue;
    }
    bool left = false;
    while (*f == '-') {
      left = true;
      ++f;
    }
    if (*f == '0' || *f == '+' || *f == ' ' || *f == '#' || *f == '\'') return false;
    int width = 0;
    if (*f == '*') {
      width = va_arg(ap, int);
      if (width < 0) {
        if (width < -kMostDigits) return false;
        left = true;
        width = -width;
      }
      if (width > kMostDigits) return false;
      ++f;
    } else if (!number(f, width)) {
      return false;
    }
    int prec = -1;
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        prec = va_arg(ap, int);
        if (prec < 0) prec = -1;
        if (prec > kMostDigits) return false;
        ++f;
      } else if (!number(f, prec)) {
        return false;
      }
    }
    const auto w = static_cast<std::size_t>(width);
    char buf[64];
    switch (*f) {
      case 'd':
      case 'i': {
        if (prec >= 0) return false;
        const auto r = std::to_chars(buf, buf + sizeof buf, va_arg(ap, int));
        s.padded(buf, static_cast<std::size_t>(r.ptr - buf), w, left);
        break;
      }
      case 'c': {
        if (prec >= 0) return false;
        const char c = static_cast<char>(va_arg(ap, int));
        s.padded(&c, 1, w, left);
        break;
      }
      case 's': {
        const char* t = va_arg(ap, const char*);
        if (!t) return false;
        const std::size_t n = prec >= 0 ? strnlen(t, static_cast<std::size_t>(prec)) : strlen(t);
        s.padded(t, n, w, left);
        break;
      }
      case 'f': {
        const double v = va_arg(ap, double);
        if (prec < 0) prec = 6;
        // Not finite, or wider than the buffer: vsnprintf's own words.
        if (!std::isfinite(v) || std::fabs(v) >= 1e17 || prec > 40) return false;
        const char* end = fixedtext(buf, v, prec);
        s.padded(buf, static_cast<std::size_t>(end - buf), w, left);
        break;
      }
      default:
        return false;
    }
    ++f;
  }
}

}  // namespace

char* fixedtext(char* out, double v, int decimals) {
  // A float times a power of ten up to a million needs at most 44 bits: the
  // product is exact in a double, and rounding it to a whole number (to
  // even on a tie, as printf does) gives the digits printf gives.
  if (decimals >= 0 && decimals <= 6 && std::fabs(v) < 1e9 &&
      static_cast<double>(static_cast<float>(v)) == v) {
    const uint64_t tens = kTens[decimals];
    const auto n = static_cast<uint64_t>(std::nearbyint(std::fabs(v) * static_cast<double>(tens)));
    char* p = out;
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, out + 64, n / tens).ptr;
    if (decimals > 0) {
      *p++ = '.';
      uint64_t frac = n % tens;
      for (int i = decimals - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + frac % 10);
        frac /= 10;
      }
      p += decimals;
    }
    return p;
  }
  return std::to_chars(out, out + 64, v, std::chars_format::fixed, decimals).ptr;
}

int formattext(char* out, std::size_t size, const char* format, va_list ap) {
  va_list again;
  va_copy(again, ap);
  Sink s{out, size > 0 ? size - 1 : 0};
  int n;
  if (convert(s, format, ap)) {
    if (size > 0) *s.at = '\0';
    n = static_cast<int>(s.total);
  } else {
    n = std::vsnprintf(out, size, format, again);
  }
  va_end(again);
  return n;
}

int formattextf(char* out, std::size_t size, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = formattext(out, size, format, ap);
  va_end(ap);
  return n;
}
