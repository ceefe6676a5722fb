#include "app/printpattern.h"

#include <cstdio>
#include <string>

#include "app/notices.h"
#include "entry/stylecheck.h"
#include "kit/msgline.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "tables/needles.h"

namespace {

// Whether the pattern in memory has its finished measurements. The initial
// pattern, which no design has gone through yet, has none (a chest of 0):
// printing it would give a sweater of nothing.
bool measured(const Pattern& p) {
  return p.chest > 0;
}

// The source choice of the main menu's print: 1 with a pattern in memory to
// print, 0 nothing to print.
int16_t choosesource(Shell& sh, const LoadFn& load) {
  bool fromfile = true;
  if (sh.havepattern) {
    const char answer = dispprintdata(sh);
    if (answer == 0) return 0;
    fromfile = answer != 'C';
    if (!fromfile && !measured(sh.patt)) {
      msgline(sh.kit, " ERROR. No pattern entered yet: choose one from the file.");
      fromfile = true;
    }
  }
  if (fromfile && (!load || !load())) return 0;
  return 1;
}

}  // namespace

int16_t printpattern(Shell& sh, int16_t current, const LoadFn& load) {
  if (current == 0 && !choosesource(sh, load)) return 0;

  EntryContext ec = entrycontext(sh);
  const std::string file = printfilename(sh.patt.pattname);
  PrintRequest req;
  req.withyarn = inpprintballs(ec);
  req.ballsts = sh.answers.ballsts;
  req.ballrows = sh.answers.ballrows;
  req.todaydate = sh.todaydate;
  req.needlepath = needlefile;  // in the directory the program runs in
  req.lastplan = &sh.lastplan;
  MsgFn msg = [&sh](const char* text) { msgline(sh.kit, text); };
  ReadyFn ready = [&sh, &file]() -> int16_t {
    if (!verifyprinter(sh, file)) return 0;
    dispstatus(sh, kPrintingStatus);
    return 1;
  };
  if (const char* refused = styleerror(sh.patt)) {
    msgline(sh.kit, refused);
    return 0;
  }
  std::string out;
  if (!makeprintout(sh.patt, req, msg, ready, out)) return 0;

  std::string err;
  bool written = writeprintfile(file, out, err);
  clearstatus(sh);
  if (!written) {
    showmessage(sh, " ERROR.  " + err);
    return 0;
  }
  char where[72];
  std::snprintf(where, sizeof where, "* * * PRINTOUT WRITTEN TO FILE %s * * *", file.c_str());
  dispcompmsg(sh, where);
  return 1;
}
