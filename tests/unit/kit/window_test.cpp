/*
 * Exercises text windows on an in-memory terminal, from opening, writing and stacking to titles,
 * the cursor and key input. Each test starts on a cleared screen, draws through window pointers
 * and compares the composed screen with a picture, a single attribute or an earlier copy. A window
 * is placed by its outer corner and sized by its inside, so with a border the inside starts one
 * row and one column further in, and that offset runs through the expected screen positions.
 * Writes use inside coordinates, while checks on the screen use screen coordinates.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "tests/support/screen.h"

namespace {

// The kit is built on the terminal, and members are initialised in the order they are declared, so
// the terminal has to stay first.
struct KitTest : ::testing::Test {
  MemoryTerminal term;
  Kit kit{term};
  void SetUp() override { kit_clear(kit); }
  // Gives a reference, so a test that needs an earlier state for comparison copies it into a
  // Screen of its own.
  const Screen& screen() { return kit_screen(kit); }
};

TEST_F(KitTest, OpenDrawsBorderAroundClearedInside) {
  // Corner at row 2, column 3, with an inside of 6 x 2: the border takes columns 3 to 10 and rows
  // 2 to 5, and inside cell (0, 0) is screen cell (3, 4).
  Window* w = wn_open(kit, 0, 2, 3, 6, 2, 0x70, 0x52);
  ASSERT_NE(w, nullptr);
  wn_puts(w, 0, 0, "ab");
  wn_puts(w, 1, 4, "xyz");  // clipped at the inside's right edge
  EXPECT_TRUE(screens::shows(screen(),
                             "\n"
                             "\n"
                             "   +------+\n"
                             "   |ab    |\n"
                             "   |    xy|\n"
                             "   +------+\n"));
  EXPECT_EQ(screen().attr(2, 3), 0x52);   // corner
  EXPECT_EQ(screen().attr(3, 10), 0x52);  // right border
  EXPECT_EQ(screen().attr(3, 4), 0x70);   // written text
  EXPECT_EQ(screen().attr(4, 6), 0x70);   // cleared inside
  EXPECT_EQ(screen().attr(2, 2), 0x07);   // outside untouched
}

TEST_F(KitTest, PutsaUsesItsAttributeAndRowsOutsideAreIgnored) {
  Window* w = wn_open(kit, 0, 0, 0, 10, 3, 0x05, 0x52);
  // Inside (2, 1) is screen (3, 2). The cell to its left keeps the window's own 0x05, which shows
  // that the attribute given here covers just the written text.
  wn_putsa(w, 2, 1, "hi", 0x78);
  wn_puts(w, 3, 0, "below");  // past the inside: nothing
  wn_puts(w, -1, 0, "above");
  EXPECT_TRUE(screens::shows(screen(),
                             "+----------+\n"
                             "|          |\n"
                             "|          |\n"
                             "| hi       |\n"
                             "+----------+\n"));
  EXPECT_EQ(screen().attr(3, 2), 0x78);
  EXPECT_EQ(screen().attr(3, 1), 0x05);
}

TEST_F(KitTest, BorderlessWindowStartsAtItsCorner) {
  // Without a border the inside begins at the corner itself, so the bottom row, 24, can be used
  // and inside column 0 is screen column 0.
  Window* w = wn_open_noborder(kit, 0, 24, 0, 5, 1, 0x70);
  ASSERT_NE(w, nullptr);
  wn_puts(w, 0, 0, " ERR.");
  const std::string shown = "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n ERR.\n";
  EXPECT_TRUE(screens::shows(screen(), shown));
  EXPECT_EQ(screen().attr(24, 0), 0x70);
  EXPECT_EQ(screen().attr(24, 5), 0x07);
  wn_title(w, "ignored");  // no border to carry it
  EXPECT_TRUE(screens::shows(screen(), shown));
}

TEST_F(KitTest, RefusesWindowsThatDoNotFit) {
  struct Case {
    bool border;
    int row, col, width, height;
    bool fits;
  };
  // A border adds two to each dimension: 78 + 2 = 80 columns and 23 + 2 = 25 rows fill the screen,
  // and a 1 x 1 window at (22, 77) ends exactly at its last row and column. Borderless sizes are
  // taken as they are.
  const Case cases[] = {
      {true, 0, 0, 78, 23, true},    // the full screen
      {true, 0, 0, 79, 23, false},   // one column too wide
      {true, 0, 0, 78, 24, false},   // one row too high
      {true, 0, 1, 78, 23, false},   // pushed off the right edge
      {true, 1, 0, 78, 23, false},   // pushed off the bottom
      {true, 22, 77, 1, 1, true},    // bottom-right corner
      {true, -1, 0, 5, 1, false},    // above the screen
      {true, 0, -1, 5, 1, false},    // left of the screen
      {true, 5, 5, 0, 1, false},     // no width
      {true, 5, 5, 3, 0, false},     // no height
      {false, 24, 0, 80, 1, true},   // message line of 80
      {false, 24, 0, 81, 1, false},  // message line of 81
      {false, 24, 1, 80, 1, false}, {false, 25, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    Window* w = c.border ? wn_open(kit, 0, c.row, c.col, c.width, c.height, 0x70, 0x07)
                         : wn_open_noborder(kit, 0, c.row, c.col, c.width, c.height, 0x70);
    EXPECT_EQ(w != nullptr, c.fits) << "border " << c.border << " at " << c.row << "," << c.col
                                    << " size " << c.width << "x" << c.height;
    // Closing within the loop keeps one case from affecting the next. For a refused window this
    // passes null, which wn_close has to accept.
    wn_close(w);
  }
  EXPECT_TRUE(kit.windows.empty());
}

// A pointer kept past wn_close (or kit_clear) is inert, never dangling:
// under the address sanitizer any use of freed memory here fails the run.
TEST_F(KitTest, AClosedWindowTakesNoDrawingAndNoHarm) {
  Window* main = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  Window* stale = wn_open(kit, 0, 6, 10, 40, 5, 0x70, 0x07);
  wn_close(stale);
  const Screen before = screen();
  // Runs the window calls on a closed window. Reading a cell must still give an answer, a blank
  // with attribute 0x07, and the callers compare the screen before and after.
  const auto everything = [](Window* w) {
    wn_title(w, "TITLE");
    wn_puts(w, 1, 1, "puts");
    wn_putsa(w, 2, 1, "putsa", 0x4F);
    wn_printf(w, "printf %d\n", 7);
    wn_fill(w, 3, 0, 10, '#', 0x70);
    wn_clr(w);
    wn_locate(w, 2, 2);
    wn_sync(w);
    wn_activate(w);
    EXPECT_EQ(wn_getcell(w, 1, 1), (Cell{' ', 0x07}));
    wn_close(w);  // a second close
  };
  everything(stale);
  EXPECT_EQ(screen(), before);
  // The main window alone is left, so the second close inside the lambda took nothing else off the
  // list.
  EXPECT_EQ(kit.windows.size(), 1u);

  // A window opened after it is not reached through the old pointer.
  Window* fresh = wn_open(kit, 0, 6, 10, 40, 5, 0x70, 0x07);
  // This window has the place and size of the closed one, so a call that reached it through the
  // old pointer would change cells that are in view.
  wn_puts(fresh, 1, 1, "fresh");
  const Screen with_fresh = screen();
  everything(stale);
  EXPECT_EQ(screen(), with_fresh);

  // kit_clear closes every window the same way.
  kit_clear(kit);
  const Screen cleared = screen();
  everything(main);
  everything(fresh);
  EXPECT_EQ(screen(), cleared);
  EXPECT_TRUE(kit.windows.empty());
}

TEST_F(KitTest, ClosingRestoresWhatWasBeneathInAnyOrder) {
  Window* main = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  // Lands on screen row 13, columns 8 to 41. The second notice covers rows 8 to 15 from column 20,
  // so closing it has to bring back the end of this text.
  wn_puts(main, 12, 7, "status line text under the notices");
  const Screen before = screen();

  Window* a = wn_open(kit, 0, 6, 10, 40, 5, 0x70, 0x07);
  wn_puts(a, 1, 1, "first notice");
  const Screen with_a = screen();
  Window* b = wn_open(kit, 0, 8, 20, 30, 6, 0x70, 0x07);
  wn_puts(b, 1, 1, "second notice");
  EXPECT_NE(screen(), with_a);

  wn_close(b);
  EXPECT_EQ(screen(), with_a);
  wn_close(a);
  EXPECT_EQ(screen(), before);

  // Closing the lower window first leaves the upper one whole.
  a = wn_open(kit, 0, 6, 10, 40, 5, 0x70, 0x07);
  b = wn_open(kit, 0, 8, 20, 30, 6, 0x70, 0x07);
  wn_puts(b, 1, 1, "second notice");
  // Row 10 is the second notice's inside row 1. Both notices end at column 51, so closing the
  // lower one must leave this stretch as it is.
  const std::string b_row = screen().text(10, 21, 32);
  wn_close(a);
  EXPECT_EQ(screen().text(10, 21, 32), b_row);
  EXPECT_EQ(screen().at(7, 11), before.at(7, 11));  // part of a not under b
  wn_close(b);
  EXPECT_EQ(screen(), before);

  // Writing to a covered window shows once the cover goes.
  b = wn_open(kit, 0, 10, 5, 60, 4, 0x70, 0x07);
  // The cover's inside spans rows 11 to 14 and columns 6 to 65, so all 21 characters at (13, 8)
  // stay hidden. The write must reach the main window's own contents to appear after the close.
  wn_puts(main, 12, 7, "changed while covered");
  EXPECT_EQ(screen().text(13, 8, 21), std::string(21, ' '));  // inside the cover
  EXPECT_EQ(screen().attr(13, 8), 0x70);
  wn_close(b);
  EXPECT_EQ(screen().text(13, 8, 21), "changed while covered");
}

TEST_F(KitTest, ActivateBringsWindowToFront) {
  // This window takes columns 2 to 13 and the next one 6 to 17, so columns 6 to 13 show which of
  // them is in front.
  Window* a = wn_open(kit, 0, 2, 2, 10, 3, 0x70, 0x07);
  wn_puts(a, 0, 0, "AAAAAAAAAA");
  Window* b = wn_open(kit, 0, 2, 6, 10, 3, 0x17, 0x07);
  wn_puts(b, 0, 0, "BBBBBBBBBB");
  EXPECT_TRUE(screens::shows(screen(),
                             "\n"
                             "\n"
                             "  +---+----------+\n"
                             "  |AAA|BBBBBBBBBB|\n"
                             "  |   |          |\n"
                             "  |   |          |\n"
                             "  +---+----------+\n"));
  wn_activate(a);
  EXPECT_TRUE(screens::shows(screen(),
                             "\n"
                             "\n"
                             "  +----------+---+\n"
                             "  |AAAAAAAAAA|BBB|\n"
                             "  |          |   |\n"
                             "  |          |   |\n"
                             "  +----------+---+\n"));
  wn_close(a);
  EXPECT_TRUE(screens::shows(screen(),
                             "\n"
                             "\n"
                             "      +----------+\n"
                             "      |BBBBBBBBBB|\n"
                             "      |          |\n"
                             "      |          |\n"
                             "      +----------+\n"));
}

TEST_F(KitTest, TitleIsCentredWithIntensityOnTheBorderAttribute) {
  struct Case {
    int width;
    const char* title;
    const char* top;
  };
  // The left margin is half the free space, rounded down: (10 - 4) / 2 = 3, and (9 - 4) / 2 = 2
  // with 3 left over on the right.
  const Case cases[] = {
      {10, "ABCD", "+---ABCD---+"},
      {9, "ABCD", "+--ABCD---+"},  // odd space: the extra blank goes right
      {4, "ABCDEF", "+ABCD+"},     // clipped to the inside
      {3, "", "+---+"},
  };
  for (const Case& c : cases) {
    kit_clear(kit);
    Window* w = wn_open(kit, 0, 1, 0, c.width, 1, 0x70, 0x52);
    wn_title(w, c.title);
    const std::string top = screen().text(1, 0, c.width + 2);
    EXPECT_EQ(top, c.top);
    for (int col = 0; col < c.width + 2; ++col) {
      // No title here contains a dash or a plus, so other characters must be title letters. Their
      // attribute is the border's with bit 0x08 set: 0x52 becomes 0x5A.
      const bool letter = top[col] != '-' && top[col] != '+';
      EXPECT_EQ(screen().attr(1, col), letter ? 0x5A : 0x52) << c.title << " col " << col;
    }
  }
  // The main window's title on its full-width border.
  kit_clear(kit);
  Window* w = wn_open(kit, 0, 0, 0, 78, 23, 0x02, 0x21);
  wn_title(w, "TOLVANIK SWEATER DESIGN");
  // (78 - 23) / 2 = 27 inside, plus one for the border, gives column 28.
  EXPECT_EQ(screen().text(0, 28, 23), "TOLVANIK SWEATER DESIGN");
  EXPECT_EQ(screen().attr(0, 28), 0x29);
  EXPECT_EQ(screen().attr(0, 27), 0x21);
}

TEST_F(KitTest, PrintfFollowsCursorWrapsAndScrolls) {
  Window* w = wn_open(kit, 0, 0, 0, 5, 2, 0x07, 0x07);
  wn_locate(w, 0, 3);
  wn_printf(w, "%d", 1234);  // wraps after two characters
  EXPECT_TRUE(screens::shows(screen(),
                             "+-----+\n"
                             "|   12|\n"
                             "|34   |\n"
                             "+-----+\n"));
  // The cursor stood after "34" on the last row. The newline moves "34" up, drops "12" and leaves
  // an empty row for "xy".
  wn_printf(w, "\nxy");  // past the bottom: the inside scrolls up
  EXPECT_TRUE(screens::shows(screen(),
                             "+-----+\n"
                             "|34   |\n"
                             "|xy   |\n"
                             "+-----+\n"));
  // Clearing also sends the cursor home, since "ok" appears at the top left and not after "xy".
  wn_clr(w);
  wn_printf(w, "ok");
  EXPECT_TRUE(screens::shows(screen(),
                             "+-----+\n"
                             "|ok   |\n"
                             "|     |\n"
                             "+-----+\n"));
}

TEST_F(KitTest, SyncShowsCursorAtWindowPosition) {
  Window* w = wn_open(kit, 0, 5, 10, 20, 5, 0x70, 0x07);
  EXPECT_FALSE(screen().cursor_visible);
  // The last inside column is 19, so the cursor shows at 10 + 1 + 19 = 30, which matches the
  // argument by coincidence; unclipped it would be 41. The row is 5 + 1 + 2 = 8.
  wn_locate(w, 2, 30);  // clipped to the last column
  wn_sync(w);
  EXPECT_TRUE(screen().cursor_visible);
  EXPECT_EQ(screen().cursor_row, 8);
  EXPECT_EQ(screen().cursor_col, 30);
  kit_hidecursor(kit);
  EXPECT_FALSE(screen().cursor_visible);
}

TEST_F(KitTest, GetkeyShowsScreenThenReadsScript) {
  Window* w = wn_open(kit, 0, 0, 0, 20, 1, 0x70, 0x07);
  wn_puts(w, 0, 0, "Press any key");
  // Queued keys are read in order. The later 0x1071 holds the character code of "q", 0x71, in its
  // low byte.
  term.keys({kKeyEnter});
  term.type("q");
  EXPECT_EQ(getkey(kit), kKeyEnter);
  ASSERT_EQ(term.frames().size(), 1u);
  EXPECT_EQ(term.frames()[0].text(1, 1, 13), "Press any key");
  EXPECT_EQ(getkey(kit), 0x1071);
  try {
    // Both keys are used up, so this call must throw, and the exception's text has to include what
    // the screen showed.
    getkey(kit);
    FAIL() << "no exception when the keys ran out";
  } catch (const OutOfKeys& e) {
    EXPECT_NE(std::string(e.what()).find("Press any key"), std::string::npos);
  }
  bell(kit);
  EXPECT_EQ(term.bells(), 1);
}

}  // namespace
