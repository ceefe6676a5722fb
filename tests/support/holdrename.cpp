// A library preloaded into the program by the terminal tests, to stop it in
// the middle of a file pass: when the program renames a finished temporary
// file onto the file named by TOLVANIK_HOLD_RENAME (its last path
// component), this creates the file TOLVANIK_HOLD_MARK and waits there
// for a signal. The temporary file is then complete and the target not yet
// replaced: the moment a stop costs the most. A signal that ends the
// process ends it there; after any other (a resize) the rename goes ahead.
// Every other rename goes through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

const char* lastcomponent(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using RenameFn = int (*)(const char*, const char*);
  const char* hold = std::getenv("TOLVANIK_HOLD_RENAME");
  const char* mark = std::getenv("TOLVANIK_HOLD_MARK");
  if (hold != nullptr && mark != nullptr && std::strcmp(lastcomponent(to), hold) == 0) {
    const int fd = open(mark, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
    pause();
  }
  auto real = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}
