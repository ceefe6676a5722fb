// The piece schematics as a line drawing for a terminal, 80 columns wide:
// the outlines traced cell by cell with box-drawing characters and
// diagonals (or plain ASCII), every piece at one scale, the dimensions
// beside and inside. A dimension line or label takes only cells the
// outline leaves free, so no label covers an edge; what finds no room is
// still in the list under each piece.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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

// A glyph's UTF-8 bytes and how many there are: a row is written by
// copying four bytes a cell and moving on by the length.
struct GlyphBytes {
  char bytes[4];
  uint8_t len;
};
struct GlyphSet {
  GlyphBytes g[gGlyphs];
};

constexpr GlyphSet glyphset(const char* const (&texts)[gGlyphs]) {
  GlyphSet set{};
  for (int i = 0; i < gGlyphs; ++i) {
    uint8_t n = 0;
    while (texts[i][n] != '\0' && n < 4) {
      set.g[i].bytes[n] = texts[i][n];
      ++n;
    }
    set.g[i].len = n;
  }
  return set;
}

constexpr const char* kUnicodeText[gGlyphs] = {"─", "│", "┌", "┐", "└", "┘", "┬", "┴",
                                               "├", "┤", "┼", "╱", "╲", "┈", "┊", "╌",
                                               "├", "┤", "┬", "┴", "<", ">"};
constexpr const char* kAsciiText[gGlyphs] = {"-", "|", "+", "+", "+",  "+", "+", "+",
                                             "+", "+", "+", "/", "\\", ".", ":", "-",
                                             "|", "|", "+", "+", "<",  ">"};
constexpr GlyphSet kUnicode = glyphset(kUnicodeText);
constexpr GlyphSet kAscii = glyphset(kAsciiText);

// What a cell holds; a cell is blank until it is drawn in.
enum class Kind : uint8_t { blank, outline, mark, dimline, label };

struct Cell {
  Kind kind;
  uint8_t links;  // outline: the neighbours it joins
  Glyph glyph;    // outline diagonal, mark or dimension line
  bool diagonal;
  char text;  // a label character
};

constexpr Cell kBlank{};

// The cells row after row, kWidth a row, and for each row the cells that
// have been taken for drawing. A cell not taken is blank and never read:
// the grid is not cleared, and a row is written without looking at its
// blank cells.
struct Grid {
  static constexpr int kWords = (kWidth + 63) / 64;  // of the bits of a row
  int rows;
  std::unique_ptr<Cell[]> cells;
  std::unique_ptr<uint64_t[]> taken;  // kWords a row: bit c % 64 of word c / 64 for column c
  explicit Grid(int n)
      : rows(n),
        cells(new Cell[static_cast<std::size_t>(n) * kWidth]),
        taken(new uint64_t[static_cast<std::size_t>(n) * kWords]()) {}
  bool on(int c, int r) const { return r >= 0 && r < rows && c >= 0 && c < kWidth; }
  uint64_t& word(int c, int r) {
    return taken[static_cast<std::size_t>(r) * kWords + static_cast<std::size_t>(c) / 64];
  }
  static uint64_t bit(int c) { return uint64_t{1} << (static_cast<unsigned>(c) % 64); }
  Cell& cell(int c, int r) {
    return cells[static_cast<std::size_t>(r) * kWidth + static_cast<std::size_t>(c)];
  }
  // The cell at c, r to read; nullptr off the grid.
  const Cell* at(int c, int r) {
    if (!on(c, r)) return nullptr;
    return word(c, r) & bit(c) ? &cell(c, r) : &kBlank;
  }
  // The cell to draw in, blank when first taken; nullptr off the grid.
  Cell* take(int c, int r) {
    if (!on(c, r)) return nullptr;
    Cell& x = cell(c, r);
    uint64_t& w = word(c, r);
    if (!(w & bit(c))) {
      w |= bit(c);
      x = kBlank;
    }
    return &x;
  }
  void link(int c, int r, uint8_t l) {
    if (Cell* x = take(c, r)) x->kind = Kind::outline, x->links |= l;
  }
  // Whether a dimension may take the cell: blank, or a shaping mark.
  bool free(int c, int r) {
    const Cell* x = at(c, r);
    return x && (x->kind == Kind::blank || x->kind == Kind::mark);
  }
  bool free(int c0, int c1, int r) {
    for (int c = c0; c <= c1; ++c)
      if (!free(c, r)) return false;
    return true;
  }
  void dim(int c, int r, Glyph g) {
    if (free(c, r)) *take(c, r) = Cell{Kind::dimline, 0, g, false, ' '};
  }
  // The text as label cells from column c, every cell of it on the grid.
  void write(int c, int r, std::string_view text) {
    for (char ch : text) *take(c++, r) = Cell{Kind::label, 0, gH, false, ch};
  }
  // A label from column c, where every cell is free; false when one is not.
  bool put(int c, int r, std::string_view text) {
    int n = static_cast<int>(text.size());
    if (n == 0 || !free(c, c + n - 1, r)) return false;
    write(c, r, text);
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
      for (Cell* x : {g.take(c, r), g.take(nc, nr)}) {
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
void countlines(std::string_view counts, std::vector<std::string_view>& out) {
  std::size_t from = 0;
  for (std::size_t at; (at = counts.find(" + ", from)) != std::string_view::npos; from = at + 1)
    out.push_back(counts.substr(from, at - from));
  out.push_back(counts.substr(from));
}

int width(std::string_view text) {
  return static_cast<int>(text.size());
}

// The label of a line across span cells, centred on it: the length with
// its counts, " 17.6 in (90 sts) ", the length alone, or nothing where
// neither fits.
void labelon(Grid& g, int c0, int span, int r, const Dimension& d) {
  bool counts = !d.counts.empty();
  int n = width(d.label) + 2 + (counts ? width(d.counts) + 3 : 0);
  if (n > span - 2) counts = false, n = width(d.label) + 2;
  if (n > span - 2) return;
  int at = c0 + (span - n) / 2;
  g.write(at, r, " ");
  g.write(at + 1, r, d.label);
  at += 1 + width(d.label);
  if (counts) {
    g.write(at, r, " (");
    g.write(at + 2, r, d.counts);
    g.write(at + 2 + width(d.counts), r, ")");
    at += 3 + width(d.counts);
  }
  g.write(at, r, " ");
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
bool besideline(Grid& g, int c, int r0, int r1, bool left,
                const std::vector<std::string_view>& text, bool inside) {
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
      std::string_view t = text[static_cast<std::size_t>(i)];
      g.put(left ? c - 1 - width(t) : c + 2, first + i, t);
    }
    return true;
  }
  return false;
}

void up(Grid& g, const Place& pl, const Dimension& d) {
  int r0 = pl.row(d.b.y), r1 = pl.row(d.a.y);
  std::vector<std::string_view> text{d.label};
  countlines(d.counts, text);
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

// Appends the drawing of one piece to out: its title, its rows without
// the blank ones above and below, and the list of its dimensions.
void render(const Sketch& k, float scalex, const GlyphSet& glyphs, std::string& out) {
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
      Cell* x = g.take(c, r);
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

  const std::string& title = k.name;
  int pad = std::max(0, pl.mid - static_cast<int>(title.size()) / 2);
  out.append(static_cast<std::size_t>(pad), ' ');
  out += title;
  out += "\n\n";
  // The rows, each without its trailing blanks; none before the first that
  // holds anything, none after the last.
  bool any = false;
  std::size_t drawn = out.size();  // the end of the last row that holds anything
  for (int r = 0; r < g.rows; ++r) {
    const Cell* row = &g.cell(0, r);
    char line[kWidth * 4 + 4];  // a cell is at most four bytes
    char* end = line;
    int next = 0;  // the column after the last one written
    for (int w = 0; w < Grid::kWords; ++w) {
      for (uint64_t bits = g.taken[static_cast<std::size_t>(r * Grid::kWords + w)]; bits;
           bits &= bits - 1) {
        int c = w * 64 + std::countr_zero(bits);
        const Cell& x = row[c];
        if (x.kind == Kind::blank) continue;
        std::memset(end, ' ', static_cast<std::size_t>(c - next));
        end += c - next;
        next = c + 1;
        if (x.kind == Kind::label) {
          *end++ = x.text;
          continue;
        }
        // An outline cell: a corner or a join where straight moves meet,
        // else the diagonal; a mark or a dimension line: its glyph.
        Glyph gl = x.kind == Kind::outline && x.links && (!x.diagonal || (x.links & (x.links - 1)))
                       ? boxglyph(x.links)
                       : x.glyph;
        const GlyphBytes& b = glyphs.g[gl];
        std::memcpy(end, b.bytes, 4);
        end += b.len;
      }
    }
    while (end > line && end[-1] == ' ') --end;
    if (end == line) {
      if (any) out += '\n';
      continue;
    }
    any = true;
    out.append(line, end);
    out += '\n';
    drawn = out.size();
  }
  out.resize(drawn);
  for (const Dimension& d : k.dims) {
    // As "  %-20s %10s  %s", for labels of any length (a graded pattern's
    // run long).
    std::size_t from = out.size();
    std::string_view name = measurename(d.what);
    out += "  ";
    out += name;
    if (name.size() < 20) out.append(20 - name.size(), ' ');
    out += ' ';
    if (d.label.size() < 10) out.append(10 - d.label.size(), ' ');
    out += d.label;
    out += "  ";
    out += d.counts;
    while (out.size() > from && out.back() == ' ') out.pop_back();
    out += '\n';
  }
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
  std::string out;
  // About as much as the drawing takes: a full row of line drawing is
  // three bytes a cell, most rows far less.
  std::size_t rows = 0;
  for (const Sketch& k : pieces)
    rows += static_cast<std::size_t>(std::max(0.0f, k.top * scalex / 2)) + 8 + 2 * k.dims.size();
  out.reserve(160 + rows * kWidth * (ascii ? 1 : 2));
  out += "Schematics of ";
  out += name;
  out += ", drawn to scale: one column is ";
  out += lengthlabel(p, 1 / scalex);
  out += ".\n\n";
  for (const Sketch& k : pieces) {
    render(k, scalex, ascii ? kAscii : kUnicode, out);
    out += '\n';
  }
  return out;
}
