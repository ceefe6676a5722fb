// The export command: loads and computes the pattern as the batch print
// does, with its messages and exit codes, then writes the JSON document or
// the CSV table instead of the printout.
#include "app/batchexport.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/batch.h"
#include "app/yarnargs.h"
#include "pictures/export.h"
#include "print/printfile.h"
#include "store/writefile.h"

namespace {

enum : int { kHelp = -1, kDone = 0, kBadUse = 2 };

constexpr const char* kUsage =
    "Usage: tolvanik export NAME (--json | --csv) [--output FILE|-] [--yarn STS ROWS | --ball "
    "LENGTH WEIGHT (--swatch-weight G | --swatch-length LENGTH) [--swatch-size W H] [--margin "
    "PERCENT]]\n";

struct ExportArgs {
  const char* name = nullptr;
  const char* output = nullptr;  // nullptr: NAME.json or NAME.csv here; "-": standard output
  const char* form = nullptr;    // "json" or "csv"
  PrintRequest req;
  YarnArgs yarn;
};

int badusage(const std::string& why) {
  return batchusage("export", why);
}

int parseargs(int argc, char** argv, ExportArgs& a) {
  bool options = true;  // until "--": what follows it is a name
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    if (!options || arg[0] != '-' || arg[1] != '-') {
      if (a.name) return badusage("more than one pattern name: " + inquotes(arg));
      if (arg[0] == '\0') return badusage("the pattern name is empty");
      a.name = arg;
    } else if (std::strcmp(arg, "--") == 0) {
      options = false;
    } else if (std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return kHelp;
    } else if (std::strcmp(arg, "--json") == 0 || std::strcmp(arg, "--csv") == 0) {
      if (a.form)
        return badusage("options '--" + std::string(a.form) + "' and " + inquotes(arg) +
                        " do not go together");
      a.form = arg + 2;
    } else if (std::strcmp(arg, "--output") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0')
        return badusage("option '--output' requires an argument, FILE or -");
      if (a.output) return badusage("option '--output' given twice");
      a.output = argv[++i];
      if (std::strcmp(a.output, "-") != 0 && isdatafile(a.output))
        return badusage("option '--output' would write over a data file of the program: " +
                        inquotes(a.output));
    } else if (std::strcmp(arg, "--yarn") == 0) {
      if (int bad = yarncounts("export", argc, argv, i, a.req)) return bad;
    } else if (std::string why; int y = yarnoption(argc, argv, i, a.yarn, why)) {
      if (y < 0) return badusage(why);
    } else {
      return badusage("unrecognized option " + inquotes(arg));
    }
  }
  if (!a.name) return badusage("missing pattern name");
  if (!a.form) return badusage("missing option '--json' or '--csv'");
  if (std::string why = yarnmissing(a.yarn); !why.empty()) return badusage(why);
  if (a.yarn.ball && a.req.withyarn)
    return badusage("options '--yarn' and '--ball' do not go together");
  return kDone;
}

}  // namespace

int batchexport(int argc, char** argv) {
  ExportArgs a;
  int status = parseargs(argc, argv, a);
  if (status == kHelp) return kDone;
  if (status != kDone) return status;

  BatchRun r;
  r.req = a.req;
  if ((status = batchrun(a.name, a.yarn, r, true)) != kDone) return status;
  const bool json = std::strcmp(a.form, "json") == 0;
  const std::string out = json ? exportjson(r.p, r.copy, r.req) : exportcsv(r.p, r.copy);
  // Named as the print file is, with the export's own extension.
  std::string own = printfilename(r.p.pattname);
  own.replace(own.size() - 4, 4, json ? ".json" : ".csv");
  return batchwrite(a.output, own, out, "export");
}
