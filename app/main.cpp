// tolvanik: the interactive program without arguments; --help, --version and
// the batch print command otherwise.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/batch.h"
#include "app/batchargs.h"
#include "app/batchexport.h"
#include "app/seed.h"
#include "app/shell.h"
#include "app/startup.h"
#include "kit/curses_terminal.h"
#include "pattern/version.h"

namespace {

// Makes sure what was written to standard output has reached it: a full
// disk or a closed pipe is an error, not a silent success. Gives status, or
// after the message 1 in place of a status of 0.
int flushstdout(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int why = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "tolvanik: cannot write to standard output: %s\n", std::strerror(why));
  return status != 0 ? status : 1;
}

Date today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// An installed program started in a folder without its data files copies
// the shipped ones there first, and says so.
void seedfolder() {
  std::error_code ec;
  const std::string shipped =
      shippeddatadir(std::filesystem::read_symlink("/proc/self/exe", ec).string());
  if (shipped.empty()) return;
  const SeedResult r = seeddatafiles(shipped, ".");
  const std::string note = seednote(r, shipped);
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  for (const std::string& e : r.errors) std::fprintf(stderr, "tolvanik: %s\n", e.c_str());
}

int interactive(Pattern& patt) {
  seedfolder();
  std::string error;
  std::unique_ptr<CursesTerminal> term = CursesTerminal::open(error);
  if (!term) {
    std::fprintf(stderr, "tolvanik: %s\n", error.c_str());
    return 1;
  }
  Kit kit(*term);
  Shell sh(kit, patt);
  try {
    const int status = runshell(sh, today());
    kit_end(kit);
    return status;
  } catch (const QuitRequest& q) {
    kit_end(kit);
    std::fprintf(stderr, "tolvanik: %s\n", q.message.c_str());
    return q.status;
  } catch (const std::exception& e) {
    // Nothing should get here; if it does, leave the terminal usable.
    kit_end(kit);
    std::fprintf(stderr, "tolvanik: internal error: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    Pattern patt;  // the current pattern, from start-up to "Quit"
    return interactive(patt);
  }
  if (std::strcmp(argv[1], "print") == 0) return flushstdout(batchprint(argc, argv));
  if (std::strcmp(argv[1], "list") == 0) return flushstdout(batchlist(argc, argv));
  if (std::strcmp(argv[1], "export") == 0) return flushstdout(batchexport(argc, argv));
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(programhelp().c_str(), stdout);
    return flushstdout(0);
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tolvanik %s\n", kVersion);
    return flushstdout(0);
  }
  // A usage error as GNU programs give one: the argument named, and where
  // to read more.
  const char* arg = argv[1];
  if (argc > 2 && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "--version") == 0))
    std::fprintf(stderr, "tolvanik: extra operand '%s'\n", argv[2]);
  else if (arg[0] == '-')
    std::fprintf(stderr, "tolvanik: unrecognized option '%s'\n", arg);
  else
    std::fprintf(stderr, "tolvanik: unknown command '%s'\n", arg);
  std::fputs("Try 'tolvanik --help' for more information.\n", stderr);
  return 2;
}
