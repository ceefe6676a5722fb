#include "app/printview.h"

#include "app/entrycontext.h"
#include "app/notices.h"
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
// printout, any other the file; 0 for Esc or Ctrl-C.
char viewsource(Shell& sh) {
  return sourceprompt(sh, "viewsource", "VIEW SWEATER PATTERN",
                      "View last printout (L) or one from file (F): ", sh.viewsource,
                      " Press 'ENTER' for the last printout, 'F' for a pattern on file.");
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
