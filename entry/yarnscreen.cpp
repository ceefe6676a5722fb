// The yarn and gauge screen: the optional texts about the wearer, the dates
// and the yarn; the test-swatch gauge; the needle, keyplate or dial-gauge
// settings for body and ribbing.
#include <string>

#include "entry/numfield.h"
#include "entry/screens.h"
#include "kit/form.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pattern/patternops.h"
#include "pattern/styles.h"
#include "tables/needles.h"

namespace {

constexpr const char* kGaugeHint = " Crucial information, measure your test swatch carefully.";
constexpr const char* kGaugeError =
    " ERROR. Gauge must be in range 8 - 99 sts/rows per 4 in (10 cm).";
constexpr const char* kSettingError = " ERROR. Out of range.  Check and re-enter.";
constexpr const char* kNeedleWarning =
    " WARNING. Needle size is not standard.  Check it is what you wanted.";

// How a piece is set: a hand needle, or the machine's keyplate or dial gauge.
// 13 characters, so both labels of the screen end in the same column.
std::string settinglabel(const char* method, int16_t keyplate) {
  if (is(method, "H")) return "  Needle size";
  return keyplate ? "Keyplate size" : "   Dial gauge";
}

void buildform(Form& f, Pattern& p) {
  wn_gtext(f, 1, 1, "Knitting garment for whom: ", p.knitfor, 19,
           " Optional: The name of the person for whom you are knitting the garment.");
  wn_gtext(f, 2, 1, "               Start date: ", p.startdate, 18,
           " Optional: The date you plan to begin knitting.");
  wn_gtext(f, 3, 1, "              Finish date: ", p.finishdate, 18,
           " Optional: Probably fill this in later, when you've finished.");
  wn_gtext(f, 5, 1, "(Manufacturers) yarn name: ", p.yarnname, 29,
           " Optional: e.g. Patons Astra, Sirdair bulky, Homespun.");
  wn_gtext(f, 6, 1, "           Yarn colour(s): ", p.yarncolour, 29,
           " Optional: e.g. light blue, red with white stripes.");
  wn_gtext(f, 7, 1, "         Yarn composition: ", p.yarncontent, 34,
           " Optional: e.g. 50% wool, 25% nylon, 25% acrylic.");
  wn_gtext(f, 8, 1, "     Washing instructions: ", p.washing, 29,
           " Optional: e.g. machine wash, hang to dry.");
  copynfield(f, 12, 1, "   Stitches: ", p.gaugests, 4, 1, 8, 99, kGaugeHint, kGaugeError);
  copynfield(f, 13, 1, "       Rows: ", p.gaugerows, 4, 1, 8, 99, kGaugeHint, kGaugeError);
  copynfield(f, 12, 25,
             settinglabel(p.bodymethod, p.keyplate) + " for body of garment: ", p.bodyneedle, 5, 2,
             0, 99, " You should have knit the test swatch with this one.", kSettingError);
  copynfield(f, 13, 25,
             "        " + settinglabel(p.ribmethod, p.keyplate) + " for ribbing: ", p.ribneedle, 5,
             2, 0, 99, " May be the same as the body, usually one or two sizes smaller.",
             kSettingError);
}

}  // namespace

ScreenResult inpyarndata(EntryContext& ec, EntryMode mode) {
  Pattern& p = ec.patt;
  Window* w = wn_open(ec.kit, 0, 4, 5, 68, 17, ec.colours.popatrib, ec.colours.popbatrib);
  if (!w) throw FatalError("WN_OPEN failed in inpyarndata.");
  wn_title(w, mode == EntryMode::newpattern ? "YARN AND GAUGE DATA: NEW PATTERN"
                                            : "YARN AND GAUGE DATA: CHANGE PATTERN");
  // A non-standard hand needle is a warning: the first one of this call
  // gives the user one more look at the form, later ones are accepted.
  int warnings = 0;
  for (bool again = true; again;) {
    Form f = wn_frmopn(w, ec.colours.fldatrib);
    wn_puts(w, 10, 1, " TEST SWATCH GAUGE:");
    wn_puts(w, 11, 1, "(over 10 cm = 4 in)");
    buildform(f, p);
    wn_puts(w, 15, 9, "[F1] Help      [ESC] Quit      [PGDN] Next Screen");
    if (wn_frmget(f) == FormResult::quit) {  // PgUp accepts, as Enter does
      wn_close(w);
      // The gauge typed before the quit stays: the counts per unit follow it.
      setgauge(p);
      return ScreenResult::quit;
    }
    again = false;
    auto check = [&](bool byhand, float size) {
      if (!byhand || isstdneedle(p, size, ec.needletable.c_str())) return;
      if (++warnings == 1) again = true;
      msgline(ec.kit, kNeedleWarning);
    };
    check(bodybyhand(p), p.bodyneedle);
    check(ribbingbyhand(p), p.ribneedle);
  }
  wn_close(w);
  setgauge(p);
  return ScreenResult::accepted;
}
