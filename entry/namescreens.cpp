// The pattern name screen (save a new pattern, the re-save question, re-save
// under a new name) and the yarn quantity screen asked before a print.
#include <cstring>
#include <string>

#include "entry/numfield.h"
#include "entry/screens.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pattern/styles.h"

namespace {

// True for an empty text as well as for spaces alone: the two counts agree only when the leading
// spaces reach the terminator.
bool blank(const char* text) {
  return std::strspn(text, " ") == std::strlen(text);
}

// A null from wn_open becomes a FatalError with the caller's text, so callers use the window
// untested and have only to close it on each way out.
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
  // Quit is tested first because answer may still hold an O from before the user left. Any letter
  // but O counts as a new name.
  return is(answer, "O") ? NameAnswer::oldname : NameAnswer::newname;
}

constexpr const char* kHtmlQuestion = "Also write a web page with schematics (Y/N): ";
constexpr const char* kHtmlHint =
    " NAME.html beside NAME.prn: the instructions and schematics, for a browser.";

}  // namespace

NameAnswer inppattname(EntryContext& ec, NameMode mode) {
  // Used when the context carries no answers: a set with the initial values, gone when the
  // function returns.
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
    // The field works on pattname in the pattern itself, so an accepted name needs no copying by
    // the caller.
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

namespace {

// What the ball band form checks once its fields are in range: "" when the
// answers make a ball band, else the message.
const char* ballbandfault(const EntryAnswers& a) {
  if (!is(a.ballunit, "M") && !is(a.ballunit, "Y"))
    return " ERROR. Length must be in M (metres) or Y (yards).";
  // One comparison catches both faults: neither amount given (false == false) and both given (true
  // == true). A weight of 12.5 with a length of 0 compares true with false and passes.
  if ((a.swatchgrams > 0) == (a.swatchlength > 0))
    return " ERROR. Give the swatch's weight or the yarn it took, one of the two.";
  return "";
}

// A count's text at the right of a field width wide, as a stored count
// stands; empty for none yet.
std::string counttext(int16_t n, std::size_t width) {
  // A count of 50 in a width of 4 becomes two spaces and "50". The sizes are compared before
  // subtracting because they are unsigned: a text longer than the field would wrap to a huge
  // number of spaces.
  if (n <= 0) return "";
  std::string text = std::to_string(n);
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A decimal field that starts with its value, or empty while it is 0.
void amountfield(Form& f, int row, int col, const char* prompt, float& target, float max,
                 const char* hint, const char* error) {
  // copynfield starts a field with its target's text, so a 0 goes straight to wn_gfloat with an
  // empty start text instead.
  if (target > 0)
    copynfield(f, row, col, prompt, target, 5, 1, 0, max, hint, error);
  else
    wn_gfloat(f, row, col, prompt, target, 5, 1, 0, max, "", hint, error);
}

// The ball band and the swatch: 2 when accepted, 0 on quit.
int16_t ballbandform(EntryContext& ec, EntryAnswers& a) {
  const bool inches = isinches(ec.patt);
  // Only the width is tested, but both sides are set together: 4 by 4 inches or 10 by 10
  // centimetres. This happens before the form runs, so the sizes stay in the answers even after a
  // quit.
  if (a.swatchwidth <= 0) a.swatchwidth = a.swatchheight = inches ? 4.0f : 10.0f;
  Window* w =
      openwindow(ec, 4, 8, 62, 15, "YARN FROM THE BALL BAND", "WN_OPEN failed in inpprintballs.");
  wn_puts(w, 13, 12, "[F1] Help    [ESC] Quit this screen");
  for (;;) {
    // Declared inside the loop so that, after a fault, the start texts are made from the values
    // now in the answers and not from those before the first try.
    Form f = wn_frmopn(w, ec.colours.fldatrib);
    wn_puts(w, 1, 2, "ONE BALL, AS THE BALL BAND GIVES IT:");
    wn_gint(f, 2, 4, "Length: ", a.balllength, 4, 1, 5000, counttext(a.balllength, 4),
            " How long is one ball?  From the ball band, in metres or yards.",
            " Unreasonable length of a ball.  Check and re-enter.");
    wn_gtext(f, 2, 18, "in metres (M) or yards (Y): ", a.ballunit, 1,
             " M when the ball band gives metres, Y when it gives yards.", true);
    wn_gint(f, 3, 4, "Weight: ", a.ballgrams, 4, 1, 1000, counttext(a.ballgrams, 4),
            " How much does one ball weigh?  From the ball band, in grams.",
            " Unreasonable weight of a ball.  Check and re-enter.");
    wn_puts(w, 3, 18, "grams");
    wn_puts(w, 5, 2, "YOUR TEST SWATCH:");
    copynfield(f, 6, 4, " Width: ", a.swatchwidth, 5, 1, 1, 100,
               " Across your swatch; the gauge square is 4 in (10 cm) each way.",
               " Unreasonable size of swatch.  Check and re-enter.");
    copynfield(f, 6, 20, "by height: ", a.swatchheight, 5, 1, 1, 100,
               " Up your swatch; the gauge square is 4 in (10 cm) each way.",
               " Unreasonable size of swatch.  Check and re-enter.");
    wn_puts(w, 6, 37, inches ? "in" : "cm");
    // Weight and yarn length are alternatives, so both fields accept 0 and ballbandfault decides
    // afterwards whether exactly one was given.
    amountfield(f, 7, 4, "Weight: ", a.swatchgrams, 999.9f,
                " Weigh your swatch, in grams; or leave it empty and give the yarn it took.",
                " Unreasonable weight of swatch.  Check and re-enter.");
    wn_puts(w, 7, 18, "grams,");
    amountfield(f, 8, 4, "or the yarn it took: ", a.swatchlength, 999.9f,
                " Unravel your swatch and measure its yarn, in metres or yards as above.",
                " Unreasonable length of yarn.  Check and re-enter.");
    wn_puts(w, 8, 31, "metres or yards, as above");
    wn_gint(f, 10, 2, "More yarn to spare: ", a.margin, 3, 0, 100, counttext(a.margin, 3),
            " Balls to buy beyond the yarn the garment takes, in per cent: 10 is usual.",
            " Unreasonable margin.  Check and re-enter.");
    wn_puts(w, 10, 26, "%");
    if (wn_frmget(f) == FormResult::quit) {
      wn_close(w);
      return 0;
    }
    // The field limits look at one value at a time; this checks the rules that the limits cannot
    // express. A fault shows its message and asks again in the same window.
    const char* fault = ballbandfault(a);
    if (!*fault) break;
    msgline(ec.kit, fault);
  }
  wn_close(w);
  return 2;
}

}  // namespace

int16_t inpprintballs(EntryContext& ec) {
  EntryAnswers first;
  EntryAnswers& a = ec.answers ? *ec.answers : first;
  Window* w =
      openwindow(ec, 5, 10, 57, 8, "PRINT SWEATER PATTERN", "WN_OPEN failed in inpprintballs.");
  wn_puts(w, 6, 8, "[F1] Help    [ESC] Quit this screen");
  // The question alone: no accept prompt, and Esc gives up at once.
  Form q = wn_frmopn(w, ec.colours.fldatrib);
  // alsoleaves lets F4 end this field with its own key code, which the loop below needs to reach
  // the web page question.
  wn_gtext(q, 1, 5, "Calculate amount of yarn required (Y/N): ", a.yarn, 1,
           " Y: you know what one ball knits (sts by rows).  B: from ball band and swatch.", true)
      .alsoleaves = kKeyF4;
  // F4: the web page question below it, then the yarn question again. It
  // shows from the start once it has been answered Y.
  Form h = wn_frmopn(w, ec.colours.fldatrib);
  wn_gtext(h, 2, 5, kHtmlQuestion, a.html, 1, kHtmlHint, true);
  if (is(a.html, "Y")) paintfield(w, h.fields[0]);
  uint16_t key = wn_fldget(q, 0);
  while (key == kKeyF4) {
    // The key that ends the web page question is dropped, so even Esc there leads back to the yarn
    // question, whose own key alone decides what follows.
    wn_fldget(h, 0);
    key = wn_fldget(q, 0);
  }
  if (isquitkey(key)) {
    wn_close(w);
    return 0;
  }
  // The question's window is closed first because ballbandform opens its own; its 2 or 0 becomes
  // the result here.
  if (is(a.yarn, "B")) {
    wn_close(w);
    return ballbandform(ec, a);
  }
  if (!is(a.yarn, "Y")) {
    wn_close(w);
    return 0;
  }
  // A second form in the same window: its rows 3 and 4 lie below the two questions in rows 1 and
  // 2.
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
  // Quitting the counts gives 0, just as answering N does, so the caller cannot tell the two
  // apart.
  return r == FormResult::quit ? 0 : 1;
}
