// The finished measurements screen: the fifteen measurements of the
// pattern, those its styles need, each with the limits that follow from the
// size and the other measurements (entry/measlimits.h).
#include <cctype>
#include <string>

#include "entry/measlimits.h"
#include "entry/numfield.h"
#include "entry/screens.h"
#include "kit/form.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pattern/styles.h"

namespace {

constexpr const char* kFooter =
    "[F1] Help   [ESC] Quit   [PGDN] Next Screen   [PGUP] Previous Screen";

// Where each measurement's field stands, its prompt and its hint (those of
// measurements 11 and 15 follow the sleeve style: see hint()).
struct MeasField {
  int row, col;
  const char* prompt;
  const char* hint;
};

const MeasField kFields[kMeasCount] = {
    {4, 1,
     "     Chest: ", " Finished meas. around body (largest of chest or hips), including ease."},
    {5, 1, "   Ribbing: ", " Finished measurement of bottom ribbing around body, includes ease."},
    {4, 25,
     "Back width: ", " Finished measurement across back, between sleeve seams, including ease."},
    {4, 45, "Body length:   ", " Finished measurement from center back neck to bottom of ribbing."},
    {5, 45, "incl. ribbing: ", " Length of ribbing at bottom of garment front and back."},
    {8, 1,
     "Front neck width at bottom: ", " Width of front neck opening at the bottom of the neckline."},
    {9, 1, "Front neck depth at center: ",
     " Depth (from shoulders) of front neck opening at the center."},
    {8, 43, "Back neck width: ", " Finished width of back neck opening, excluding ribbing."},
    {9, 43, "Collar length:   ", " Total length (depth) of collar (before folding or rolling)."},
    {12, 1, "Armhole: ", " Finished measurement around armhole, including ease."},
    {13, 1, "Ribbing: ", " Meas. of ribbing around sleeve bottom. Must be large enough for fist."},
    {12, 20, "Sleeve top:    ", " Finished measurement around top of sleeve, including ease."},
    {13, 20, "Sleeve bottom: ", " Finished measurement around bottom of sleeve, including ease."},
    {12, 45, "Sleeve length: ", " Finished length of sleeve, from armhole to bottom of ribbing."},
    {13, 45, "incl. ribbing: ", " Length of ribbing at bottom of sleeve."},
};

const char* hint(const Pattern& p, int n) {
  if (n == 11 && isinset(p)) return " Finished measurement around armhole for inset ribbing.";
  if (n == 11 && iscapsleeve(p)) return " Finished measurement around sleeve cap for ribbing.";
  if (n == 15 && isinset(p)) return " Depth of inset ribbing around armhole.";
  if (n == 15 && iscapsleeve(p)) return " Depth of ribbing at end of cap sleeve.";
  return kFields[n - 1].hint;
}

const char* prompt(const Pattern& p, int n) {
  if (n == 15 && isinset(p)) return "Ribbing depth: ";
  return kFields[n - 1].prompt;
}

// Chest, body ribbing and body length take three digits in centimetres.
int width(const Pattern& p, int n) {
  return ismetric(p) && (n == 1 || n == 2 || n == 4) ? 5 : 4;
}

// A section heading: the text in capitals between two runs of dashes, 68
// characters in all.
std::string heading(const std::string& text) {
  std::string caps;
  for (char c : text) caps += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int rest = 66 - static_cast<int>(caps.size());
  const int left = rest > 0 ? rest / 2 : 0;
  const int right = rest > 0 ? rest - left : 0;
  return std::string(left, '-') + " " + caps + " " + std::string(right, '-');
}

std::string sleeveheading(const Pattern& p) {
  if (iscapsleeve(p)) return "cap sleeves";
  if (isinset(p)) return "sleeveless (inset)";
  return std::string(p.sleevename) + " length sleeves";
}

// The form of the measurements shown, each field with its limits as the
// values stand now; the neckline and sleeve headings and the footer written
// on the way.
Form buildform(EntryContext& ec, Window* w) {
  Pattern& p = ec.patt;
  Form f = wn_frmopn(w, ec.colours.fldatrib);
  for (int n = 1; n <= kMeasCount; ++n) {
    if (n == 6)
      wn_puts(w, 7, 1,
              heading(std::string(p.necklinename) + " neckline with " + p.collarname + " collar")
                  .c_str());
    if (n == 10) wn_puts(w, 11, 1, heading(sleeveheading(p)).c_str());
    if (!measshown(p, n)) continue;
    const MeasLimits l = measlimits(p, ec.sizerow, n, false, ec.defaults ? &*ec.defaults : nullptr);
    const MeasField& mf = kFields[n - 1];
    copynfield(f, mf.row, mf.col, prompt(p, n), measvalue(p, n), width(p, n), 1, l.lo, l.hi,
               hint(p, n), measerror(p, n));
  }
  wn_puts(w, 15, 1, kFooter);
  return f;
}

}  // namespace

ScreenResult inpmeasdata(EntryContext& ec, EntryMode mode) {
  Pattern& p = ec.patt;
  Window* w = wn_open(ec.kit, 0, 4, 4, 70, 17, ec.colours.popatrib, ec.colours.popbatrib);
  if (!w) throw FatalError("WN_OPEN failed in inpmeasdata.");
  wn_title(w, mode == EntryMode::newpattern ? "FINISHED MEASUREMENT DATA: NEW PATTERN"
                                            : "FINISHED MEASUREMENT DATA: CHANGE PATTERN");
  const std::string summary =
      std::string(p.sexname) + "'s size " + p.sizename + " with " + p.easename + " fit.";
  wn_puts(w, 1, 1, summary.c_str());
  if (p.dfltmeas == 1) wn_puts(w, 1, 42, "** Default measurements **");
  wn_puts(w, 3, 1,
          heading(std::string(p.shouldername) + " shoulder " + p.garmlengthname + " length " +
                  p.garmstylename)
              .c_str());

  Kit& kit = ec.kit;
  const MsgFn msg = [&kit](const char* text) { msgline(kit, text); };
  for (;;) {
    Form f = buildform(ec, w);
    const FormResult r = wn_frmget(f);
    if (r == FormResult::quit || r == FormResult::prevscreen) {
      wn_close(w);
      return r == FormResult::quit ? ScreenResult::quit : ScreenResult::back;
    }
    // The first measurement out of its limits has shown its message; the
    // form is built again with every limit recomputed.
    if (measchecks(p, ec.sizerow, msg, ec.defaults ? &*ec.defaults : nullptr) == 0) break;
  }
  wn_close(w);
  return ScreenResult::accepted;
}
