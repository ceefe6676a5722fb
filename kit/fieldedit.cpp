// The field editor of text, integer and decimal fields, and the number check
// made when a number field is left.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "text/utf8.h"

namespace {

bool isnumber(const Field& f) {
  return f.kind == FieldKind::integer || f.kind == FieldKind::decimal;
}

bool digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool sign(char32_t c) {
  return c == U'+' || c == U'-';
}

// The bytes a value area's text takes in its target: every character up to
// the last one that is not a blank (the blanks after it are padding).
std::size_t textbytes(std::u32string_view cells) {
  std::size_t end = cells.size();
  while (end > 0 && cells[end - 1] == U' ') --end;
  std::size_t n = 0;
  for (std::size_t i = 0; i < end; ++i) n += utf8len(cells[i]);
  return n;
}

// The editing state of one visit to a field. The value area is edited as
// characters, one a position, and written back to the field's buffer.
struct Editor {
  Window* w;
  Field& f;
  std::u32string cells;
  int cur = 0;        // cursor in the value area
  bool full = false;  // a character was written at the last position
  bool dot = false;   // "." was typed in this visit
  int last() const { return f.width - 1; }
  char32_t& at(int i) { return cells[static_cast<size_t>(i)]; }
  // A text field's value must fit its target in bytes (the width is the
  // field's width in the pattern file); a number is ASCII and always fits.
  bool fits(std::u32string_view v) const {
    return isnumber(f) || textbytes(v) <= static_cast<std::size_t>(f.width);
  }
  void sync() { f.buffer = encodetext(cells); }
};

void refuse(Kit& kit) {
  bell(kit);
  kit.term.flushkeys();
}

void putvalue(Window* w, const Field& f) {
  wn_putsa(w, f.row, f.valuecol(), f.buffer.c_str(), f.atrib);
}

// Writes ch at the cursor, or (write false) only moves the cursor on.
void advance(Editor& e, char32_t ch, bool write) {
  if (write) e.at(e.cur) = ch;
  if (e.cur == e.last())
    e.full = true;
  else
    ++e.cur;
}

// "." in a decimal field: the characters before the cursor move right up to
// the decimal position, the point goes there and the cursor to the first
// decimal. False when the point cannot be typed now.
bool decimalpoint(Editor& e) {
  const int point = e.f.pointpos();
  if (e.dot || e.cur > point) return false;
  std::u32string& b = e.cells;
  const std::u32string before = b.substr(0, static_cast<size_t>(e.cur));
  std::fill(b.begin(), b.begin() + point, U' ');
  std::copy(before.begin(), before.end(), b.begin() + (point - e.cur));
  b[static_cast<size_t>(point)] = U'.';
  e.dot = true;
  e.cur = point + 1;
  if (e.cur > e.last()) {
    e.cur = e.last();
    e.full = true;
  }
  return true;
}

// A character in a text field: any printable character of single width (a
// screen cell holds one), capitalised by the upper-case picture, that fits
// whole in the bytes the field has left. False when refused.
bool typedtext(Editor& e, char32_t ch) {
  if (e.f.kind == FieldKind::uppertext) ch = upperchar(ch);
  if (charwidth(ch) != 1) return false;
  std::u32string next = e.cells;
  next[static_cast<size_t>(e.cur)] = ch;
  if (!e.fits(next)) return false;
  advance(e, ch, true);
  return true;
}

// A character key: written, skipped over or refused as the field's kind
// says. False when refused.
bool typed(Editor& e, char32_t ch) {
  if (e.full) return false;
  if (!isnumber(e.f)) return typedtext(e, ch);
  const auto before = e.cells.begin() + e.cur;
  const bool digitbefore = std::any_of(e.cells.begin(), before, digit);
  const bool signbefore = std::any_of(e.cells.begin(), before, sign);
  if (digit(ch)) {
    advance(e, ch, true);
    return true;
  }
  if (sign(ch)) {
    if (digitbefore || signbefore) return false;
    advance(e, ch, true);
    return true;
  }
  if (ch == U' ') {
    if (digitbefore) return false;
    advance(e, ch, false);
    return true;
  }
  if (ch == U'.' && e.f.kind == FieldKind::decimal) return decimalpoint(e);
  return false;
}

bool leaves(uint16_t key) {
  switch (key) {
    case kKeyEnter:
    case kKeyTab:
    case kKeyDown:
    case kKeyF2:
    case kKeyPgDn:
    case kKeyUp:
    case kKeyShiftTab:
    case kKeyPgUp:
    case kKeyEsc:
    case kKeyCtrlC:
      return true;
    default:
      return false;
  }
}

// Edits until a key leaves the field; answers that key.
uint16_t editkeys(Window* w, Field& f) {
  Kit& kit = *w->kit;
  Editor e{w, f, decodetext(f.buffer)};
  e.cells.resize(static_cast<size_t>(f.width), U' ');
  std::u32string& b = e.cells;
  for (;;) {
    e.sync();
    putvalue(w, f);
    wn_locate(w, f.row, f.valuecol() + e.cur);
    wn_sync(w);
    const uint16_t key = getkey(kit);
    if (leaves(key) || (f.alsoleaves != 0 && key == f.alsoleaves)) return key;
    switch (key) {
      case kKeyF1:
        hintline(kit, f.hint.c_str());
        continue;
      case kKeyRight:
        e.cur = std::min(e.cur + 1, e.last());
        break;
      case kKeyLeft:
        e.cur = std::max(e.cur - 1, 0);
        break;
      case kKeyHome:
        e.cur = 0;
        break;
      case kKeyEnd:
        e.cur = e.last();
        break;
      case kKeyBackspace:
        // After a character written at the last position the cursor stands
        // on that character: Backspace takes it back.
        if (e.full)
          e.at(e.cur) = U' ';
        else if (e.cur > 0)
          e.at(--e.cur) = U' ';
        break;
      case kKeyDel:
        b.erase(static_cast<size_t>(e.cur), 1);
        b.push_back(U' ');
        break;
      case kKeyIns: {
        // The blank takes a byte: refused when the text would no longer fit.
        std::u32string next = b;
        next.insert(static_cast<size_t>(e.cur), 1, U' ');
        next.pop_back();
        if (!e.fits(next)) {
          refuse(kit);
          continue;
        }
        b = next;
        break;
      }
      default: {
        const char32_t ch = typedchar(kit, key);
        if (ch == 0) continue;  // a function key the editor does not use
        if (!typed(e, ch)) refuse(kit);
        continue;
      }
    }
    e.full = false;
  }
}

// The number in the text: blanks, a sign, digits (a decimal field also a
// point and decimals); no number reads as 0. False when an integer does not
// fit in 16 bits.
bool readinteger(const std::string& s, long& value) {
  size_t i = s.find_first_not_of(' ');
  value = 0;
  if (i == std::string::npos) return true;
  const bool negative = s[i] == '-';
  if (sign(s[i])) ++i;
  for (; i < s.size() && digit(s[i]); ++i) {
    value = value * 10 + (s[i] - '0');
    if (value > 32768) return false;
  }
  if (negative) value = -value;
  return value >= -32768 && value <= 32767;
}

float readdecimal(const std::string& s) {
  size_t i = s.find_first_not_of(' ');
  if (i == std::string::npos) return 0.0f;
  const bool negative = s[i] == '-';
  if (sign(s[i])) ++i;
  float value = 0.0f;
  const char* first = s.data() + i;
  const auto res = std::from_chars(first, s.data() + s.size(), value, std::chars_format::fixed);
  if (res.ec != std::errc()) return 0.0f;
  return negative ? -value : value;
}

// Checks a number field's text against its range and stores the value.
// False when it is out of range.
bool storenumber(Field& f) {
  if (f.kind == FieldKind::integer) {
    long v = 0;
    if (!readinteger(f.buffer, v) || v < f.imin || v > f.imax) return false;
    *f.ivalue = static_cast<int16_t>(v);
    return true;
  }
  const float v = readdecimal(f.buffer);
  if (v < f.fmin || v > f.fmax) return false;
  *f.fvalue = v;
  return true;
}

// An integer's text moves to the right end of the value area.
void rightjustify(std::string& b) {
  const size_t end = b.find_last_not_of(' ');
  if (end == std::string::npos) return;
  const size_t shift = b.size() - 1 - end;
  b = std::string(shift, ' ') + b.substr(0, end + 1);
}

}  // namespace

void paintfield(Window* w, const Field& f) {
  if (f.kind == FieldKind::pick) {
    if (f.pick) f.pick(w, f, true);
    return;
  }
  wn_puts(w, f.row, f.col, f.prompt.c_str());
  putvalue(w, f);
}

uint16_t editfield(Window* w, Field& f) {
  if (f.kind == FieldKind::pick) return f.pick ? f.pick(w, f, false) : kKeyDown;
  for (;;) {
    const uint16_t key = editkeys(w, f);
    if (!isnumber(f)) {
      // UTF-8, blank-padded to the field's width in bytes.
      const std::string stored = fitbytes(f.buffer, static_cast<std::size_t>(f.width));
      std::memcpy(f.text, stored.data(), stored.size());
      f.text[stored.size()] = '\0';
      return key;
    }
    f.unchecked = isquitkey(key);
    if (f.unchecked || storenumber(f)) {
      if (f.kind == FieldKind::integer) rightjustify(f.buffer);
      putvalue(w, f);
      return key;
    }
    msgline(*w->kit, f.error.c_str());
  }
}

bool checkunchecked(Window* w, Field& f) {
  if (!f.unchecked) return true;
  if (!storenumber(f)) {
    // The message is shown with the cursor where editing takes up again:
    // in the field it names, not in the one the form had gone on to.
    wn_locate(w, f.row, f.valuecol());
    wn_sync(w);
    msgline(*w->kit, f.error.c_str());
    return false;
  }
  f.unchecked = false;
  return true;
}
