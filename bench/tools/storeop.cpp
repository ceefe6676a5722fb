// One pattern store operation on the pattern file of a folder, without the
// screens, for measuring what a save, a delete or a conversion costs:
//
//   storeop save DIR      save a new pattern "NEW PATTERN" at the end
//   storeop resave DIR    save the last pattern again in its place
//   storeop delete DIR    delete the first pattern (the names read first)
//   storeop convert DIR   convert a file of an older version
#include <cstdio>
#include <cstring>
#include <string>

#include "pattern/patternops.h"
#include "store/convert.h"
#include "store/names.h"
#include "store/recordcopy.h"
#include "store/rewrite.h"
#include "store/store.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "storeop: %s\n", why.c_str());
  return 1;
}

int save(const StorePaths& paths, bool again) {
  PattText text;
  if (!readpatttext(paths.dat, text)) return fail(pattmissing);
  Pattern p;
  if (again) {
    char name[pattnamewidth + 1];
    if (text.records() < 2 || !recordname(text.line(text.records() - 1), name))
      return fail("no pattern to save again");
    std::memcpy(p.pattname, name, sizeof p.pattname);
  } else {
    std::snprintf(p.pattname, sizeof p.pattname, "%-15s", "NEW PATTERN");
  }
  FindResult fr = findpattern(text, p.pattname, FormatHooks{}, true);
  if (fr.result == patterror || (fr.result == pattfound) != again) return fail("search failed");
  PattRecord rec;
  patttorecord(p, rec);
  std::string why, bytes;
  if (!recordfits(rec, why)) return fail(why);
  if (!savedtext(text, again ? saveagain : savenew, fr.position, rec, bytes)) return fail("format");
  return restorepattfile(paths, bytes, text.bytes, why) ? 0 : fail(why);
}

int remove(const StorePaths& paths) {
  PattStore store;
  store.paths = paths;
  if (readnames(store, FormatHooks{}).result != namesread) return fail("no names");
  store.delmarks[1] = 1;
  PattText text;
  if (!readpatttext(paths.dat, text)) return fail(pattmissing);
  std::string why;
  return restorepattfile(paths, deletedtext(text, store.delmarks), text.bytes, why) ? 0 : fail(why);
}

int convert(const StorePaths& paths) {
  PattText text;
  if (!readpatttext(paths.dat, text)) return fail(pattmissing);
  PattRecord rec;
  Converted conv = convertrecords(text, versionletter(text), rec);
  std::string why;
  return restorepattfile(paths, conv.bytes, text.bytes, why) ? 0 : fail(why);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: storeop save|resave|delete|convert DIR");
  const StorePaths paths = pathsin(argv[2]);
  const std::string op = argv[1];
  if (op == "save") return save(paths, false);
  if (op == "resave") return save(paths, true);
  if (op == "delete") return remove(paths);
  if (op == "convert") return convert(paths);
  return fail("unknown operation " + op);
}
