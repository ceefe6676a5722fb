#include "kit/keys.h"

#include <cctype>
#include <cstring>

namespace {

// Scan codes of the US keyboard, by the unshifted and shifted character of
// each key.
struct KeyRow {
  const char* plain;
  const char* shifted;
  uint8_t first;  // scan code of the row's first key
};
constexpr KeyRow kRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
};

uint8_t scancode(unsigned char c) {
  if (c == 0) return 0;
  for (const KeyRow& r : kRows) {
    if (const char* p = std::strchr(r.plain, c))
      return static_cast<uint8_t>(r.first + (p - r.plain));
    if (const char* p = std::strchr(r.shifted, c))
      return static_cast<uint8_t>(r.first + (p - r.shifted));
  }
  return 0;
}

}  // namespace

uint16_t keyword(unsigned char c) {
  switch (c) {
    case 8:
    case 127:
      return kKeyBackspace;
    case 9:
      return kKeyTab;
    case 10:
    case 13:
      return kKeyEnter;
    case 27:
      return kKeyEsc;
    case ' ':
      return kKeySpace;
  }
  if (c >= 1 && c <= 26)  // Ctrl and a letter
    return static_cast<uint16_t>(scancode(static_cast<unsigned char>('a' + c - 1)) << 8 | c);
  if (c > 127) return c;
  return static_cast<uint16_t>(scancode(c) << 8 | c);
}
