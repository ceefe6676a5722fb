#include "app/printview.h"

#include "app/entrycontext.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pictures/schematic.h"
#include "print/driver.h"
#include "print/printfile.h"
#include "tables/needles.h"

namespace {

// The lines of a text, the carriage returns left out; with pages set, a
// form feed ends the page: the next line begins a new one, and the page
// eject at the very end is no line of its own.
std::vector<ViewLine> textlines(const std::string& text, bool pages) {
  std::vector<ViewLine> lines;
  ViewLine line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line = ViewLine{};
    } else if (c == '\f' && pages) {
      if (!line.text.empty()) lines.push_back(line);
      line = ViewLine{};
      line.pagebreak = true;
    } else {
      line.text += c;
    }
  }
  if (!line.text.empty()) lines.push_back(line);
  return lines;
}

// The source prompt, started with the previous answer: 'L' the last
// printout, any other the file; 0 for Esc.
char viewsource(Shell& sh) {
  Window* w = wn_open(sh.kit, 0, 5, 10, 57, 6, sh.colours.popatrib, sh.colours.popbatrib);
  if (!w) throw FatalError("WN_OPEN failed in viewsource.");
  wn_title(w, "VIEW SWEATER PATTERN");
  Form f = wn_frmopn(w, sh.colours.fldatrib);
  wn_gtext(f, 2, 2, "View last printout (L) or one from file (F): ", sh.viewsource, 1,
           " Press 'ENTER' for the last printout, 'F' for a pattern on file.", true);
  const uint16_t key = wn_fldget(f, 0);
  wn_close(w);
  if (key == kKeyEsc) return 0;
  return sh.viewsource[0];
}

}  // namespace

std::vector<ViewDoc> printoutdocs(const LastPrintout& shown) {
  std::vector<ViewDoc> docs(2);
  docs[0].title = "PRINTOUT " + shown.file;
  docs[0].name = "Printout";
  docs[0].lines = textlines(shown.bytes, true);
  docs[1].title = "SCHEMATICS " + shown.file;
  docs[1].name = "Schematics";
  docs[1].lines = textlines(textschematics(shown.patt, schematics(shown.patt, shown.plan)), false);
  return docs;
}

ViewStyle viewstyle(const Colours& c) {
  ViewStyle s;
  s.text = c.popatrib;
  s.rule = c.popbatrib;
  s.hit = c.fldatrib;
  s.status = c.mainatrib;
  s.box = c.popatrib;
  s.boxborder = c.popbatrib;
  return s;
}

void viewlastprintout(Shell& sh) {
  runviewer(sh.kit, printoutdocs(sh.lastprint), viewstyle(sh.colours));
}

int16_t viewprintout(Shell& sh, const std::function<int16_t()>& load) {
  bool fromfile = sh.lastprint.file.empty();
  if (!fromfile) {
    const char answer = viewsource(sh);
    if (answer == 0) return 0;
    fromfile = answer != 'L';
  }
  if (fromfile) {
    if (!load || !load()) return 0;
    // Worked out for the screen: no yarn amount, no printer check, no file.
    PrintRequest req;
    req.todaydate = sh.todaydate;
    req.needlepath = needlefile;
    req.lastcapsteps = &sh.lastcapsteps;
    const MsgFn msg = [&sh](const char* text) { msgline(sh.kit, text); };
    LastPrintout shown;
    PrintCopy copy;
    if (!makeprintout(sh.patt, req, msg, nullptr, shown.bytes, &copy)) return 0;
    shown.file = printfilename(sh.patt.pattname);
    shown.patt = sh.patt;
    shown.plan = copy.plan;
    sh.lastprint = std::move(shown);
  }
  viewlastprintout(sh);
  return 1;
}
