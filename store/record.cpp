#include "store/record.h"

#include <cmath>
#include <cstring>
#include <string>

#include "pattern/textnumber.h"
#include "text/utf8.h"

namespace {

// One field of a record layout: a fixed-width character field, an integer
// or a real, with its width (and, for writing reals, its decimals).
// A text is a chars field of the user's own words (names, yarn, dates),
// UTF-8, whose typed "~" has its own mark.
enum class Kind : uint8_t { chars, text, integer, real };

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
template <std::size_t N>
Field text(char (&s)[N]) {
  return {Kind::text, static_cast<int>(N - 1), 0, s, nullptr, nullptr};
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
  l << chars(r.pattstatus) << text(r.pattname) << text(r.designer) << chars(r.bodymethod)
    << chars(r.ribmethod) << chars(r.needletype) << chars(r.machbrand) << chars(r.ribfirst)
    << chars(r.units) << chars(r.sex) << integer(r.stdsize, 2) << chars(r.ease) << chars(r.garmtype)
    << chars(r.garmstyle) << chars(r.garmlength);
}

void marks(Layout& l, PattRecord& r) {
  l << chars(r.resvmark25) << chars(r.resvmark26) << chars(r.resvmark27);
}

// The seven texts, the reserved integer, needles and gauge: in all versions.
void yarn(Layout& l, PattRecord& r) {
  l << text(r.knitfor) << text(r.startdate) << text(r.finishdate) << text(r.yarnname)
    << text(r.yarncolour) << text(r.yarncontent) << text(r.washing) << integer(r.resvint, 3)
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
  l << text(r.pattname) << text(r.designer) << chars(r.bodymethod) << chars(r.ribmethod)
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

enum class Got { ok, end, damaged, failed };

// Where the reading of one record stands: the field being read (from 1)
// and, once something is wrong, what.
struct Reading {
  std::FILE* f;
  RecordFault* fault;  // may be null
  int field = 0;

  Got damaged(RecordFault::Why why, std::string text = {}) {
    if (fault) {
      fault->field = field;
      fault->why = why;
      fault->text = std::move(text);
    }
    return Got::damaged;
  }
  // The end of the input: a read error when the stream says so.
  Got ended(bool first) {
    if (std::ferror(f)) {
      if (fault) fault->field = field;
      return Got::failed;
    }
    return first ? Got::end : damaged(RecordFault::fileends);
  }
};

// Skips the blanks before a field. Line ends are skipped only before the
// first field of a record: inside a record a line end means the line ended
// early. Returns the field's first character.
int skiptofield(Reading& r, bool first, Got& got) {
  int c = std::getc(r.f);
  while (blankchar(c) || (first && c == '\n')) c = std::getc(r.f);
  got = Got::ok;
  if (c == EOF) got = r.ended(first);
  if (c == '\n') got = r.damaged(RecordFault::lineends);
  return c;
}

bool parseint(const std::string& s, int16_t& out) {
  int v = 0;
  if (!readinteger(s, v) || v < INT16_MIN || v > INT16_MAX) return false;
  out = static_cast<int16_t>(v);
  return true;
}

// Reads one field whose first character c has been taken.
Got readfield(Reading& r, int c, const Field& fd) {
  if (fd.kind == Kind::chars || fd.kind == Kind::text) {
    fd.text[0] = static_cast<char>(c);
    for (int i = 1; i < fd.width; ++i) {
      c = std::getc(r.f);
      if (c == EOF && std::ferror(r.f)) return r.ended(false);
      if (c == EOF || c == '\n' || c == '\r') return r.damaged(RecordFault::lineends);
      fd.text[i] = static_cast<char>(c);
    }
    fd.text[fd.width] = '\0';
    if (fd.kind == Kind::text)
      textfromfile(fd.text, fd.width);
    else if (fd.text[0] == '~')
      fd.text[0] = ' ';
    return Got::ok;
  }
  // A number: at most width characters, then a separator (a number running
  // on past its width was written too wide and has shifted the line).
  std::string word;
  while (static_cast<int>(word.size()) < fd.width && c != EOF && !spacechar(c)) {
    word += static_cast<char>(c);
    c = std::getc(r.f);
  }
  if (c == EOF && std::ferror(r.f)) return r.ended(false);
  if (c != EOF && !spacechar(c)) return r.damaged(RecordFault::toowide, word);
  if (c != EOF) std::ungetc(c, r.f);
  bool ok = fd.kind == Kind::integer ? parseint(word, *fd.num) : readreal(word, *fd.value);
  return ok ? Got::ok : r.damaged(RecordFault::notnumber, word);
}

// After the last field only blanks may follow on the line.
Got endofline(Reading& r) {
  int c = std::getc(r.f);
  while (blankchar(c)) c = std::getc(r.f);
  if (c == EOF && std::ferror(r.f)) return r.ended(false);
  return (c == '\n' || c == EOF) ? Got::ok : r.damaged(RecordFault::extratext);
}

int16_t result(Got g) {
  switch (g) {
    case Got::ok:
      return recordread;
    case Got::end:
      return recordend;
    case Got::failed:
      return recordfailed;
    default:
      return recorddamaged;
  }
}

// Reads fields [from, l.n) of a layout; from 0 marks the record's start.
Got readfields(Reading& r, const Layout& l, int from) {
  for (int i = from; i < l.n; ++i) {
    r.field = i + 1;
    Got got;
    int c = skiptofield(r, i == 0, got);
    if (got != Got::ok) return got;
    got = readfield(r, c, l.f[i]);
    if (got != Got::ok) return got;
  }
  r.field = l.n + 1;
  return endofline(r);
}

// Reads a whole record of one layout into a copy, committed only when read.
template <typename LayoutFn>
int16_t readwhole(std::FILE* f, PattRecord& rec, LayoutFn layout, RecordFault* fault,
                  bool current) {
  if (fault) {
    *fault = RecordFault{};
    fault->current = current;
  }
  Reading r{f, fault};
  PattRecord tmp = rec;
  Got got = readfields(r, layout(tmp), 0);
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
  if (fd.kind == Kind::text)
    s[0] = markfirst(s[0]);
  else if (s[0] == ' ')
    s[0] = '~';
  line += s;
}

void putnumber(std::string& line, const Field& fd) {
  char buf[64];
  int w = fd.width;
  if (fd.kind == Kind::integer) {
    long ten = 1;  // 10 to the power w - 1
    for (int i = 1; i < w; ++i) ten *= 10;
    long top = ten * 10 - 1;
    long bottom = -(ten - 1);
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

char markfirst(char c) {
  return c == ' ' ? '~' : c == '~' ? kTildeMark : c;
}

char unmarkfirst(char c) {
  return c == '~' ? ' ' : c == kTildeMark ? '~' : c;
}

void textfromfile(char* field, int width) {
  field[0] = unmarkfirst(field[0]);
  const std::string_view bytes(field, static_cast<std::size_t>(width));
  if (isutf8(bytes)) return;
  const std::string fitted = fitbytes(bytes, static_cast<std::size_t>(width));
  std::memcpy(field, fitted.data(), fitted.size());
}

int16_t checkformat(const PattRecord& rec, int16_t position, const FormatHooks& hooks) {
  if (std::strcmp(rec.pattstatus, "2") == 0) return 1;
  if (position == 0 && hooks.notice) hooks.notice();
  if (hooks.clearstatus) hooks.clearstatus();
  return 2;
}

int16_t readrecord(std::FILE* f, int position, PattRecord& rec, const FormatHooks& hooks,
                   RecordFault* fault) {
  if (position != 0 && position != -1) return readwhole(f, rec, layoutv2, fault, true);

  // Record 0 stands for the whole file: its version letter is checked
  // before the rest is read, since an old record does not fit this layout.
  if (fault) *fault = RecordFault{};
  Reading r{f, fault, 1};
  PattRecord tmp = rec;
  Layout l = layoutv2(tmp);
  Got got;
  int c = skiptofield(r, true, got);
  if (got == Got::ok) got = readfield(r, c, l.f[0]);
  if (got != Got::ok) return result(got);
  if (checkformat(tmp, position, hooks) != 1) {
    std::memcpy(rec.pattstatus, tmp.pattstatus, sizeof rec.pattstatus);
    return recordbadformat;
  }
  got = readfields(r, l, 1);
  if (got == Got::ok) rec = tmp;
  return result(got);
}

int16_t readrecordv1(std::FILE* f, PattRecord& rec, RecordFault* fault) {
  return readwhole(f, rec, layoutv1, fault, false);
}
int16_t readrecordv0(std::FILE* f, PattRecord& rec, RecordFault* fault) {
  return readwhole(f, rec, layoutv0, fault, false);
}

int16_t writerecord(std::FILE* f, const PattRecord& rec) {
  PattRecord copy = rec;
  Layout l = layoutv2(copy);
  std::string line;
  line.reserve(400);
  for (int i = 0; i < l.n; ++i) {
    if (i > 0) line += ' ';
    if (l.f[i].kind == Kind::chars || l.f[i].kind == Kind::text)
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
