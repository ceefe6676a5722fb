#include "store/replacefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A new file beside path, created exclusively; fd < 0 when none could be made.
struct TempFile {
  std::string name;
  int fd = -1;
  int code = 0;  // errno of the failed creation
};

std::string dirof(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Removes the temporary files a replacement of path left behind when its
// process was killed before the rename: ".BASE.PID.N.tmp" beside path whose
// process no longer runs. A process that is still running keeps its file.
void sweepstale(const std::string& dir, const std::string& base) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  const std::string head = "." + base + ".";
  while (dirent* e = readdir(d)) {
    const char* name = e->d_name;
    if (std::strncmp(name, head.c_str(), head.size()) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name + head.size(), &end, 10);
    if (pid <= 0 || pid == static_cast<long>(getpid()) || *end != '.') continue;
    std::strtol(end + 1, &end, 10);
    if (std::strcmp(end, ".tmp") != 0) continue;
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    unlink((dir + name).c_str());
  }
  closedir(d);
}

TempFile maketemp(const std::string& path) {
  const std::string dir = dirof(path);
  const std::string base = path.substr(dir.size());
  sweepstale(dir, base);
  TempFile t;
  for (int n = 0; n < 100; ++n) {
    char tail[40];
    std::snprintf(tail, sizeof tail, ".%ld.%d.tmp", static_cast<long>(getpid()), n);
    t.name = dir;
    t.name += '.';
    t.name += base;
    t.name += tail;
    t.fd = open(t.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.fd >= 0 || errno != EEXIST) break;
  }
  if (t.fd < 0) t.code = errno;
  return t;
}

// Flushes the directory holding path, so the rename itself survives a crash.
void syncdir(const std::string& path) {
  const std::string dir = dirof(path);
  int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string writefailure(const std::string& path, int code) {
  return "Cannot write " + path + ": " + std::strerror(code) + ".";
}

bool writeall(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t k = write(fd, p, left);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      if (k == 0) errno = EIO;
      return false;
    }
    p += k;
    left -= static_cast<std::size_t>(k);
  }
  return true;
}

namespace {

// Writes bytes to a temporary file beside path and puts it in place: over
// path (replace), or only where no file is (a link, which fails when path
// exists). The temporary file is gone afterwards either way.
bool placefile(const std::string& path, const std::string& bytes, bool replace, std::string& err) {
  TempFile t = maketemp(path);
  if (t.fd < 0) {
    err = writefailure(path, t.code);
    return false;
  }
  errno = 0;
  bool ok = writeall(t.fd, bytes) && fsync(t.fd) == 0;
  int code = ok ? 0 : (errno != 0 ? errno : EIO);
  if (close(t.fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && replace && rename(t.name.c_str(), path.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (ok && !replace && link(t.name.c_str(), path.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok || !replace) unlink(t.name.c_str());
  if (!ok) {
    err = code == EEXIST ? path + " is there already; it was left as it is."
                         : writefailure(path, code);
    return false;
  }
  syncdir(path);
  return true;
}

}  // namespace

bool replacefile(const std::string& path, const std::string& bytes, std::string& err) {
  return placefile(path, bytes, true, err);
}

bool createfile(const std::string& path, const std::string& bytes, std::string& err) {
  return placefile(path, bytes, false, err);
}

bool canreplacefile(const std::string& path, std::string& err) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    err = writefailure(path, EISDIR);
    return false;
  }
  TempFile t = maketemp(path);
  if (t.fd < 0) {
    err = writefailure(path, t.code);
    return false;
  }
  close(t.fd);
  unlink(t.name.c_str());
  return true;
}

namespace {

// After a failed change: the work file holds the data file's content (old)
// again. When even that cannot be written (a disk that was full enough to
// stop the change), the work file is removed, and written once more in the
// room it left; failing that too it stays away, and the next change makes
// it anew. Either way it never holds a change that did not happen.
void restorework(const std::string& work, std::string_view old) {
  std::string now;
  if (readwholefile(work, now) && now == old) return;
  const std::string bytes(old);
  std::string ignored;
  if (replacefile(work, bytes, ignored)) return;
  struct stat st;
  if (lstat(work.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  unlink(work.c_str());
  createfile(work, bytes, ignored);
}

}  // namespace

bool replacethroughwork(const std::string& work, const std::string& data, const std::string& bytes,
                        std::string_view old, std::string& err) {
  if (replacefile(work, bytes, err) && replacefile(data, bytes, err)) return true;
  restorework(work, old);
  return false;
}

bool readwholefile(const std::string& path, std::string& bytes, int* why) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = errno;
    return false;
  }
  char chunk[8192];
  for (;;) {
    const ssize_t k = read(fd, chunk, sizeof chunk);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) {
      if (why) *why = errno;
      close(fd);
      return false;
    }
    if (k == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(k));
  }
  close(fd);
  return true;
}
