// The printed-page engine: lays short pieces of text out as wrapped
// paragraphs, counts lines and starts pages with their header.
#include "print/engine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "pattern/version.h"
#include "text/utf8.h"

namespace {

// Longest formatted piece, in characters; a longer one is cut to this
// length. A character beyond ASCII takes up to four bytes.
constexpr int kPieceMax = 81;
constexpr int kPieceBytes = kPieceMax * 4;

// Room reserved for a whole printout, so appending rarely reallocates.
constexpr std::size_t kPrintoutReserve = 32 * 1024;

void write(PageEngine& e, const char* s, std::size_t n) {
  e.out.append(s, n);
}
void write(PageEngine& e, const char* s) {
  e.out.append(s);
}
void blanks(PageEngine& e, int n) {
  e.out.append(static_cast<std::size_t>(n), ' ');
}

// Records text at the end of the current line of the line record, if kept.
void record(PageEngine& e, const char* s, std::size_t n) {
  if (!e.lines) return;
  if (e.lines->empty()) e.lines->push_back({});
  e.lines->back().text.append(s, n);
}
void recordline(PageEngine& e, int16_t kind) {
  if (e.lines) e.lines->push_back({kind, {}});
}

// Length of a fixed-size text field, never reading past its end.
template <std::size_t N>
int fieldlen(const char (&field)[N]) {
  return static_cast<int>(strnlen(field, N));
}

// The columns n bytes of text take on the page: one a character, the bytes
// of a character beyond ASCII together.
int columns(const char* text, int n) {
  const std::string_view s(text, static_cast<std::size_t>(n));
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return charcount(s);
  return n;
}

// The bytes of at most max characters from the start of text (n bytes).
int firstchars(const char* text, int n, int max) {
  int chars = 0, i = 0;
  while (i < n && chars < max) {
    ++i;
    while (i < n && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return i;
}

void vprtraw(PageEngine& e, const char* format, va_list ap) {
  char buf[256];
  va_list again;
  va_copy(again, ap);
  int n = std::vsnprintf(buf, sizeof buf, format, ap);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
    write(e, buf, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    std::size_t old = e.out.size();
    e.out.resize(old + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(&e.out[old], static_cast<std::size_t>(n) + 1, format, again);
    e.out.resize(old + static_cast<std::size_t>(n));
  }
  va_end(again);
}

// The split of a text before its last k words: the first part is
// text[0, firstlen), the rest text[reststart, len). With fewer than k + 1
// words the first part is empty and the rest is the whole text.
struct Split {
  int firstlen;
  int reststart;
};

Split wordsplit(const char* text, int len, int k) {
  int i = len;
  for (int words = 0;;) {
    while (i > 0 && text[i - 1] == ' ') --i;
    if (i == 0) break;
    while (i > 0 && text[i - 1] != ' ') --i;
    if (++words < k) continue;
    // text[i] starts the k-th last word; a word must stand before it.
    int before = i;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before == 0) break;
    return {i - 1, i};
  }
  return {0, 0};
}

// Starts a new page. afterwrap: called in the middle of a wrapped text;
// continued: repeat the section title with "(continued)".
void pagehead(PageEngine& e, int afterwrap, int continued, const char* title) {
  ++e.pageno;
  e.lineno = 6;
  if (e.pageno != 1) write(e, "\n\r\f");
  prtraw(e, "\n\r\n\r                               %.*s\n\r\n\r", fieldlen(e.pattname),
         e.pattname);
  if (e.pageno == 1) {
    prtraw(e, "  %s %s %10s", "TOLVANIK", "SWEATER DESIGN", kVersionText);
    prtraw(e, "                  %19.*s \n\r", fieldlen(e.todaydate), e.todaydate);
    int len = fieldlen(e.garmdesc);
    if (columns(e.garmdesc, len) <= PageEngine::headwidth) {
      prtraw(e, "  %.*s \n\r\n\r", len, e.garmdesc);
    } else {
      Split s{0, 0};
      for (int k = 1;; ++k) {
        s = wordsplit(e.garmdesc, len, k);
        if (columns(e.garmdesc, s.firstlen) <= PageEngine::headwidth) break;
      }
      prtraw(e, "  %.*s\n\r", s.firstlen, e.garmdesc);
      ++e.lineno;
      prtraw(e, "     %.*s\n\r\n\r", len - s.reststart, e.garmdesc + s.reststart);
    }
    e.lineno += 2;
  }
  const std::string_view size(e.sizedesc, static_cast<std::size_t>(fieldlen(e.sizedesc)));
  prtraw(e, "  %s", fitchars(size, 50).c_str());
  prtraw(e, "               page: %d", e.pageno);
  if (e.pageno != 1 && continued == 1) {
    prtraw(e, "\n\n\r  %s (continued)", title);
    e.lineno += 2;
    if (afterwrap == 1) write(e, "\n\r");
  }
}

// Ends the current line in the middle of a text, with a new page when full.
void linebreak(PageEngine& e, int afterwrap) {
  ++e.lineno;
  if (e.lineno >= PageEngine::pagelen) pagehead(e, afterwrap, e.sectopen, e.sectname);
}

}  // namespace

void prtraw(PageEngine& e, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  vprtraw(e, format, ap);
  va_end(ap);
}

int pattout(PageEngine& e, int16_t kind, const char* format, ...) {
  if (kind == kPageEject) {
    write(e, "\f");
    return 0;
  }
  if (kind == kStartPrint) {
    if (e.out.capacity() < kPrintoutReserve) e.out.reserve(kPrintoutReserve);
    e.pageno = 0;
    pagehead(e, 0, 0, " ");
    return 0;
  }

  // Most pieces are plain texts: those need no formatting pass.
  char text[kPieceBytes + 1];
  int len;
  if (std::strchr(format, '%') == nullptr) {
    len = static_cast<int>(strnlen(format, kPieceBytes));
    std::memcpy(text, format, static_cast<std::size_t>(len));
  } else {
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    len = n < 0 ? 0 : (n > kPieceBytes ? kPieceBytes : n);
  }
  len = firstchars(text, len, kPieceMax);
  text[len] = '\0';
  if (kind < kHeading || kind > kCont5) return len;
  // Widths and wrapping count columns, one a character.
  const int cols = columns(text, len);

  // A heading is never printed in the last five lines of a page.
  if (kind == kHeading && e.lineno > PageEngine::pagelen - 5) {
    e.sectopen = 0;
    pagehead(e, 0, 0, e.sectname);
  }
  if (e.lineno >= PageEngine::pagelen) pagehead(e, 0, e.sectopen, e.sectname);
  int indent = (kind == kNewLine5 || kind == kCont5) ? 5 : 3;

  if (kind == kHeading) {
    e.sectopen = 1;
    e.column = static_cast<int16_t>(cols);
    e.lineno += 2;
    constexpr int kNameMax = static_cast<int>(sizeof e.sectname) - 1;
    int keep = len < kNameMax ? len : kNameMax;
    while (keep < len && keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
      --keep;  // never half a character
    std::memcpy(e.sectname, text, static_cast<std::size_t>(keep));
    e.sectname[keep] = '\0';
    write(e, "\n\n\r  ");
    write(e, text, static_cast<std::size_t>(len));
    recordline(e, kind);
    record(e, text, static_cast<std::size_t>(len));
    return len;
  }

  if (kind == kNewLine || kind == kNewLine5) {
    linebreak(e, 0);
    write(e, "\n\r  ");
    e.column = 0;
    recordline(e, kind);
  } else {
    if (text[0] != '.' && text[0] != ',') {
      write(e, " ");
      record(e, " ", 1);
      ++e.column;
      if (e.lastchar == '.') {
        write(e, " ");
        record(e, " ", 1);
        ++e.column;
      }
    }
    if (e.column > PageEngine::linewidth) e.column = PageEngine::linewidth;
  }

  record(e, text, static_cast<std::size_t>(len));
  if (e.column + cols <= PageEngine::linewidth || cols == 1) {
    write(e, text, static_cast<std::size_t>(len));
    e.column = static_cast<int16_t>(e.column + cols);
    if (len > 0) e.lastchar = text[len - 1];
    return len;
  }

  // Wrap: move as few trailing words as fit the rest of the line.
  Split s{0, 0};
  for (int k = 1;; ++k) {
    s = wordsplit(text, len, k);
    if (columns(text, s.firstlen) + e.column <= PageEngine::linewidth) break;
  }
  write(e, text, static_cast<std::size_t>(s.firstlen));
  write(e, "\n\r");
  linebreak(e, 1);
  blanks(e, indent + 2);
  int restlen = len - s.reststart;
  write(e, text + s.reststart, static_cast<std::size_t>(restlen));
  e.column = static_cast<int16_t>(columns(text + s.reststart, restlen) + indent);
  if (restlen > 0) e.lastchar = text[len - 1];
  return len;
}

void phrasenum(PageEngine& e, int16_t n) {
  if (n < 10)
    pattout(e, kCont, "%1d", n);
  else if (n < 100)
    pattout(e, kCont, "%2d", n);
  else
    pattout(e, kCont, "%3d", n);
}

void phraselen(PageEngine& e, float x) {
  if (e.units == 'I') {
    if (x < 10)
      pattout(e, kCont, "%3.1f in", x);
    else
      pattout(e, kCont, "%4.1f in", x);
  } else if (x < 10) {
    pattout(e, kCont, "%1.0f cm", x);
  } else if (x < 100) {
    pattout(e, kCont, "%2.0f cm", x);
  } else {
    pattout(e, kCont, "%3.0f cm", x);
  }
}

void phraserow(PageEngine& e, int16_t n) {
  if (n == 1) {
    pattout(e, kCont, "row");
    return;
  }
  const char* suffix = "th";
  int tens = n % 100;
  if (tens < 11 || tens > 13) {
    switch (n % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  char ordinal[16];
  std::snprintf(ordinal, sizeof ordinal, "%d%s", n, suffix);
  pattout(e, kCont, "%s row", ordinal);
}
