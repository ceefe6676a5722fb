#include "kit/screen.h"

char plainchar(unsigned char ch) {
  switch (ch) {
    case kBoxTopLeft:
    case kBoxTopRight:
    case kBoxBottomLeft:
    case kBoxBottomRight:
      return '+';
    case kBoxHorizontal:
      return '-';
    case kBoxVertical:
      return '|';
    case kFullBlock:
      return '#';
  }
  if (ch < 32 || ch > 126) return '?';
  return static_cast<char>(ch);
}

std::string Screen::text(int row, int col, int len) const {
  std::string s;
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
