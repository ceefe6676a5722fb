/*
 * Decides which character stands for a cell and turns stretches of the screen into UTF-8 text.
 * plainchar gives borders and the block their ASCII forms and leaves the rest to shownchar.
 */
#include "kit/screen.h"

#include "text/utf8.h"

char32_t shownchar(char32_t ch) {
  switch (ch) {  // the kit's own, drawn on every frame: known to be single
    case kBoxTopLeft:
    case kBoxTopRight:
    case kBoxBottomLeft:
    case kBoxBottomRight:
    case kBoxHorizontal:
    case kBoxVertical:
    case kFullBlock:
      return ch;
  }
  return charwidth(ch) == 1 ? ch : U'?';
}

std::string plainchar(char32_t ch) {
  switch (ch) {
    case kBoxTopLeft:
    case kBoxTopRight:
    case kBoxBottomLeft:
    case kBoxBottomRight:
      return "+";
    case kBoxHorizontal:
      return "-";
    case kBoxVertical:
      return "|";
    case kFullBlock:
      return "#";
  }
  std::string s;
  pututf8(s, shownchar(ch));
  return s;
}

std::string Screen::text(int row, int col, int len) const {
  std::string s;
  // Columns outside the screen are skipped: text(0, 78, 5) yields the two characters of columns 78
  // and 79.
  for (int c = col; c < col + len; ++c)
    if (inside(row, c)) s += plainchar(at(row, c).ch);
  return s;
}

std::string Screen::ToString() const {
  std::string s;
  s.reserve(kScreenRows * (kScreenCols + 1));
  for (int r = 0; r < kScreenRows; ++r) s += row_text(r) + '\n';
  return s;
}
