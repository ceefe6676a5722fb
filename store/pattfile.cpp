#include "store/pattfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/filelock.h"
#include "store/replacefile.h"

namespace {

void splitrecords(PattText& text);

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The length of every line the writer gives (its line end included).
std::size_t writtenlength() {
  std::string line;
  appendrecord(line, PattRecord{});
  return line.size();
}

// Runs reader on a line as if it were the open file.
template <typename Reader>
int16_t decodeline(std::string_view line, Reader reader) {
  if (line.empty()) return recordend;
  std::FILE* f = fmemopen(const_cast<char*>(line.data()), line.size(), "r");
  if (!f) return recorddamaged;
  int16_t got = reader(f);
  std::fclose(f);
  return got;
}

}  // namespace

StorePaths pathsin(const std::string& dir) {
  std::string d = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  return {d + pattfile, d + pattworkfile};
}

std::string_view PattText::line(int position) const {
  const Span& s = spans.at(static_cast<std::size_t>(position));
  return bytes.substr(s.begin, s.end - s.begin);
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

std::string pattreadfailure(int code) {
  return code == ENOENT
             ? std::string(pattmissing)
             : std::string("Pattern data file cannot be read: ") + std::strerror(code) + ".";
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

bool recordname(std::string_view line, char* name) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  ++i;  // the version letter
  while (i < line.size() && blank(line[i])) ++i;
  if (i + pattnamewidth > line.size()) return false;
  for (int k = 0; k < pattnamewidth; ++k) {
    char c = line[i + static_cast<std::size_t>(k)];
    if (c == '\n' || c == '\r') return false;
    name[k] = c;
  }
  name[pattnamewidth] = '\0';
  textfromfile(name, pattnamewidth);
  return true;
}

bool recordsound(std::string_view line) {
  static const std::size_t written = writtenlength();
  // The writer's form, with its CR LF or with a bare line feed.
  if (line.size() == written && line.substr(written - 3) == " \r\n") return true;
  if (line.size() == written - 1 && line.substr(written - 3) == " \n") return true;
  PattRecord scratch;
  return decoderecord(line, 1, scratch, FormatHooks{}) == recordread;
}

int16_t decoderecord(std::string_view line, int position, PattRecord& rec, const FormatHooks& hooks,
                     RecordFault* fault) {
  return decodeline(line, [&](std::FILE* f) { return readrecord(f, position, rec, hooks, fault); });
}

int16_t decoderecordv1(std::string_view line, PattRecord& rec) {
  return decodeline(line, [&](std::FILE* f) { return readrecordv1(f, rec); });
}

int16_t decoderecordv0(std::string_view line, PattRecord& rec) {
  return decodeline(line, [&](std::FILE* f) { return readrecordv0(f, rec); });
}

void appendline(std::string& out, std::string_view line) {
  out += line;
  if (line.empty() || line.back() != '\n') out += "\r\n";
}

bool appendrecord(std::string& out, const PattRecord& rec) {
  char* buf = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&buf, &size);
  if (!f) return false;
  bool ok = writerecord(f, rec) == 1;
  std::fclose(f);
  if (ok) out.append(buf, size);
  std::free(buf);
  return ok;
}

bool restorepattfile(const StorePaths& paths, const std::string& bytes, std::string_view old,
                     std::string& err) {
  return replacethroughwork(paths.bkp, paths.dat, bytes, old, err);
}

Change changepattfile(const StorePaths& paths, const MakeFn& make,
                      const std::function<void()>& waiting, std::string& err, bool missingisempty) {
  FileLock lock;
  if (!lock.take(lockfileof(paths.dat), waiting, err)) return Change::failed;
  PattText now;
  int why = 0;
  if (!readpatttext(paths.dat, now, &why)) {
    if (!missingisempty || why != ENOENT) {
      err = pattreadfailure(why);
      return Change::failed;
    }
    settext(now, "");
  }
  std::string out;
  if (!make(now, out)) return Change::declined;
  return restorepattfile(paths, out, now.bytes, err) ? Change::done : Change::failed;
}
