/*
 * Re-encodes a pattern text record by record; a line that fails to decode or encode is kept as it
 * stands and counted.
 */
#include "store/convert.h"

char versionletter(const PattText& text) {
  if (text.records() == 0) return 0;
  for (char c : text.line(0))
    if (c != ' ' && c != '\t') return c;
  return 0;
}

Converted convertrecords(const PattText& text, char letter, PattRecord& rec) {
  Converted out;
  out.bytes.reserve(text.bytes.size() + static_cast<std::size_t>(text.records()) * 64);
  // Any letter but '1' counts as oldest, even the 0 versionletter gives for a blank first line.
  const bool oldest = letter != '1';
  for (int i = 0; i < text.records(); ++i) {
    std::string_view line = text.line(i);
    // Decoding into a copy keeps rec at the last good record when this one fails.
    PattRecord next = rec;
    int16_t got = oldest ? decoderecordv0(line, next) : decoderecordv1(line, next);
    if (got == recordread) {
      convertrecord(next, oldest);
      if (appendrecord(out.bytes, next)) {
        rec = next;
        continue;
      }
    }
    if (out.ndamaged == 0) out.damaged = i;
    ++out.ndamaged;
    appendline(out.bytes, line);
  }
  return out;
}
