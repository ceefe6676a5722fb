/*
 * Looks a pattern up by name in a pattern file and makes it the working pattern. loadpatternbyname
 * opens the file, findpattern reads records from position 0 until one matches, the file ends or a
 * read fails, and loadrecord lays the record over a copy of the caller's pattern. The caller's
 * pattern changes only when the load succeeds.
 */
#include "pattern/store.h"

#include <cstring>

#include "pattern/patternops.h"

namespace {

constexpr int namewidth = 15;

char fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The i-th character of a name blank-padded to its full width.
char namechar(const char* s, std::size_t len, int i) {
  return static_cast<std::size_t>(i) < len ? s[i] : ' ';
}

template <std::size_t N>
void copycode(char (&dst)[N], const char* src) {
  std::snprintf(dst, N, "%s", src);
}

}  // namespace

bool namesmatch(const char* a, const char* b) {
  // strnlen lets a name fill all 15 characters without a terminator. Case and trailing blanks do
  // not count, so "Ann" matches "ANN  ", but a leading blank does.
  std::size_t la = strnlen(a, namewidth);
  std::size_t lb = strnlen(b, namewidth);
  for (int i = 0; i < namewidth; ++i)
    if (fold(namechar(a, la, i)) != fold(namechar(b, lb, i))) return false;
  return true;
}

FindResult findpattern(std::FILE* in, const char* name, PattRecord& rec, const FormatHooks& hooks) {
  FindResult fr;
  for (int16_t i = 0;; ++i) {
    int16_t got = readrecord(in, i, rec, hooks);
    fr.position = i;
    if (got == recordend) {
      // An end met at position 3 means 3 records, 0 to 2; a failed read at position 3 is itself
      // counted, giving 4.
      fr.records = i;
      return fr;
    }
    fr.records = static_cast<int16_t>(i + 1);
    if (got != recordread) {
      fr.result = patterror;
      fr.readresult = got;
      return fr;
    }
    if (namesmatch(rec.pattname, name)) {
      fr.result = pattfound;
      return fr;
    }
  }
}

DefaultsExtras extrasof(const Pattern& p) {
  DefaultsExtras x;
  copycode(x.scrcolour, p.scrcolour);
  copycode(x.dfltresv1, p.dfltresv1);
  copycode(x.dfltresv2, p.dfltresv2);
  copycode(x.dfltresv3, p.dfltresv3);
  copycode(x.dfltresv4, p.dfltresv4);
  return x;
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
  // applydesignercodes is given only p, so it can see the record's codes only once they are
  // copied.
  applydesignercodes(p);
  recordtopatt(rec, p);
}

int16_t loadpatternbyname(const char* path, const char* name, Pattern& out, std::string& err) {
  // A name longer than a stored name can match none (blanks past the width
  // are padding).
  std::size_t len = std::strlen(name);
  // Fifteen letters and two blanks go on to the search; a nonblank sixteenth character ends here,
  // before the file is opened, with err untouched.
  for (std::size_t i = namewidth; i < len; ++i)
    if (name[i] != ' ') return pattnotfound;

  std::FILE* in = std::fopen(path, "r");
  if (!in) {
    err = pattmissing;
    return patterror;
  }
  PattRecord rec;
  FindResult fr = findpattern(in, name, rec, FormatHooks{});
  std::fclose(in);

  if (fr.result == patterror) {
    char msg[120];
    if (fr.readresult == recordbadformat)
      std::snprintf(msg, sizeof msg, "%s",
                    "Pattern data file is not in the correct format.  Convert it first.");
    else
      std::snprintf(msg, sizeof msg, "Pattern data file record %d cannot be read.  It is damaged.",
                    fr.position);
    err = msg;
    return patterror;
  }
  // The reserved first record is not a pattern.
  if (fr.result != pattfound || fr.position == 0) return pattnotfound;

  // The extras come from the pattern being replaced, so they carry over into the loaded one.
  Pattern p = out;
  loadrecord(rec, extrasof(out), p);
  std::memcpy(p.pattname, rec.pattname, sizeof p.pattname);
  p.dfltmeas = 0;
  out = p;
  return pattfound;
}
