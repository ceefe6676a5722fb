#include "store/writefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "pattern/textnumber.h"
#include "store/replacefile.h"

namespace {

// Opens path for writing and writes bytes over what it held: a device or a
// FIFO takes them as a stream; a regular file is flushed to disk.
bool writeinplace(const std::string& path, const std::string& shown, const std::string& bytes,
                  std::string& err) {
  // Opened without waiting: a FIFO no program reads would hold the open
  // for ever. Written as usual once open.
  int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    err = errno == ENXIO ? "Cannot write " + shown + ": no program is reading from this FIFO."
                         : writefailure(shown, errno);
    return false;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  struct stat st;
  bool ok = writeall(fd, bytes);
  if (ok && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ok = fsync(fd) == 0;
  int code = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) err = writefailure(shown, code);
  return ok;
}

// The open descriptor that a name of the program's own streams stands for
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1), or -1. It is written as it is:
// opened again by name, a pipe or terminal of another user would refuse.
int streamof(const std::string& path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    int fd = -1;
    if (path.rfind(prefix, 0) == 0 && readinteger(path.substr(std::strlen(prefix)), fd) && fd >= 0)
      return fd;
  }
  return -1;
}

// Where a symbolic link leads, or path itself when it is none (or the link
// leads nowhere yet).
std::string resolved(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::unique_ptr<char, void (*)(void*)> real(realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

std::string basename(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool datafilename(const std::string& name) {
  auto ends = [&](const char* tail) {
    std::string t(tail);
    return name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
  };
  if (name == "vns.hlp" || name == "vns.ndx") return true;
  return name.rfind("vns_", 0) == 0 && (ends(".dat") || ends(".bkp") || ends(".lck"));
}

// The program's data files in a folder, by the names it gives them.
constexpr const char* kDataFiles[] = {
    "vns_patt.dat", "vns_patt.bkp", "vns_patt.lck", "vns_dflt.dat", "vns_dflt.bkp",
    "vns_dflt.lck", "vns_size.dat", "vns_ndl.dat",  "vns.hlp",      "vns.ndx",
};

// Whether path (its link followed) is one of the data files of dir itself.
bool samefile(const std::string& path, const std::string& dir) {
  struct stat target;
  if (stat(path.c_str(), &target) != 0) return false;
  const std::string d = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  for (const char* name : kDataFiles) {
    struct stat data;
    if (stat((d + name).c_str(), &data) == 0 && data.st_dev == target.st_dev &&
        data.st_ino == target.st_ino)
      return true;
  }
  return false;
}

}  // namespace

bool isdatafile(const std::string& path, const std::string& dir) {
  return datafilename(basename(path)) || datafilename(basename(resolved(path))) ||
         samefile(path, dir);
}

bool writenamedfile(const std::string& path, const std::string& bytes, std::string& err) {
  const int stream = streamof(path);
  if (stream >= 0 && fcntl(stream, F_GETFD) != -1) {
    if (writeall(stream, bytes)) return true;
    err = writefailure(path, errno);
    return false;
  }
  const std::string target = resolved(path);
  struct stat st;
  if (stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      err = writefailure(path, errno);
      return false;
    }
    // A new name, or a link that leads to one: the link's target is made.
    if (lstat(path.c_str(), &st) == 0) return writeinplace(path, path, bytes, err);
    return replacefile(path, bytes, err);
  }
  if (S_ISDIR(st.st_mode)) {
    err = writefailure(path, EISDIR);
    return false;
  }
  if (!S_ISREG(st.st_mode)) return writeinplace(target, path, bytes, err);
  std::string why;
  if (canreplacefile(target, why)) return replacefile(target, bytes, err);
  return writeinplace(target, path, bytes, err);
}
