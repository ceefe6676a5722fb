#include "app/printpattern.h"

#include <cstdio>
#include <string>

#include "app/entrycontext.h"
#include "app/notices.h"
#include "app/printview.h"
#include "calc/yarnband.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pictures/html.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "tables/needles.h"

namespace {

// The print-source prompt, started with the previous answer (kept in
// sh.printsource): the answer, upper case ('C' the pattern in memory, any
// other the file), or 0 for Esc.
char dispprintdata(Shell& sh) {
  return sourceprompt(sh, "dispprintdata", "PRINT SWEATER PATTERN",
                      "Print current pattern (C) or one from file (F): ", sh.printsource,
                      " Press 'ENTER' for current pattern, 'F' for an old pattern on file.");
}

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

// The web page of the printout beside its print file, NAME.html for
// NAME.prn, and the notice that says so; a page that cannot be written is
// said on the message line (the print file is there all the same). key
// becomes F3 when that closed the notice.
void writewebpage(Shell& sh, const std::string& printfile, const PrintCopy& copy, uint16_t& key) {
  const std::string page = printfile.substr(0, printfile.rfind('.')) + ".html";
  std::string err;
  if (!writeprintfile(page, htmlprintout(sh.patt, copy, sh.todaydate), err)) {
    showmessage(sh, " ERROR.  " + err);
    return;
  }
  char where[72];
  std::snprintf(where, sizeof where, "* * * WEB PAGE WRITTEN TO FILE %s * * *", page.c_str());
  uint16_t closedby = 0;
  dispcompmsg(sh, where, &closedby);
  if (closedby == kKeyF3) key = kKeyF3;
}

// The ball band and swatch of the answers: lengths in metres, the swatch's
// size in the pattern's unit.
YarnBand ballbandof(const EntryAnswers& a) {
  const double unit = is(a.ballunit, "Y") ? kMetresPerYard : 1.0;
  YarnBand y;
  y.ballmetres = a.balllength * unit;
  y.ballgrams = a.ballgrams;
  y.swatchwidth = a.swatchwidth;
  y.swatchheight = a.swatchheight;
  y.swatchgrams = a.swatchgrams;
  y.swatchmetres = a.swatchlength * unit;
  y.margin = a.margin;
  return y;
}

}  // namespace

int16_t printpattern(Shell& sh, int16_t current, const LoadFn& load) {
  if (current == 0 && !choosesource(sh, load)) return 0;

  EntryContext ec = entrycontext(sh);
  const std::string file = printfilename(sh.patt.pattname);
  PrintRequest req;
  const int16_t yarn = inpprintballs(ec);
  req.withyarn = yarn == 1 ? 1 : 0;
  YarnBand band;
  if (yarn == 2) {
    band = ballbandof(sh.answers);
    req.band = &band;
  }
  req.ballsts = sh.answers.ballsts;
  req.ballrows = sh.answers.ballrows;
  req.todaydate = sh.todaydate;
  req.needlepath = needlefile;  // in the directory the program runs in
  req.lastcapsteps = &sh.lastcapsteps;
  MsgFn msg = [&sh](const char* text) { msgline(sh.kit, text); };
  ReadyFn ready = [&sh, &file]() -> int16_t {
    if (!verifyprinter(sh, file)) return 0;
    dispstatus(sh, kPrintingStatus);
    return 1;
  };
  std::string out;
  PrintCopy copy;  // what the web page and the viewer's schematics come from
  if (!makeprintout(sh.patt, req, msg, ready, out, &copy)) return 0;

  std::string err;
  bool written = writeprintfile(file, out, err);
  clearstatus(sh);
  if (!written) {
    showmessage(sh, " ERROR.  " + err);
    return 0;
  }
  sh.lastprint = LastPrintout{file, out, sh.patt, copy.plan};
  char where[72];
  std::snprintf(where, sizeof where, "* * * PRINTOUT WRITTEN TO FILE %s * * *", file.c_str());
  uint16_t key = 0;
  dispcompmsg(sh, where, &key);
  if (is(sh.answers.html, "Y")) writewebpage(sh, file, copy, key);
  // F3 at a notice: the printout on the screen.
  if (key == kKeyF3) viewlastprintout(sh);
  return 1;
}
