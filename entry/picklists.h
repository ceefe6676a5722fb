// Pick lists and the pick-list field of the entry screens.
//
// A pick-list field shows a display text of the pattern; Enter opens one of
// the lists below, and a choice sets the option code and display text (and
// what goes with them) in the pattern at once. A screen declares one with
//
//   const PickContext pc{patt, popatrib, popbatrib};
//   wn_gpmenu(form, pc, 5, 1, "Measurement units:", patt.unitsname, 14,
//             " Inches or centimeters used for measurements of body and garment?");
//
// List numbers and what a choice sets:
//    1 SEX                 sex, sexname
//    2 WOMEN'S / MEN'S / CHILD'S SIZES (by sex as it stands when Enter is
//      pressed)            stdsize, sizename (in cm when units is "M")
//    5 KNITTING METHOD     the display text only (bodymethodname or ribmethodname)
//    6 TYPE OF NEEDLES     needletype, needletypename
//    7 KNITTING MACHINE    machbrand, brandname, keyplate (1 for Bond and
//                          KnitSmarT, 0 otherwise)
//    8 GARMENT STYLE       garmstyle, garmstylename
//    9 GARMENT BODY LENGTH garmlength, garmlengthname
//   10 NECKLINE STYLE      neckline, necklinename
//   11 SHOULDER STYLE      shoulder, shouldername
//   12 SLEEVE LENGTH       sleeve, sleevename (full or 3/4 only)
//   13 SCREEN COLOURS      scrcolour, colourname
//   14 MEASUREMENT UNITS   units, unitsname
//   15 RIBBING ORDER       ribfirst, ribfirstname
//   16 EASE STYLE          ease, easename
//   18 COLLAR STYLE        collar, collarname
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/menu.h"
#include "pattern/pattern.h"

// What a pick list answers for Esc, for its "No change" entry and when its
// window cannot be opened.
inline constexpr int16_t nochange = 0;
// Ctrl-C in the list: no change, and the form's quit question follows.
inline constexpr int16_t pickquit = -1;

// What the pick-list fields of one form work on: the pattern they change and
// the colours of the list windows.
struct PickContext {
  Pattern& patt;
  uint8_t popatrib = 0x70;
  uint8_t popbatrib = 0x52;
};

// Opens list `listno` (the sizes by p.sex) with "No change" highlighted and
// lets the user choose. Answers the chosen entry's order number (list 2: the
// size in inches), nochange, or pickquit for Ctrl-C. An unknown list number
// answers nochange.
int16_t picklist(Kit& kit, int16_t listno, const Pattern& p, uint8_t popatrib, uint8_t popbatrib);

// Sets what list `listno` sets for the entry `order`; display (of the given
// size) receives the entry's display text. An order outside the list
// changes nothing.
void applypick(Pattern& p, int16_t listno, int16_t order, char* display, std::size_t size);

// The pick-list field's handler: draws the prompt at (f.row, f.col) in the
// window's text colour and the display text in the value colour one column
// after it; with paint set it stops there. Otherwise it reads keys: F1 shows
// f.hint; Enter opens the list, applies a choice and leaves forwards (as
// Enter); Esc, PgUp and PgDn leave with that key, Up backwards, every other
// key forwards (as Down). Answers the leaving key.
uint16_t pickfield(Window* w, const Field& f, char* display, std::size_t size, int16_t listno,
                   const PickContext& pc, bool paint);

// Declares a pick-list field on the form for the display text `display`.
Field& wn_gpmenu(Form& f, const PickContext& pc, int row, int col, std::string prompt,
                 char* display, std::size_t size, int16_t listno, std::string hint);
template <std::size_t N>
Field& wn_gpmenu(Form& f, const PickContext& pc, int row, int col, std::string prompt,
                 char (&display)[N], int16_t listno, std::string hint) {
  return wn_gpmenu(f, pc, row, col, std::move(prompt), display, N, listno, std::move(hint));
}

// The menu of list `listno` for the given sex, as its window shows it: the
// title in row 1, "No change" in row 3, the entries below it, the notes after
// one empty row. The menu's items point into the value's own texts, so it is
// moved, never copied. No items for an unknown list.
struct PickMenu {
  PickMenu() = default;
  PickMenu(const PickMenu&) = delete;
  PickMenu& operator=(const PickMenu&) = delete;
  PickMenu(PickMenu&&) = default;
  PickMenu& operator=(PickMenu&&) = default;

  Menu menu;
  std::vector<std::string> texts;
  std::vector<MenuItem> items;
};
PickMenu pickmenu(int16_t listno, const char* sex, uint8_t popatrib, uint8_t popbatrib);
