// The batch print: the printout the interactive print writes, for a stored
// pattern named on the command line, without any screen. Standard I/O only:
// no terminal set-up, no streams; the locale is asked only which characters
// the terminal schematic may use.
#include "app/batch.h"

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/date.h"
#include "pattern/fatal.h"
#include "pictures/html.h"
#include "pictures/schematic.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "store/store.h"
#include "store/writefile.h"
#include "tables/defaults.h"
#include "tables/needles.h"
#include "tables/size.h"

namespace {

enum : int { kHelp = -1, kDone = 0, kFileTrouble = 1, kBadUse = 2, kRefused = 3 };

constexpr const char* kUsage =
    "Usage: tolvanik print NAME [--yarn STS ROWS] [--output FILE|- | --html FILE|- "
    "[--large-print] | --schematic]\n";
constexpr const char* kTry = "Try 'tolvanik --help' for more information.\n";

// What the batch print writes.
enum class Form { text, html, schematic };

struct BatchArgs {
  const char* name = nullptr;
  const char* output = nullptr;  // nullptr: the pattern's print file; "-": standard output
  Form form = Form::text;
  const char* formoption = nullptr;  // the option that chose the output: "--html", ...
  bool largeprint = false;           // the HTML page in large print
  PrintRequest req;
};

// Every message on standard error starts with the program's name.
void say(const char* text) {
  std::fprintf(stderr, "tolvanik: %s\n", text);
}

// A message about one of the program's data files, with the file named
// first, as "tolvanik: vns_patt.dat: Pattern data file not found.".
void filesays(const std::string& message) {
  const struct {
    const char* starts;
    const char* file;
  } files[] = {{"Pattern data file", pattfile},
               {"Needle size file", needlefile},
               {"Size table", sizefile},
               {"Designer defaults", defaultsfile}};
  for (const auto& f : files) {
    if (message.rfind(f.starts, 0) == 0) {
      std::fprintf(stderr, "tolvanik: %s: %s\n", f.file, message.c_str());
      return;
    }
  }
  say(message.c_str());
}

std::string quoted(const char* text) {
  return std::string("'") + text + "'";
}

// A usage error: what is wrong, the argument named, and where to read more.
int badusage(const std::string& why) {
  std::fprintf(stderr, "tolvanik: print: %s\n%s", why.c_str(), kTry);
  return kBadUse;
}

// A count of what one ball knits, as the yarn quantity screen takes it.
bool ballcount(const char* text, int16_t& n) {
  if (*text < '0' || *text > '9') return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || v > 300) return false;
  n = static_cast<int16_t>(v);
  return true;
}

// Sets the output an option chooses; a usage error when another option
// chose one already.
int chooseform(BatchArgs& a, const char* option, Form form) {
  if (a.formoption)
    return badusage("options " + quoted(a.formoption) + " and " + quoted(option) +
                    " do not go together");
  a.formoption = option;
  a.form = form;
  return kDone;
}

// kDone when the arguments make a print; kHelp after the usage for --help;
// otherwise kBadUse after saying what is wrong.
int parseargs(int argc, char** argv, BatchArgs& a) {
  bool options = true;  // until "--": what follows it is a name, whatever it looks like
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    if (!options || arg[0] != '-' || arg[1] != '-') {
      if (a.name) return badusage("more than one pattern name: " + quoted(arg));
      if (arg[0] == '\0') return badusage("the pattern name is empty");
      a.name = arg;
    } else if (std::strcmp(arg, "--") == 0) {
      options = false;
    } else if (std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return kHelp;
    } else if (std::strcmp(arg, "--yarn") == 0) {
      if (i + 2 >= argc) return badusage("option '--yarn' requires two arguments, STS and ROWS");
      for (int k : {1, 2})
        if (!ballcount(argv[i + k], k == 1 ? a.req.ballsts : a.req.ballrows))
          return badusage("invalid count " + quoted(argv[i + k]) +
                          " for '--yarn': a whole number from 0 to 300");
      a.req.withyarn = 1;
      i += 2;
    } else if (std::strcmp(arg, "--output") == 0 || std::strcmp(arg, "--html") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0')
        return badusage("option " + quoted(arg) + " requires an argument, FILE or -");
      if (int bad = chooseform(a, arg, arg[2] == 'h' ? Form::html : Form::text)) return bad;
      a.output = argv[++i];
      if (std::strcmp(a.output, "-") != 0 && isdatafile(a.output))
        return badusage("option " + quoted(arg) +
                        " would write over a data file of the program: " + quoted(a.output));
    } else if (std::strcmp(arg, "--large-print") == 0) {
      a.largeprint = true;
    } else if (std::strcmp(arg, "--schematic") == 0) {
      if (int bad = chooseform(a, arg, Form::schematic)) return bad;
      a.output = "-";
    } else {
      return badusage("unrecognized option " + quoted(arg));
    }
  }
  if (a.largeprint && a.form != Form::html)
    return badusage("option '--large-print' goes only with '--html'");
  // The schematic has no yarn amount to give.
  if (a.req.withyarn && a.form == Form::schematic)
    return badusage("options '--yarn' and '--schematic' do not go together");
  if (!a.name) return badusage("missing pattern name");
  return kDone;
}

// Whether the user's locale encodes characters in UTF-8, so that the
// terminal schematic may use box-drawing characters; the program's own
// locale stays "C".
bool utf8locale() {
  if (!std::setlocale(LC_CTYPE, "")) return false;
  bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, "C");
  return utf8;
}

void today(DateText& todaydate) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  makedate(todaydate, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

int writeout(const BatchArgs& a, const Pattern& p, const std::string& out) {
  if (a.output && std::strcmp(a.output, "-") == 0) {
    if (writeall(1, out)) return kDone;
    std::fprintf(stderr, "tolvanik: cannot write the printout to standard output: %s.\n",
                 std::strerror(errno));
    return kFileTrouble;
  }
  // A file the user names is written where it points; the print file named
  // after the pattern always lies in the current directory.
  std::string path = a.output ? a.output : printfilename(p.pattname);
  std::string err;
  if (!(a.output ? writenamedfile(path, out, err) : writeprintfile(path, out, err))) {
    say(err.c_str());
    return kFileTrouble;
  }
  // The printout is there; the line saying where is part of the result.
  errno = 0;
  std::printf("Printout written to %s\n", path.c_str());
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "tolvanik: the printout is in %s, but standard output failed: %s.\n",
                 path.c_str(), std::strerror(errno != 0 ? errno : EIO));
    return kFileTrouble;
  }
  return kDone;
}

}  // namespace

int batchprint(int argc, char** argv) {
  BatchArgs a;
  int status = parseargs(argc, argv, a);
  if (status == kHelp) return kDone;
  if (status != kDone) return status;

  Pattern p;
  std::string err;
  int16_t found = loadpatternbyname(pattfile, a.name, p, err);
  if (found == patterror) {
    filesays(err);
    return kFileTrouble;
  }
  if (found != pattfound) {
    std::vector<std::string> names;
    listpatternnames(pattfile, names, err);
    std::fprintf(stderr,
                 "tolvanik: %s: no pattern named '%s'; the file holds %zu pattern%s "
                 "('tolvanik list' names them)\n",
                 pattfile, a.name, names.size(), names.size() == 1 ? "" : "s");
    return kBadUse;
  }

  DateText todaydate;
  today(todaydate);
  a.req.todaydate = todaydate;
  a.req.needlepath = needlefile;  // beside the pattern file, in the current directory
  // Refusals and warnings of the style checks and the calculation: " ERROR. ..." / " WARNING. ...".
  MsgFn msg = [](const char* text) { say(text + std::strspn(text, " ")); };
  std::string out;
  PrintCopy copy;
  try {
    if (!makeprintout(p, a.req, msg, nullptr, out, a.form == Form::text ? nullptr : &copy))
      return kRefused;
  } catch (const FatalError& e) {
    filesays(e.what());
    return kFileTrouble;
  }
  if (a.form == Form::html) out = htmlprintout(p, copy, todaydate, a.largeprint);
  if (a.form == Form::schematic) out = textschematics(p, schematics(p, copy.plan), !utf8locale());
  return writeout(a, p, out);
}

int batchlist(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "tolvanik: list: extra operand %s\n%s", quoted(argv[2]).c_str(), kTry);
    return kBadUse;
  }
  std::vector<std::string> names;
  std::string err;
  if (listpatternnames(pattfile, names, err) != pattfound) {
    filesays(err);
    return kFileTrouble;
  }
  for (const std::string& n : names) std::printf("%s\n", n.c_str());
  return kDone;
}
