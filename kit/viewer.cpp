/*
 * Lays documents out once as rows, draws them for a given state and turns each key into the next
 * state. runviewer alternates the two steps: viewcanvas makes a picture from layout and state and
 * changes neither, viewkey changes the state until it returns false. The key code moves scroll
 * positions freely and relies on clampview to pull them back into range, since the drawing uses
 * them as row numbers. The position of the word found is set by search and coloured by viewcanvas.
 */
#include "kit/viewer.h"

#include <algorithm>
#include <cstdio>

#include "kit/keys.h"
#include "text/utf8.h"

namespace {

// ---- Characters ----

// The characters of a text, as the screen's cells hold them.
std::u32string decode(const std::string& text) {
  return decodetext(text);
}

// The cell character of a text character: the box-drawing lines and
// corners as the kit's own, the joints, dashes and diagonals of a drawing
// as the ASCII nearest them, anything else beyond ASCII as '?'.
char32_t cellchar(char32_t c) {
  switch (c) {
    case U'\u2500':
      return kBoxHorizontal;
    case U'\u2502':
      return kBoxVertical;
    case U'\u250C':
      return kBoxTopLeft;
    case U'\u2510':
      return kBoxTopRight;
    case U'\u2514':
      return kBoxBottomLeft;
    case U'\u2518':
      return kBoxBottomRight;
    case U'\u2588':
      return kFullBlock;
    case U'\u251C':  // the joints
    case U'\u2524':
    case U'\u252C':
    case U'\u2534':
    case U'\u253C':
      return '+';
    case U'\u254C':  // a dashed line
    case U'\u2504':
      return '-';
    case U'\u2508':  // a dotted one
      return '.';
    case U'\u2571':
      return '/';
    case U'\u2572':
      return '\\';
  }
  // Control characters become '?' as well, so each character of a line takes exactly one column.
  return c >= 32 && c < 127 ? c : U'?';
}

char32_t lower(char32_t c) {
  // Only A to Z are folded; a letter beyond ASCII matches just its own case. The length stays the
  // same, so a place in the lowered text is the same place in the original.
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// ---- Layout ----

struct Geometry {
  int rows, cols;  // of the canvas
  int textrows;    // rows of the document shown
  int first = 1;   // canvas row of the first of them
};

Geometry geometry(int rows, int cols) {
  Geometry g;
  g.rows = std::clamp(rows, kScreenRows, kCanvasMaxRows);
  g.cols = std::clamp(cols, kScreenCols, kCanvasMaxCols);
  // The three rows taken off are the title rule, the key rule and the bottom row: 25 rows leave 22
  // for text.
  g.textrows = g.rows - 3;
  return g;
}

int maxtop(const DocLayout& d, const Geometry& g) {
  // The last screen is kept full: 100 rows with 22 shown give 78, so rows 78 to 99 are seen. A
  // document shorter than the screen gives 0 and cannot scroll.
  return std::max(0, static_cast<int>(d.rows.size()) - g.textrows);
}

// Gives every document a scroll position, then pulls that of the document shown into range. The
// others are left until they are shown, which is why viewkey calls this again after Tab. A width
// of 100 on 80 columns lets left reach 20.
void clampview(const ViewLayout& docs, ViewState& s, const Geometry& g) {
  if (docs.empty()) return;
  s.top.resize(docs.size(), 0);
  s.left.resize(docs.size(), 0);
  const DocLayout& d = docs[s.doc];
  s.top[s.doc] = std::clamp(s.top[s.doc], 0, maxtop(d, g));
  s.left[s.doc] = std::clamp(s.left[s.doc], 0, std::max(0, d.width - g.cols));
}

// ---- Drawing ----

void put(Canvas& c, int row, int col, const std::string& text, uint8_t attr) {
  for (char32_t ch : decode(text)) {
    // Characters off the canvas are dropped but still counted in col, so the rest of the text
    // keeps its place.
    if (c.inside(row, col)) c.at(row, col) = Cell{cellchar(ch), attr};
    ++col;
  }
}

// A row of line-drawing dashes with text in its middle.
void rule(Canvas& c, int row, uint8_t attr, const std::string& text = "", int at = -1) {
  // The cells are written without a check, so row must lie on the canvas.
  for (int col = 0; col < c.cols; ++col) c.at(row, col) = Cell{kBoxHorizontal, attr};
  if (text.empty()) return;
  const int n = static_cast<int>(decode(text).size());
  // A negative at centres the text: 20 characters on 80 columns begin at column 30. One longer
  // than the canvas begins at 0 and put cuts its end.
  put(c, row, at >= 0 ? at : std::max(0, (c.cols - n) / 2), text, attr);
}

void box(Canvas& c, int row, int col, int width, const std::vector<std::string>& lines,
         const ViewStyle& st, const std::string& title) {
  const int height = static_cast<int>(lines.size()) + 2;
  for (int r = row; r < row + height; ++r)
    for (int k = col; k < col + width; ++k) {
      char32_t ch = U' ';
      const bool top = r == row, bottom = r == row + height - 1;
      const bool left = k == col, right = k == col + width - 1;
      if ((top || bottom) && (left || right))
        ch = top ? (left ? kBoxTopLeft : kBoxTopRight) : (left ? kBoxBottomLeft : kBoxBottomRight);
      else if (top || bottom)
        ch = kBoxHorizontal;
      else if (left || right)
        ch = kBoxVertical;
      if (c.inside(r, k))
        c.at(r, k) = Cell{ch, top || bottom || left || right ? st.boxborder : st.box};
    }
  put(c, row, col + (width - static_cast<int>(title.size())) / 2, title, st.boxborder);
  for (std::size_t i = 0; i < lines.size(); ++i)
    put(c, row + 1 + static_cast<int>(i), col + 2, lines[i], st.box);
}

const std::vector<std::string> kHelpLines = {
    "Up, Down        a line up or down",
    "Left, Right     a column left or right",
    "PgUp, PgDn      a screen up or down",
    "Home, End       the first or the last page",
    "F7              find a word; F7 and Enter: again",
    "Tab             the printout or the schematics",
    "Esc             back to where you were",
    "",
    "Press any key to continue.",
};

std::string keyrule(const ViewLayout& docs, const ViewState& s) {
  std::string keys = " [F1] Help  [F7] Find  ";
  // The name shown is that of the document Tab would go to, the first again after the last; with a
  // single document the key is left out.
  if (docs.size() > 1) keys += "[TAB] " + docs[(s.doc + 1) % docs.size()].name + "  ";
  return keys + "[ESC] Return ";
}

// Needs top already clamped, as it picks a row of the document. Rows are counted from 1 for the
// reader: top 0 with 22 of 100 rows shown reads "rows 1 to 22 of 100".
std::string statusline(const DocLayout& d, const ViewState& s, const Geometry& g) {
  const int top = s.top[s.doc];
  const int n = static_cast<int>(d.rows.size());
  const int last = std::min(n, top + g.textrows);
  char text[160];
  if (n == 0) {
    // Page numbers only grow down the rows, so the last row holds the page count; a document of
    // one page shows rows alone.
    std::snprintf(text, sizeof text, " %s: nothing to show", d.name.c_str());
  } else if (d.rows.back().page > 1) {
    std::snprintf(text, sizeof text, " %s   page %d of %d   rows %d to %d of %d", d.name.c_str(),
                  d.rows[static_cast<std::size_t>(top)].page, d.rows.back().page, top + 1, last, n);
  } else {
    std::snprintf(text, sizeof text, " %s   rows %d to %d of %d", d.name.c_str(), top + 1, last, n);
  }
  return text;
}

// ---- Finding ----

// The first row at or after from (going round past the end) whose line
// holds word, any case; -1 when none does. col is where it begins.
int find(const DocLayout& d, const std::u32string& word, int from, int& col) {
  const int n = static_cast<int>(d.rows.size());
  if (word.empty() || n == 0) return -1;
  std::u32string w;
  for (char32_t c : word) w.push_back(lower(c));
  // Each row is tried once, the one before from last of all. from may equal n, after a hit on the
  // last row; the remainder takes it to row 0.
  for (int k = 0; k < n; ++k) {
    const int r = (from + k) % n;
    const ViewRow& row = d.rows[static_cast<std::size_t>(r)];
    // A page-break row has no line, and its -1 must not be used as an index.
    if (row.line < 0) continue;
    std::u32string t;
    for (char32_t c : d.lines[static_cast<std::size_t>(row.line)]) t.push_back(lower(c));
    // Only the first place in a row is reported; as search goes on from the next row, a second one
    // in the same row is not visited by itself.
    const std::size_t at = t.find(w);
    if (at != std::u32string::npos) {
      col = static_cast<int>(at);
      return r;
    }
  }
  return -1;
}

void search(Kit& kit, const ViewLayout& docs, ViewState& s, const Geometry& g) {
  if (!s.typed.empty()) {
    s.word = s.typed;
    // A new word is sought from the top row in view, not from behind the hit of the old word. With
    // nothing typed, the last word is sought again after its hit.
    s.hitrow = -1;
  }
  if (s.word.empty()) return;
  const DocLayout& d = docs[s.doc];
  const int from = s.hitrow >= 0 ? s.hitrow + 1 : s.top[s.doc];
  int col = 0;
  const std::u32string word = decode(s.word);
  const int r = find(d, word, from, col);
  if (r < 0) {
    s.hitrow = -1;
    s.message = " Not found: " + s.word;
    bell(kit);
    return;
  }
  // A row before from means the search went round the end. If the word stands on row 40 alone, the
  // next search starts at 41 and comes back to 40.
  if (r < from) s.message = " Found again from the start: " + s.word;
  s.hitrow = r;
  s.hitcol = col;
  s.hitlen = static_cast<int>(word.size());
  int& top = s.top[s.doc];
  // Two rows above the hit stay visible. For a hit on row 1 this gives -1, which clampview below
  // makes 0.
  if (r < top || r >= top + g.textrows) top = r - 2;
  // A word beyond the right edge comes into view.
  int& left = s.left[s.doc];
  // The word ends at the right edge: column 90, length 5 on 80 columns gives left 15. For a word
  // left of the view the same sum usually falls to 0 or below and shows the line from its start.
  if (col + s.hitlen > left + g.cols || col < left) left = std::max(0, col + s.hitlen - g.cols);
  clampview(docs, s, g);
}

// Takes the keys while the find line is open. The result is true even for Esc, which closes only
// the find line here and not the viewer.
bool findkey(Kit& kit, const ViewLayout& docs, ViewState& s, uint16_t key, const Geometry& g) {
  if (key == kKeyEsc) {
    s.finding = false;
  } else if (key == kKeyEnter) {
    s.finding = false;
    search(kit, docs, s, g);
  } else if (key == kKeyBackspace) {
    if (!s.typed.empty()) s.typed.pop_back();
  } else if (keychar(key) >= 32 && keychar(key) < 127 && s.typed.size() < 40) {
    s.typed += keychar(key);
  } else if (key != kKeyResize) {
    bell(kit);
  }
  return true;
}

}  // namespace

ViewLayout viewlayout(const std::vector<ViewDoc>& docs) {
  ViewLayout out;
  for (const ViewDoc& doc : docs) {
    DocLayout d;
    d.title = doc.title;
    d.name = doc.name;
    d.rows.reserve(doc.lines.size() + 8);
    int page = 1;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
      if (doc.lines[i].pagebreak) {
        ++page;
        // The rule belongs to the page it opens. Three lines with a break at the second give the
        // rows (0, 1), (-1, 2), (1, 2), (2, 2) as line and page.
        d.rows.push_back({-1, page});
      }
      d.rows.push_back({static_cast<int>(i), page});
      // One entry is added for each line, page break or not, so the index i stored in the row
      // finds its text here.
      d.lines.push_back(decode(doc.lines[i].text));
      d.width = std::max(d.width, static_cast<int>(d.lines.back().size()));
    }
    out.push_back(std::move(d));
  }
  return out;
}

Canvas viewcanvas(const ViewLayout& docs, const ViewState& s, const ViewStyle& style, int rows,
                  int cols) {
  const Geometry g = geometry(rows, cols);
  Canvas c(g.rows, g.cols);
  c.fill(style.text);
  if (docs.empty()) return c;
  const DocLayout& d = docs[s.doc];
  // A state not yet clamped may have no positions; they then count as 0.
  const int top = s.doc < s.top.size() ? s.top[s.doc] : 0;
  const int left = s.doc < s.left.size() ? s.left[s.doc] : 0;
  // A document of 80 columns or less stands in the middle of a wider
  // terminal; at 80 columns it begins in the first.
  const int margin = std::max(0, (g.cols - std::max(d.width, kScreenCols)) / 2);

  rule(c, 0, style.rule, " " + d.title + " ");
  for (int k = 0; k < g.textrows; ++k) {
    const int r = top + k;
    if (r >= static_cast<int>(d.rows.size())) break;
    const ViewRow& row = d.rows[static_cast<std::size_t>(r)];
    const int canvasrow = g.first + k;
    if (row.line < 0) {
      rule(c, canvasrow, style.rule, " page " + std::to_string(row.page) + " ");
      continue;
    }
    const std::u32string& text = d.lines[static_cast<std::size_t>(row.line)];
    for (int i = left; i < static_cast<int>(text.size()); ++i) {
      // A document 60 wide on 120 columns has a margin of 20, so its first character stands in
      // column 20.
      const int col = margin + i - left;
      if (col >= g.cols) break;
      // The hit is compared in rows and columns of the document, not of the canvas, so the colour
      // follows the word when the view scrolls. A hitrow of -1 matches no row.
      const bool hit = r == s.hitrow && i >= s.hitcol && i < s.hitcol + s.hitlen;
      c.at(canvasrow, col) =
          Cell{cellchar(text[static_cast<std::size_t>(i)]), hit ? style.hit : style.text};
    }
  }
  rule(c, g.rows - 2, style.rule, keyrule(docs, s), 2);

  const int bottom = g.rows - 1;
  for (int col = 0; col < g.cols; ++col) c.at(bottom, col) = Cell{' ', style.status};
  // One thing at a time has the bottom row: the find line first, then a message, then the
  // position.
  if (s.finding) {
    put(c, bottom, 0, " Find: " + s.typed + "_", style.status);
  } else if (!s.message.empty()) {
    put(c, bottom, 0, s.message, 0x70);  // the message line's bar
  } else if (s.doc < s.top.size()) {
    put(c, bottom, 0, statusline(d, s, g), style.status);
  }
  if (s.help) {
    // The 11 is the nine help lines and two borders; on 25 rows the box begins at row 7. It must
    // follow kHelpLines for the box to stay centred, and the box is drawn last to lie over the
    // text.
    const int w = 54;
    box(c, std::max(1, (g.rows - 11) / 2), (g.cols - w) / 2, w, kHelpLines, style, " VIEWER KEYS ");
  }
  return c;
}

bool viewkey(Kit& kit, const ViewLayout& docs, ViewState& s, uint16_t key, int rows, int cols) {
  const Geometry g = geometry(rows, cols);
  if (docs.empty()) return false;
  // The display may have changed its size since the last key, so the positions are put in range
  // for the present one first.
  clampview(docs, s, g);
  if (s.help) {  // any key closes the help
    if (key != kKeyResize) s.help = false;
    // The key that closes the help does nothing else: Esc here does not also leave the viewer.
    return true;
  }
  if (s.finding) return findkey(kit, docs, s, key, g);
  if (key != kKeyResize) s.message.clear();
  // Taken after clampview, whose resize could move the storage these references point into.
  int& top = s.top[s.doc];
  int& left = s.left[s.doc];
  // With 22 text rows a page moves 21.
  const int page = std::max(1, g.textrows - 1);  // one row stays in view
  switch (key) {
    case kKeyEsc:
      return false;
    case kKeyUp:
      // This and the other moves may leave the range; clampview after the switch corrects them.
      --top;
      break;
    case kKeyDown:
      ++top;
      break;
    case kKeyPgUp:
      top -= page;
      break;
    case kKeyPgDn:
      top += page;
      break;
    case kKeyHome:
      top = 0;
      left = 0;
      break;
    case kKeyEnd:
      top = maxtop(docs[s.doc], g);
      break;
    case kKeyLeft:
      --left;
      break;
    case kKeyRight:
      ++left;
      break;
    case kKeyTab:
      s.doc = (s.doc + 1) % docs.size();
      // The hit is a row of the document just left and would colour a wrong place in this one.
      // Each document keeps its own scroll position.
      s.hitrow = -1;
      break;
    case kKeyF1:
      s.help = true;
      break;
    case kKeyF7:
      s.finding = true;
      // The typed text is emptied but the word is kept, so that Enter alone repeats the last
      // search.
      s.typed.clear();
      break;
    case kKeyResize:
      break;
    default:
      if (keychar(key) == '/') {
        s.finding = true;
        s.typed.clear();
      } else {
        bell(kit);
      }
  }
  clampview(docs, s, g);
  return true;
}

void runviewer(Kit& kit, const std::vector<ViewDoc>& texts, const ViewStyle& style) {
  const ViewLayout docs = viewlayout(texts);
  ViewState s;
  s.top.assign(docs.size(), 0);
  s.left.assign(docs.size(), 0);
  for (;;) {
    // The size is asked for anew each time round, so the first drawing after kKeyResize already
    // fits the new display.
    kit.term.drawcanvas(viewcanvas(docs, s, style, kit.term.rows(), kit.term.cols()));
    // Read from the terminal directly: getkey would first draw the window screen in place of the
    // canvas.
    const uint16_t key = kit.term.readkey();
    if (!viewkey(kit, docs, s, key, kit.term.rows(), kit.term.cols())) break;
  }
  kit_show(kit);  // the screen as it was, every cell drawn again
}
