// Windows on the kit's screen. A window owns the cells of its rectangle
// (border included); the screen shows the windows stacked in order over the
// background, so closing a window, in any order, uncovers what lies beneath
// it, and bringing one to the front shows it whole again.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/screen.h"
#include "kit/terminal.h"

struct Kit;

struct Window {
  Kit* kit = nullptr;
  // False once closed: a closed window stays in memory, inert, until its
  // kit ends, so a pointer kept past wn_close is never a dangling one;
  // every operation on it does nothing.
  bool open = true;
  int page = 0;
  // Top-left corner of the window on the screen (the border's corner for a
  // bordered window), and the size of its inside.
  int row = 0;
  int col = 0;
  int width = 0;
  int height = 0;
  uint8_t atrib = 0x07;
  uint8_t batrib = 0x07;
  bool border = true;
  // Cursor inside the window, counted from 0 at the inside's top-left.
  int cur_row = 0;
  int cur_col = 0;
  // Cells of the whole rectangle, row by row.
  std::vector<Cell> cells;

  int outer_width() const { return width + (border ? 2 : 0); }
  int outer_height() const { return height + (border ? 2 : 0); }
  int inside_row() const { return row + (border ? 1 : 0); }
  int inside_col() const { return col + (border ? 1 : 0); }
  Cell& cell(int r, int c) { return cells[r * outer_width() + c]; }  // outer coords
  const Cell& cell(int r, int c) const { return cells[r * outer_width() + c]; }
};

// The kit's state: the terminal, the background beneath every window, the
// open windows from back to front, and the screen composed from them.
struct Kit {
  explicit Kit(Terminal& t) : term(t) {}
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  Terminal& term;
  Screen background;
  std::vector<std::unique_ptr<Window>> windows;  // open ones, back to front
  std::vector<std::unique_ptr<Window>> closed;   // closed ones, inert, cells freed
  bool cursor_visible = false;
  int cursor_row = 0;
  int cursor_col = 0;
  Screen composed;
  bool dirty = true;
};

// The screen as it stands now (background, windows, cursor).
const Screen& kit_screen(Kit& kit);
// Blank the background (every cell a space in attribute 0x07) and close
// every window (as wn_close does).
void kit_clear(Kit& kit);
// The windows open now, and closing every window that is not one of them
// (front first, as wn_close does): how a shell goes back to its menu from
// inside a screen that cannot go on.
std::vector<const Window*> kit_openwindows(const Kit& kit);
void kit_closeothers(Kit& kit, const std::vector<const Window*>& keep);
// Draw the screen on the terminal (only what changed since the last draw).
void kit_show(Kit& kit);
// Read one key word, showing the screen first. Blocks.
uint16_t getkey(Kit& kit);
// The character a key word just read stands for: ASCII, a PC character
// (byte above 127, scan code 0) or, for kKeyUnicode, the character the
// terminal read; 0 for function and cursor keys.
char32_t typedchar(const Kit& kit, uint16_t key);
// Sound the bell.
void bell(Kit& kit);
// Throw away keys typed ahead (after a refused character).
void kit_flushkeys(Kit& kit);
// Whether the display has colours (false: monochrome).
bool kit_has_colours(const Kit& kit);
// Give the terminal back (normal end of the program, fatal error).
void kit_end(Kit& kit);

// Open a window: row and column of its top-left corner, width and height
// of the inside, with a one-cell border around it. nullptr when it would
// not fit on the 80 x 25 screen (or its size is not positive). The inside
// is cleared to spaces in the text attribute.
Window* wn_open(Kit& kit, int page, int row, int col, int width, int height, int atrib, int batrib);
// The same without a border: row and column are the inside's corner.
Window* wn_open_noborder(Kit& kit, int page, int row, int col, int width, int height, int atrib);
// Remove the window; the screen beneath shows again. nullptr and a window
// already closed are ignored. The pointer stays safe to pass to any wn_
// operation, which then does nothing.
void wn_close(Window* w);
// Text centred on the top border, in the border attribute with the
// intensity bit set; the border keeps its own attribute. Clipped to the
// inside width. Does nothing on a window without a border.
void wn_title(Window* w, const char* text);
// Text at (row, col) of the inside, in the window's text attribute or the
// given one; clipped at the inside's right edge. Texts are UTF-8, one
// character a cell; a text that is not well-formed UTF-8 is taken as PC
// characters, as an old file holds them (text/utf8.h).
void wn_puts(Window* w, int row, int col, const char* text);
void wn_putsa(Window* w, int row, int col, const char* text, int atrib);
// printf-style text at the window's cursor, which moves on; '\n' starts the
// next row, a full row wraps, and the inside scrolls up at the bottom.
void wn_printf(Window* w, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void wn_vprintf(Window* w, const char* fmt, va_list ap);
// Clear the inside to spaces in the text attribute; cursor to (0, 0).
void wn_clr(Window* w);
// Place the window's cursor (clipped to the inside).
void wn_locate(Window* w, int row, int col);
// Move the screen cursor to the window's cursor and show it.
void wn_sync(Window* w);
// Hide the screen cursor.
void kit_hidecursor(Kit& kit);
// Bring the window to the front.
void wn_activate(Window* w);
// The cell at (row, col) of the inside (a blank when outside it).
Cell wn_getcell(const Window* w, int row, int col);
// Fill `len` cells from (row, col) of the inside with ch in attribute atrib.
void wn_fill(Window* w, int row, int col, int len, char32_t ch, int atrib);
