// The batch print: the printout the interactive print writes, for a stored
// pattern named on the command line, without any screen. Standard I/O only:
// no terminal set-up, no streams; the locale is asked only which characters
// the terminal schematic may use.
#include "app/batch.h"

#include <langinfo.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/batchargs.h"
#include "app/date.h"
#include "app/gradedbatch.h"
#include "app/yarnargs.h"
#include "pattern/fatal.h"
#include "pictures/html.h"
#include "pictures/schematic.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "store/replacefile.h"
#include "store/store.h"
#include "store/writefile.h"
#include "tables/defaults.h"
#include "tables/needles.h"
#include "tables/size.h"
#include "text/utf8.h"

namespace {

enum : int { kDone = 0, kFileTrouble = 1, kBadUse = 2, kRefused = 3 };

// What the batch print writes.
enum class Form { text, html, schematic };

struct BatchArgs : CommandArgs {
  const char* output = nullptr;  // nullptr: the pattern's print file; "-": standard output
  Form form = Form::text;
  const char* formoption = nullptr;  // the option that chose the output: "--html", ...
  bool largeprint = false;           // the HTML page in large print
  const char* sizes = nullptr;       // --sizes LIST: graded over those sizes
};

// Every message on standard error starts with the program's name.
void say(const char* text) {
  std::fprintf(stderr, "tolvanik: %s\n", text);
}

int badusage(const std::string& why) {
  return batchusage("print", why);
}

// Sets the output an option chooses; a usage error when another option
// chose one already.
int chooseform(BatchArgs& a, const char* option, Form form) {
  if (a.formoption)
    return badusage("options " + inquotes(a.formoption) + " and " + inquotes(option) +
                    " do not go together");
  a.formoption = option;
  a.form = form;
  return kDone;
}

// print's own option o at argv[i] (batchargs.h).
int printoption(int argc, char** argv, BatchArgs& a, const BatchOption& o, int& i) {
  const char* arg = o.name;
  switch (o.id) {
    case Opt::output:
    case Opt::html:
      if (i + 1 >= argc || argv[i + 1][0] == '\0')
        return badusage("option " + inquotes(arg) + " requires an argument, FILE or -");
      if (int bad = chooseform(a, arg, o.id == Opt::html ? Form::html : Form::text)) return bad;
      a.output = argv[++i];
      if (std::strcmp(a.output, "-") != 0 && isdatafile(a.output))
        return badusage("option " + inquotes(arg) +
                        " would write over a data file of the program: " + inquotes(a.output));
      return kDone;
    case Opt::largeprint:
      a.largeprint = true;
      return kDone;
    case Opt::sizes:
      if (i + 1 >= argc)
        return badusage("option '--sizes' requires an argument, a LIST such as 34,36,38 or 32-44");
      if (a.sizes) return badusage("option '--sizes' given twice: put every size in one LIST");
      a.sizes = argv[++i];
      return kDone;
    case Opt::schematic:
      if (int bad = chooseform(a, arg, Form::schematic)) return bad;
      a.output = "-";
      return kDone;
    default:
      return badusage("unrecognized option " + inquotes(arg));
  }
}

// kDone when the arguments make a print; kArgsHelp after the help for
// --help; otherwise kBadUse after saying what is wrong.
int parseargs(int argc, char** argv, BatchArgs& a) {
  if (int status = readbatchargs(kPrint, argc, argv, a, [&](const BatchOption& o, int& i) {
        return printoption(argc, argv, a, o, i);
      }))
    return status;
  if (a.largeprint && a.form != Form::html)
    return badusage("option '--large-print' goes only with '--html'");
  // The schematic has no yarn amount to give.
  if (a.req.withyarn && a.form == Form::schematic)
    return badusage("options '--yarn' and '--schematic' do not go together");
  if (a.yarn.ball && a.form == Form::schematic)
    return badusage("options '--ball' and '--schematic' do not go together");
  if (!a.name) return badusage("missing pattern name");
  return checkyarnargs(kPrint, a);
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

}  // namespace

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

int batchwrite(const char* output, const std::string& ownpath, const std::string& out,
               const char* what) {
  if (output && std::strcmp(output, "-") == 0) {
    if (writeall(1, out)) return kDone;
    std::fprintf(stderr, "tolvanik: cannot write the %s to standard output: %s.\n", what,
                 std::strerror(errno));
    return kFileTrouble;
  }
  // A file the user names is written where it points; the file named
  // after the pattern always lies in the current directory.
  std::string path = output ? output : ownpath;
  std::string err;
  if (!(output ? writenamedfile(path, out, err) : writeprintfile(path, out, err))) {
    say(err.c_str());
    return kFileTrouble;
  }
  // The file is there; the line saying where is part of the result.
  // Written past the stdio buffer, so that a failure is told once, here,
  // with the system's reason.
  std::string line = std::string(what) + " written to " + path + "\n";
  line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
  if (!writeall(1, line)) {
    std::fprintf(stderr, "tolvanik: the %s is in %s, but standard output failed: %s.\n", what,
                 path.c_str(), std::strerror(errno));
    return kFileTrouble;
  }
  return kDone;
}

namespace {

// Loads the stored pattern name: 0, or the exit status after saying why.
int batchload(const char* name, Pattern& p) {
  std::string err;
  int16_t found = loadpatternbyname(pattfile, name, p, err);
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
                 pattfile, name, names.size(), names.size() == 1 ? "" : "s");
    return kBadUse;
  }
  return kDone;
}

// The printout of p for req, with today's date: 0, or the exit status
// after the refusal or the fatal error.
int batchprintout(const Pattern& p, PrintRequest& req, std::string& out, PrintCopy* copy,
                  DateText& todaydate) {
  today(todaydate);
  req.todaydate = todaydate;
  req.needlepath = needlefile;  // beside the pattern file, in the current directory
  // Refusals and warnings of the style checks and the calculation: " ERROR. ..." / " WARNING. ...".
  MsgFn msg = [](const char* text) { say(text + std::strspn(text, " ")); };
  try {
    if (!makeprintout(p, req, msg, nullptr, out, copy)) return kRefused;
  } catch (const FatalError& e) {
    filesays(e.what());
    return kFileTrouble;
  }
  return kDone;
}

// tolvanik print NAME --sizes LIST: the pattern graded over the sizes
// (app/gradedbatch.h), written where the plain printout would go.
int batchgraded(const BatchArgs& a) {
  BatchRun r;
  r.req = a.req;
  if (int status = batchload(a.name, r.p); status != kDone) return status;
  if (a.yarn.ball) {
    r.band = yarnbandfor(a.yarn, r.p);
    r.req.band = &r.band;
  }
  today(r.todaydate);
  r.req.todaydate = r.todaydate;
  r.req.needlepath = needlefile;
  const GradedForm form = a.form == Form::html        ? GradedForm::html
                          : a.form == Form::schematic ? GradedForm::schematic
                                                      : GradedForm::text;
  MsgFn msg = [](const char* text) { say(text + std::strspn(text, " ")); };
  std::string why;
  int status;
  try {
    status = printgraded(r.p, a.sizes, r.req, form, msg, r.out, why, a.largeprint, !utf8locale());
  } catch (const FatalError& e) {
    filesays(e.what());
    return kFileTrouble;
  }
  if (status == kBadUse) return badusage(why);
  if (status != kDone) return status;
  return batchwrite(a.output, printfilename(r.p.pattname), r.out, "printout");
}

}  // namespace

int batchrun(const char* name, const YarnArgs& yarn, BatchRun& r, bool withcopy) {
  if (int status = batchload(name, r.p); status != kDone) return status;
  if (yarn.ball) {
    r.band = yarnbandfor(yarn, r.p);
    r.req.band = &r.band;
  }
  return batchprintout(r.p, r.req, r.out, withcopy ? &r.copy : nullptr, r.todaydate);
}

int batchprint(int argc, char** argv) {
  BatchArgs a;
  int status = parseargs(argc, argv, a);
  if (status == kArgsHelp) return kDone;
  if (status != kDone) return status;
  if (a.sizes) return batchgraded(a);

  BatchRun r;
  r.req = a.req;
  // The schematics need the plan alone: their printout is worked through,
  // for its refusals and file errors, but nothing of it is laid out.
  r.req.withlines = a.form == Form::html;
  r.req.linesonly = a.form == Form::schematic;
  if ((status = batchrun(a.name, a.yarn, r, a.form != Form::text)) != kDone) return status;
  if (a.form == Form::html) r.out = htmlprintout(r.p, r.copy, r.todaydate, a.largeprint);
  if (a.form == Form::schematic)
    r.out = textschematics(r.p, schematics(r.p, r.copy.plan), !utf8locale());
  return batchwrite(a.output, printfilename(r.p.pattname), r.out, "printout");
}

int batchlist(int argc, char** argv) {
  if (argc != 2) return batchusage("list", "extra operand " + inquotes(argv[2]));
  // The whole list is made first and written at once: nothing of it is
  // shown when a record fails.
  std::string out, err;
  if (listpatterntext(pattfile, out, err) != pattfound) {
    filesays(err);
    return kFileTrouble;
  }
  // One write past the stdio buffer: a failure is told once, with its reason.
  if (!writeall(1, out)) {
    std::fprintf(stderr, "tolvanik: cannot write to standard output: %s\n", std::strerror(errno));
    return kFileTrouble;
  }
  return kDone;
}
