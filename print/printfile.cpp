/*
 * Turns a pattern name into a print file name, and leaves the writing and the check beforehand to
 * the store's file replacement.
 */
#include "print/printfile.h"

#include <cstring>

#include "store/replacefile.h"

namespace {

bool namechar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::string printfilename(const char* pattname) {
  const char* begin = pattname;
  while (*begin == ' ') ++begin;
  const char* end = begin + std::strlen(begin);
  while (end > begin && end[-1] == ' ') --end;
  // An empty name and an all-blank one both end here, with nothing between the pointers.
  if (begin == end) return "pattern.prn";
  std::string name(begin, end);
  // Goes byte by byte, so a two-byte UTF-8 letter becomes two underscores.
  for (char& c : name)
    if (!namechar(c)) c = '_';
  return name + ".prn";
}

bool writeprintfile(const std::string& path, const std::string& bytes, std::string& err) {
  return replacefile(path, bytes, err);
}

bool canwriteprintfile(const std::string& path, std::string& err) {
  return canreplacefile(path, err);
}
