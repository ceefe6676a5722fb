// The full-screen viewer on the memory terminal: its layout at 80 x 25 and
// on a larger terminal, paging and its ends, a word found and one not,
// the next document, the key help, a resize, and the screen given back.
#include "kit/viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "tests/support/keyscript.h"

namespace {

// Two pages of numbered lines, then a drawing in box characters.
std::vector<ViewDoc> docs() {
  ViewDoc text{"PRINTOUT Test.prn", "Printout", {}};
  for (int i = 1; i <= 60; ++i) {
    ViewLine l{"line " + std::to_string(i) + (i == 45 ? " Cast on 80 sts" : ""), i == 31};
    text.lines.push_back(l);
  }
  ViewDoc drawing{"SCHEMATICS Test.prn", "Schematics", {}};
  drawing.lines = {{"  ┌──┐  ├─ 7.1 in ─┤", false}, {"  │  │ ╱╲ ┈┈", false}, {"  └──┘", false}};
  return {text, drawing};
}

struct Viewer : ::testing::Test {
  MemoryTerminal term;
  Kit kit{term};
  const ViewLayout d = viewlayout(docs());
  ViewStyle style;
  ViewState s;
  void SetUp() override {
    s.top.assign(d.size(), 0);
    s.left.assign(d.size(), 0);
  }
  // Keys of a script, each handled; false once one closed the viewer.
  bool keys(const std::string& script, int rows = 25, int cols = 80) {
    for (uint16_t k : keyscript(script))
      if (!viewkey(kit, d, s, k, rows, cols)) return false;
    return true;
  }
  Canvas canvas(int rows = 25, int cols = 80) { return viewcanvas(d, s, style, rows, cols); }
};

TEST_F(Viewer, TheFirstPageAtEightyByTwentyFive) {
  const Canvas c = canvas();
  ASSERT_EQ(c.rows, 25);
  ASSERT_EQ(c.cols, 80);
  EXPECT_EQ(c.row_text(0), std::string(30, '-') + " PRINTOUT Test.prn " + std::string(31, '-'));
  for (int r = 1; r <= 22; ++r)
    EXPECT_EQ(c.text(r, 0, 8), "line " + std::to_string(r) + std::string(r < 10 ? 2 : 1, ' ')) << r;
  EXPECT_EQ(c.row_text(23),
            "-- [F1] Help  [F7] Find  [TAB] Schematics  [ESC] Return " + std::string(24, '-'));
  EXPECT_EQ(c.text(24, 0, 41), " Printout   page 1 of 2   rows 1 to 22 of");
  EXPECT_EQ(c.at(1, 0).attr, style.text);
  EXPECT_EQ(c.at(0, 0).attr, style.rule);
  EXPECT_EQ(c.at(24, 0).attr, style.status);
}

// The page break is a rule of its own between line 30 and line 31; PgDn
// keeps one row in view, End shows the last rows, Home the first, and
// neither end goes further.
TEST_F(Viewer, PagingToTheEndAndBack) {
  ASSERT_TRUE(keys("<PgDn>"));
  EXPECT_EQ(s.top[0], 21);
  Canvas c = canvas();
  EXPECT_EQ(c.text(1, 0, 7), "line 22");
  EXPECT_EQ(c.row_text(10), std::string(36, '-') + " page 2 " + std::string(36, '-'));
  EXPECT_EQ(c.at(10, 0).attr, style.rule);
  EXPECT_EQ(c.text(11, 0, 7), "line 31");
  EXPECT_EQ(c.text(24, 0, 42), " Printout   page 1 of 2   rows 22 to 43 of");

  ASSERT_TRUE(keys("<PgDn><PgDn><PgDn><Down>"));
  EXPECT_EQ(s.top[0], 61 - 22);  // 60 lines and the rule
  EXPECT_EQ(canvas().text(22, 0, 7), "line 60");
  ASSERT_TRUE(keys("<PgUp><PgUp><PgUp><Up>"));
  EXPECT_EQ(s.top[0], 0);
  ASSERT_TRUE(keys("<End>"));
  EXPECT_EQ(s.top[0], 39);
  ASSERT_TRUE(keys("<Home>"));
  EXPECT_EQ(s.top[0], 0);
  EXPECT_EQ(term.bells(), 0);
}

// F7, a word and Enter: the row with it comes into view two rows from the
// top (or as near as the end of the document lets it), the word in the
// field colour; F7 and Enter again goes on from it.
// A word the document lacks rings the bell and says so; Esc gives up.
TEST_F(Viewer, FindsAWordOrSaysItIsNotThere) {
  ASSERT_TRUE(keys("<F7>cast ON"));
  EXPECT_EQ(canvas().text(24, 0, 16), " Find: cast ON_ ");
  ASSERT_TRUE(keys("<Enter>"));
  EXPECT_EQ(s.hitrow, 45);  // line 45 is row 45, after the rule
  EXPECT_EQ(s.top[0], 39);  // the last rows: the row two from the top is past them
  Canvas c = canvas();
  EXPECT_EQ(c.text(7, 0, 22), "line 45 Cast on 80 sts");
  EXPECT_EQ(c.at(7, 8).attr, style.hit);
  EXPECT_EQ(c.at(7, 14).attr, style.hit);
  EXPECT_EQ(c.at(7, 15).attr, style.text);
  EXPECT_EQ(c.at(7, 7).attr, style.text);
  ASSERT_TRUE(keys("<Home><F7>line 2<Enter>"));
  EXPECT_EQ(s.hitrow, 1);
  EXPECT_EQ(s.top[0], 0);  // in view already: the view stays
  ASSERT_TRUE(keys("<F7><Enter>"));
  EXPECT_EQ(s.hitrow, 19);  // line 20
  ASSERT_TRUE(keys("<F7>cast ON<Enter>"));

  ASSERT_TRUE(keys("<F7><Enter>"));  // again: round to the only one
  EXPECT_EQ(s.hitrow, 45);
  EXPECT_EQ(canvas().text(24, 0, 36), " Found again from the start: cast ON");

  ASSERT_TRUE(keys("<F7>purl<Enter>"));
  EXPECT_EQ(term.bells(), 1);
  EXPECT_EQ(canvas().text(24, 0, 16), " Not found: purl");
  EXPECT_EQ(canvas().at(24, 0).attr, 0x70);
  EXPECT_EQ(s.top[0], 39);  // where it was
  ASSERT_TRUE(keys("<Down>"));
  EXPECT_EQ(canvas().text(24, 0, 10), " Printout ");  // the message went with the key

  ASSERT_TRUE(keys("<F7>line<Esc>"));
  EXPECT_FALSE(s.finding);
  EXPECT_EQ(s.word, "purl");
}

// Tab shows the schematics, drawn in the kit's line characters (joints,
// dashes and diagonals as ASCII), each document keeping its own place.
TEST_F(Viewer, TabShowsTheSchematicsAndBack) {
  ASSERT_TRUE(keys("<PgDn><Tab>"));
  Canvas c = canvas();
  EXPECT_EQ(c.row_text(0), std::string(29, '-') + " SCHEMATICS Test.prn " + std::string(30, '-'));
  EXPECT_EQ(c.text(1, 0, 20), "  +--+  +- 7.1 in -+");
  EXPECT_EQ(c.at(1, 2).ch, kBoxTopLeft);
  EXPECT_EQ(c.at(1, 3).ch, kBoxHorizontal);
  EXPECT_EQ(c.at(1, 8).ch, '+');
  EXPECT_EQ(c.text(2, 0, 12), "  |  | /\\ ..");
  EXPECT_EQ(c.text(24, 0, 30), " Schematics   rows 1 to 3 of 3");
  EXPECT_EQ(c.row_text(23).substr(0, 54), "-- [F1] Help  [F7] Find  [TAB] Printout  [ESC] Return ");
  ASSERT_TRUE(keys("<Tab>"));
  EXPECT_EQ(s.top[0], 21);
}

TEST_F(Viewer, F1ShowsTheKeysUntilAKey) {
  ASSERT_TRUE(keys("<F1>"));
  Canvas c = canvas();
  EXPECT_EQ(c.text(7, 13, 54), "+------------------- VIEWER KEYS --------------------+");
  EXPECT_EQ(c.text(8, 13, 54), "| Up, Down        a line up or down                  |");
  EXPECT_EQ(c.text(12, 13, 54), "| F7              find a word; F7 and Enter: again   |");
  EXPECT_EQ(c.at(8, 20).attr, style.box);
  ASSERT_TRUE(keys("<Esc>"));  // closes the help, not the viewer
  EXPECT_FALSE(s.help);
  EXPECT_EQ(canvas().text(7, 0, 6), "line 7");
  EXPECT_FALSE(keys("<Esc>"));
}

// A larger terminal shows more rows, and the document stands in the middle
// of the wider rows.
TEST_F(Viewer, ALargerTerminalShowsMore) {
  const Canvas c = canvas(40, 120);
  ASSERT_EQ(c.rows, 40);
  ASSERT_EQ(c.cols, 120);
  EXPECT_EQ(c.text(30, 20, 7), "line 30");
  EXPECT_EQ(c.text(31, 20, 20), std::string(20, '-'));  // the page break
  EXPECT_EQ(c.text(37, 20, 7), "line 36");
  EXPECT_EQ(c.text(39, 0, 41), " Printout   page 1 of 2   rows 1 to 37 of");
  ASSERT_TRUE(keys("<End>", 40, 120));
  EXPECT_EQ(s.top[0], 61 - 37);
  // A smaller one than 80 x 25 is drawn at 80 x 25.
  EXPECT_EQ(canvas(20, 60).rows, 25);
}

// On the terminal: the canvas at every key, a resize drawn at the new size,
// and after Esc the screen as it was, drawn again.
TEST_F(Viewer, RunsOnTheTerminalAndGivesTheScreenBack) {
  Window* w = wn_open(kit, 0, 2, 2, 20, 3, 0x70, 0x52);
  wn_puts(w, 0, 0, "behind");
  const Screen before = kit_screen(kit);
  press(term, "<PgDn>");
  term.resize(30, 100);
  press(term, "<Esc>");
  runviewer(kit, docs(), style);
  ASSERT_EQ(term.canvasframes().size(), 3u);
  EXPECT_EQ(term.canvasframes()[0].rows, 25);
  EXPECT_EQ(term.canvasframes()[1].text(1, 0, 7), "line 22");
  EXPECT_EQ(term.canvasframes()[2].rows, 30);
  EXPECT_EQ(term.canvasframes()[2].cols, 100);
  EXPECT_EQ(term.canvasframes()[2].text(1, 10, 7), "line 22");
  EXPECT_FALSE(term.showingcanvas());
  EXPECT_EQ(term.screen(), before);
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(Viewer, KeysBeyondTheViewersRingTheBell) {
  ASSERT_TRUE(keys("<F2>x"));
  EXPECT_EQ(term.bells(), 2);
}

}  // namespace
