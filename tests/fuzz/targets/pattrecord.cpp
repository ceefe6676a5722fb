// Fuzz target: the pattern file as the store reads it. The input is a whole
// pattern file. Every record is decoded with the readers of all three
// record versions, a record read whole goes through the load check, the
// load and the conversion, and the search, the names list, the batch list
// and load and the stream readers run over the whole file.
//
// Properties checked beyond "no crash, no sanitizer report, no leak":
// - a record read whole, written and read again, writes the same line
//   again (saving a loaded pattern never changes it a second time), and
//   that line is one the store takes as sound, as is every line the
//   reader reads whole;
// - a record that passes the load check loads through the batch load when
//   it is the first of its name.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/patternops.h"
#include "store/convert.h"
#include "store/names.h"
#include "store/pattfile.h"
#include "store/record.h"
#include "store/recordcheck.h"
#include "store/recordcopy.h"
#include "store/store.h"
#include "tests/fuzz/memfile.h"

namespace {

// Records looked at one by one: enough for every case a line can make,
// and a file of thousands of lines stays quick.
constexpr int kMostRecords = 120;

// Writes rec, reads the line back and writes it again: the two lines agree.
void roundtrip(const PattRecord& rec) {
  std::string first;
  if (!appendrecord(first, rec)) fuzz::fail("a record read cannot be written");
  PattRecord again;
  RecordFault fault;
  if (decoderecord(first, 1, again, FormatHooks{}, &fault) != recordread)
    fuzz::fail("a written record does not read back");
  std::string second;
  if (!appendrecord(second, again) || second != first)
    fuzz::fail("a record written twice gives two different lines");
  if (!recordsound(first)) fuzz::fail("a written record is not taken as sound");
}

// Runs one reader over the whole input as one stream, record after record.
template <typename Reader>
void stream(const uint8_t* data, size_t size, Reader reader) {
  if (size == 0) return;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!f) return;
  PattRecord rec;
  // Each read takes at least one byte or ends: the bound is never reached
  // unless a reader stops moving.
  for (size_t n = 0; n <= size; ++n) {
    RecordFault fault;
    int16_t got = reader(f, static_cast<int>(n), rec, fault);
    if (got == recordend) break;
    if (got != recordread) recordfaultmessage(static_cast<int>(n), fault);
    if (n == size) fuzz::fail("a stream reader reads more records than the input has bytes");
  }
  std::fclose(f);
}

void eachrecord(const PattText& text) {
  const int n = text.records() < kMostRecords ? text.records() : kMostRecords;
  for (int i = 0; i < n; ++i) {
    const std::string_view line = text.line(i);
    char name[pattnamewidth + 1];
    recordname(line, name);
    const bool sound = recordsound(line);

    PattRecord rec;
    RecordFault fault;
    int16_t got = decoderecord(line, i, rec, FormatHooks{}, &fault);
    if (got == recorddamaged || got == recordfailed) recordfaultmessage(i, fault);
    // A line of the written length is taken as sound unread; one the
    // reader reads whole must be taken as sound.
    if (i > 0 && got == recordread && !sound)
      fuzz::fail("a record that reads whole is not taken as sound");
    if (got == recordread) {
      roundtrip(rec);
      const std::string bad = checkrecord(rec, i);
      PattRecord found;
      std::string why;
      if (i > 0 && readfound(text, i, found, why) != bad.empty())
        fuzz::fail("readfound and checkrecord disagree about a record");
      if (bad.empty()) {
        Pattern p;
        loadrecord(rec, DefaultsExtras{}, p);
        PattRecord back = rec;
        patttorecord(p, back);
        roundtrip(back);
      }
    }
    PattRecord silent;
    decoderecord(line, -1, silent, FormatHooks{});

    for (bool oldest : {false, true}) {
      PattRecord old;
      if ((oldest ? decoderecordv0(line, old) : decoderecordv1(line, old)) == recordread) {
        convertrecord(old, oldest);
        roundtrip(old);
        checkrecord(old, i);
      }
    }
  }
}

// The batch list of names, and the batch load of the first record's name:
// found, the pattern is sound.
void batchload(const PattText& text, const fuzz::MemFile& file) {
  for (const char* name : {"FUZZ", "Merel-Nov 91", "x"}) {
    Pattern p;
    std::string err;
    loadpatternbyname(file.path(), name, p, err);
  }
  // Listed, every stored pattern is there by the name its line holds.
  std::vector<std::string> names;
  std::string err;
  if (listpatternnames(file.path(), names, err) == pattfound) {
    if (static_cast<int>(names.size()) != (text.records() > 0 ? text.records() - 1 : 0))
      fuzz::fail("the name list does not list every stored pattern");
    for (size_t k = 0; k < names.size(); ++k) {
      char stored[pattnamewidth + 1];
      if (!recordname(text.line(static_cast<int>(k) + 1), stored))
        fuzz::fail("the name list lists a record whose name cannot be read");
      std::string n = stored;
      n.erase(n.find_last_not_of(' ') + 1);
      if (n != names[k]) fuzz::fail("the name list gives a name the record does not hold");
    }
  }

  if (text.records() < 2) return;
  char name[pattnamewidth + 1];
  if (!recordname(text.line(1), name)) return;
  Pattern p;
  const int16_t got = loadpatternbyname(file.path(), name, p, err);
  if (got == pattfound) {
    PattRecord r;
    patttorecord(p, r);
    if (!checkrecord(r, 1).empty()) fuzz::fail("a loaded pattern fails the load check");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemFile file("vns_patt.dat");
  file.set(data, size);

  PattText text;
  settext(text, std::string_view(reinterpret_cast<const char*>(data), size));
  FindResult fr = findpattern(text, "FUZZ", FormatHooks{}, true);
  if (fr.result == pattfound) {
    PattRecord rec;
    std::string why;
    readfound(text, fr.position, rec, why);
  }
  eachrecord(text);

  PattStore store;
  store.paths.dat = file.path();
  readnames(store, FormatHooks{});
  batchload(text, file);

  PattRecord rec;
  Converted c = convertrecords(text, versionletter(text), rec);
  PattText converted;
  settext(converted, c.bytes);
  if (converted.records() != text.records())
    fuzz::fail("converting a file changes its number of records");

  stream(data, size, [](std::FILE* f, int n, PattRecord& r, RecordFault& fault) {
    return readrecord(f, n, r, FormatHooks{}, &fault);
  });
  stream(data, size, [](std::FILE* f, int, PattRecord& r, RecordFault& fault) {
    return readrecordv1(f, r, &fault);
  });
  stream(data, size, [](std::FILE* f, int, PattRecord& r, RecordFault& fault) {
    return readrecordv0(f, r, &fault);
  });
  return 0;
}
