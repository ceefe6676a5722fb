// The size and style screen: the nine choices that shape the garment, the
// size check and the style checks, and the measurements marked for
// rebuilding when a choice changed.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "entry/picklists.h"
#include "entry/screens.h"
#include "kit/form.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pattern/stylecheck.h"

namespace {

// The nine choices as they stood when the screen was entered.
struct Choices {
  int16_t stdsize;
  std::string sex, ease, garmstyle, garmlength, shoulder, sleeve, neckline, collar;

  // The strings hold their own copies, so later edits to the pattern leave this snapshot as it
  // was.
  explicit Choices(const Pattern& p)
      : stdsize(p.stdsize),
        sex(p.sex),
        ease(p.ease),
        garmstyle(p.garmstyle),
        garmlength(p.garmlength),
        shoulder(p.shoulder),
        sleeve(p.sleeve),
        neckline(p.neckline),
        collar(p.collar) {}
  // Compares all nine fields; a choice added to the form but not here could change without the
  // measurements being marked for rebuilding.
  bool operator==(const Choices&) const = default;
};

void buildform(Form& f, const PickContext& pc) {
  Pattern& p = pc.patt;
  // Start column plus label length is 18 for the left-hand prompts and 50 for the right-hand ones,
  // which lines up the colons: 14 + 4 for "Sex:", 13 + 5 for "Size:".
  wn_gpmenu(f, pc, 2, 14, "Sex:", p.sexname, 1, " Garment to be knitted for man, woman or child?");
  wn_gpmenu(f, pc, 3, 13, "Size:", p.sizename, 2,
            " What standard size (closest to actual chest measurement)?");
  wn_gpmenu(f, pc, 4, 7, "Ease style:", p.easename, 16,
            " Amount of ease can change the fit from skintight to very roomy.");
  wn_gpmenu(f, pc, 6, 4, "Garment style:", p.garmstylename, 8, " Pullover or cardigan.");
  wn_gpmenu(f, pc, 7, 3, "Garment length:", p.garmlengthname, 9,
            " Position where ribbing should fit: waist, midway, hip, or lower.");
  wn_gpmenu(f, pc, 2, 35, "Shoulder style:", p.shouldername, 11,
            " Drop shoulder, raglan or set-in sleeves.");
  wn_gpmenu(f, pc, 4, 36, "Sleeve length:", p.sleevename, 12,
            " Full (long) or 3/4 length sleeves.");
  wn_gpmenu(f, pc, 6, 35, "Neckline style:", p.necklinename, 10,
            " Round, V, scoop, square or boat neckline.");
  wn_gpmenu(f, pc, 8, 37, "Collar style:", p.collarname, 18,
            " Single or doubled band, rolled, cowl, turleneck or shawl collar.");
}

}  // namespace

// Runs the form on the caller's pattern until stylecheck accepts it or the user quits; a refused
// design is not reset between rounds, so the user corrects it from where it stood.
ScreenResult inpstyledata(EntryContext& ec, EntryMode mode) {
  Pattern& p = ec.patt;
  const Choices before(p);
  Window* w = wn_open(ec.kit, 0, 4, 5, 68, 17, ec.colours.popatrib, ec.colours.popbatrib);
  if (!w) throw FatalError("WN_OPEN failed in inpstyledata.");
  std::string type = p.garmtypename;
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Holds 39 characters; the longer ending takes 27, so a type name of more than 12 would cut the
  // end of the title.
  char title[40];
  std::snprintf(title, sizeof title,
                mode == EntryMode::newpattern ? "%s STYLE DATA: NEW PATTERN"
                                              : "%s STYLE DATA: CHANGE PATTERN",
                type.c_str());
  wn_title(w, title);
  const PickContext pc{p, ec.colours.popatrib, ec.colours.popbatrib};
  const MsgFn msg = [&ec](const char* text) { msgline(ec.kit, text); };
  do {
    Form f = wn_frmopn(w, ec.colours.fldatrib);
    buildform(f, pc);
    wn_puts(w, 12, 5, "Use UP and DOWN arrows to move the cursor through the");
    wn_puts(w, 13, 7, "screen.  Press [Enter] to change a selection.");
    wn_puts(w, 15, 9, "[F1] Help      [ESC] Quit      [PGDN] Next Screen");
    // Quitting skips the checks and leaves dfltmeas as it was.
    if (wn_frmget(f) == FormResult::quit) {  // PgUp accepts, as Enter does
      wn_close(w);
      return ScreenResult::quit;
    }
  } while (stylecheck(p, msg) == 0);  // the size first, then the style checks in order
  wn_close(w);
  // The comparison is with the state at entry, whatever the rounds between: size 38 changed to 40
  // and back to 38 marks nothing. The flag is only ever set here, so a 1 from before stays, and
  // stylemeasure then replaces the measurements with the defaults.
  if (!(Choices(p) == before)) p.dfltmeas = 1;
  return ScreenResult::accepted;
}
