#include "kit/escseq.h"

#include "kit/keys.h"

namespace {

constexpr unsigned char kEsc = 27;
// Longer than any key sequence: a run this long without its final byte is
// not a key, and is dropped.
constexpr size_t kMaxSequence = 32;

EscDecode more() {
  return {EscDecode::kMore, 0, 0};
}
EscDecode key(uint16_t k, size_t used) {
  return {EscDecode::kKey, k, used};
}
EscDecode ignore(size_t used) {
  return {EscDecode::kIgnore, 0, used};
}
EscDecode loneesc() {
  return key(kKeyEsc, 1);
}
// Known so far, but not finished.
EscDecode unfinished(size_t have, bool more_may_come) {
  if (!more_may_come) return loneesc();
  return have >= kMaxSequence ? ignore(have) : more();
}

bool isparam(unsigned char c) {
  return c >= 0x30 && c <= 0x3F;  // digits, ';', ':', '<', '=', '>', '?'
}
bool isfinal(unsigned char c) {
  return c >= 0x40 && c <= 0x7E;
}

// The number before the first ';' of a parameter string (0 when none).
int firstparam(std::string_view params) {
  int n = 0;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 1000) return 0;
  }
  return n;
}

// ESC [ n ~ (and rxvt's ^ $ @ for Ctrl, Shift, Ctrl-Shift): VT220 editing
// keys and the function keys. 1 and 4 are Find and Select on a VT220 keyboard,
// which sit where Home and End are; rxvt sends 7 and 8 for them.
uint16_t editingkey(int n) {
  switch (n) {
    case 1:
    case 7:
      return kKeyHome;
    case 2:
      return kKeyIns;
    case 3:
      return kKeyDel;
    case 4:
    case 8:
      return kKeyEnd;
    case 5:
      return kKeyPgUp;
    case 6:
      return kKeyPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<uint16_t>(kKeyF1 + ((n - 11) << 8));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<uint16_t>(kKeyF6 + ((n - 17) << 8));
    case 23:
      return kKeyF11;
    case 24:
      return kKeyF12;
  }
  return 0;
}

// A final letter shared by both forms: cursor keys (upper case plain or
// with modifiers, lower case rxvt's Shift or Ctrl), Home, End, F1 to F4.
uint16_t letterkey(unsigned char c) {
  switch (c) {
    case 'A':
    case 'a':
      return kKeyUp;
    case 'B':
    case 'b':
      return kKeyDown;
    case 'C':
    case 'c':
      return kKeyRight;
    case 'D':
    case 'd':
      return kKeyLeft;
    case 'H':
      return kKeyHome;
    case 'F':
      return kKeyEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return static_cast<uint16_t>(kKeyF1 + ((c - 'P') << 8));
  }
  return 0;
}

// The application keypad: ESC O p to ESC O y are the digit keys, then the
// point, the operators and Enter. (With Num Lock off the terminal sends the
// cursor keys' own sequences instead.)
uint16_t keypadkey(unsigned char c) {
  if (c >= 'p' && c <= 'y') return keyword(static_cast<unsigned char>('0' + (c - 'p')));
  switch (c) {
    case 'M':
      return kKeyEnter;
    case 'n':
      return keyword('.');
    case 'j':
      return keyword('*');
    case 'k':
      return keyword('+');
    case 'l':
      return keyword(',');
    case 'm':
      return keyword('-');
    case 'o':
      return keyword('/');
    case 'X':
      return keyword('=');
  }
  return 0;
}

EscDecode found(uint16_t k, size_t used) {
  return k != 0 ? key(k, used) : ignore(used);
}

// ESC [ ...: parameters, then a final byte.
EscDecode csi(std::string_view b, bool more_may_come) {
  if (b.size() < 3) return unfinished(b.size(), more_may_come);
  if (b[2] == '[') {  // Linux console F1 to F5: ESC [ [ A to ESC [ [ E
    if (b.size() < 4) return unfinished(b.size(), more_may_come);
    const auto c = static_cast<unsigned char>(b[3]);
    if (c >= 'A' && c <= 'E') return key(static_cast<uint16_t>(kKeyF1 + ((c - 'A') << 8)), 4);
    return isfinal(c) ? ignore(4) : ignore(3);
  }
  // A private marker (mouse reports, replies to queries): never a key.
  const bool priv = b[2] == '<' || b[2] == '=' || b[2] == '>' || b[2] == '?';
  size_t i = 2;
  while (i < b.size() && isparam(static_cast<unsigned char>(b[i]))) ++i;
  const std::string_view params = b.substr(2, i - 2);
  // rxvt ends Shift-modified editing keys with '$' right after the number.
  if (i < b.size() && b[i] == '$' && !priv && !params.empty())
    return found(editingkey(firstparam(params)), i + 1);
  while (i < b.size() && static_cast<unsigned char>(b[i]) >= 0x20 &&
         static_cast<unsigned char>(b[i]) <= 0x2F)
    ++i;  // intermediate bytes
  if (i == b.size()) return unfinished(b.size(), more_may_come);
  const auto fin = static_cast<unsigned char>(b[i]);
  if (!isfinal(fin)) return ignore(i);  // broken off: the byte is a key of its own
  if (priv) return ignore(i + 1);
  if (fin == '~' || fin == '^' || fin == '@') return found(editingkey(firstparam(params)), i + 1);
  if (fin == 'Z') return key(kKeyShiftTab, i + 1);
  return found(letterkey(fin), i + 1);
}

// ESC O ...: optional modifier parameters, then a final byte.
EscDecode ss3(std::string_view b, bool more_may_come) {
  size_t i = 2;
  while (i < b.size() && isparam(static_cast<unsigned char>(b[i]))) ++i;
  if (i == b.size()) return unfinished(b.size(), more_may_come);
  const auto fin = static_cast<unsigned char>(b[i]);
  if (!isfinal(fin)) return ignore(i);
  if (const uint16_t k = letterkey(fin); k != 0) return key(k, i + 1);
  return found(keypadkey(fin), i + 1);
}

}  // namespace

EscDecode decodeesc(std::string_view bytes, bool more_may_come) {
  if (bytes.empty() || static_cast<unsigned char>(bytes[0]) != kEsc) return ignore(bytes.size());
  if (bytes.size() < 2) return more_may_come ? more() : loneesc();
  switch (bytes[1]) {
    case '[':
      return csi(bytes, more_may_come);
    case 'O':
      return ss3(bytes, more_may_come);
  }
  return loneesc();
}
