// The 80 x 25 text screen: cells of a character (a Unicode character of
// single width, one a cell) and a PC attribute byte (foreground in bits 0-3
// with bit 3 the intensity, background in bits 4-6, bit 7 blink). Everything
// the program shows is drawn here; a terminal backend copies it to the real
// display.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// The line-drawing characters and the full block the kit draws with (those
// of the PC character set).
constexpr char32_t kBoxTopLeft = U'\u250C';
constexpr char32_t kBoxTopRight = U'\u2510';
constexpr char32_t kBoxBottomLeft = U'\u2514';
constexpr char32_t kBoxBottomRight = U'\u2518';
constexpr char32_t kBoxHorizontal = U'\u2500';
constexpr char32_t kBoxVertical = U'\u2502';
constexpr char32_t kFullBlock = U'\u2588';

constexpr uint8_t kAttrIntensity = 0x08;
constexpr uint8_t kAttrBlink = 0x80;

// The attribute with foreground and background colours swapped, blink and
// intensity kept where they were (the menu highlight).
constexpr uint8_t swapcolours(uint8_t a) {
  return static_cast<uint8_t>(((a & 0x07) << 4) | ((a >> 4) & 0x07) | (a & 0x88));
}

// Four bytes, as small as a Unicode character (21 bits) and an attribute
// allow: a frame copies and compares every cell of the screen.
struct Cell {
  char32_t ch : 24 = U' ';
  uint8_t attr = 0x07;
  // The four bytes at once: a cell has no padding, so equal bytes are
  // equal cells.
  bool operator==(const Cell& o) const { return std::memcmp(this, &o, sizeof(Cell)) == 0; }
};
static_assert(sizeof(Cell) == 4);

struct Screen {
  std::array<Cell, kScreenRows * kScreenCols> cells{};
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_visible = false;

  Cell& at(int row, int col) { return cells[row * kScreenCols + col]; }
  const Cell& at(int row, int col) const { return cells[row * kScreenCols + col]; }
  static bool inside(int row, int col) {
    return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols;
  }
  void fill(uint8_t attr, char32_t ch = U' ') { cells.fill(Cell{ch, attr}); }

  // Readable text for tests and diagnostics, in UTF-8: borders as '+', '-'
  // and '|', the full block as '#', a character that cannot be shown (see
  // shownchar) as '?'.
  std::string text(int row, int col, int len) const;
  std::string row_text(int row) const { return text(row, 0, kScreenCols); }
  std::string ToString() const;  // all 25 rows, each ending in '\n'
  uint8_t attr(int row, int col) const { return at(row, col).attr; }
  bool operator==(const Screen&) const = default;
};

// What a cell shows: its character when that is printable and one cell
// wide, otherwise '?'. Text from a file is data: a control character never
// reaches the terminal, and a wide one never pushes the row out of place.
char32_t shownchar(char32_t ch);

// The plain-text form of one cell's character ('+' '-' '|' '#' as above).
std::string plainchar(char32_t ch);
