// A text canvas as large as the terminal: cells of the screen's kind over
// any number of rows and columns (at least 80 x 25). The full-screen viewer
// draws on it when it uses all the terminal has; the 80 x 25 screen is
// drawn again when it closes.
#pragma once

#include <string>
#include <vector>

#include "kit/screen.h"

// The most a canvas spans: a terminal larger than this shows the canvas in
// its top left corner.
inline constexpr int kCanvasMaxRows = 200;
inline constexpr int kCanvasMaxCols = 400;

struct Canvas {
  int rows = kScreenRows;
  int cols = kScreenCols;
  std::vector<Cell> cells = std::vector<Cell>(kScreenRows * kScreenCols);

  Canvas() = default;
  Canvas(int r, int c) : rows(r), cols(c), cells(static_cast<std::size_t>(r) * c) {}

  bool inside(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
  Cell& at(int row, int col) { return cells[static_cast<std::size_t>(row) * cols + col]; }
  const Cell& at(int row, int col) const {
    return cells[static_cast<std::size_t>(row) * cols + col];
  }
  void fill(uint8_t attr) {
    for (Cell& c : cells) c = Cell{' ', attr};
  }

  // Readable text as Screen::text gives it (borders as + - |).
  std::string text(int row, int col, int len) const {
    std::string s;
    for (int c = col; c < col + len; ++c)
      if (inside(row, c)) s += plainchar(at(row, c).ch);
    return s;
  }
  std::string row_text(int row) const { return text(row, 0, cols); }
  std::string ToString() const {
    std::string s;
    for (int r = 0; r < rows; ++r) s += row_text(r) + '\n';
    return s;
  }
  bool operator==(const Canvas&) const = default;
};
