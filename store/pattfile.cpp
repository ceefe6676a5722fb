#include "store/pattfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/replacefile.h"

namespace {

void splitrecords(PattText& text);

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

StorePaths pathsin(const std::string& dir) {
  std::string d = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  return {d + pattfile, d + pattworkfile};
}

bool readpatttext(const std::string& path, PattText& text, int* why) {
  text.bytes = {};
  text.spans.clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = errno;
    return false;
  }
  // Read straight into one buffer of the file's size (and a little more,
  // should it grow meanwhile): no copy, no clearing.
  struct stat st;
  std::size_t room =
      fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  room += 4096;
  std::unique_ptr<char[]> buf(new char[room]);
  std::size_t got = 0;
  bool ok = true;
  for (;;) {
    if (got == room) {
      std::unique_ptr<char[]> bigger(new char[room * 2]);
      std::memcpy(bigger.get(), buf.get(), got);
      buf = std::move(bigger);
      room *= 2;
    }
    ssize_t k = read(fd, buf.get() + got, room - got);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      ok = k == 0;
      if (!ok && why) *why = errno;
      break;
    }
    got += static_cast<std::size_t>(k);
  }
  close(fd);
  text.held = std::move(buf);
  text.bytes = std::string_view(text.held.get(), got);
  splitrecords(text);
  return ok;
}

void settext(PattText& text, std::string_view bytes) {
  text.held.reset(new char[bytes.size() + 1]);
  std::memcpy(text.held.get(), bytes.data(), bytes.size());
  text.bytes = std::string_view(text.held.get(), bytes.size());
  splitrecords(text);
}

namespace {

void splitrecords(PattText& text) {
  text.spans.clear();
  std::string_view b = text.bytes;
  text.spans.reserve(b.size() / recordlinelength + 1);
  std::size_t at = 0;
  while (at < b.size()) {
    const void* nl = std::memchr(b.data() + at, '\n', b.size() - at);
    std::size_t end =
        nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - b.data()) + 1 : b.size();
    std::size_t i = at;
    while (i < end && (blank(b[i]) || b[i] == '\n')) ++i;
    if (i < end) text.spans.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(end)});
    at = end;
  }
}

}  // namespace

const char* namecolumnsslow(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  ++i;  // the version letter
  while (i < line.size() && blank(line[i])) ++i;
  if (i + pattnamewidth > line.size()) return nullptr;
  const char* cols = line.data() + i;
  for (int k = 0; k < pattnamewidth; ++k)
    if (cols[k] == '\r' || cols[k] == '\n') return nullptr;
  return cols;
}

void namefromcolumns(const char* cols, char* name) {
  std::memcpy(name, cols, pattnamewidth);
  name[pattnamewidth] = '\0';
  // ASCII throughout (told eight bytes at a time) needs only its first
  // byte unmarked.
  constexpr uint64_t highs = 0x8080808080808080u;
  uint64_t a, b;
  std::memcpy(&a, cols, sizeof a);
  std::memcpy(&b, cols + pattnamewidth - 8, sizeof b);
  if (((a | b) & highs) == 0)
    name[0] = unmarkfirst(name[0]);
  else
    textfromfile(name, pattnamewidth);
}

bool recordname(std::string_view line, char* name) {
  const char* cols = namecolumns(line);
  if (!cols) return false;
  namefromcolumns(cols, name);
  return true;
}

bool decodeswhole(std::string_view line) {
  PattRecord scratch;
  return decoderecord(line, 1, scratch, FormatHooks{}) == recordread;
}

int16_t checkreserved(std::string_view line, int position, const FormatHooks& hooks) {
  if (writtenform(line) && line[0] == '2') return recordread;
  PattRecord scratch;
  return decoderecord(line, position, scratch, hooks);
}

int16_t decoderecord(std::string_view line, int position, PattRecord& rec, const FormatHooks& hooks,
                     RecordFault* fault) {
  return readrecordline(line, position, rec, hooks, fault);
}

int16_t decoderecordv1(std::string_view line, PattRecord& rec) {
  return readrecordlinev1(line, rec);
}

int16_t decoderecordv0(std::string_view line, PattRecord& rec) {
  return readrecordlinev0(line, rec);
}

void appendline(std::string& out, std::string_view line) {
  out += line;
  if (line.empty() || line.back() != '\n') out += "\r\n";
}

bool appendrecord(std::string& out, const PattRecord& rec) {
  formatrecord(out, rec);
  return true;
}

bool restorepattfile(const StorePaths& paths, const std::string& bytes, std::string_view old,
                     std::string& err) {
  if (!replacefile(paths.bkp, bytes, err)) return false;
  if (replacefile(paths.dat, bytes, err)) return true;
  std::string ignored;
  replacefile(paths.bkp, std::string(old), ignored);
  return false;
}
