#include "tables/defaults.h"

#include <cerrno>
#include <cstring>

#include "pattern/fatal.h"
#include "pattern/patternops.h"
#include "store/record.h"
#include "store/replacefile.h"
#include "text/utf8.h"

namespace {

constexpr int namewidth = 19;

bool blankchar(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

template <std::size_t N>
void copycode(char (&dst)[N], const char* src) {
  std::snprintf(dst, N, "%s", src);
}

// The name as written: blank-padded to its 19 bytes, its first byte marked
// as a pattern record's texts are ("~" for a blank, so that the reader,
// which skips blanks, finds it; DEL for a typed "~").
std::string namefield(const char* name) {
  std::string s(name, strnlen(name, namewidth));
  s.resize(namewidth, ' ');
  s[0] = markfirst(s[0]);
  return s;
}

// One record line from a name and the eleven words in file order.
bool writeline(std::FILE* f, const char* name, const char* const (&words)[11]) {
  std::string line = namefield(name);
  for (const char* w : words) {
    line += ' ';
    line += w;
  }
  line += " \n";
  return std::fputs(line.c_str(), f) >= 0 && std::fflush(f) == 0 && !std::ferror(f);
}

// Reads one blank-free word of at most N - 1 characters on the current
// line. False when the line or the file ends first, the word is longer, or
// it holds a NUL byte (written back, the word would end there and every
// later word of the record would shift).
template <std::size_t N>
bool readword(std::FILE* f, char (&out)[N]) {
  int c = std::getc(f);
  while (blankchar(c)) c = std::getc(f);
  std::size_t n = 0;
  while (c != EOF && c != '\n' && !blankchar(c)) {
    if (n == N - 1 || c == '\0') return false;
    out[n++] = static_cast<char>(c);
    c = std::getc(f);
  }
  if (c != EOF) std::ungetc(c, f);
  out[n] = '\0';
  return n > 0;
}

std::string damaged(int record) {
  char text[80];
  std::snprintf(text, sizeof text,
                "Designer defaults file record %d cannot be read.  It is damaged.", record);
  return text;
}

// The system's reason for the last failed call (a stream error without one
// is an input/output error).
std::string failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno != 0 ? errno : EIO) + ".";
}

void tell(const MsgFn& msg, const std::string& reason) {
  if (msg) msg((" ERROR.  " + reason).c_str());
}

DefFile opendata(const DefaultsStore& d) {
  DefFile f(std::fopen(d.datapath.c_str(), "r"), &std::fclose);
  if (!f) throw FatalError(defaultsmissing);
  return f;
}

// Copies the rest of the data file into the work file through the buffers,
// so that they hold the last record afterwards; rw.error says what stopped
// it early.
void copyrest(DefaultsStore& d, DefRewrite& rw) {
  for (;;) {
    errno = 0;
    int16_t got = readdefrec(rw.in.get(), d.buf);
    if (got == defend) return;
    ++rw.records;
    if (got != defread) {
      rw.error = damaged(rw.records);
      return;
    }
    if (!writedefrec(rw.out.get(), d.buf)) {
      rw.error = failure("Cannot write", d.workpath);
      return;
    }
  }
}

// The whole content of the work file, or false with err set.
bool readwork(const DefaultsStore& d, std::string& bytes, std::string& err) {
  DefFile f(std::fopen(d.workpath.c_str(), "rb"), &std::fclose);
  if (!f) {
    if (errno == ENOENT) throw FatalError(defaultsworkmissing);
    err = failure("Cannot read", d.workpath);
    return false;
  }
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) bytes.append(chunk, n);
  if (std::ferror(f.get())) {
    err = failure("Cannot read", d.workpath);
    return false;
  }
  return true;
}

}  // namespace

int16_t readdefrec(std::FILE* f, DefRecord& buf) {
  int c = std::getc(f);
  while (blankchar(c) || c == '\n') c = std::getc(f);
  if (c == EOF) return defend;
  if (c == '\0') return defdamaged;

  DefRecord r;
  r.designer[0] = static_cast<char>(c);
  for (int i = 1; i < namewidth; ++i) {
    c = std::getc(f);
    // A NUL is not text: the name would be cut there when written back.
    if (c == EOF || c == '\n' || c == '\0') return defdamaged;
    r.designer[i] = static_cast<char>(c);
  }
  r.designer[namewidth] = '\0';
  // Kept as the file has it (an old record in the PC character set is
  // written back unchanged); made UTF-8 where it reaches the pattern.
  r.designer[0] = unmarkfirst(r.designer[0]);

  bool ok = readword(f, r.bodymethod) && readword(f, r.ribmethod) && readword(f, r.machbrand) &&
            readword(f, r.needletype) && readword(f, r.ribfirst) && readword(f, r.units) &&
            readword(f, r.scrcolour) && readword(f, r.dfltresv1) && readword(f, r.dfltresv2) &&
            readword(f, r.dfltresv3) && readword(f, r.dfltresv4);
  if (!ok) return defdamaged;
  c = std::getc(f);
  while (blankchar(c)) c = std::getc(f);
  if (c != '\n' && c != EOF) return defdamaged;
  buf = r;
  return defread;
}

bool writedefrec(std::FILE* f, const DefRecord& b) {
  return writeline(f, b.designer,
                   {b.bodymethod, b.ribmethod, b.machbrand, b.needletype, b.ribfirst, b.units,
                    b.scrcolour, b.dfltresv1, b.dfltresv2, b.dfltresv3, b.dfltresv4});
}

bool writecurdefs(std::FILE* f, const Pattern& p) {
  return writeline(f, p.designer,
                   {p.bodymethod, p.ribmethod, p.machbrand, p.needletype, p.ribfirst, p.units,
                    p.scrcolour, p.dfltresv1, p.dfltresv2, p.dfltresv3, p.dfltresv4});
}

void applydefaults(const DefRecord& b, Pattern& p) {
  copycode(p.scrcolour, b.scrcolour);
  copycode(p.units, b.units);
  copycode(p.bodymethod, b.bodymethod);
  copycode(p.ribmethod, b.ribmethod);
  copycode(p.machbrand, b.machbrand);
  copycode(p.needletype, b.needletype);
  copycode(p.ribfirst, b.ribfirst);
  copycode(p.dfltresv1, b.dfltresv1);
  copycode(p.dfltresv2, b.dfltresv2);
  copycode(p.dfltresv3, b.dfltresv3);
  copycode(p.dfltresv4, b.dfltresv4);
  applydesignercodes(p);
}

DefaultsExtras defextras(const DefRecord& b) {
  return extrasof(b);
}

bool designersmatch(const char* a, const char* b) {
  return samefolded({a, strnlen(a, namewidth)}, {b, strnlen(b, namewidth)});
}

void offername(Pattern& p, DefaultsStore& d) {
  DefFile f = opendata(d);
  if (readdefrec(f.get(), d.buf) != defread) return;
  if (readdefrec(f.get(), d.buf) != defread) return;
  copycode(p.designer, fitbytes(d.buf.designer, namewidth).c_str());
}

int16_t finddesigner(int16_t copy, Pattern& p, DefaultsStore& d, DefRewrite& rw) {
  rw = DefRewrite{};
  rw.in = opendata(d);
  if (copy == 1) {
    rw.out = DefFile(std::fopen(d.workpath.c_str(), "w"), &std::fclose);
    if (!rw.out) throw FatalError(defaultsworkmissing);
  }
  for (;;) {
    errno = 0;
    int16_t got = readdefrec(rw.in.get(), d.buf);
    if (got == defend) break;
    ++rw.records;
    if (got != defread) {
      rw.error = damaged(rw.records);
      rw.in.reset();
      rw.out.reset();
      return 2;
    }
    if (designersmatch(d.buf.designer, p.designer)) {
      applydefaults(d.buf, p);
      if (copy != 1) rw.in.reset();
      return 1;
    }
    // A failed write is kept in rw.error; savedesigner then refuses.
    if (copy == 1 && rw.error.empty() && !writedefrec(rw.out.get(), d.buf))
      rw.error = failure("Cannot write", d.workpath);
  }
  rw.in.reset();
  return 0;
}

int16_t savedesigner(int16_t mode, const Pattern& p, DefaultsStore& d, DefRewrite& rw,
                     const MsgFn& msg) {
  errno = 0;
  if (!rw.out && rw.error.empty()) rw.error = failure("Cannot write", d.workpath);
  if (rw.error.empty() && !writecurdefs(rw.out.get(), p))
    rw.error = failure("Cannot write", d.workpath);
  if (rw.error.empty() && mode == 2 && rw.in) copyrest(d, rw);
  rw.in.reset();
  if (rw.out && std::fclose(rw.out.release()) != 0 && rw.error.empty())
    rw.error = failure("Cannot write", d.workpath);
  if (!rw.error.empty()) {
    tell(msg, rw.error);
    return 0;
  }
  return restoredefaults(d, msg);
}

int16_t restoredefaults(const DefaultsStore& d, const MsgFn& msg) {
  std::string bytes, err;
  if (!readwork(d, bytes, err) || !replacefile(d.datapath, bytes, err)) {
    tell(msg, err);
    return 0;
  }
  return 1;
}

int16_t identifydesigner(Pattern& p, DefaultsStore& d, const DesignerScreens& screens,
                         const MsgFn& msg) {
  char before[sizeof p.scrcolour];
  copycode(before, p.scrcolour);
  offername(p, d);
  if (screens.askname(p) != 1) return 0;

  DefRewrite rw;
  int16_t found = finddesigner(0, p, d, rw);
  if (found == 2) throw FatalError(rw.error);
  if (found == 1) {
    if (!is(p.scrcolour, before) && screens.schemechanged) screens.schemechanged();
    return 1;
  }
  if (finddesigner(1, p, d, rw) == 2) throw FatalError(rw.error);
  if (screens.newdesigner(p) != 1) return 0;
  savedesigner(1, p, d, rw, msg);
  return 1;
}

int16_t changedefaults(Pattern& p, DefaultsStore& d, const DefaultsScreen& screen,
                       const MsgFn& msg) {
  DefRewrite rw;
  int16_t found = finddesigner(1, p, d, rw);
  if (found == 2) tell(msg, rw.error);
  if (found != 1) return 0;
  if (screen(p) != 1) return 0;  // rw closes both files; the data file is untouched
  return savedesigner(2, p, d, rw, msg);
}
