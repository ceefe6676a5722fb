// The pattern name screen (save a new pattern, the re-save question, re-save
// under a new name) and the yarn quantity screen asked before a print.
#include <cstring>

#include "entry/screens.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"

namespace {

bool blank(const char* text) {
  return std::strspn(text, " ") == std::strlen(text);
}

Window* openwindow(EntryContext& ec, int row, int col, int width, int height, const char* title,
                   const char* failure) {
  Window* w =
      wn_open(ec.kit, 0, row, col, width, height, ec.colours.popatrib, ec.colours.popbatrib);
  if (!w) throw FatalError(failure);
  wn_title(w, title);
  return w;
}

// The re-save question: the old name, a new name, or quit.
NameAnswer resavequestion(EntryContext& ec, char (&answer)[2]) {
  Window* w =
      openwindow(ec, 7, 17, 45, 10, "RESAVE OLD PATTERN DATA", "WN_OPEN failed in inppattname.");
  wn_puts(w, 8, 5, "[F1] Help   [ESC] Quit without saving");
  wn_puts(w, 2, 5, "Current pattern name is: ");
  wn_putsa(w, 2, 30, ec.patt.pattname, ec.colours.fldatrib);
  wn_puts(w, 4, 5, "Re-save pattern under old name (O)");
  Form f = wn_frmopn(w, ec.colours.fldatrib);
  wn_gtext(f, 5, 7, "or with a new name (N): ", answer, 1,
           " Old name replaces old data. New name gives both old data and new data on file.", true);
  const FormResult r = wn_frmget(f);
  wn_close(w);
  if (r == FormResult::quit) return NameAnswer::quit;
  return is(answer, "O") ? NameAnswer::oldname : NameAnswer::newname;
}

}  // namespace

NameAnswer inppattname(EntryContext& ec, NameMode mode) {
  EntryAnswers first;
  EntryAnswers& a = ec.answers ? *ec.answers : first;
  if (mode == NameMode::resave) return resavequestion(ec, a.resave);
  Window* w =
      openwindow(ec, 7, 17, 45, 7,
                 mode == NameMode::newpattern ? "SAVE NEW PATTERN DATA" : "RESAVE OLD PATTERN DATA",
                 "WN_OPEN failed in inppattname.");
  wn_puts(w, 5, 5, "[F1] Help   [ESC] Quit without saving");
  for (;;) {
    Form f = wn_frmopn(w, ec.colours.fldatrib);
    wn_gtext(f, 3, 3, "Enter pattern name: ", ec.patt.pattname, 15,
             " A  unique name for the pattern on the file: e.g. Merel-Nov 91, Tobin bear.");
    if (wn_frmget(f) == FormResult::quit) {
      wn_close(w);
      return NameAnswer::quit;
    }
    if (!blank(ec.patt.pattname)) break;
    msgline(ec.kit, " ERROR.  Pattern name cannot be blank.");
  }
  wn_close(w);
  return NameAnswer::named;
}

int16_t inpprintballs(EntryContext& ec) {
  EntryAnswers first;
  EntryAnswers& a = ec.answers ? *ec.answers : first;
  Window* w =
      openwindow(ec, 5, 10, 57, 8, "PRINT SWEATER PATTERN", "WN_OPEN failed in inpprintballs.");
  wn_puts(w, 6, 8, "[F1] Help    [ESC] Quit this screen");
  // The question alone: no accept prompt, and Esc gives up at once.
  Form q = wn_frmopn(w, ec.colours.fldatrib);
  wn_gtext(q, 1, 5, "Calculate amount of yarn required (Y/N): ", a.yarn, 1,
           " For this, you must know how much (rows by stitches) one ball knits.", true);
  if (wn_fldget(q, 0) == kKeyEsc || !is(a.yarn, "Y")) {
    wn_close(w);
    return 0;
  }
  Form f = wn_frmopn(w, ec.colours.fldatrib);
  wn_gint(f, 3, 9, "One ball knits ", a.ballsts, 3, 0, 300, "",
          " How many stitches across in the section knit by one ball?",
          " Unreasonable number of stitches. Check and re-enter.");
  wn_puts(w, 3, 28, "stitches");
  wn_gint(f, 4, 9, "            by ", a.ballrows, 3, 0, 300, "",
          " How many rows down in the section knit by one ball?",
          " Unreasonable number of rows.  Check and re-enter.");
  wn_puts(w, 4, 28, "rows");
  const FormResult r = wn_frmget(f);
  wn_close(w);
  return r == FormResult::quit ? 0 : 1;
}
