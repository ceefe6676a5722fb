#include "text/utf8.h"

std::string markcontrols(std::string_view s) {
  const bool utf8 = isutf8(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7f) {
      out += '?';
      continue;
    }
    // U+0080 to U+009F, the C1 controls, in UTF-8: 0xC2 and 0x80 to 0x9F.
    if (utf8 && b == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xa0) {
      out += '?';
      ++i;
      continue;
    }
    out += static_cast<char>(b);
  }
  return out;
}
