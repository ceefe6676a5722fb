// A fuzz input as a file: the readers under test take a path and open it
// themselves, each operation opening and closing its own file. The bytes
// are put in an anonymous in-memory file, reached through /proc/self/fd,
// so an input costs no disk writes and leaves nothing behind.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz {

class MemFile {
 public:
  explicit MemFile(const char* name) : fd_(memfd_create(name, MFD_CLOEXEC)) {
    if (fd_ < 0) std::abort();
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  MemFile(const MemFile&) = delete;
  MemFile& operator=(const MemFile&) = delete;
  ~MemFile() { close(fd_); }

  // Replaces the content with size bytes from data.
  void set(const uint8_t* data, std::size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    std::size_t done = 0;
    while (done < size) {
      ssize_t k = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (k <= 0) std::abort();
      done += static_cast<std::size_t>(k);
    }
  }
  const char* path() const { return path_.c_str(); }

 private:
  int fd_;
  std::string path_;
};

// A fault the target itself found (a property that does not hold): abort,
// which the fuzzer reports as a crash with the input that caused it.
[[noreturn]] inline void fail(const char* what) {
  fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
