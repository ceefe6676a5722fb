#include "store/pattfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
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

}  // namespace

StorePaths pathsin(const std::string& dir) {
  std::string d = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  return {d + pattfile, d + pattworkfile};
}

bool readpatttext(const std::string& path, PattText& text, int* why) {
  text.bytes = {};
  text.uniform = 0;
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

#if defined(__x86_64__)
// The line feeds of a buffer counted 32 bytes a step: each step's matches
// subtracted (as -1 bytes) into byte counters, summed before they could
// overflow.
__attribute__((target("avx2"))) std::size_t linefeedsavx2(const char* s, std::size_t n) {
  const __m256i feed = _mm256_set1_epi8('\n');
  const __m256i zero = _mm256_setzero_si256();
  std::size_t total = 0, i = 0;
  // Eight vectors a round, at most eight a byte counter: 31 rounds a sum.
  while (n - i >= 256) {
    __m256i counts = zero;
    const std::size_t end = i + 256 * std::min<std::size_t>((n - i) / 256, 31);
    for (; i < end; i += 256) {
      const auto* v = reinterpret_cast<const __m256i*>(s + i);
      for (int k = 0; k < 8; ++k)
        counts = _mm256_sub_epi8(counts, _mm256_cmpeq_epi8(_mm256_loadu_si256(v + k), feed));
    }
    const __m256i sums = _mm256_sad_epu8(counts, zero);
    total +=
        static_cast<std::size_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                 _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
  }
  for (; n - i >= 32; i += 32) {
    const auto* v = reinterpret_cast<const __m256i*>(s + i);
    total += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(v), feed)))));
  }
  return total + static_cast<std::size_t>(std::count(s + i, s + n, '\n'));
}
#endif

// The line feeds in n bytes: where the processor has them, with vector
// compares, which cost a small part of looking for each one in turn.
std::size_t linefeeds(const char* s, std::size_t n) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return linefeedsavx2(s, n);
#endif
  return static_cast<std::size_t>(std::count(s, s + n, '\n'));
}

// The end (after its line feed, or the end of the bytes) of the line that
// starts at at, looked for.
std::size_t lineend(std::string_view b, std::size_t at) {
  const void* nl = std::memchr(b.data() + at, '\n', b.size() - at);
  return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - b.data()) + 1 : b.size();
}

// The lines of the bytes, every one looked for.
void splitslowly(PattText& text) {
  text.uniform = 0;
  text.spans.clear();
  std::string_view b = text.bytes;
  for (std::size_t at = 0; at < b.size();) {
    const std::size_t end = lineend(b, at);
    std::size_t i = at;
    while (i < end && (blank(b[i]) || b[i] == '\n')) ++i;
    if (i < end) text.spans.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(end)});
    at = end;
  }
}

// Whether the bytes at p (n of them) are a line of the writer's form with
// CR LF: of its length, ending " \r\n", a version letter first.
bool writerline(const char* p) {
  constexpr std::size_t n = recordlinelength;
  return std::memcmp(p + n - 3, " \r\n", 3) == 0 && static_cast<unsigned char>(p[0]) > ' ';
}

// Most lines are the writer's: of its length, ending " \r\n" (or " \n"),
// a version letter first. Such a line is taken where it should end (a run
// of them from the start only counted), and the line feeds so found are
// set against all the bytes hold: when they are all, no line so taken
// held another, and the split is exact; otherwise it is done again, every
// line looked for.
void splitrecords(PattText& text) {
  text.spans.clear();
  const std::string_view b = text.bytes;
  constexpr std::size_t n = recordlinelength;
  const char* p = b.data();
  std::size_t at = 0;
  while (at + n <= b.size() && writerline(p + at)) at += n;
  text.uniform = static_cast<int>(at / n);
  std::size_t feeds = at / n;
  while (at < b.size()) {
    std::size_t end = 0;
    if (at + n <= b.size() && writerline(p + at)) {
      end = at + n;
    } else if (at + n - 1 <= b.size() && p[at + n - 2] == '\n' && p[at + n - 3] == ' ' &&
               static_cast<unsigned char>(p[at]) > ' ') {
      end = at + n - 1;  // the writer's line with a bare line feed
    } else {
      end = lineend(b, at);
      std::size_t i = at;
      while (i < end && (blank(b[i]) || b[i] == '\n')) ++i;
      if (i == end) {  // blanks only: no record
        feeds += b[end - 1] == '\n';
        at = end;
        continue;
      }
    }
    feeds += b[end - 1] == '\n';
    text.spans.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(end)});
    at = end;
  }
  if (feeds != linefeeds(b.data(), b.size())) splitslowly(text);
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
