#include "store/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string lockfileof(const std::string& datapath) {
  const std::string::size_type slash = datapath.rfind('/');
  const std::string::size_type dot = datapath.rfind('.');
  const bool ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (ext ? datapath.substr(0, dot) : datapath) + ".lck";
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing the only descriptor lets the lock go
}

bool FileLock::take(const std::string& path, const std::function<void()>& waiting,
                    std::string& err) {
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  const int code = errno;
  const bool unwritable = fd_ < 0 && (code == EACCES || code == EROFS);
  // A lock file made by another user may be read-only to this one: a lock
  // needs no more than reading.
  if (unwritable) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    if (unwritable) return true;
    err = "Cannot open " + path + ": " + std::strerror(code) + ".";
    return false;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK && waiting) waiting();
  while (flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    err = "Cannot lock " + path + ": " + std::strerror(errno) + ".";
    close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}
