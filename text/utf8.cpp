/*
 * Checks, decodes and encodes UTF-8, and cuts or pads text to a width in characters or in bytes.
 * sequenceat decides what is well formed: isutf8 walks a text with it, and decodetext walks it
 * again only once that check has passed. One malformed byte therefore switches the whole text to
 * one character a byte through pcchar. fitchars and fitbytes work on the decoded characters and
 * encode the result, so neither splits a sequence.
 */
#include "text/utf8.h"

namespace {

// The character of the well-formed UTF-8 sequence at s[i], and its length;
// length 0 when the bytes there are not one.
struct Sequence {
  char32_t c = 0;
  std::size_t len = 0;
};

// i must be below s.size(), since the lead byte is read before any length check.
Sequence sequenceat(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t len = 0;
  char32_t c = 0, least = 0;
  // 0xC0 and 0xC1 are left out because they could only start two-byte forms of values below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, c = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, c = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, c = lead & 0x07u, least = 0x10000;
  } else {
    return {};
  }
  if (i + len > s.size()) return {};
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return {};
    c = (c << 6) | (b(k) & 0x3Fu);
  }
  // Catches what the lead byte lets through: E0 80 80 gives 0, below the least 0x800, and F4 90 80
  // 80 gives 0x110000.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, len};
}

bool ascii(std::string_view s) {
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

// The end of the text without its trailing blanks.
std::size_t trimmedend(std::u32string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == U' ') --n;
  return n;
}

}  // namespace

bool isutf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const Sequence q = sequenceat(s, i);
    if (q.len == 0) return false;
    i += q.len;
  }
  return true;
}

std::u32string decodetext(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  if (ascii(s) || !isutf8(s)) {
    for (char ch : s) out += pcchar(static_cast<unsigned char>(ch));
    return out;
  }
  // isutf8 has passed, so len is at least 1 and the loop always advances.
  for (std::size_t i = 0; i < s.size();) {
    const Sequence q = sequenceat(s, i);
    out += q.c;
    i += q.len;
  }
  return out;
}

std::size_t utf8len(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

void pututf8(std::string& out, char32_t c) {
  const auto put = [&out](char32_t v) { out += static_cast<char>(v); };
  switch (utf8len(c)) {
    case 1:
      put(c);
      break;
    case 2:
      put(0xC0 | (c >> 6));
      put(0x80 | (c & 0x3F));
      break;
    case 3:
      put(0xE0 | (c >> 12));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
      break;
    default:
      put(0xF0 | (c >> 18));
      put(0x80 | ((c >> 12) & 0x3F));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
  }
}

std::string encodetext(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) pututf8(out, c);
  return out;
}

std::string asutf8(std::string_view s) {
  if (isutf8(s)) return std::string(s);
  return encodetext(decodetext(s));
}

int charcount(std::string_view s) {
  if (!isutf8(s)) return static_cast<int>(s.size());
  int n = 0;
  // Continuation bytes are skipped, so C3 A9 counts as one character.
  for (char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

std::string fitchars(std::string_view s, int n) {
  if (n <= 0) return {};
  std::u32string chars = decodetext(s);
  chars.resize(static_cast<std::size_t>(n), U' ');
  return encodetext(chars);
}

std::string fitbytes(std::string_view s, std::size_t bytes) {
  const std::u32string chars = decodetext(s);
  std::string out;
  out.reserve(bytes);
  const std::size_t end = trimmedend(chars);
  // Stops at the first character that does not fit, even if a later one would: "aé" in 2 bytes
  // gives "a" and a blank.
  for (std::size_t i = 0; i < end && out.size() + utf8len(chars[i]) <= bytes; ++i)
    pututf8(out, chars[i]);
  out.resize(bytes, ' ');
  return out;
}
