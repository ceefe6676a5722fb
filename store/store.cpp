#include "store/store.h"

#include <cstdio>
#include <cstring>

#include "pattern/patternops.h"
#include "store/recordcheck.h"
#include "store/recordcopy.h"
#include "text/utf8.h"

namespace {

char fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isascii(const char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

// The name looked for, made once and set against the name columns of each
// record where they stand. Where both are ASCII, matching them (the letters
// folded, blanks at the end not counted, a NUL ending a name) is comparing
// them folded and blank-padded to the name width; any other pair is read
// and matched as namesmatch does.
struct NameKey {
  const char* name;
  bool ascii;
  char folded[pattnamewidth];

  // The first bytes of the name columns that can match (any other ASCII
  // byte cannot): those that read and fold to the first character looked
  // for. Bytes beyond ASCII, a NUL, or a name looked for that is not ASCII
  // are always looked at whole.
  unsigned char firsts[2] = {0, 0};
  // By the byte after "L " in a line of the writer's form: whether it is
  // the first name column and cannot match (not a blank, not a line end,
  // not a byte maybe takes): the search passes such a line at once.
  bool passover[256] = {};

  explicit NameKey(const char* looked) : name(looked) {
    const std::size_t len = strnlen(looked, pattnamewidth);
    ascii = isascii(looked, len);
    pad(folded, looked, len);
    int n = 0;
    for (int b = 1; b < 0x80; ++b)
      if (fold(unmarkfirst(static_cast<char>(b))) == folded[0] && n < 2)
        firsts[n++] = static_cast<unsigned char>(b);
    for (int b = '\r' + 1; b < 256; ++b) passover[b] = b != ' ' && !maybe(static_cast<char>(b));
  }

  // Whether name columns starting with byte c may match.
  bool maybe(char c) const {
    const auto b = static_cast<unsigned char>(c);
    return b == firsts[0] || b == firsts[1] || b == 0 || b >= 0x80 || !ascii;
  }

  static void pad(char (&out)[pattnamewidth], const char* s, std::size_t len) {
    for (std::size_t i = 0; i < pattnamewidth; ++i) out[i] = i < len ? fold(s[i]) : ' ';
  }

  // The name columns of a record (see namecolumns).
  bool matches(const char* cols) const {
    char stored[pattnamewidth + 1];
    namefromcolumns(cols, stored);
    const std::size_t len = strnlen(stored, pattnamewidth);
    if (!ascii || !isascii(stored, len)) return namesmatch(stored, name);
    char other[pattnamewidth];
    pad(other, stored, len);
    return std::memcmp(folded, other, pattnamewidth) == 0;
  }
};

// The first record from i on that is not a line of the writer's form
// whose byte after "L " is one that skip holds (text.records() when all
// are).
int passover(const PattText& text, int i, const bool (&skip)[256]) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.bytes.data());
  auto passes = [&skip](const unsigned char* u) { return u[0] > ' ' && u[1] == ' ' && skip[u[2]]; };
  // The first records lie one after another at the writer's length.
  for (; i < text.uniform; ++i)
    if (!passes(bytes + static_cast<std::size_t>(i) * recordlinelength)) return i;
  const int records = text.records();
  for (; i < records; ++i) {
    const PattText::Span span = text.span(i);
    if (!(span.end - span.begin > pattnamewidth + 2 && passes(bytes + span.begin))) break;
  }
  return i;
}

template <std::size_t N>
void copycode(char (&dst)[N], const char* src) {
  const std::size_t n = strnlen(src, N - 1);  // as snprintf "%s" copies it
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

}  // namespace

bool namesmatch(const char* a, const char* b) {
  return samefolded({a, strnlen(a, pattnamewidth)}, {b, strnlen(b, pattnamewidth)});
}

FindResult findpattern(const PattText& text, const char* name, const FormatHooks& hooks,
                       bool check) {
  FindResult fr;
  fr.records = text.records();
  if (fr.records == 0) return fr;
  int16_t got = checkreserved(text.line(0), 0, hooks);
  if (got != recordread) {
    fr.result = patterror;
    fr.readresult = got;
    return fr;
  }
  const NameKey key(name);
  for (int i = 1; i < fr.records; ++i) {
    // Without the check, the lines of the writer's form whose first name
    // byte cannot match are passed over at once.
    if (!check) {
      i = passover(text, i, key.passover);
      if (i == fr.records) break;
    }
    const std::string_view line = text.line(i);
    const char* cols = namecolumns(line);
    if (cols && key.maybe(cols[0]) && key.matches(cols)) {
      fr.result = pattfound;
      fr.position = i;
      return fr;
    }
    if (check && fr.damaged == 0 && (!cols || !recordsound(line))) fr.damaged = i;
  }
  fr.position = fr.records;
  return fr;
}

void loadrecord(const PattRecord& rec, const DefaultsExtras& extras, Pattern& p) {
  copycode(p.bodymethod, rec.bodymethod);
  copycode(p.ribmethod, rec.ribmethod);
  copycode(p.needletype, rec.needletype);
  copycode(p.machbrand, rec.machbrand);
  copycode(p.ribfirst, rec.ribfirst);
  copycode(p.units, rec.units);
  copycode(p.scrcolour, extras.scrcolour);
  copycode(p.dfltresv1, extras.dfltresv1);
  copycode(p.dfltresv2, extras.dfltresv2);
  copycode(p.dfltresv3, extras.dfltresv3);
  copycode(p.dfltresv4, extras.dfltresv4);
  applydesignercodes(p);
  recordtopatt(rec, p);
}

bool readfound(const PattText& text, int position, PattRecord& rec, std::string& why) {
  PattRecord got = rec;
  RecordFault fault;
  if (decoderecord(text.line(position), position, got, FormatHooks{}, &fault) != recordread) {
    why = "Pattern data file " + recordfaultmessage(position, fault) + ".";
    return false;
  }
  // The one place where the values of a loaded record are checked against
  // what the entry screens allow, before any of them is used.
  std::string bad = checkrecord(got, position);
  if (!bad.empty()) {
    why = "Pattern data file " + bad + ".";
    return false;
  }
  rec = got;
  return true;
}

namespace {

// Reads the pattern file for a command without screens. Opened but not read
// (a folder of that name, a failing disk) is not a missing file.
bool readforbatch(const char* path, PattText& text, std::string& err) {
  int code = 0;
  if (readpatttext(path, text, &code)) return true;
  err = pattreadfailure(code);
  return false;
}

}  // namespace

int16_t loadpatternbyname(const char* path, const char* name, Pattern& out, std::string& err) {
  // A name longer than a stored name can match none (blanks past the width
  // are padding).
  std::size_t len = std::strlen(name);
  for (std::size_t i = pattnamewidth; i < len; ++i)
    if (name[i] != ' ') return pattnotfound;

  PattText text;
  if (!readforbatch(path, text, err)) return patterror;
  FindResult fr = findpattern(text, name, FormatHooks{});
  if (fr.result == patterror) {
    if (fr.readresult == recordbadformat) {
      err = "Pattern data file is not in the correct format.  Convert it first.";
      return patterror;
    }
    PattRecord reserved;
    RecordFault fault;
    decoderecord(text.line(0), 0, reserved, FormatHooks{}, &fault);
    err = "Pattern data file " + recordfaultmessage(0, fault) + ".";
    return patterror;
  }
  if (fr.result != pattfound) return pattnotfound;

  PattRecord rec;
  if (!readfound(text, fr.position, rec, err)) return patterror;
  Pattern p = out;
  loadrecord(rec, extrasof(out), p);
  std::memcpy(p.pattname, rec.pattname, sizeof p.pattname);
  p.dfltmeas = 0;
  out = p;
  return pattfound;
}

namespace {

// The names of the stored patterns in file order, each given to put (as
// put(text, length), the text valid only during the call) after its record
// has been checked; a record that fails ends the pass with patterror.
template <typename Start, typename Put>
int16_t patternnames(const char* path, Start start, Put put, std::string& err) {
  PattText text;
  if (!readforbatch(path, text, err)) return patterror;
  if (text.records() == 0) return pattfound;
  start(text.records() - 1);
  // A record that fails is decoded (again) for the decoder to say where.
  auto fails = [&](int i, int16_t got) {
    if (got == recordbadformat) {
      err = "Pattern data file is not in the correct format.  Convert it first.";
      return true;
    }
    PattRecord rec;
    RecordFault fault;
    if (got != recordread &&
        decoderecord(text.line(i), i == 0 ? -1 : i, rec, FormatHooks{}, &fault) != recordread) {
      err = "Pattern data file " + recordfaultmessage(i, fault) + ".";
      return true;
    }
    return false;
  };
  if (fails(0, checkreserved(text.line(0), -1, FormatHooks{}))) return patterror;
  for (int i = 1; i < text.records(); ++i) {
    // A line of the written length is taken as sound unread, so its name
    // columns may still hold a line end: such a record is decoded too, and
    // the decoder says where it is damaged.
    const std::string_view line = text.line(i);
    const char* cols = namecolumns(line);
    if (!cols || !recordsound(line)) {
      if (fails(i, recorddamaged)) return patterror;
      if (!cols) {  // read whole, yet no name: never left unsaid
        err = "Pattern data file " + recordfaultmessage(i, RecordFault{}) + ".";
        return patterror;
      }
    }
    // The name as the list shows it: read as a text field is, cut at a
    // NUL, the trailing blanks left out.
    char name[pattnamewidth + 1];
    namefromcolumns(cols, name);
    std::size_t len = plainname(cols) ? pattnamewidth : strnlen(name, pattnamewidth);
    while (len > 0 && name[len - 1] == ' ') --len;
    put(name, len);  // name has room for one more character
  }
  return pattfound;
}

}  // namespace

int16_t listpatternnames(const char* path, std::vector<std::string>& names, std::string& err) {
  names.clear();
  return patternnames(
      path, [&names](int n) { names.reserve(static_cast<std::size_t>(n)); },
      [&names](const char* name, std::size_t len) { names.emplace_back(name, len); }, err);
}

namespace {

// Whether n bytes (at most 16) are printable ASCII, eight at a time where
// there are eight: no byte below 0x20 (borrows only follow one that is) and
// none of 0x7f and above (adding one carries only from such a byte).
bool printableascii(const char* s, std::size_t n) {
  constexpr uint64_t ones = 0x0101010101010101u;
  constexpr uint64_t highs = 0x8080808080808080u;
  auto word = [&](std::size_t at) {
    uint64_t w;
    std::memcpy(&w, s + at, sizeof w);
    return ((w | (w + ones) | ((w - ones * 0x20) & ~w)) & highs) == 0;
  };
  if (n >= 8) return word(0) && word(n - 8);
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[i]) < 0x20 || static_cast<unsigned char>(s[i]) >= 0x7f)
      return false;
  return true;
}

}  // namespace

int16_t listpatterntext(const char* path, std::string& out, std::string& err) {
  auto start = [&out](int n) {
    out.reserve(out.size() + static_cast<std::size_t>(n) * (pattnamewidth + 1));
  };
  auto put = [&out](char* name, std::size_t len) {
    // Control characters marked, as in every output of a stored text (a
    // name of printable ASCII has none).
    if (printableascii(name, len)) {
      name[len] = '\n';
      out.append(name, len + 1);
    } else {
      (out += markcontrols(std::string_view(name, len))) += '\n';
    }
  };
  return patternnames(path, start, put, err);
}
