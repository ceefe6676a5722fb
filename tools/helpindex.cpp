// helpindex: writes the help index (vns.ndx) of a help text (vns.hlp), or
// checks that an index is the one the text gives.
//
//   helpindex TEXT INDEX           write INDEX from TEXT
//   helpindex --check TEXT INDEX   exit 1, naming the first difference, when
//                                  INDEX is not what TEXT gives
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/help.h"
#include "store/replacefile.h"

namespace {

bool readfile(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int check(const char* textpath, const char* indexpath) {
  std::string text, index;
  if (!readfile(textpath, text) || !readfile(indexpath, index)) {
    std::fprintf(stderr, "helpindex: cannot read %s or %s\n", textpath, indexpath);
    return 2;
  }
  const std::string want = helpmakeindex(text);
  if (index == want) return 0;
  size_t at = 0;
  while (at < index.size() && at < want.size() && index[at] == want[at]) ++at;
  const size_t line = std::count(want.begin(), want.begin() + static_cast<long>(at), '\n') + 1;
  std::fprintf(stderr,
               "helpindex: %s is out of date with %s (first difference on line %zu); "
               "rebuild it with: helpindex %s %s\n",
               indexpath, textpath, line, textpath, indexpath);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--check") == 0) return check(argv[2], argv[3]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: helpindex [--check] TEXT INDEX\n");
    return 2;
  }
  std::string text, err;
  if (!readfile(argv[1], text)) {
    std::fprintf(stderr, "helpindex: cannot read %s\n", argv[1]);
    return 2;
  }
  if (!replacefile(argv[2], helpmakeindex(text), err)) {
    std::fprintf(stderr, "helpindex: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
