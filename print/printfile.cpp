#include "print/printfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool namechar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

std::string failure(const std::string& path, int code) {
  return "Cannot write " + path + ": " + std::strerror(code) + ".";
}

// A new file beside path, created exclusively; fd < 0 when none could be made.
struct TempFile {
  std::string name;
  int fd = -1;
  int code = 0;  // errno of the failed creation
};

TempFile maketemp(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  TempFile t;
  for (int n = 0; n < 100; ++n) {
    char tail[40];
    std::snprintf(tail, sizeof tail, ".%ld.%d.tmp", static_cast<long>(getpid()), n);
    t.name = dir + "." + base + tail;
    t.fd = open(t.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.fd >= 0 || errno != EEXIST) break;
  }
  if (t.fd < 0) t.code = errno;
  return t;
}

}  // namespace

std::string printfilename(const char* pattname) {
  const char* begin = pattname;
  while (*begin == ' ') ++begin;
  const char* end = begin + std::strlen(begin);
  while (end > begin && end[-1] == ' ') --end;
  if (begin == end) return "pattern.prn";
  std::string name(begin, end);
  for (char& c : name)
    if (!namechar(c)) c = '_';
  return name + ".prn";
}

bool writeall(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t k = write(fd, p, left);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    left -= static_cast<std::size_t>(k);
  }
  return true;
}

bool writeprintfile(const std::string& path, const std::string& bytes, std::string& err) {
  TempFile t = maketemp(path);
  if (t.fd < 0) {
    err = failure(path, t.code);
    return false;
  }
  errno = 0;
  bool ok = writeall(t.fd, bytes) && fsync(t.fd) == 0;
  int code = ok ? 0 : (errno != 0 ? errno : EIO);
  if (close(t.fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && rename(t.name.c_str(), path.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    unlink(t.name.c_str());
    err = failure(path, code);
  }
  return ok;
}

bool canwriteprintfile(const std::string& path, std::string& err) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    err = failure(path, EISDIR);
    return false;
  }
  TempFile t = maketemp(path);
  if (t.fd < 0) {
    err = failure(path, t.code);
    return false;
  }
  close(t.fd);
  unlink(t.name.c_str());
  return true;
}
