// The 80 x 25 text screen: cells of a character (PC character set) and a PC
// attribute byte (foreground in bits 0-3 with bit 3 the intensity, background
// in bits 4-6, bit 7 blink). Everything the program shows is drawn here; a
// terminal backend copies it to the real display.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// Characters of the PC character set the kit draws with.
constexpr unsigned char kBoxTopLeft = 0xDA;
constexpr unsigned char kBoxTopRight = 0xBF;
constexpr unsigned char kBoxBottomLeft = 0xC0;
constexpr unsigned char kBoxBottomRight = 0xD9;
constexpr unsigned char kBoxHorizontal = 0xC4;
constexpr unsigned char kBoxVertical = 0xB3;
constexpr unsigned char kFullBlock = 0xDB;

constexpr uint8_t kAttrIntensity = 0x08;
constexpr uint8_t kAttrBlink = 0x80;

// The attribute with foreground and background colours swapped, blink and
// intensity kept where they were (the menu highlight).
constexpr uint8_t swapcolours(uint8_t a) {
  return static_cast<uint8_t>(((a & 0x07) << 4) | ((a >> 4) & 0x07) | (a & 0x88));
}

struct Cell {
  unsigned char ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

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
  void fill(uint8_t attr, unsigned char ch = ' ') { cells.fill(Cell{ch, attr}); }

  // Readable text for tests and diagnostics: borders as '+', '-' and '|',
  // the full block as '#', other characters above 127 as '?'.
  std::string text(int row, int col, int len) const;
  std::string row_text(int row) const { return text(row, 0, kScreenCols); }
  std::string ToString() const;  // all 25 rows, each ending in '\n'
  uint8_t attr(int row, int col) const { return at(row, col).attr; }
  bool operator==(const Screen&) const = default;
};

// The plain-text form of one PC character ('+' '-' '|' '#' '?' as above).
char plainchar(unsigned char ch);
