#include "tables/defaults.h"

#include <cerrno>
#include <cstring>

#include "pattern/fatal.h"
#include "pattern/patternops.h"
#include "store/filelock.h"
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
std::string recordline(const char* name, const char* const (&words)[11]) {
  std::string line = namefield(name);
  for (const char* w : words) {
    line += ' ';
    line += w;
  }
  line += " \n";
  return line;
}

bool writeline(std::FILE* f, const std::string& line) {
  return std::fputs(line.c_str(), f) >= 0 && std::fflush(f) == 0 && !std::ferror(f);
}

std::string bufline(const DefRecord& b) {
  return recordline(b.designer,
                    {b.bodymethod, b.ribmethod, b.machbrand, b.needletype, b.ribfirst, b.units,
                     b.scrcolour, b.dfltresv1, b.dfltresv2, b.dfltresv3, b.dfltresv4});
}

std::string curdefsline(const Pattern& p) {
  return recordline(p.designer,
                    {p.bodymethod, p.ribmethod, p.machbrand, p.needletype, p.ribfirst, p.units,
                     p.scrcolour, p.dfltresv1, p.dfltresv2, p.dfltresv3, p.dfltresv4});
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

void tell(const MsgFn& msg, const std::string& reason) {
  if (msg) msg((" ERROR.  " + reason).c_str());
}

// The whole data file, or false with err saying why it cannot be had.
bool readdata(const DefaultsStore& d, std::string& bytes, std::string& err) {
  int why = 0;
  if (readwholefile(d.datapath, bytes, &why)) return true;
  err = why == ENOENT
            ? std::string(defaultsmissing)
            : std::string("Designer defaults file cannot be read: ") + std::strerror(why) + ".";
  return false;
}

// The records of a file in memory, read in turn through the buffers.
class Records {
 public:
  explicit Records(std::string& bytes)
      : f_(bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "r")) {}
  ~Records() {
    if (f_) std::fclose(f_);
  }
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;
  // readdefrec's result for the next record; its number counts from 1.
  int16_t next(DefRecord& buf) {
    ++number_;
    if (!f_) return defend;
    return readdefrec(f_, buf);
  }
  int number() const { return number_; }

 private:
  std::FILE* f_;
  int number_ = 0;
};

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
  return writeline(f, bufline(b));
}

bool writecurdefs(std::FILE* f, const Pattern& p) {
  return writeline(f, curdefsline(p));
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
  std::string bytes, err;
  if (!readdata(d, bytes, err)) throw FileError(err);
  Records recs(bytes);
  if (recs.next(d.buf) != defread) return;
  if (recs.next(d.buf) != defread) return;
  copycode(p.designer, fitbytes(d.buf.designer, namewidth).c_str());
}

int16_t finddesigner(Pattern& p, DefaultsStore& d, std::string& err) {
  std::string bytes;
  if (!readdata(d, bytes, err)) return 2;
  Records recs(bytes);
  for (;;) {
    const int16_t got = recs.next(d.buf);
    if (got == defend) return 0;
    if (got != defread) {
      err = damaged(recs.number());
      return 2;
    }
    if (designersmatch(d.buf.designer, p.designer)) {
      applydefaults(d.buf, p);
      return 1;
    }
  }
}

int16_t savedesigner(const Pattern& p, DefaultsStore& d, const MsgFn& msg,
                     const std::function<void()>& waiting) {
  std::string old, err;
  FileLock lock;
  if (!lock.take(lockfileof(d.datapath), waiting, err) || !readdata(d, old, err)) {
    tell(msg, err);
    return 0;
  }
  // Every record is written back as the reader understood it, the
  // designer's own in its place with what is in force now.
  std::string out;
  bool placed = false;
  Records recs(old);
  for (;;) {
    const int16_t got = recs.next(d.buf);
    if (got == defend) break;
    if (got != defread) {
      tell(msg, damaged(recs.number()));
      return 0;
    }
    const bool mine = !placed && designersmatch(d.buf.designer, p.designer);
    out += mine ? curdefsline(p) : bufline(d.buf);
    placed = placed || mine;
  }
  if (!placed) out += curdefsline(p);
  if (!replacethroughwork(d.workpath, d.datapath, out, old, err)) {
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

  std::string err;
  const int16_t found = finddesigner(p, d, err);
  if (found == 2) throw FileError(err);
  if (found == 1) {
    if (!is(p.scrcolour, before) && screens.schemechanged) screens.schemechanged();
    return 1;
  }
  if (screens.newdesigner(p) != 1) return 0;
  savedesigner(p, d, msg, screens.waiting);
  return 1;
}

int16_t changedefaults(Pattern& p, DefaultsStore& d, const DefaultsScreen& screen, const MsgFn& msg,
                       const std::function<void()>& waiting) {
  std::string err;
  const int16_t found = finddesigner(p, d, err);
  if (found == 2) tell(msg, err);
  if (found != 1) return 0;
  if (screen(p) != 1) return 0;  // the file is untouched
  return savedesigner(p, d, msg, waiting);
}
