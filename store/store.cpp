#include "store/store.h"

#include <cstdio>
#include <cstring>

#include "pattern/patternops.h"
#include "store/recordcheck.h"
#include "store/recordcopy.h"
#include "text/utf8.h"

namespace {

template <std::size_t N>
void copycode(char (&dst)[N], const char* src) {
  std::snprintf(dst, N, "%s", src);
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
  PattRecord reserved;
  int16_t got = decoderecord(text.line(0), 0, reserved, hooks);
  if (got != recordread) {
    fr.result = patterror;
    fr.readresult = got;
    return fr;
  }
  for (int i = 1; i < fr.records; ++i) {
    std::string_view line = text.line(i);
    char stored[pattnamewidth + 1];
    bool named = recordname(line, stored);
    if (named && namesmatch(stored, name)) {
      fr.result = pattfound;
      fr.position = i;
      return fr;
    }
    if (fr.damaged == 0 && (!named || (check && !recordsound(line)))) fr.damaged = i;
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

int16_t listpatternnames(const char* path, std::vector<std::string>& names, std::string& err) {
  PattText text;
  if (!readforbatch(path, text, err)) return patterror;
  names.clear();
  for (int i = 0; i < text.records(); ++i) {
    PattRecord rec;
    RecordFault fault;
    // A line of the written length is taken as sound unread, so its name
    // columns may still hold a line end: such a record is decoded too, and
    // the decoder says where it is damaged.
    char name[pattnamewidth + 1];
    const bool named = i > 0 && recordname(text.line(i), name);
    if (i == 0 || !named || !recordsound(text.line(i))) {
      int16_t r = decoderecord(text.line(i), i == 0 ? -1 : i, rec, FormatHooks{}, &fault);
      if (r == recordbadformat) {
        err = "Pattern data file is not in the correct format.  Convert it first.";
        return patterror;
      }
      if (r != recordread) {
        err = "Pattern data file " + recordfaultmessage(i, fault) + ".";
        return patterror;
      }
      if (i == 0) continue;
      if (!named) {  // read whole, yet no name: never left unsaid
        err = "Pattern data file " + recordfaultmessage(i, RecordFault{}) + ".";
        return patterror;
      }
    }
    std::string n = name;
    n.erase(n.find_last_not_of(' ') + 1);
    names.push_back(n);
  }
  return pattfound;
}
