// The piece schematics as a line drawing for a terminal, 80 columns wide:
// the outlines traced cell by cell with box-drawing characters and
// diagonals (or plain ASCII), every piece at one scale, the dimensions
// beside and inside. A dimension line or label takes only cells the
// outline leaves free, so no label covers an edge; what finds no room is
// still in the list under each piece.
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
constexpr int kAbove = 3;  // rows above a piece, for the dimensions there

enum : uint8_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

// Every character the drawing uses, in line drawing and in ASCII.
enum Glyph : uint8_t {
  gH,
  gV,
  gDownRight,
  gDownLeft,
  gUpRight,
  gUpLeft,
  gTeeDown,
  gTeeUp,
  gTeeRight,
  gTeeLeft,
  gCross,
  gRise,   // a diagonal rising to the right
  gFall,   // falling to the right
  gMarkH,  // a shaping mark across
  gMarkV,  // up
  gDash,   // an inside dimension line
  gFrom,   // the ends of a dimension line
  gTo,
  gTop,
  gBottom,
  gArrowL,
  gArrowR,
  gGlyphs
};

constexpr const char* kUnicode[gGlyphs] = {"─", "│", "┌", "┐", "└", "┘", "┬", "┴", "├", "┤", "┼",
                                           "╱", "╲", "┈", "┊", "╌", "├", "┤", "┬", "┴", "<", ">"};
constexpr const char* kAscii[gGlyphs] = {"-", "|",  "+", "+", "+", "+", "+", "+", "+", "+", "+",
                                         "/", "\\", ".", ":", "-", "|", "|", "+", "+", "<", ">"};

enum class Kind : uint8_t { blank, outline, mark, dimline, label };

struct Cell {
  Kind kind = Kind::blank;
  uint8_t links = 0;  // outline: the neighbours it joins
  Glyph glyph = gH;   // outline diagonal, mark or dimension line
  bool diagonal = false;
  char text = ' ';  // a label character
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
    if (Cell* x = at(c, r)) x->kind = Kind::outline, x->links |= l;
  }
  // Whether a dimension may take the cell: blank, or a shaping mark.
  bool free(int c, int r) {
    Cell* x = at(c, r);
    return x && (x->kind == Kind::blank || x->kind == Kind::mark);
  }
  bool free(int c0, int c1, int r) {
    for (int c = c0; c <= c1; ++c)
      if (!free(c, r)) return false;
    return true;
  }
  void dim(int c, int r, Glyph g) {
    if (free(c, r)) *at(c, r) = Cell{Kind::dimline, 0, g, false, ' '};
  }
  // A label from column c, where every cell is free; false when one is not.
  bool put(int c, int r, const std::string& text) {
    int n = static_cast<int>(text.size());
    if (n == 0 || !free(c, c + n - 1, r)) return false;
    for (int i = 0; i < n; ++i) *at(c + i, r) = Cell{Kind::label, 0, gH, false, text[i]};
    return true;
  }
};

Glyph boxglyph(uint8_t l) {
  switch (l) {
    case kUp | kDown:
    case kUp:
    case kDown:
      return gV;
    case kRight | kDown:
      return gDownRight;
    case kLeft | kDown:
      return gDownLeft;
    case kRight | kUp:
      return gUpRight;
    case kLeft | kUp:
      return gUpLeft;
    case kLeft | kRight | kDown:
      return gTeeDown;
    case kLeft | kRight | kUp:
      return gTeeUp;
    case kUp | kDown | kRight:
      return gTeeRight;
    case kUp | kDown | kLeft:
      return gTeeLeft;
    case kLeft | kRight | kUp | kDown:
      return gCross;
    default:
      return gH;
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
      Glyph d = (sc > 0) == (sr < 0) ? gRise : gFall;
      for (Cell* x : {g.at(c, r), g.at(nc, nr)}) {
        if (x && !x->diagonal) {
          x->kind = Kind::outline;
          x->diagonal = true;
          x->glyph = d;
        }
      }
    }
    c = nc, r = nr;
  }
}

// Columns are counted out from the centre line, so that the two halves of
// a piece come out as mirror images.
struct Place {
  float scalex, scaley;  // cells per unit
  int mid, row0;
  const Sketch& k;
  int col(float x) const {
    int n = static_cast<int>(std::lround(std::fabs(x) * scalex));
    return x < 0 ? mid - n : mid + n;
  }
  int row(float y) const { return row0 + static_cast<int>(std::lround((k.top - y) * scaley)); }
};

// "ribbing + 150 rows" as "ribbing" and "+ 150 rows", to fit beside a piece.
std::vector<std::string> countlines(const std::string& counts) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = counts.find(" + ", from)) != std::string::npos; from = at + 1)
    out.push_back(counts.substr(from, at - from));
  out.push_back(counts.substr(from));
  return out;
}

int width(const std::string& text) {
  return static_cast<int>(text.size());
}

// The label of a line across span cells, centred on it: the length with
// its counts, the length alone, or nothing where neither fits.
void labelon(Grid& g, int c0, int span, int r, const Dimension& d) {
  std::string text = " " + d.label + (d.counts.empty() ? "" : " (" + d.counts + ")") + " ";
  if (width(text) > span - 2) text = " " + d.label + " ";
  if (width(text) > span - 2) return;
  int at = c0 + (span - width(text)) / 2;
  for (int i = 0; i < width(text); ++i) *g.at(at + i, r) = Cell{Kind::label, 0, gH, false, text[i]};
}

// An outside line across: ruled below or above the piece, on the first row
// out from it that is free.
void outsideacross(Grid& g, const Place& pl, const Dimension& d) {
  int c0 = pl.col(d.a.x), c1 = pl.col(d.b.x);
  int span = c1 - c0 + 1;
  if (span < 3) return;
  int r = d.above ? pl.row(pl.k.top) - 1 : pl.row(0) + 1;
  while (!g.free(c0, c1, r) && r > 0 && r < g.rows - 1) r += d.above ? -1 : 1;
  if (!g.free(c0, c1, r)) return;
  g.dim(c0, r, gFrom);
  for (int c = c0 + 1; c < c1; ++c) g.dim(c, r, gH);
  g.dim(c1, r, gTo);
  labelon(g, c0, span, r, d);
}

// The cell nearest column c on row r (c itself, then one either side) that
// bounds a line across: an outline cell or a shaping mark.
int edgenear(Grid& g, int c, int r) {
  for (int off : {0, -1, 1}) {
    const Cell* x = g.at(c + off, r);
    if (x && (x->kind == Kind::outline || x->kind == Kind::mark)) return c + off;
  }
  return -1;
}

// An inside line across, between the two edges it measures: on its own row
// where the cells between them are free, else on the nearest row that has
// the same edges and free cells between them.
void insideacross(Grid& g, const Place& pl, const Dimension& d) {
  int want = pl.row(d.drawat);
  int top = pl.row(pl.k.top), bottom = pl.row(0);
  for (int off : {0, 1, -1, 2, -2, 3, -3}) {
    int r = want + off;
    if (r <= top || r >= bottom) continue;
    int c0 = edgenear(g, pl.col(d.a.x), r), c1 = edgenear(g, pl.col(d.b.x), r);
    if (c0 < 0 || c1 < 0 || c1 - c0 - 1 < 3 || !g.free(c0 + 1, c1 - 1, r)) continue;
    g.dim(c0 + 1, r, gArrowL);
    for (int c = c0 + 2; c < c1 - 1; ++c) g.dim(c, r, gDash);
    g.dim(c1 - 1, r, gArrowR);
    labelon(g, c0 + 1, c1 - c0 - 1, r, d);
    return;
  }
}

// The lines of a vertical label beside column c, centred on rows r0 to r1:
// right of it from c + 2, or left of it ending at c - 2; shifted up or down
// a row or two where cells are taken, but with inside kept within the
// line's rows. The cell between the column and the label must be free
// too, so that the label is on the line's side of any edge.
bool besideline(Grid& g, int c, int r0, int r1, bool left, const std::vector<std::string>& text,
                bool inside) {
  int n = static_cast<int>(text.size());
  for (int shift : {0, 1, -1, 2, -2}) {
    int first = (r0 + r1) / 2 - n / 2 + shift;
    bool ok = !inside || (first >= r0 && first + n - 1 <= r1);
    for (int i = 0; i < n && ok; ++i) {
      int w = width(text[static_cast<std::size_t>(i)]);
      // The label's cells, the one between it and the line, and with
      // inside one more beyond it, to keep it off the edge there.
      int more = inside ? 1 : 0;
      ok = left ? g.free(c - 1 - w - more, c - 1, first + i)
                : g.free(c + 1, c + 1 + w + more, first + i);
    }
    if (!ok) continue;
    for (int i = 0; i < n; ++i) {
      const std::string& t = text[static_cast<std::size_t>(i)];
      g.put(left ? c - 1 - width(t) : c + 2, first + i, t);
    }
    return true;
  }
  return false;
}

void up(Grid& g, const Place& pl, const Dimension& d) {
  int r0 = pl.row(d.b.y), r1 = pl.row(d.a.y);
  std::vector<std::string> text{d.label};
  for (const std::string& s : countlines(d.counts)) text.push_back(s);
  if (d.outside) {
    int c = d.right ? pl.col(pl.k.right) + 2 : pl.col(pl.k.left) - 2;
    for (int r = r0; r <= r1; ++r) g.dim(c, r, r == r0 ? gTop : r == r1 ? gBottom : gV);
    besideline(g, c, r0, r1, !d.right, text, false);
    return;
  }
  // Inside the piece (the front neck depth, in the neck opening): the line
  // down from the top as far as the cells are free, its label beside it
  // where it clears the edges, else above the piece over the line's top.
  int c = pl.col(d.drawat);
  int end = r0;
  while (end + 1 <= r1 && g.free(c, end + 1)) ++end;
  if (!g.free(c, r0) || end - r0 < 1) return;
  for (int r = r0; r <= end; ++r) g.dim(c, r, r == r0 ? gTop : r == end ? gBottom : gV);
  if (besideline(g, c, r0, end, false, text, true) || besideline(g, c, r0, end, true, text, true))
    return;
  for (const std::string& t : {d.label + " (" + d.counts + ")", d.label}) {
    for (int r = r0 - 1; r >= 0; --r)
      if (g.put(c - width(t) / 2, r, t)) return;
  }
}

std::string render(const Sketch& k, float scalex, const char* const* glyphs) {
  float scaley = scalex / 2;  // a terminal cell is about twice as high as wide
  int height = static_cast<int>(std::lround(k.top * scaley));
  Grid g(height + kAbove + 4);
  int width = static_cast<int>(std::lround((k.right - k.left) * scalex));
  int col0 = kLeftRoom + (kPieceRoom - width) / 2;
  Place pl{scalex, scaley, col0 + static_cast<int>(std::lround(-k.left * scalex)), kAbove, k};
  std::size_t n = k.outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    int c0 = pl.col(k.outline[i].x), r0 = pl.row(k.outline[i].y);
    int c1 = pl.col(k.outline[(i + 1) % n].x), r1 = pl.row(k.outline[(i + 1) % n].y);
    // Each side traced from its upper end (or the one nearer the centre),
    // so that a side and its mirror image come out alike.
    if (r1 < r0 || (r1 == r0 && std::abs(c1 - pl.mid) < std::abs(c0 - pl.mid)))
      std::swap(c0, c1), std::swap(r0, r1);
    trace(g, c0, r0, c1, r1);
  }
  // Shaping marks dotted, where the outline leaves the cells blank.
  for (const std::vector<SketchPoint>& l : k.lines) {
    if (l.size() != 2) continue;
    int c0 = pl.col(l[0].x), c1 = pl.col(l[1].x), r0 = pl.row(l[0].y), r1 = pl.row(l[1].y);
    bool flat = r0 == r1;
    for (int c = std::min(c0, c1), r = std::min(r0, r1);
         c <= std::max(c0, c1) && r <= std::max(r0, r1); flat ? ++c : ++r) {
      Cell* x = g.at(c, r);
      if (x && x->kind == Kind::blank) *x = Cell{Kind::mark, 0, flat ? gMarkH : gMarkV, false, ' '};
    }
  }
  // The fixed places first: the lines outside the piece, then those inside.
  for (const Dimension& d : k.dims)
    if (d.outside && !d.vertical) outsideacross(g, pl, d);
  for (const Dimension& d : k.dims)
    if (d.outside && d.vertical) up(g, pl, d);
  for (const Dimension& d : k.dims)
    if (!d.outside) d.vertical ? up(g, pl, d) : insideacross(g, pl, d);

  std::vector<std::string> lines;
  for (int r = 0; r < g.rows; ++r) {
    std::string line;
    for (int c = 0; c < kWidth; ++c) {
      const Cell& x = *g.at(c, r);
      switch (x.kind) {
        case Kind::blank:
          line += ' ';
          break;
        case Kind::label:
          line += x.text;
          break;
        case Kind::outline:
          // A corner or a join where straight moves meet, else the diagonal.
          line += glyphs[x.links && (!x.diagonal || (x.links & (x.links - 1))) ? boxglyph(x.links)
                                                                               : x.glyph];
          break;
        default:
          line += glyphs[x.glyph];
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;

  std::string title = k.name;
  int pad = std::max(0, pl.mid - static_cast<int>(title.size()) / 2);
  std::string out = std::string(static_cast<std::size_t>(pad), ' ') + title + "\n\n";
  for (std::size_t i = first; i < lines.size(); ++i) out += lines[i] + "\n";
  for (const Dimension& d : k.dims) {
    // As "  %-20s %10s  %s", for labels of any length (a graded pattern's
    // run long).
    std::string name = measurename(d.what);
    name.resize(std::max<std::size_t>(name.size(), 20), ' ');
    std::string label = d.label;
    if (label.size() < 10) label.insert(0, 10 - label.size(), ' ');
    std::string l = "  " + name + " " + label + "  " + d.counts;
    while (!l.empty() && l.back() == ' ') l.pop_back();
    out += l + "\n";
  }
  return out;
}

}  // namespace

std::string textschematics(const Pattern& p, const std::vector<Sketch>& pieces, bool ascii) {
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
  for (const Sketch& k : pieces) out += render(k, scalex, ascii ? kAscii : kUnicode) + "\n";
  return out;
}
