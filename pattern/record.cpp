#include "pattern/record.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// One field of a record layout: a fixed-width character field, an integer
// or a real, with its width (and, for writing reals, its decimals).
enum class Kind : uint8_t { chars, integer, real };

struct Field {
  Kind kind;
  int width;
  int decimals;
  char* text;
  int16_t* num;
  float* value;
};

template <std::size_t N>
Field chars(char (&s)[N]) {
  return {Kind::chars, static_cast<int>(N - 1), 0, s, nullptr, nullptr};
}
Field integer(int16_t& n, int width) {
  return {Kind::integer, width, 0, nullptr, &n, nullptr};
}
Field real(float& v, int width, int decimals) {
  return {Kind::real, width, decimals, nullptr, nullptr, &v};
}

struct Layout {
  Field f[59];
  int n = 0;
  Layout& operator<<(const Field& x) {
    f[n++] = x;
    return *this;
  }
};

// Fields 1 to 15, the same in the current and the middle version.
void head(Layout& l, PattRecord& r) {
  l << chars(r.pattstatus) << chars(r.pattname) << chars(r.designer) << chars(r.bodymethod)
    << chars(r.ribmethod) << chars(r.needletype) << chars(r.machbrand) << chars(r.ribfirst)
    << chars(r.units) << chars(r.sex) << integer(r.stdsize, 2) << chars(r.ease) << chars(r.garmtype)
    << chars(r.garmstyle) << chars(r.garmlength);
}

void marks(Layout& l, PattRecord& r) {
  l << chars(r.resvmark25) << chars(r.resvmark26) << chars(r.resvmark27);
}

// The seven texts, the reserved integer, needles and gauge: in all versions.
void yarn(Layout& l, PattRecord& r) {
  l << chars(r.knitfor) << chars(r.startdate) << chars(r.finishdate) << chars(r.yarnname)
    << chars(r.yarncolour) << chars(r.yarncontent) << chars(r.washing) << integer(r.resvint, 3)
    << real(r.bodyneedle, 5, 2) << real(r.ribneedle, 5, 2) << real(r.gaugests, 4, 1)
    << real(r.gaugerows, 4, 1);
}

Field measure(float& v) {
  return real(v, 5, 1);
}

// The twelve measurements from chest to backneck: in all versions.
void bodymeasures(Layout& l, PattRecord& r) {
  for (float* v :
       {&r.chest, &r.bodylength, &r.bodyribdepth, &r.bodyrib, &r.backwidth, &r.sleevelength,
        &r.sleeveribdepth, &r.sleeverib, &r.armhole, &r.sleevetop, &r.sleevebottom, &r.backneck})
    l << measure(*v);
}

// Fields 28 to 59, the same in the current and the middle version.
void tail(Layout& l, PattRecord& r) {
  yarn(l, r);
  bodymeasures(l, r);
  l << measure(r.resvreal52) << measure(r.frontneckwidth) << measure(r.resvreal54)
    << measure(r.frontneckdepth) << measure(r.collarlength) << measure(r.resvreal57)
    << measure(r.resvreal58) << measure(r.resvreal59);
}

Layout layoutv2(PattRecord& r) {
  Layout l;
  head(l, r);
  l << chars(r.resvcode16) << chars(r.shoulder) << chars(r.resvstyle) << chars(r.sleeve)
    << chars(r.resvcode20) << chars(r.neckline) << chars(r.resvcode22) << chars(r.collar)
    << chars(r.ribstitch);
  marks(l, r);
  tail(l, r);
  return l;
}

Layout layoutv1(PattRecord& r) {
  Layout l;
  head(l, r);
  l << chars(r.resvcode16) << chars(r.neckline) << chars(r.resvcode22) << chars(r.ribstitch)
    << chars(r.shoulder) << chars(r.resvstyle) << chars(r.sleeve) << chars(r.resvcode20);
  marks(l, r);
  tail(l, r);
  return l;
}

Layout layoutv0(PattRecord& r) {
  Layout l;
  l << chars(r.pattname) << chars(r.designer) << chars(r.bodymethod) << chars(r.ribmethod)
    << chars(r.needletype) << chars(r.machbrand) << chars(r.ribfirst) << chars(r.units)
    << chars(r.sex) << integer(r.stdsize, 2) << chars(r.ease) << chars(r.garmstyle)
    << chars(r.garmlength) << chars(r.neckline) << chars(r.shoulder) << chars(r.resvstyle)
    << chars(r.sleeve);
  yarn(l, r);
  bodymeasures(l, r);
  l << measure(r.frontneckwidth) << measure(r.frontneckdepth) << measure(r.collarlength);
  return l;
}

// ---- Reading ----

bool blankchar(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
bool spacechar(int c) {
  return blankchar(c) || c == '\n';
}

enum class Got { ok, end, damaged };

// Skips the blanks before a field. Line ends are skipped only before the
// first field of a record: inside a record a line end means the line ended
// early. Returns the field's first character.
int skiptofield(std::FILE* f, bool first, Got& got) {
  int c = std::getc(f);
  while (blankchar(c) || (first && c == '\n')) c = std::getc(f);
  got = Got::ok;
  if (c == EOF) got = first ? Got::end : Got::damaged;
  if (c == '\n') got = Got::damaged;
  return c;
}

bool parseint(const char* s, const char* end, int16_t& out) {
  if (s != end && *s == '+') ++s;
  int v = 0;
  auto [p, ec] = std::from_chars(s, end, v);
  if (ec != std::errc() || p != end || v < INT16_MIN || v > INT16_MAX) return false;
  out = static_cast<int16_t>(v);
  return true;
}

bool parsereal(const char* s, const char* end, float& out) {
  if (s != end && *s == '+') ++s;
  float v = 0;
  auto [p, ec] = std::from_chars(s, end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Reads one field whose first character c has been taken.
Got readfield(std::FILE* f, int c, const Field& fd) {
  if (fd.kind == Kind::chars) {
    fd.text[0] = static_cast<char>(c);
    for (int i = 1; i < fd.width; ++i) {
      c = std::getc(f);
      if (c == EOF || c == '\n' || c == '\r') return Got::damaged;
      fd.text[i] = static_cast<char>(c);
    }
    fd.text[fd.width] = '\0';
    if (fd.text[0] == '~') fd.text[0] = ' ';
    return Got::ok;
  }
  // A number: at most width characters, then a separator (a number running
  // on past its width was written too wide and has shifted the line).
  char buf[8];
  int n = 0;
  while (n < fd.width && c != EOF && !spacechar(c)) {
    buf[n++] = static_cast<char>(c);
    c = std::getc(f);
  }
  if (c != EOF && !spacechar(c)) return Got::damaged;
  if (c != EOF) std::ungetc(c, f);
  bool ok = fd.kind == Kind::integer ? parseint(buf, buf + n, *fd.num)
                                     : parsereal(buf, buf + n, *fd.value);
  return ok ? Got::ok : Got::damaged;
}

// After the last field only blanks may follow on the line.
Got endofline(std::FILE* f) {
  int c = std::getc(f);
  while (blankchar(c)) c = std::getc(f);
  return (c == '\n' || c == EOF) ? Got::ok : Got::damaged;
}

int16_t result(Got g) {
  return g == Got::ok ? recordread : g == Got::end ? recordend : recorddamaged;
}

// Reads fields [from, l.n) of a layout; from 0 marks the record's start.
Got readfields(std::FILE* f, const Layout& l, int from) {
  for (int i = from; i < l.n; ++i) {
    Got got;
    int c = skiptofield(f, i == 0, got);
    if (got != Got::ok) return got;
    got = readfield(f, c, l.f[i]);
    if (got != Got::ok) return got;
  }
  return endofline(f);
}

// Reads a whole record of one layout into a copy, committed only when read.
template <typename LayoutFn>
int16_t readwhole(std::FILE* f, PattRecord& rec, LayoutFn layout) {
  PattRecord tmp = rec;
  Got got = readfields(f, layout(tmp), 0);
  if (got == Got::ok) rec = tmp;
  return result(got);
}

// ---- Writing ----

void putchars(std::string& line, const Field& fd) {
  const void* nul = std::memchr(fd.text, '\0', static_cast<std::size_t>(fd.width));
  std::size_t len = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - fd.text)
                        : static_cast<std::size_t>(fd.width);
  std::string s(fd.text, len);
  s.resize(static_cast<std::size_t>(fd.width), ' ');
  for (char& ch : s)
    if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';  // never a line end in a field
  if (s[0] == ' ') s[0] = '~';
  line += s;
}

void putnumber(std::string& line, const Field& fd) {
  char buf[64];
  int w = fd.width;
  if (fd.kind == Kind::integer) {
    long top = std::lround(std::pow(10.0, w)) - 1;
    long bottom = -(std::lround(std::pow(10.0, w - 1)) - 1);
    long v = *fd.num;
    if (v > top) v = top;
    if (v < bottom) v = bottom;
    std::snprintf(buf, sizeof buf, "%*ld", w, v);
  } else {
    int d = fd.decimals;
    double v = *fd.value;
    if (std::isnan(v)) v = 0;
    int n = std::isfinite(v) ? std::snprintf(buf, sizeof buf, "%*.*f", w, d, v) : w + 1;
    if (n > w) {  // too wide: the nearest value that fits
      double step = std::pow(10.0, -d);
      v = v > 0 ? std::pow(10.0, w - d - 1) - step : -(std::pow(10.0, w - d - 2) - step);
      std::snprintf(buf, sizeof buf, "%*.*f", w, d, v);
    }
  }
  line += buf;
}

}  // namespace

int16_t checkformat(const PattRecord& rec, int16_t position, const FormatHooks& hooks) {
  if (std::strcmp(rec.pattstatus, "2") == 0) return 1;
  if (position == 0 && hooks.notice) hooks.notice();
  if (hooks.clearstatus) hooks.clearstatus();
  return 2;
}

int16_t readrecord(std::FILE* f, int16_t position, PattRecord& rec, const FormatHooks& hooks) {
  if (position != 0 && position != -1) return readwhole(f, rec, layoutv2);

  // Record 0 stands for the whole file: its version letter is checked
  // before the rest is read, since an old record does not fit this layout.
  PattRecord tmp = rec;
  Layout l = layoutv2(tmp);
  Got got;
  int c = skiptofield(f, true, got);
  if (got == Got::ok) got = readfield(f, c, l.f[0]);
  if (got != Got::ok) return result(got);
  if (checkformat(tmp, position, hooks) != 1) {
    std::memcpy(rec.pattstatus, tmp.pattstatus, sizeof rec.pattstatus);
    return recordbadformat;
  }
  got = readfields(f, l, 1);
  if (got == Got::ok) rec = tmp;
  return result(got);
}

int16_t readrecordv1(std::FILE* f, PattRecord& rec) {
  return readwhole(f, rec, layoutv1);
}
int16_t readrecordv0(std::FILE* f, PattRecord& rec) {
  return readwhole(f, rec, layoutv0);
}

int16_t writerecord(std::FILE* f, const PattRecord& rec) {
  PattRecord copy = rec;
  Layout l = layoutv2(copy);
  std::string line;
  line.reserve(400);
  for (int i = 0; i < l.n; ++i) {
    if (i > 0) line += ' ';
    if (l.f[i].kind == Kind::chars)
      putchars(line, l.f[i]);
    else
      putnumber(line, l.f[i]);
  }
  line += " \r\n";
  std::fputs(line.c_str(), f);
  std::fflush(f);
  return std::ferror(f) ? 0 : 1;
}

void convertrecord(PattRecord& rec, bool oldest) {
  auto set = [](char(&field)[2], const char* code) { std::memcpy(field, code, 2); };
  set(rec.garmtype, "S");
  set(rec.pattstatus, "2");
  set(rec.collar, "B");
  if (std::strcmp(rec.neckline, "C") == 0) set(rec.neckline, "R");
  if (std::strcmp(rec.neckline, "O") == 0) {
    set(rec.neckline, "R");
    set(rec.collar, "C");
  }
  if (!oldest) return;
  set(rec.resvcode16, "R");
  set(rec.resvcode22, "N");
  set(rec.ribstitch, "R");
  set(rec.resvcode20, "R");
  set(rec.resvmark25, "*");
  set(rec.resvmark26, "*");
  set(rec.resvmark27, "*");
  for (float* v :
       {&rec.resvreal52, &rec.resvreal54, &rec.resvreal57, &rec.resvreal58, &rec.resvreal59})
    *v = 0.0f;
}
