// Data-entry forms: a window's sequence of fields that the user edits one
// after the other, and the form run that ends with a result.
//
// A form is a plain value. A screen builds it afresh every time it shows it,
// declaring one field per line, runs it with wn_frmget and reads the values
// back from the targets it named:
//
//   Form f = wn_frmopn(w, fldatrib);
//   wn_gtext(f, 1, 1, "Knitting garment for whom: ", p.knitfor, 19, " Optional: ...");
//   wn_gfloat(f, 12, 1, "   Stitches: ", p.gaugests, 4, 1, 8, 99, " 20.0", " Crucial ...",
//             " ERROR. Gauge must be ...");
//   switch (wn_frmget(f)) { case FormResult::quit: ... }
//
// Fields and their editors:
// - text and upper-case text: printable characters of single width, ASCII
//   and beyond (the upper-case picture turns letters into capitals as they
//   are typed, as the locale has them); a double-width character is
//   refused, since a position holds one cell. The target holds UTF-8 and the
//   field's width is its width in bytes as well as in positions: a
//   character that would not fit whole in the bytes left is refused (and so
//   is Ins when its blank would not fit). The value area starts with the
//   target's text; whenever the field is left (Esc included) the value
//   area's text, blank-padded to the field's width in bytes, is copied back.
// - integer: digits; a sign only while no digit or sign stands before the
//   cursor; a blank there only moves the cursor on. Stored as a 16-bit value.
// - decimal: as the integer, and one "." that moves the digits before the
//   cursor up against the fixed decimal position (width - decimals - 1) and
//   puts the cursor on the first decimal. Stored as a float.
// - pick list: no typing; a handler (see PickHandler) draws the field and,
//   when it is edited, reads the keys itself and answers the key that left.
//
// Keys in the editors: Right, Left, Home, End; Backspace (left and blank),
// Del (the rest moves left), Ins (a blank at the cursor, the last character
// is lost); F1 shows the hint on the message line; a refused character rings
// the bell and throws typed-ahead keys away; after a character written at the
// last position further characters are refused until the cursor moves.
// Enter, Tab, Down, F2 and PgDn leave forwards, Up and Shift-Tab backwards,
// PgUp ends the form, Esc asks whether to quit.
//
// A number field left by any key but Esc is read (a text with no number is
// 0) and checked against its inclusive range; a value outside it (or one
// that does not fit in 16 bits for an integer) shows the field's error
// message and the same field is edited again with the text as typed. A
// valid value is stored in the target; an integer's text moves to the right
// end of the value area. Esc leaves a number field without checking or
// storing; such a field is checked when it is left again, and at the latest
// when the form would end with anything but quit (before the accept prompt,
// and at PgUp): a refused value shows its error and that field is edited
// again, so an accepted form never shows a value it did not store. Values
// stored stay stored whatever the form's result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/window.h"

enum class FieldKind { text, uppertext, integer, decimal, pick };

// How a form run ended.
enum class FormResult : int16_t {
  quit = 0,        // Esc, and the quit confirmed
  accepted = 1,    // Enter at the accept prompt
  nextscreen = 2,  // PgDn ended the pass, then Enter at the accept prompt
  prevscreen = 3,  // PgUp in a field
};

struct Field;

// The pick-list field's handler. With paint set it only draws the prompt and
// the value; otherwise it runs the field and answers the key that left it
// (Enter, Down, Up, PgDn, PgUp or Esc, as the form run understands them).
using PickHandler = std::function<uint16_t(Window* w, const Field& f, bool paint)>;

struct Field {
  FieldKind kind = FieldKind::text;
  int row = 0;  // of the prompt, inside the form's window
  int col = 0;
  std::string prompt;    // in the window's own text attribute
  uint8_t atrib = 0x07;  // value colour
  int width = 0;         // of the value area
  std::string buffer;    // the value area's characters (UTF-8), always `width` of them
  std::string hint;      // F1; empty shows nothing
  std::string error;     // number fields: out of range
  int decimals = 0;      // decimal fields
  float fmin = 0, fmax = 0;
  long imin = 0, imax = 0;
  char* text = nullptr;  // text target and its size (NUL included)
  std::size_t textsize = 0;
  int16_t* ivalue = nullptr;  // integer target
  float* fvalue = nullptr;    // decimal target
  PickHandler pick;
  bool unchecked = false;  // a number field left by Esc, its text not yet checked
  // One more key that leaves the field, answered to whoever runs it alone
  // with wn_fldget (0: none). A function key the editors take no notice of
  // gives a screen a key of its own without changing the others.
  uint16_t alsoleaves = 0;

  // Column of the value area inside the window.
  int valuecol() const { return col + static_cast<int>(prompt.size()); }
  // Position of the decimal point in a decimal field's value area.
  int pointpos() const { return width - decimals - 1; }
};

struct Form {
  Window* win = nullptr;
  uint8_t fldatrib = 0x07;  // value colour of the fields declared from now on
  std::vector<Field> fields;
};

inline constexpr const char* kAcceptPrompt = "[Press ENTER to Accept, any other key to Edit]";

// A new, empty form on the window (which stays the caller's to close).
Form wn_frmopn(Window* w, uint8_t fldatrib);

// Field definitions, appended in editing order; each returns the new field
// for the rare caller that wants to adjust it (the reference holds until the
// next field is added). Widths and sizes that cannot
// work (a text target shorter than its width, more decimals than room, an
// integer wider than 6 or a decimal wider than 20) throw std::logic_error.
//
// Text field editing target in place; upper selects the upper-case picture.
Field& wn_gtext(Form& f, int row, int col, std::string prompt, char* target, std::size_t size,
                int width, std::string hint, bool upper = false);
template <std::size_t N>
Field& wn_gtext(Form& f, int row, int col, std::string prompt, char (&target)[N], int width,
                std::string hint, bool upper = false) {
  return wn_gtext(f, row, col, std::move(prompt), target, N, width, std::move(hint), upper);
}
// Integer field: range min..max inclusive; init is the text the value area
// starts with (empty: all blank).
Field& wn_gint(Form& f, int row, int col, std::string prompt, int16_t& target, int width, long min,
               long max, std::string init, std::string hint, std::string error);
// Decimal field with `decimals` decimals: range min..max inclusive; init as
// for wn_gint (the entry screens give the value as copyn writes it).
Field& wn_gfloat(Form& f, int row, int col, std::string prompt, float& target, int width,
                 int decimals, float min, float max, std::string init, std::string hint,
                 std::string error);
// Pick-list field: the handler draws and runs it. width is kPickWidth.
inline constexpr int kPickWidth = 15;
Field& wn_gpmenu(Form& f, int row, int col, std::string prompt, std::string hint,
                 PickHandler handler);

// Runs the form: paints every field, then edits them in turn from the first.
// Up or Shift-Tab on the first field stays there. Leaving the last field
// forwards, or PgDn in any field, ends the pass with the accept prompt on the
// message line: Enter accepts (nextscreen when PgDn ended the pass), Esc asks
// whether to quit (not confirmed: editing again from the first field), any
// other key edits again from the first field without painting. PgUp ends
// the form with prevscreen at once. Esc in a field asks whether to quit; not
// confirmed, editing goes on at the next field.
// Throws std::runtime_error when the accept prompt cannot be shown.
FormResult wn_frmget(Form& f);

// Runs field i alone, without paint pass, accept prompt or Esc question: it
// is drawn, edited (number check included) and left; answers the key that
// left it.
uint16_t wn_fldget(Form& f, std::size_t i);

// The field editor and its parts (kit/fieldedit.cpp).
// Draws the prompt and the value area.
void paintfield(Window* w, const Field& f);
// Edits a text or number field until a key leaves it, stores the value
// (number check included) and answers the leaving key.
uint16_t editfield(Window* w, Field& f);
// Checks and stores a number field left unchecked by Esc; false (the error
// shown) when its value is refused. True for every other field.
bool checkunchecked(Window* w, Field& f);
