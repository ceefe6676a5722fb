// The full-screen viewer: documents of text lines (a printout, the piece
// schematics) shown on a canvas as large as the terminal, at least 80 x 25.
// A title rule on the top row, the text below it, a rule with the keys,
// and the message line at the bottom; page breaks drawn as rules between
// the lines. Keys: Up, Down, Left, Right, PgUp, PgDn, Home, End; F7 finds
// a word; Tab goes to the next document; F1 shows the keys; Esc closes the
// viewer and the screen is drawn again as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/window.h"

// One line of a document: its text in UTF-8 (the line-drawing characters
// drawn as the kit draws its borders, other characters beyond ASCII as the
// nearest ASCII one), and whether a new page begins with it.
struct ViewLine {
  std::string text;
  bool pagebreak = false;
};

struct ViewDoc {
  std::string title;  // on the top rule, in capitals: "PRINTOUT Merel-Nov_91.prn"
  std::string name;   // what the Tab key calls it: "Printout"
  std::vector<ViewLine> lines;
};

// The attributes of the viewer, from the program's colour scheme.
struct ViewStyle {
  uint8_t text = 0x70;    // the document
  uint8_t rule = 0x52;    // the title and key rules, page breaks
  uint8_t hit = 0x50;     // the word found
  uint8_t status = 0x05;  // where the view stands, on the bottom row
  uint8_t box = 0x70;     // the key help
  uint8_t boxborder = 0x52;
};

// Where the viewer stands: the document shown and, for each, its first
// row and column on the canvas; the word found last; the text typed after
// F7; the message of the bottom row until the next key.
struct ViewState {
  std::size_t doc = 0;
  std::vector<int> top, left;
  std::string word;
  int hitrow = -1, hitcol = -1, hitlen = 0;  // in the rows of the document shown
  bool finding = false;
  std::string typed;
  std::string message;
  bool help = false;
};

// A document as the viewer lays it out, once: its rows (a page-break rule
// before each line that begins a new page), the characters of each line,
// and the widest line in characters.
struct ViewRow {
  int line = -1;  // index in the lines; -1 for a page-break rule
  int page = 1;   // the page the row belongs to
};
struct DocLayout {
  std::string title, name;
  std::vector<ViewRow> rows;
  std::vector<std::u32string> lines;
  int width = 0;
};
using ViewLayout = std::vector<DocLayout>;
ViewLayout viewlayout(const std::vector<ViewDoc>& docs);

// The canvas of the viewer in state s on a terminal of rows x cols (at
// least 80 x 25 is drawn; more is used).
Canvas viewcanvas(const ViewLayout& docs, const ViewState& s, const ViewStyle& style, int rows,
                  int cols);

// The state after a key on a terminal of rows x cols; false for the key
// that closes the viewer. A key beyond the viewer's rings the bell.
bool viewkey(Kit& kit, const ViewLayout& docs, ViewState& s, uint16_t key, int rows, int cols);

// Shows the documents from the first until Esc, on the whole terminal; then
// the screen as it was.
void runviewer(Kit& kit, const std::vector<ViewDoc>& docs, const ViewStyle& style);
