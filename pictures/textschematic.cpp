// The piece schematics as a Unicode line drawing for a terminal, 80 columns
// wide: the outlines traced cell by cell with box-drawing characters and
// diagonals, every piece at one scale, the dimensions beside and inside.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pictures/schematic.h"
#include "text/utf8.h"

namespace {

constexpr int kWidth = 80;
constexpr int kLeftRoom = 18;   // columns left of the piece for its labels
constexpr int kRightRoom = 18;  // columns right of it
constexpr int kPieceRoom = kWidth - kLeftRoom - kRightRoom;

enum : uint8_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

struct Cell {
  uint8_t links = 0;
  const char* glyph = nullptr;  // a diagonal, or a text character
  std::string text;             // a label character
};

struct Grid {
  int rows;
  std::vector<std::vector<Cell>> cells;
  explicit Grid(int n) : rows(n), cells(static_cast<std::size_t>(n), std::vector<Cell>(kWidth)) {}
  Cell* at(int c, int r) {
    if (r < 0 || r >= rows || c < 0 || c >= kWidth) return nullptr;
    return &cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  }
  void link(int c, int r, uint8_t l) {
    if (Cell* x = at(c, r)) x->links |= l;
  }
  // Writes text from column c (UTF-8 characters take one cell each).
  void put(int c, int r, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++c) {
      std::size_t n = 1;
      unsigned char b = static_cast<unsigned char>(text[i]);
      if (b >= 0xf0)
        n = 4;
      else if (b >= 0xe0)
        n = 3;
      else if (b >= 0xc0)
        n = 2;
      if (Cell* x = at(c, r)) {
        x->text = text.substr(i, n);
        x->links = 0;
        x->glyph = nullptr;
      }
      i += n;
    }
  }
};

int cells(const std::string& text) {
  int n = 0;
  for (char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80) ++n;
  return n;
}

const char* boxchar(uint8_t l) {
  switch (l) {
    case kLeft | kRight:
      return "─";
    case kUp | kDown:
      return "│";
    case kRight | kDown:
      return "┌";
    case kLeft | kDown:
      return "┐";
    case kRight | kUp:
      return "└";
    case kLeft | kUp:
      return "┘";
    case kLeft | kRight | kDown:
      return "┬";
    case kLeft | kRight | kUp:
      return "┴";
    case kUp | kDown | kRight:
      return "├";
    case kUp | kDown | kLeft:
      return "┤";
    case kLeft | kRight | kUp | kDown:
      return "┼";
    case kLeft:
    case kRight:
      return "─";
    case kUp:
    case kDown:
      return "│";
    default:
      return " ";
  }
}

// A line between two cells: straight moves link the cells, diagonal moves
// draw a diagonal in both.
void trace(Grid& g, int c0, int r0, int c1, int r1) {
  int dc = std::abs(c1 - c0), dr = -std::abs(r1 - r0);
  int sc = c0 < c1 ? 1 : -1, sr = r0 < r1 ? 1 : -1;
  int err = dc + dr;
  for (int c = c0, r = r0; c != c1 || r != r1;) {
    int e2 = 2 * err;
    int nc = c, nr = r;
    if (e2 >= dr) err += dr, nc += sc;
    if (e2 <= dc) err += dc, nr += sr;
    if (nr == r) {
      g.link(c, r, sc > 0 ? kRight : kLeft);
      g.link(nc, nr, sc > 0 ? kLeft : kRight);
    } else if (nc == c) {
      g.link(c, r, sr > 0 ? kDown : kUp);
      g.link(nc, nr, sr > 0 ? kUp : kDown);
    } else {
      const char* d = (sc > 0) == (sr < 0) ? "╱" : "╲";
      for (Cell* x : {g.at(c, r), g.at(nc, nr)})
        if (x && !x->glyph) x->glyph = d;
    }
    c = nc, r = nr;
  }
}

struct Place {
  float scalex, scaley;  // cells per unit
  int col0, row0;
  const Sketch& k;
  int col(float x) const { return col0 + static_cast<int>(std::lround((x - k.left) * scalex)); }
  int row(float y) const { return row0 + static_cast<int>(std::lround((k.top - y) * scaley)); }
};

// "150 rows + ribbing" as "150 rows" and "+ ribbing", to fit beside a piece.
std::vector<std::string> countlines(const std::string& counts) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = counts.find(" + ", from)) != std::string::npos; from = at + 1)
    out.push_back(counts.substr(from, at - from));
  out.push_back(counts.substr(from));
  return out;
}

// A horizontal dimension: outside ones as a ruled line below or above the
// piece, inside ones as a dashed line on a row no other dimension has taken.
// The label goes on the line where it fits; the list below the drawing has
// every one.
void across(Grid& g, const Place& pl, const Dimension& d, std::vector<int>& taken) {
  int c0 = pl.col(d.a.x), c1 = pl.col(d.b.x);
  int r = d.outside ? (d.above ? pl.row(pl.k.top) - 1 : pl.row(0) + 1) : pl.row(d.drawat);
  if (!d.outside) {
    while (std::find(taken.begin(), taken.end(), r) != taken.end()) ++r;
    taken.push_back(r);
  }
  int span = c1 - c0 + 1;
  if (span < 3) return;
  std::string line = d.outside ? "├" : "<";
  for (int i = 1; i < span - 1; ++i) line += d.outside ? "─" : "╌";
  line += d.outside ? "┤" : ">";
  g.put(c0, r, line);
  std::string text = " " + d.label + (d.counts.empty() ? "" : " (" + d.counts + ")") + " ";
  if (cells(text) > span - 2) text = " " + d.label + " ";
  if (cells(text) > span - 2) return;
  g.put(c0 + (span - cells(text)) / 2, r, text);
}

void dimension(Grid& g, const Place& pl, const Dimension& d, std::vector<int>& taken) {
  if (!d.vertical) {
    across(g, pl, d, taken);
    return;
  }
  int r0 = pl.row(d.b.y), r1 = pl.row(d.a.y);
  int c;
  if (!d.outside)
    c = pl.col(d.drawat);
  else
    c = d.right ? pl.col(pl.k.right) + 2 : pl.col(pl.k.left) - 2;
  for (int r = r0; r <= r1; ++r) g.put(c, r, r == r0 ? "┬" : r == r1 ? "┴" : "│");
  std::vector<std::string> text{d.label};
  for (const std::string& s : countlines(d.counts)) text.push_back(s);
  int mid = (r0 + r1) / 2 - static_cast<int>(text.size()) / 2;
  bool left = d.outside && !d.right;
  auto column = [&](const std::string& t) { return left ? c - 1 - cells(t) : c + 2; };
  // A label wider than the room beside the piece is left to the list.
  for (const std::string& t : text)
    if (column(t) < 0 || column(t) + cells(t) > kWidth) return;
  for (std::size_t i = 0; i < text.size(); ++i)
    g.put(column(text[i]), mid + static_cast<int>(i), text[i]);
}

std::string render(const Sketch& k, float scalex) {
  float scaley = scalex / 2;  // a terminal cell is about twice as high as wide
  int height = static_cast<int>(std::lround(k.top * scaley));
  Grid g(height + 5);
  int width = static_cast<int>(std::lround((k.right - k.left) * scalex));
  Place pl{scalex, scaley, kLeftRoom + (kPieceRoom - width) / 2, 2, k};
  std::size_t n = k.outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SketchPoint& a = k.outline[i];
    const SketchPoint& b = k.outline[(i + 1) % n];
    trace(g, pl.col(a.x), pl.row(a.y), pl.col(b.x), pl.row(b.y));
  }
  // Shaping marks dotted, where the outline leaves the cells blank.
  for (const std::vector<SketchPoint>& l : k.lines) {
    if (l.size() != 2) continue;
    int c0 = pl.col(l[0].x), c1 = pl.col(l[1].x), r0 = pl.row(l[0].y), r1 = pl.row(l[1].y);
    bool flat = r0 == r1;
    for (int c = std::min(c0, c1), r = std::min(r0, r1);
         c <= std::max(c0, c1) && r <= std::max(r0, r1); flat ? ++c : ++r) {
      Cell* x = g.at(c, r);
      if (x && !x->links && !x->glyph && x->text.empty()) x->glyph = flat ? "┈" : "┊";
    }
  }
  std::vector<int> taken;
  for (const Dimension& d : k.dims) dimension(g, pl, d, taken);

  std::string out;
  std::string title = k.name;
  int pad = std::max(0, pl.col((k.left + k.right) / 2) - cells(title) / 2);
  out += std::string(static_cast<std::size_t>(pad), ' ') + title + "\n";
  for (int r = 0; r < g.rows; ++r) {
    std::string line;
    for (int c = 0; c < kWidth; ++c) {
      const Cell& x = *g.at(c, r);
      if (!x.text.empty())
        line += x.text;
      else if (x.links && (x.glyph == nullptr || (x.links & (x.links - 1))))
        line += boxchar(x.links);
      else if (x.glyph)
        line += x.glyph;
      else
        line += ' ';
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  while (out.size() > 1 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n')
    out.pop_back();
  for (const Dimension& d : k.dims) {
    // As "  %-20s %10s  %s", for labels of any length.
    std::string name = measurename(d.what);
    name.resize(std::max<std::size_t>(name.size(), 20), ' ');
    std::string label = d.label;
    if (label.size() < 10) label.insert(0, 10 - label.size(), ' ');
    out += "  " + name + " " + label + "  " + d.counts + "\n";
  }
  return out;
}

}  // namespace

std::string textschematics(const Pattern& p, const std::vector<Sketch>& pieces) {
  float widest = 1;
  for (const Sketch& k : pieces) widest = std::max(widest, k.right - k.left);
  // Whole columns per inch (or per 2 cm) where they fit, so that the scale
  // reads easily.
  float scalex = std::min(kPieceRoom / widest, 2.0f / p.unitfactor);
  std::string name = markcontrols(p.pattname);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  char head[160];
  std::snprintf(head, sizeof head, "Schematics of %s, drawn to scale: one column is %s.\n\n",
                name.c_str(), lengthlabel(p, 1 / scalex).c_str());
  std::string out = head;
  for (const Sketch& k : pieces) out += render(k, scalex) + "\n";
  return out;
}
