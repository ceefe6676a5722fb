// Widths and capitals of characters, from the C library's Unicode tables.
#include <langinfo.h>
#include <locale.h>
#include <wchar.h>
#include <wctype.h>

#include <cstring>

#include "text/utf8.h"

namespace {

// A locale that carries Unicode's character tables (widths, capitals):
// C.UTF-8 where the system has it, else another UTF-8 locale; none when the
// system has none, and then only ASCII is known. Made once and never
// changed, so every caller sees the same tables whatever locale the user
// runs under.
locale_t unicodetables() {
  static const locale_t tables = [] {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
      if (locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))) return l;
    return static_cast<locale_t>(nullptr);
  }();
  return tables;
}

char32_t asciiupper(char32_t c) {
  return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

char32_t upperin(locale_t loc, char32_t c) {
  if (c < 0x80 || loc == nullptr) return asciiupper(c);
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), loc));
}

}  // namespace

int charwidth(char32_t c) {
  if (c < 0x80) return c >= 0x20 && c < 0x7F ? 1 : -1;
  if (c < 0xA0 || c > 0x10FFFF) return -1;  // the second set of control characters
  const locale_t tables = unicodetables();
  if (tables == nullptr) return 1;
  const locale_t before = uselocale(tables);
  const int w = wcwidth(static_cast<wchar_t>(c));
  uselocale(before);
  return w;
}

char32_t upperchar(char32_t c) {
  if (c < 0x80) return asciiupper(c);
  // The user's own locale where it is a UTF-8 one (a Turkish "i" is then
  // capitalised as Turkish has it).
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
    return static_cast<char32_t>(towupper(static_cast<wint_t>(c)));
  return upperin(unicodetables(), c);
}

char32_t foldchar(char32_t c) {
  return upperin(unicodetables(), c);
}

bool samefolded(std::string_view a, std::string_view b) {
  std::u32string x = decodetext(a), y = decodetext(b);
  for (std::u32string* t : {&x, &y})
    while (!t->empty() && t->back() == U' ') t->pop_back();
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (foldchar(x[i]) != foldchar(y[i])) return false;
  return true;
}
