#include "app/printpattern.h"

#include <cstdio>
#include <string>

#include "kit/msgline.h"
#include "app/notices.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "tables/needles.h"

int16_t printpattern(Shell& sh, int16_t current, const PrintAnswers& answers, const LoadFn& load) {
  if (current == 0) {
    if (sh.havepattern && answers.source == 0) return 0;  // Esc at the prompt
    bool fromfile = !sh.havepattern || answers.source != 'C';
    if (fromfile && (!load || !load())) return 0;
  }

  const std::string file = printfilename(sh.patt.pattname);
  PrintRequest req;
  req.withyarn = answers.withyarn;
  req.ballsts = answers.ballsts;
  req.ballrows = answers.ballrows;
  req.todaydate = sh.todaydate;
  req.needlepath = needlefile;  // in the current directory, with the other data files
  MsgFn msg = [&sh](const char* text) { msgline(sh.kit, text); };
  ReadyFn ready = [&sh, &file]() -> int16_t {
    if (!verifyprinter(sh, file)) return 0;
    dispstatus(sh, kPrintingStatus);
    return 1;
  };
  std::string out;
  if (!makeprintout(sh.patt, req, msg, ready, out)) return 0;

  std::string err;
  bool written = writeprintfile(file, out, err);
  clearstatus(sh);
  if (!written) {
    std::string text = " ERROR.  " + err;
    if (text.size() > 80) text.resize(80);  // the message line holds 80 characters
    msgline(sh.kit, text.c_str());
    return 0;
  }
  char where[72];
  std::snprintf(where, sizeof where, "* * * PRINTOUT WRITTEN TO FILE %s * * *", file.c_str());
  dispcompmsg(sh, where);
  return 1;
}
