// Fuzz target: the designer defaults file. The input is a whole defaults
// file. The record reader runs over it as a stream; every record read is
// applied to a pattern and written and read back; the start-up offer and
// the search by name run on it as a file.
//
// Beyond "no crash, no sanitizer report, no leak": a record read, written,
// read again and written again gives the same line twice (a rewrite of
// the file never changes a record a second time), and the search finds
// the designer of a record read whole before any damaged one.
#include "tables/defaults.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "pattern/fatal.h"
#include "pattern/pattern.h"
#include "tests/fuzz/memfile.h"

namespace {

std::string written(const DefRecord& rec) {
  char* buf = nullptr;
  size_t len = 0;
  std::FILE* out = open_memstream(&buf, &len);
  if (!out) std::abort();
  const bool wrote = writedefrec(out, rec);
  std::fclose(out);
  std::string bytes(buf, len);
  std::free(buf);
  if (!wrote) fuzz::fail("a defaults record read cannot be written");
  return bytes;
}

// Writes rec, reads it back and writes it again: the two lines agree.
void roundtrip(const DefRecord& rec) {
  std::string first = written(rec);
  std::FILE* in = fmemopen(first.data(), first.size(), "r");
  DefRecord again;
  int16_t got = defdamaged;
  if (in) {
    got = readdefrec(in, again);
    std::fclose(in);
  }
  if (got != defread) fuzz::fail("a defaults record written does not read back");
  if (written(again) != first) fuzz::fail("a defaults record written twice gives two lines");
}

// The first name the stream reader reads whole, before any damaged record.
bool firstname(const uint8_t* data, size_t size, char (&name)[20]) {
  if (size == 0) return false;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!f) return false;
  bool found = false;
  // Each read takes at least one byte or ends.
  for (size_t n = 0; n <= size; ++n) {
    DefRecord rec;
    const int16_t got = readdefrec(f, rec);
    if (got != defread) break;
    if (n == size) fuzz::fail("the defaults reader reads more records than the input has bytes");
    roundtrip(rec);
    Pattern p;
    applydefaults(rec, p);
    defextras(rec);
    if (!found) {
      std::memcpy(name, rec.designer, sizeof name);
      found = true;
    }
  }
  std::fclose(f);
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemFile file("vns_dflt.dat");
  file.set(data, size);

  char name[20];
  const bool named = firstname(data, size, name);

  DefaultsStore d;
  d.datapath = file.path();
  d.workpath = "/nonexistent/vns_dflt.bkp";  // the search only; never written
  Pattern p;
  offername(p, d);

  for (const char* who : {"RESERVED", "FUZZ", ""}) {
    Pattern q;
    std::snprintf(q.designer, sizeof q.designer, "%-19s", who);
    std::string err;
    finddesigner(q, d, err);
  }
  if (named) {
    Pattern q;
    std::memcpy(q.designer, name, sizeof q.designer);
    std::string err;
    if (finddesigner(q, d, err) != 1) fuzz::fail("the designer of the first record is not found");
  }
  return 0;
}
