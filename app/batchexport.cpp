// The export command: loads and computes the pattern as the batch print
// does, with its messages and exit codes, then writes the JSON document or
// the CSV table instead of the printout.
#include "app/batchexport.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/batch.h"
#include "app/batchargs.h"
#include "app/yarnargs.h"
#include "pictures/export.h"
#include "print/printfile.h"
#include "store/writefile.h"

namespace {

enum : int { kDone = 0 };

struct ExportArgs : CommandArgs {
  const char* output = nullptr;  // nullptr: NAME.json or NAME.csv here; "-": standard output
  const char* form = nullptr;    // "json" or "csv"
};

int badusage(const std::string& why) {
  return batchusage("export", why);
}

// export's own option o at argv[i] (batchargs.h).
int exportoption(int argc, char** argv, ExportArgs& a, const BatchOption& o, int& i) {
  const char* arg = o.name;
  switch (o.id) {
    case Opt::json:
    case Opt::csv:
      if (a.form)
        return badusage("options '--" + std::string(a.form) + "' and " + inquotes(arg) +
                        " do not go together");
      a.form = arg + 2;
      return kDone;
    case Opt::output:
      if (i + 1 >= argc || argv[i + 1][0] == '\0')
        return badusage("option '--output' requires an argument, FILE or -");
      if (a.output) return badusage("option '--output' given twice");
      a.output = argv[++i];
      if (std::strcmp(a.output, "-") != 0 && isdatafile(a.output))
        return badusage("option '--output' would write over a data file of the program: " +
                        inquotes(a.output));
      return kDone;
    default:
      return badusage("unrecognized option " + inquotes(arg));
  }
}

int parseargs(int argc, char** argv, ExportArgs& a) {
  if (int status = readbatchargs(kExport, argc, argv, a, [&](const BatchOption& o, int& i) {
        return exportoption(argc, argv, a, o, i);
      }))
    return status;
  if (!a.name) return badusage("missing pattern name");
  if (!a.form) return badusage("missing option '--json' or '--csv'");
  return checkyarnargs(kExport, a);
}

}  // namespace

int batchexport(int argc, char** argv) {
  ExportArgs a;
  int status = parseargs(argc, argv, a);
  if (status == kArgsHelp) return kDone;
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
