// The designer data screen: units, colour scheme, knitting methods for body
// and ribbing, needle system, machine and ribbing order. Which of the last
// three fields exist follows from the method codes as they stand when the
// form is built, so a change of method shows the form again with the fields
// that fit it.
#include <cstdio>
#include <string>

#include "entry/picklists.h"
#include "entry/screens.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pattern/patternops.h"
#include "pattern/styles.h"

namespace {

constexpr int kRow = 4, kCol = 5, kWidth = 68, kHeight = 17;

constexpr const char* kTitles[3] = {
    "DESIGNER DEFAULT DATA",
    "DESIGNER DATA: NEW PATTERN",
    "DESIGNER DATA: CHANGE PATTERN",
};
constexpr const char* kHeadingDefaults[2] = {
    "Values entered below will be used to change the designer defaults",
    "on the defaults file.",
};
constexpr const char* kHeadingPattern[2] = {
    "Check the data below, changing them as required for the ",
    "current pattern.",
};

constexpr const char* kMethodHint = " Knitting method: by hand or machine.";
constexpr const char* kHandBodyError =
    " ERROR. If body knitted by hand, ribbing must be by hand also.";

// A conditional field's row when the field is absent: blanked from its
// column to the window's edge, so no earlier field stays visible there.
void blankrow(Window* w, int row, int col) {
  wn_puts(w, row, col, std::string(kWidth, ' ').c_str());
}

// Writes the fixed texts and builds the fields that the method codes call
// for; runs the form.
FormResult showform(EntryContext& ec, Window* w, EntryMode mode) {
  Pattern& p = ec.patt;
  const char* const* heading = mode == EntryMode::defaults ? kHeadingDefaults : kHeadingPattern;
  wn_puts(w, 1, 1, heading[0]);
  wn_puts(w, 2, 3, heading[1]);
  wn_puts(w, 4, 36, "-----KNITTING METHOD----");

  const PickContext pc{p, ec.colours.popatrib, ec.colours.popbatrib};
  Form f = wn_frmopn(w, ec.colours.fldatrib);
  wn_gpmenu(f, pc, 5, 1, "Measurement units:", p.unitsname, 14,
            " Inches or centimeters used for measurements of body and garment?");
  wn_gpmenu(f, pc, 6, 5, "Screen colour:", p.colourname, 13,
            " Select colours to be used on screen displays.");
  wn_gpmenu(f, pc, 5, 36, "Body of garment:", p.bodymethodname, 5, kMethodHint);
  wn_gpmenu(f, pc, 6, 44, "Ribbing:", p.ribmethodname, 5, kMethodHint);

  const bool hand = bodybyhand(p) || ribbingbyhand(p);
  const bool machine = bodybymachine(p) || ribbingbymachine(p);
  const bool bothmachine = bodybymachine(p) && ribbingbymachine(p);
  if (hand)
    wn_gpmenu(f, pc, 8, 30, "Type of knitting needles:", p.needletypename, 6,
              " Metric, American, or Canadian needles. Ignore if not knitting by hand.");
  else
    blankrow(w, 8, 30);
  if (machine)
    wn_gpmenu(f, pc, 9, 30, "Type of knitting machine:", p.brandname, 7,
              " Manufacturer of your knitting machine. Ignore if not knitting by machine.");
  else
    blankrow(w, 9, 30);
  if (bothmachine)
    wn_gpmenu(f, pc, 10, 28, "Ribbing done first or last:", p.ribfirstname, 15,
              " Machine knit ribbing may be done at beginning of piece, or last.");
  else
    blankrow(w, 10, 28);

  wn_puts(w, 12, 5, "Use UP and DOWN arrows to move the cursor through the");
  wn_puts(w, 13, 7, "screen.  Press [Enter] to change a selection.");
  wn_puts(w, 15, 7, "[F1] Help      [ESC] Quit      [PGDN] Next Screen");
  return wn_frmget(f);
}

// What follows from the unit: the unit factor, the size in that unit, and
// the kept measurements converted when the unit changed since entry. Done
// whether the screen is accepted or quit, so that a unit picked and then
// abandoned never leaves inches under the centimetre code.
void followunits(Pattern& p, const char* unitsbefore) {
  setunitfactor(p);
  showsize(p);
  if (p.dfltmeas == 0 && !is(p.units, unitsbefore)) convertunits(p);
}

// The method code a display text stands for: "M" for Machine, else "H".
const char* methodcode(const char* name) {
  return name[0] == 'M' ? "M" : "H";
}

}  // namespace

ScreenResult inpdefaults(EntryContext& ec, EntryMode mode) {
  Pattern& p = ec.patt;
  char colourbefore[sizeof p.scrcolour];
  char colournamebefore[sizeof p.colourname];
  char unitsbefore[sizeof p.units];
  std::snprintf(colourbefore, sizeof colourbefore, "%s", p.scrcolour);
  std::snprintf(colournamebefore, sizeof colournamebefore, "%s", p.colourname);
  std::snprintf(unitsbefore, sizeof unitsbefore, "%s", p.units);

  Window* w =
      wn_open(ec.kit, 0, kRow, kCol, kWidth, kHeight, ec.colours.popatrib, ec.colours.popbatrib);
  if (w == nullptr) throw FatalError("WN_OPEN failed in inpdefaults.");
  wn_title(w, kTitles[static_cast<int>(mode)]);

  for (;;) {
    if (showform(ec, w, mode) == FormResult::quit) {
      wn_close(w);
      followunits(p, unitsbefore);
      // A scheme picked and then abandoned is never put in force: the
      // pattern goes on naming the one the screen shows.
      std::snprintf(p.scrcolour, sizeof p.scrcolour, "%s", colourbefore);
      std::snprintf(p.colourname, sizeof p.colourname, "%s", colournamebefore);
      return ScreenResult::quit;
    }
    // accepted, nextscreen and prevscreen all accept the screen.
    if (p.bodymethodname[0] == 'H' && p.ribmethodname[0] != 'H') {
      msgline(ec.kit, kHandBodyError);
      continue;
    }
    const char* body = methodcode(p.bodymethodname);
    const char* rib = methodcode(p.ribmethodname);
    const bool changed = !is(p.bodymethod, body) || !is(p.ribmethod, rib);
    std::snprintf(p.bodymethod, sizeof p.bodymethod, "%s", body);
    std::snprintf(p.ribmethod, sizeof p.ribmethod, "%s", rib);
    if (!changed) break;
  }

  wn_close(w);
  followunits(p, unitsbefore);
  ribbinglast(p);
  if (!is(p.scrcolour, colourbefore) && ec.schemechanged) ec.schemechanged();
  return ScreenResult::accepted;
}
