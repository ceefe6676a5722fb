// The printed-page engine: lays short pieces of text out as wrapped
// paragraphs, counts lines and starts pages with their header.
#include "print/engine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "pattern/version.h"
#include "print/format.h"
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

// The numbers of one formatted piece, where they lie in its text.
struct Figures {
  static constexpr int max = 16;
  LineSpan at[max];
  int count = 0;

  void add(int from, int len) {
    if (count < max && len > 0)
      at[count++] = {static_cast<uint16_t>(from), static_cast<uint16_t>(len)};
  }
};

// Records text at the end of the current line of the line record, if kept.
void record(PageEngine& e, const char* s, std::size_t n) {
  if (!e.lines) return;
  if (e.lines->empty()) e.lines->push_back({});
  e.lines->back().text.append(s, n);
}
void recordline(PageEngine& e, int16_t kind) {
  if (!e.lines) return;
  PrintLine& l = e.lines->emplace_back();
  l.kind = kind;
  l.measures = e.measures;
  l.yarntable = e.yarntable;
  // Room for a usual line at once, rather than growing piece by piece.
  l.text.reserve(96);
  l.pieces.reserve(8);
  l.figures.reserve(8);
}
// Records one piece at the end of the current line, with its numbers.
void recordpiece(PageEngine& e, int16_t kind, const char* text, int len, const Figures& f) {
  if (!e.lines) return;
  if (e.lines->empty()) e.lines->push_back({});
  PrintLine& l = e.lines->back();
  const int at = static_cast<int>(l.text.size());
  l.pieces.push_back({kind, {static_cast<uint16_t>(at), static_cast<uint16_t>(len)}});
  for (int i = 0; i < f.count; ++i)
    if (f.at[i].at < len) {
      int n = f.at[i].len < len - f.at[i].at ? f.at[i].len : len - f.at[i].at;
      l.figures.push_back({static_cast<uint16_t>(at + f.at[i].at), static_cast<uint16_t>(n)});
    }
  l.text.append(text, static_cast<std::size_t>(len));
}

// snprintf of one conversion with its '*' width and precision, if any.
template <typename T>
int convert(char* buf, std::size_t n, const char* conv, const int (&stars)[2], int nstars,
            T value) {
  if (nstars == 2) return formattextf(buf, n, conv, stars[0], stars[1], value);
  if (nstars == 1) return formattextf(buf, n, conv, stars[0], value);
  return formattextf(buf, n, conv, value);
}

// Formats like vsnprintf into text (at most kPieceBytes bytes), one
// conversion at a time, so that the numbers' places are known: every
// integer and real conversion is a figure. Gives the text's length.
int formatfigures(char (&text)[kPieceBytes + 1], const char* format, va_list ap, Figures& figs) {
  int len = 0;
  auto append = [&](const char* s, int n) {
    int room = kPieceBytes - len;
    if (n > room) n = room;
    if (n > 0) std::memcpy(text + len, s, static_cast<std::size_t>(n));
    len += n > 0 ? n : 0;
  };
  for (const char* f = format; *f;) {
    if (*f != '%' || f[1] == '%') {
      append(f, 1);
      f += *f == '%' ? 2 : 1;
      continue;
    }
    const char* start = f++;
    int stars[2] = {0, 0};
    int nstars = 0;
    while (*f && std::strchr("-+ #0'", *f)) ++f;
    if (*f == '*') {
      stars[nstars++] = va_arg(ap, int);
      ++f;
    }
    while (*f >= '0' && *f <= '9') ++f;
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        stars[nstars++] = va_arg(ap, int);
        ++f;
      }
      while (*f >= '0' && *f <= '9') ++f;
    }
    int longs = 0;  // l, ll
    char size = 0;  // h, L, z, j, t
    for (; *f && std::strchr("hlLzjt", *f); ++f) {
      if (*f == 'l')
        ++longs;
      else
        size = *f;
    }
    const char c = *f;
    if (c == '\0') break;
    ++f;
    char conv[32];
    std::size_t convlen = static_cast<std::size_t>(f - start);
    if (convlen >= sizeof conv) break;
    std::memcpy(conv, start, convlen);
    conv[convlen] = '\0';

    char buf[kPieceBytes + 1];
    int n = 0;
    bool figure = true;
    if (c == 'd' || c == 'i') {
      if (longs == 2)
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, long long));
      else if (longs == 1 || size == 'z' || size == 'j' || size == 't')
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, long));
      else
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, int));
    } else if (std::strchr("uoxX", c)) {
      if (longs == 2)
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, unsigned long long));
      else if (longs == 1 || size == 'z' || size == 'j' || size == 't')
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, unsigned long));
      else
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, unsigned));
    } else if (std::strchr("fFeEgGaA", c)) {
      if (size == 'L')
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, long double));
      else
        n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, double));
    } else if (c == 'c') {
      figure = false;
      n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, int));
    } else if (c == 's') {
      figure = false;
      n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, const char*));
    } else if (c == 'p') {
      figure = false;
      n = convert(buf, sizeof buf, conv, stars, nstars, va_arg(ap, void*));
    } else {
      break;  // %n and the like: never in a piece
    }
    if (n < 0) n = 0;
    if (n > kPieceBytes) n = kPieceBytes;
    if (figure) figs.add(len, n);
    append(buf, n);
  }
  text[len] = '\0';
  return len;
}

// Length of a fixed-size text field, never reading past its end.
template <std::size_t N>
int fieldlen(const char (&field)[N]) {
  return static_cast<int>(strnlen(field, N));
}

// Whether n bytes of text are ASCII, eight at a time.
bool asciitext(const char* text, int n) {
  constexpr uint64_t highs = 0x8080808080808080u;
  uint64_t any = 0;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, text + i, sizeof w);
    any |= w;
  }
  for (; i < n; ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & highs) == 0;
}

// The columns n bytes of text take on the page: one a character, the bytes
// of a character beyond ASCII together.
int columns(const char* text, int n) {
  if (asciitext(text, n)) return n;
  return charcount(std::string_view(text, static_cast<std::size_t>(n)));
}

// The bytes of at most max characters from the start of text (n bytes).
int firstchars(const char* text, int n, int max) {
  if (asciitext(text, n)) return n < max ? n : max;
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
  int n = formattext(buf, sizeof buf, format, ap);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
    write(e, buf, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    std::size_t old = e.out.size();
    e.out.resize(old + static_cast<std::size_t>(n) + 1);
    formattext(&e.out[old], static_cast<std::size_t>(n) + 1, format, again);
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

// Lays out one formatted piece (below, after pattout).
// cols: the columns the text takes (columns(text, len)).
void layout(PageEngine& e, int16_t kind, const char* text, int len, int cols, const Figures& figs);

}  // namespace

void prtraw(PageEngine& e, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  vprtraw(e, format, ap);
  va_end(ap);
}

int pattout(PageEngine& e, int16_t kind, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int len = vpattout(e, kind, format, ap);
  va_end(ap);
  return len;
}

int vpattout(PageEngine& e, int16_t kind, const char* format, va_list ap) {
  if (e.linesonly && (!e.lines || kind == kPageEject || kind == kStartPrint)) return 0;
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
  Figures figs;
  if (std::strchr(format, '%') == nullptr) {
    len = static_cast<int>(strnlen(format, kPieceBytes));
    std::memcpy(text, format, static_cast<std::size_t>(len));
  } else if (e.lines) {
    len = formatfigures(text, format, ap, figs);
  } else {
    int n = formattext(text, sizeof text, format, ap);
    len = n < 0 ? 0 : (n > kPieceBytes ? kPieceBytes : n);
  }
  // An ASCII piece (most are) takes a column a byte.
  const bool ascii = asciitext(text, len);
  len = ascii ? (len < kPieceMax ? len : kPieceMax) : firstchars(text, len, kPieceMax);
  text[len] = '\0';
  if (kind < kHeading || kind > kCont5) return len;
  layout(e, kind, text, len, ascii ? len : columns(text, len), figs);
  return len;
}

void pattext(PageEngine& e, int16_t kind, const char* text) {
  if (kind < kHeading || kind > kCont5) return;
  const int len = firstchars(text, static_cast<int>(strnlen(text, kPieceBytes)), kPieceMax);
  layout(e, kind, text, len, columns(text, len), Figures{});
}

namespace {

// The line record alone: the blanks between pieces and the last character,
// as the layout below sets them, without bytes, wrapping or pages.
void recordonly(PageEngine& e, int16_t kind, const char* text, int len, const Figures& figs) {
  if (kind == kHeading || kind == kNewLine || kind == kNewLine5) {
    recordline(e, kind);
  } else if (text[0] != '.' && text[0] != ',') {
    record(e, e.lastchar == '.' ? "  " : " ", e.lastchar == '.' ? 2 : 1);
  }
  recordpiece(e, kind, text, len, figs);
  if (kind != kHeading && len > 0) e.lastchar = text[len - 1];
}

// Lays out one formatted piece of a line kind from kHeading to kCont5.
void layout(PageEngine& e, int16_t kind, const char* text, int len, int cols, const Figures& figs) {
  if (e.linesonly) {
    recordonly(e, kind, text, len, figs);
    return;
  }
  // Widths and wrapping count columns, one a character.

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
    recordpiece(e, kind, text, len, figs);
    return;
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

  recordpiece(e, kind, text, len, figs);
  if (e.column + cols <= PageEngine::linewidth || cols == 1) {
    write(e, text, static_cast<std::size_t>(len));
    e.column = static_cast<int16_t>(e.column + cols);
    if (len > 0) e.lastchar = text[len - 1];
    return;
  }

  // Wrap: move as few trailing words as fit the rest of the line. The
  // splits before the last word, the last two, and so on, each taken on
  // from the one before (as wordsplit gives them one by one).
  Split s{0, 0};
  const bool ascii = asciitext(text, len);
  for (int i = len;;) {
    while (i > 0 && text[i - 1] == ' ') --i;
    if (i == 0) break;
    while (i > 0 && text[i - 1] != ' ') --i;
    int before = i;  // a word must stand before this one
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before == 0) break;
    const int first = i - 1;
    const int firstcols = ascii ? first : columns(text, first);
    if (firstcols + e.column <= PageEngine::linewidth) {
      s = {first, i};
      break;
    }
  }
  write(e, text, static_cast<std::size_t>(s.firstlen));
  write(e, "\n\r");
  linebreak(e, 1);
  blanks(e, indent + 2);
  int restlen = len - s.reststart;
  write(e, text + s.reststart, static_cast<std::size_t>(restlen));
  e.column = static_cast<int16_t>(columns(text + s.reststart, restlen) + indent);
  if (restlen > 0) e.lastchar = text[len - 1];
}

}  // namespace

bool newpagenext(const PageEngine& e) {
  // The page starts when the line count reaches the page's length, before
  // the line or at its line break.
  return !e.linesonly && e.lineno + 1 >= PageEngine::pagelen;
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
  // The ordinal is one figure, its suffix with it.
  char text[24];
  int len = formattextf(text, sizeof text, "%d%s row", n, suffix);
  Figures figs;
  figs.add(0, len - 4);
  layout(e, kCont, text, len, len, figs);  // digits and letters: ASCII
}
