/*
 * Runs popmenu against a memory terminal: each test queues its keys first, lets the menu read
 * them, then checks the returned code and the screens recorded at each key read. The tests share
 * one constant menu and copy it when they need a variant. Together they cover moving and wrapping
 * the highlight, choosing by letter or by a menu's own key, the colour swap, leaving the window
 * open and refusing a menu that does not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "tests/support/screen.h"

namespace {

// Row and column count from the inside of the window, and the last number is the code returned
// when the item is chosen. The heading and the hint at the bottom carry 0 because they cannot be
// chosen.
const MenuItem kItems[] = {
    {1, 15, "MAIN MENU", 0},
    {3, 8, "Design new pattern", 1},
    {4, 8, "Change existing pattern", 2},
    {5, 8, "Print pattern instructions", 3},
    {6, 8, "Utilities", 4},
    {7, 8, "Help", 5},
    {8, 8, "Quit", 6},
    {10, 3, "Press cursor keys or first letter", 0},
};
// The frame's corner is at row 4, column 19, around an inside of 40 columns by 15 rows, so the
// frame ends on row 20. The final 8, 1, 6 are the item count and the first and last selectable
// indexes: the highlight stays within 1 to 6 and never reaches items 0 and 7.
const Menu kMenu{0, 4, 19, 40, 15, 0x70, 0x52, kItems, 8, 1, 6};

struct MenuTest : ::testing::Test {
  // The terminal has to be declared before the kit, since members are built in this order and the
  // kit is constructed from it.
  MemoryTerminal term;
  Kit kit{term};
  void SetUp() override { kit_clear(kit); }
};

TEST_F(MenuTest, KeysMoveHighlightAndEnterReturnsCode) {
  struct Case {
    const char* what;
    std::vector<uint16_t> keys;
    int code;
  };
  // The two key words differ (0x1071 and 0x1051), yet both must find "Quit", so letters are
  // matched without regard to case.
  const uint16_t q = keyword('q'), Q = keyword('Q');
  // A letter only moves the highlight; Enter is still needed. For example 'u' goes to "Utilities"
  // (4), Down to "Help" (5), and Enter returns 5. 'm' matches only the heading, which is outside
  // the range, so the highlight stays on the first item. Esc and Ctrl-C end the menu without
  // Enter, whichever item is highlighted.
  const std::vector<Case> cases = {
      {"Enter on the first item", {kKeyEnter}, 1},
      {"Down", {kKeyDown, kKeyEnter}, 2},
      {"Right", {kKeyRight, kKeyEnter}, 2},
      {"Space", {kKeySpace, kKeySpace, kKeyEnter}, 3},
      {"Up wraps to the last", {kKeyUp, kKeyEnter}, 6},
      {"Left wraps", {kKeyLeft, kKeyEnter}, 6},
      {"Del wraps", {kKeyDel, kKeyEnter}, 6},
      {"Down wraps to the first",
       {kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyEnter},
       1},
      {"Up then Down", {kKeyUp, kKeyDown, kKeyEnter}, 1},
      {"lower-case letter", {q, kKeyEnter}, 6},
      {"upper-case letter", {Q, kKeyEnter}, 6},
      {"letter then arrow", {keyword('u'), kKeyDown, kKeyEnter}, 5},
      {"letter of an item outside the range", {keyword('m'), kKeyEnter}, 1},
      {"first selectable match wins", {keyword('p'), kKeyEnter}, 3},
      {"no match keeps the highlight", {kKeyDown, keyword('z'), kKeyEnter}, 2},
      {"function keys do nothing", {kKeyF1, kKeyHome, kKeyTab, kKeyEnter}, 1},
      {"Backspace does nothing here", {kKeyBackspace, kKeyEnter}, 1},
      {"Esc", {kKeyDown, kKeyEsc}, kMenuEsc},
      {"Ctrl-C", {kKeyDown, kKeyCtrlC}, kMenuCtrlC},
      {"Ctrl-C is the key word of the character", {keyword(3)}, kMenuCtrlC},
  };
  for (const Case& c : cases) {
    kit_clear(kit);
    // The whole script is queued before the call because popmenu returns only once a key ends the
    // menu. The check for leftover keys then shows that it did not end early, which would also
    // spoil the next case.
    for (uint16_t k : c.keys) term.key(k);
    EXPECT_EQ(popmenu(kit, kMenu, true), c.code) << c.what;
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
  }
}

// A key of the menu's own answers its code whichever item is highlighted;
// other function keys still do nothing.
TEST_F(MenuTest, AKeyOfTheMenusOwnChoosesAtOnce) {
  // No item has code 7, so that result can only come from this table. The menu refers to the
  // array, which must therefore outlive the popmenu call.
  const MenuKey keys[] = {{kKeyF3, 7}};
  Menu m = kMenu;
  m.keys = keys;
  m.nkeys = 1;
  term.keys({kKeyDown, kKeyF2, kKeyF3});
  EXPECT_EQ(popmenu(kit, m, true), 7);
  EXPECT_EQ(term.keys_left(), 0u);
  term.keys({kKeyF3, kKeyEnter});  // a menu without keys takes no notice of F3
  EXPECT_EQ(popmenu(kit, kMenu, true), 1);
}

TEST_F(MenuTest, BackspaceMovesBackInPickLists) {
  Menu pick = kMenu;
  pick.backspace_back = true;
  // Starting on item 1, the first Backspace wraps to 6 and the second moves to 5. Without
  // backspace_back the same key is ignored, as the table of keys above shows.
  term.keys({kKeyBackspace, kKeyBackspace, kKeyEnter});
  EXPECT_EQ(popmenu(kit, pick, true), 5);
}

TEST_F(MenuTest, HighlightSwapsColoursOfTheCurrentItemOnly) {
  term.keys({kKeyDown, kKeyEnter});
  // A copy taken before the menu opens, to compare with the screen after it closes.
  const Screen before = kit_screen(kit);
  popmenu(kit, kMenu, true);
  // One frame is recorded for each key read: the first shows the menu before Down, the second
  // before Enter. This stops the test if either is absent, as both are indexed below.
  ASSERT_EQ(term.frames().size(), 2u);
  const Screen& first = term.frames()[0];
  // Menu window inside starts at screen row 5, column 20.
  EXPECT_TRUE(screens::shows(first,
                             "\n"
                             "\n"
                             "\n"
                             "\n"
                             "                   +----------------------------------------+\n"
                             "                   |                                        |\n"
                             "                   |               MAIN MENU                |\n"
                             "                   |                                        |\n"
                             "                   |        Design new pattern              |\n"
                             "                   |        Change existing pattern         |\n"
                             "                   |        Print pattern instructions      |\n"
                             "                   |        Utilities                       |\n"
                             "                   |        Help                            |\n"
                             "                   |        Quit                            |\n"
                             "                   |                                        |\n"
                             "                   |   Press cursor keys or first letter    |\n"
                             "                   |                                        |\n"
                             "                   |                                        |\n"
                             "                   |                                        |\n"
                             "                   |                                        |\n"
                             "                   +----------------------------------------+\n"));
  // Item 1 is at row 3, column 8 of the inside, so on the screen it starts at 5 + 3 = 8, 20 + 8 =
  // 28. Its text is 18 characters long and fills columns 28 to 45; the cells at 27 and 46 must
  // keep the menu's colour.
  for (int c = 28; c < 28 + 18; ++c) EXPECT_EQ(first.attr(8, c), 0x07) << c;
  EXPECT_EQ(first.attr(8, 27), 0x70);
  EXPECT_EQ(first.attr(8, 46), 0x70);
  EXPECT_EQ(first.attr(9, 28), 0x70);
  const Screen& second = term.frames()[1];
  EXPECT_EQ(second.attr(8, 28), 0x70);  // the old item is plain again
  EXPECT_EQ(second.attr(9, 28), 0x07);
  EXPECT_EQ(kit_screen(kit), before);  // closed: the screen is as it was
}

TEST_F(MenuTest, SwapKeepsBlinkAndIntensity) {
  struct Case {
    uint8_t in, out;
  };
  // The low three bits of each half change places, while bit 3 (intensity) and bit 7 (blink) stay.
  // 0x1E is background 1, foreground 6 with intensity; swapped it is background 6, foreground 1,
  // still with intensity, or 0x69.
  const Case cases[] = {{0x70, 0x07}, {0x07, 0x70}, {0x52, 0x25}, {0x1E, 0x69},
                        {0xF1, 0x97}, {0x8E, 0xE8}, {0x00, 0x00}, {0xFF, 0xFF}};
  for (const Case& c : cases) EXPECT_EQ(swapcolours(c.in), c.out) << int(c.in);

  Menu bright = kMenu;
  bright.atrib = 0xF1;  // blinking white background, blue text
  term.keys({kKeyEnter});
  popmenu(kit, bright, true);
  EXPECT_EQ(term.frames()[0].attr(8, 28), 0x97);
}

TEST_F(MenuTest, WithoutCloseFlagTheMenuStaysOpen) {
  term.keys({kKeyDown, kKeyEnter});
  Window* kept = nullptr;
  // With the close flag false, the window is handed back through the last argument and stays in
  // the kit until the caller closes it with wn_close.
  EXPECT_EQ(popmenu(kit, kMenu, false, &kept), 2);
  ASSERT_NE(kept, nullptr);
  const Screen& s = kit_screen(kit);
  EXPECT_TRUE(screens::shows(s,
                             "\n"
                             "\n"
                             "\n"
                             "\n"
                             "                   +----------------------------------------+\n"
                             "                   |                                        |\n"
                             "                   |               MAIN MENU                |\n"
                             "                   |                                        |\n"
                             "                   |        Design new pattern              |\n"
                             "                   |        Change existing pattern         |\n"
                             "                   |        Print pattern instructions      |\n"
                             "                   |        Utilities                       |\n"
                             "                   |        Help                            |\n"
                             "                   |        Quit                            |\n"
                             "                   |                                        |\n"
                             "                   |   Press cursor keys or first letter    |\n"
                             "                   |                                        |\n"
                             "                   |                                        |\n"
                             "                   |                                        |\n"
                             "                   |                                        |\n"
                             "                   +----------------------------------------+\n"));
  EXPECT_EQ(s.attr(9, 28), 0x70);  // no highlight left behind
  wn_close(kept);
  EXPECT_TRUE(kit.windows.empty());
}

TEST_F(MenuTest, MenuThatDoesNotFitIsRefused) {
  Menu big = kMenu;
  big.height = 21;  // 4 + 21 + 2 rows
  // A deliberately bogus, non-null value that is never dereferenced: the check for null below
  // passes only if popmenu stores null itself when it refuses.
  Window* kept = reinterpret_cast<Window*>(1);
  EXPECT_EQ(popmenu(kit, big, false, &kept), kMenuNoWindow);
  EXPECT_EQ(kept, nullptr);
  EXPECT_EQ(term.frames().size(), 0u);  // no key was read
}

}  // namespace
