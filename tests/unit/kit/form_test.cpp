/*
 * Runs data-entry forms against a terminal held in memory and checks what they return, store and
 * show. A test declares fields bound to local variables, queues its keys as a script, and then
 * runs the whole form with wn_frmget or one field with wn_fldget, which read the queued keys. The
 * keys must therefore be queued before the run, and the bound variables must outlive the form. The
 * terminal keeps a copy of the screen for each key read, so frame 0 is what stood there before the
 * first key, and messages since wiped can still be found.
 */
#include "kit/form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/msgline.h"
#include "tests/support/keyscript.h"
#include "tests/support/screen.h"

namespace {

// The window's border stands at screen row 4, column 5, so a field declared at row r, column c has
// its prompt at screen row r + 5, column c + 6. A three-character prompt such as "X: " at 1, 1
// starts at row 6, column 7, which puts the value area at row 6, column 10, the position most
// checks below use.
struct FormTest : ::testing::Test {
  // Declared ahead of kit because members are initialised in declaration order and kit is built on
  // term.
  MemoryTerminal term;
  Kit kit{term};
  Window* w = nullptr;
  // Runs before each test. The tests that replace the terminal inside a loop repeat the clear and
  // the open, since the new terminal starts with nothing drawn.
  void SetUp() override {
    kit_clear(kit);
    w = wn_open(kit, 0, 4, 5, 68, 17, 0x70, 0x52);
    wn_title(w, "TEST FORM");
  }
  // Queues keys without running anything; they are read once a form or field runs. The leading ::
  // is needed, as the member's own name would otherwise hide the helper of the same name.
  void press(const std::string& s) { ::press(term, s); }
  // The frame at the first key read whose bottom row begins with text.
  const Screen* framewith(const std::string& text) {
    // Searching backwards from position 0 can match at the start of the row alone, so this is a
    // prefix test. Row 24 is the last of the 25 rows, the message line. The pointer refers to the
    // terminal's own list, so it is for use before more keys are read or term is replaced.
    for (const Screen& s : term.frames())
      if (s.row_text(24).rfind(text, 0) == 0) return &s;
    return nullptr;
  }
};

// Esc and then Enter end the form from its first field, so frame 0 holds the result of the paint
// pass and nothing of any editing. Four kinds of prompt are declared along with a menu field,
// whose drawing is left to its own function.
TEST_F(FormTest, PaintPassDrawsEveryPromptAndValueBeforeTheFirstKey) {
  char whom[20] = "Anna";
  char name[7] = "";
  int16_t balls = 0;
  float sts = 22.5f;
  // The second argument is the colour of the value areas; prompts keep the window's 0x70. The
  // fields declared next write to the variables above when they are left.
  Form f = wn_frmopn(w, 0x50);
  wn_gtext(f, 1, 1, "Knitting garment for whom: ", whom, 19, " Optional.");
  wn_gtext(f, 3, 1, "Name: ", name, 6, " Your name.", true);
  wn_gint(f, 5, 1, "Balls: ", balls, 3, 0, 300, "", " How many?", " Too many.");
  wn_gfloat(f, 7, 1, "   Stitches: ", sts, 4, 1, 8, 99, "22.5", " Gauge.", " Out of range.");
  // A menu field draws its own prompt and value, here the same way in the paint pass and in a run.
  // The key it returns takes the place of the key that left the field, so Down sends the form on.
  wn_gpmenu(f, 9, 10, "Sex:", " Woman, man or child?", [](Window* win, const Field& fld, bool) {
    wn_puts(win, fld.row, fld.col, fld.prompt.c_str());
    wn_putsa(win, fld.row, fld.col + 5, "Woman          ", fld.atrib);
    return kKeyDown;
  });
  // The first key is read in the first field and the second at the confirming question, which
  // makes the question's screen frame 1.
  press("<Esc><Enter>");
  EXPECT_EQ(wn_frmget(f), FormResult::quit);
  const Screen& s = term.frames().at(0);
  EXPECT_TRUE(screens::shows(
      s,
      "                                                                                \n"
      "                                                                                \n"
      "                                                                                \n"
      "                                                                                \n"
      "     +-----------------------------TEST FORM------------------------------+     \n"
      "     |                                                                    |     \n"
      "     | Knitting garment for whom: Anna                                    |     \n"
      "     |                                                                    |     \n"
      "     | Name:                                                              |     \n"
      "     |                                                                    |     \n"
      "     | Balls:                                                             |     \n"
      "     |                                                                    |     \n"
      "     |    Stitches: 22.5                                                  |     \n"
      "     |                                                                    |     \n"
      "     |          Sex: Woman                                                |     \n"
      "     |                                                                    |     \n"
      "     |                                                                    |     \n"
      "     |                                                                    |     \n"
      "     |                                                                    |     \n"
      "     |                                                                    |     \n"
      "     |                                                                    |     \n"
      "     |                                                                    |     \n"
      "     +--------------------------------------------------------------------+     \n"
      "                                                                                \n"
      "                                                                                \n"));
  // Prompts in the window's colour, every position of a value area in the
  // field colour; the cursor on the first field's first position.
  EXPECT_EQ(s.attr(6, 7), 0x70);
  // The 27-character prompt starts at column 7, so its value area covers columns 34 to 52, and
  // column 53 is back in the window's colour. The 15 blanks after "Anna" carry the field colour
  // too.
  for (int c = 34; c < 34 + 19; ++c) EXPECT_EQ(s.attr(6, c), 0x50) << c;
  EXPECT_EQ(s.attr(6, 53), 0x70);
  for (int c = 13; c < 13 + 6; ++c) EXPECT_EQ(s.attr(8, c), 0x50) << c;
  for (int c = 14; c < 14 + 3; ++c) EXPECT_EQ(s.attr(10, c), 0x50) << c;
  EXPECT_EQ(s.attr(10, 17), 0x70);
  EXPECT_EQ(s.attr(12, 20), 0x50);
  EXPECT_EQ(s.attr(12, 24), 0x70);
  EXPECT_TRUE(s.cursor_visible);
  EXPECT_EQ(s.cursor_row, 6);
  EXPECT_EQ(s.cursor_col, 34);
  // The Esc question on the message line, then the form gone quiet.
  EXPECT_EQ(term.frames().at(1).row_text(24).substr(0, 65), std::string(kEscConfirmText) + " ");
  // This asks the live screen instead of a kept frame, because no key is read after the form ends
  // and so no frame shows the final state.
  EXPECT_FALSE(kit_screen(kit).cursor_visible);
}

// Three text fields A, B and C: where the keys lead and how the form ends.
TEST_F(FormTest, MovesBetweenFieldsAndEndsAsTheKeysSay) {
  // Leaving a field stores its area padded with blanks to the width, so "x  " or "   " shows a
  // field that was entered and "" one that was not. Each script must end the form, including the
  // key that answers the accept prompt where there is one.
  struct Case {
    const char* what;
    const char* keys;
    FormResult result;
    const char* a;
    const char* b;
    const char* c;
  };
  // A field never entered keeps its target as it was (empty here).
  const Case cases[] = {
      {"Up on the first field stays there", "<Up>x<Down><Down><Down><Enter>", FormResult::accepted,
       "x  ", "   ", "   "},
      {"Shift-Tab on the first field stays there", "<STab>x<PgDn><Enter>", FormResult::nextscreen,
       "x  ", "", ""},
      {"Down on the last field, then another key edits from the first",
       "<Down><Down><Down>qy<PgDn><Enter>", FormResult::nextscreen, "y  ", "   ", "   "},
      {"PgDn on the first field, Enter", "<PgDn><Enter>", FormResult::nextscreen, "   ", "", ""},
      {"PgDn, another key, then the pass ends on the last field",
       "<PgDn>q<Down><Down><Down><Enter>", FormResult::accepted, "   ", "   ", "   "},
      {"PgUp ends the form at once", "<Down>b<PgUp>", FormResult::prevscreen, "   ", "b  ", ""},
      {"Tab, Shift-Tab, F2 and Enter move", "<Tab>b<STab>a<F2><F2>c<Enter><Enter>",
       FormResult::accepted, "a  ", "b  ", "c  "},
      {"Esc then a key goes on at the next field", "<Esc>nz<PgDn><Enter>", FormResult::nextscreen,
       "   ", "z  ", ""},
      {"Esc then Enter quits, keeping the text typed", "k<Esc><Enter>", FormResult::quit, "k  ", "",
       ""},
      {"Esc on the last field, not confirmed, ends the pass", "<Down><Down><Esc>n<Enter>",
       FormResult::accepted, "   ", "   ", "   "},
      {"Esc at the accept prompt, not confirmed, edits from the first",
       "<PgDn><Esc>nw<PgDn><Enter>", FormResult::nextscreen, "w  ", "", ""},
      {"Esc at the accept prompt, confirmed", "<PgDn><Esc><Enter>", FormResult::quit, "   ", "",
       ""},
      // Ctrl-C asks as Esc does.
      {"Ctrl-C then a key goes on at the next field", "<^C>nz<PgDn><Enter>", FormResult::nextscreen,
       "   ", "z  ", ""},
      {"Ctrl-C then Enter quits", "k<^C><Enter>", FormResult::quit, "k  ", "", ""},
      {"Ctrl-C at the accept prompt, confirmed", "<PgDn><^C><Enter>", FormResult::quit, "   ", "",
       ""},
  };
  // For "<Down><Down><Down>qy<PgDn><Enter>" three Downs leave A, B and C and bring up the accept
  // prompt. The q answers it and is not typed, y goes into A, PgDn brings the prompt back, and
  // Enter accepts. The result follows the key that ended the latest pass, so this is nextscreen,
  // not accepted.
  for (const Case& c : cases) {
    // Three characters and a terminator. All start empty, which is how a field never entered can
    // be told from one left blank.
    char a[4] = "", b[4] = "", cc[4] = "";
    Form f = wn_frmopn(w, 0x50);
    wn_gtext(f, 1, 1, "A: ", a, 3, " a");
    wn_gtext(f, 2, 1, "B: ", b, 3, " b");
    wn_gtext(f, 3, 1, "C: ", cc, 3, " c");
    press(c.keys);
    EXPECT_EQ(wn_frmget(f), c.result) << c.what;
    // The terminal is shared by all cases, so a key left over here would be read by the next case.
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
    EXPECT_STREQ(a, c.a) << c.what;
    EXPECT_STREQ(b, c.b) << c.what;
    EXPECT_STREQ(cc, c.c) << c.what;
  }
}

// Frame 0 is field A, frame 1 the prompt after Enter, frame 2 the field again after q, and frame 3
// the second prompt, which the last Enter accepts.
TEST_F(FormTest, AcceptPromptShowsOnTheMessageLineWithoutBell) {
  char a[4] = "";
  Form f = wn_frmopn(w, 0x50);
  wn_gtext(f, 1, 1, "A: ", a, 3, " a");
  press("<Enter>q<Enter><Enter>");
  EXPECT_EQ(wn_frmget(f), FormResult::accepted);
  const Screen& prompt = term.frames().at(1);
  // The prompt takes 46 columns, 0 to 45, in the message colour; from column 46 the line is blank
  // and keeps the background colour.
  EXPECT_EQ(prompt.row_text(24), std::string(kAcceptPrompt) + std::string(80 - 46, ' '));
  EXPECT_EQ(prompt.attr(24, 0), 0x70);
  EXPECT_EQ(prompt.attr(24, 45), 0x70);
  EXPECT_EQ(prompt.attr(24, 46), 0x07);
  EXPECT_EQ(term.bells(), 0);
  // "q" went back to the field without a new paint pass: the field's frame
  // is the painted one with the cursor in A again.
  EXPECT_EQ(term.frames().at(2).cursor_col, 10);
  // Going back to the field also wipes the prompt from the message line.
  EXPECT_EQ(term.frames().at(2).row_text(24), std::string(80, ' '));
}

// The field's function reads no keys itself, so the queued ones all go to the accept prompt. The
// first run leads to the prompt, each q causes another run and another prompt, and Enter accepts:
// three runs after one paint.
TEST_F(FormTest, PaintPassOncePerRun) {
  int paints = 0, runs = 0;
  Form f = wn_frmopn(w, 0x50);
  // The last parameter tells the two kinds of call apart: true when the form is being painted,
  // false when the field is run. The conditional picks which counter to increment.
  wn_gpmenu(f, 1, 1, "P:", " p", [&](Window*, const Field&, bool paint) -> uint16_t {
    ++(paint ? paints : runs);
    return kKeyDown;
  });
  // The accept prompt twice, edited again in between: one paint.
  press("qq<Enter>");
  EXPECT_EQ(wn_frmget(f), FormResult::accepted);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(runs, 3);
  // A form shown again paints again.
  press("<Enter>");
  // Paint passes belong to a call of wn_frmget, not to the form object, so running the same form
  // again raises the count to 2.
  EXPECT_EQ(wn_frmget(f), FormResult::accepted);
  EXPECT_EQ(paints, 2);
}

// The blank after the second visit dismisses the error message and is not typed. Editing then
// starts at the first position of "99", where 0 gives "09", so 9 is stored. The next Down leaves T
// and Enter accepts.
TEST_F(FormTest, NumberLeftByEscIsCheckedWhenItIsLeftAgain) {
  int16_t n = 3;
  char t[4] = "";
  Form f = wn_frmopn(w, 0x50);
  wn_gint(f, 1, 1, "N: ", n, 2, 0, 10, "3", " n", " ERROR. N out of range.");
  wn_gtext(f, 2, 1, "T: ", t, 3, " t");
  // 99 is left with Esc (not checked), the form goes on; back in the field,
  // Down checks it, refuses it, and the same field is edited again.
  press("99<Esc>n<Up><Down> 0<Down><Down><Enter>");
  EXPECT_EQ(wn_frmget(f), FormResult::accepted);
  EXPECT_EQ(n, 9);
  const Screen* err = framewith(" ERROR. N out of range.");
  ASSERT_NE(err, nullptr);
  // The refused text stays in the value area while the message shows, so the user can see what was
  // wrong.
  EXPECT_EQ(err->text(6, 10, 2), "99");
  EXPECT_EQ(term.bells(), 2);  // the Esc question and the error
}

// A number left by Esc and never visited again is still checked before the
// form ends: an accepted form never shows a value it did not store.
TEST_F(FormTest, NumberLeftByEscIsCheckedBeforeTheFormEnds) {
  struct Case {
    const char* what;
    const char* keys;
    FormResult result;
    int16_t stored;
    bool refused;  // the error message was shown
  };
  // In the case edited again, Enter in T would end the pass, but the unchecked 99 in N is refused
  // first. The blank dismisses the message, two Dels empty the field, and 5 is stored on Enter.
  // The second Enter leaves T and the third accepts. Quitting skips the check, so n keeps its 3.
  const Case cases[] = {
      {"valid, the pass ended on the last field", "7<Esc>n<Enter><Enter>", FormResult::accepted, 7,
       false},
      {"valid, the pass ended by PgDn", "7<Esc>n<PgDn><Enter>", FormResult::nextscreen, 7, false},
      {"valid, PgUp", "7<Esc>n<PgUp>", FormResult::prevscreen, 7, false},
      {"out of range: refused, and the field is edited again",
       "99<Esc>n<Enter> <Del><Del>5<Enter><Enter><Enter>", FormResult::accepted, 5, true},
      {"out of range at PgUp", "99<Esc>n<PgUp> <Del>4<PgUp>", FormResult::prevscreen, 4, true},
      {"quit leaves it unchecked", "99<Esc>n<Esc><Enter>", FormResult::quit, 3, false},
  };
  for (const Case& c : cases) {
    // A new terminal drops the frames of the case before, whose error message framewith would
    // otherwise find again. It is assigned into the same object, so kit goes on using it; the
    // screen and the window are then set up afresh.
    term = MemoryTerminal();
    kit_clear(kit);
    w = wn_open(kit, 0, 4, 5, 68, 17, 0x70, 0x52);
    int16_t n = 3;
    char t[4] = "";
    Form f = wn_frmopn(w, 0x50);
    wn_gint(f, 1, 1, "N: ", n, 2, 0, 10, "", " n", " ERROR. N out of range.");
    wn_gtext(f, 2, 1, "T: ", t, 3, " t");
    press(c.keys);
    EXPECT_EQ(wn_frmget(f), c.result) << c.what;
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
    EXPECT_EQ(n, c.stored) << c.what;
    const Screen* err = framewith(" ERROR. N out of range.");
    // A null pointer means that no key was ever read with the message showing, which is what the
    // cases with refused set to false expect.
    EXPECT_EQ(err != nullptr, c.refused) << c.what;
    // The message shows with the cursor in the field it names, where the
    // editing takes up again, not in the field the form had gone on to.
    if (err != nullptr) {
      EXPECT_TRUE(err->cursor_visible) << c.what;
      EXPECT_EQ(err->cursor_row, 6) << c.what;
      EXPECT_EQ(err->cursor_col, 10) << c.what;
    }
  }
}

// One field run alone: what the editor keys leave in the value area.
TEST_F(FormTest, EditorKeys) {
  // The text kinds take their starting content from the target itself, the number kinds from the
  // init string given when they are declared. The value column counts for numbers alone, and
  // decimals for the decimal kind.
  struct Case {
    const char* what;
    FieldKind kind;
    int width, decimals;
    const char* init;
    const char* keys;
    const char* buffer;  // after leaving
    int bells;
    double value;  // number fields: stored
  };
  const FieldKind T = FieldKind::text, U = FieldKind::uppertext, I = FieldKind::integer,
                  D = FieldKind::decimal;
  // In a decimal field the point has a fixed place, at width - decimals - 1 counted from 0. With
  // width 4 and one decimal that is 2: typing 8 over "20  " gives "80  ", the point moves the 8 up
  // against its place, and 0 completes " 8.0". A point typed first blanks what stood before it, so
  // "22.5" becomes "  .5". Integers move to the right end when the field is left. A blank typed at
  // the start steps over a digit without erasing it, so "12" with " 5" gives 15.
  const Case cases[] = {
      {"typing overwrites", T, 5, 0, "vwxyz", "ab<Enter>", "abxyz", 0, 0},
      {"full field refuses more", T, 3, 0, "", "abcd<Enter>", "abc", 1, 0},
      {"End, then the last position", T, 3, 0, "ab", "<End>x<Enter>", "abx", 0, 0},
      {"Backspace after the last position takes it back", T, 3, 0, "", "abc<BS><Enter>", "ab ", 0,
       0},
      {"Backspace blanks to the left", T, 5, 0, "", "abc<BS><BS>x<Enter>", "ax   ", 0, 0},
      {"Backspace on the first position", T, 5, 0, "abc", "<BS><Enter>", "abc  ", 0, 0},
      {"Left, Right, Home", T, 5, 0, "abcde", "<Right><Right>X<Left><Left>Y<Home>Z<Enter>", "ZYXde",
       0, 0},
      {"Del moves the rest left", T, 5, 0, "abcde", "<Right><Del><Enter>", "acde ", 0, 0},
      {"Ins moves the rest right", T, 5, 0, "abcde", "<Right><Ins><Enter>", "a bcd", 0, 0},
      {"Right stops at the last position", T, 3, 0, "", "<Right><Right><Right>x<Enter>", "  x", 0,
       0},
      {"control characters are refused", T, 3, 0, "", "a<^A>b<Enter>", "ab ", 1, 0},
      {"function keys are ignored", T, 3, 0, "", "a<F3>b<Enter>", "ab ", 0, 0},
      {"upper-case picture", U, 6, 0, "", "smith!<Enter>", "SMITH!", 0, 0},
      {"integer moves to the right end", I, 4, 0, "", "-5<Enter>", "  -5", 0, -5},
      {"plus sign", I, 4, 0, "", "+7<Enter>", "  +7", 0, 7},
      {"second sign", I, 4, 0, "", "--5<Enter>", "  -5", 1, -5},
      {"sign after a digit", I, 4, 0, "", "5-<Enter>", "   5", 1, 5},
      {"blank before the digits moves on", I, 4, 0, "12", " 5<Enter>", "  15", 0, 15},
      {"blank after a digit", I, 4, 0, "", "5 <Enter>", "   5", 1, 5},
      {"letters in a number", I, 4, 0, "", "1x2<Enter>", "  12", 1, 12},
      {"point in an integer", I, 4, 0, "", "1.<Enter>", "   1", 1, 1},
      {"decimal typed in full", D, 4, 1, "", "12.5<Enter>", "12.5", 0, 12.5},
      {"point moves the digits up", D, 4, 1, "20  ", "8.0<Enter>", " 8.0", 0, 8.0},
      {"point, two decimals", D, 5, 2, " 4   ", "3.5<Enter>", " 3.5 ", 0, 3.5},
      {"point, three integer places", D, 5, 1, "", "12.<Enter>", " 12. ", 0, 12},
      {"point first", D, 4, 1, "22.5", ".<Enter>", "  .5", 0, 0.5},
      {"negative decimal", D, 5, 1, "", "-3.5<Enter>", " -3.5", 0, -3.5},
      {"second point", D, 4, 1, "", "1.2.<Enter>", " 1.2", 1, 1.2},
      {"point past the integer places", D, 4, 1, "12.5", "<End>.<Enter>", "12.5", 1, 12.5},
      {"sign after a digit in a decimal", D, 4, 1, "", "1-<Enter>", "1   ", 1, 1},
  };
  for (const Case& c : cases) {
    char text[8] = "";
    // None of the number cases expects -1, so a target that was never written fails its check.
    int16_t iv = -1;
    float fv = -1;
    Form f = wn_frmopn(w, 0x50);
    if (c.kind == T || c.kind == U) {
      std::snprintf(text, sizeof text, "%s", c.init);
      wn_gtext(f, 1, 1, "X: ", text, c.width, " hint", c.kind == U);
    } else if (c.kind == I) {
      // The limits here and for decimals are wide enough for all the values in the table, so no
      // range error adds a bell or a message to these cases.
      wn_gint(f, 1, 1, "X: ", iv, c.width, -999, 9999, c.init, " hint", " error");
    } else {
      wn_gfloat(f, 1, 1, "X: ", fv, c.width, c.decimals, -99, 999, c.init, " hint", " error");
    }
    // The terminal and its bell count carry over from case to case, so the difference is what
    // counts.
    const int bells = term.bells();
    press(c.keys);
    // Running one field alone involves no accept prompt: the call returns the key that left the
    // field, which is Enter in all these scripts.
    EXPECT_EQ(wn_fldget(f, 0), kKeyEnter) << c.what;
    EXPECT_EQ(f.fields[0].buffer, c.buffer) << c.what;
    EXPECT_EQ(term.bells() - bells, c.bells) << c.what;
    if (c.kind == T || c.kind == U) {
      EXPECT_STREQ(text, c.buffer) << c.what;
    } else if (c.kind == I) {
      EXPECT_EQ(iv, c.value) << c.what;
    } else {
      // The cast matters for values such as 1.2, which float and double round differently;
      // comparing the float with the plain double would fail.
      EXPECT_EQ(fv, static_cast<float>(c.value)) << c.what;
    }
    // The value area on the screen shows what the field holds.
    EXPECT_EQ(kit_screen(kit).text(6, 10, c.width), c.buffer) << c.what;
  }
}

// A text field holds UTF-8 in its target, whose width is counted in bytes:
// a character beyond ASCII is taken while it fits whole in the bytes left,
// one of double width or none never, and the screen shows one a position.
TEST_F(FormTest, TextFieldsTakeLettersBeyondAsciiWhileTheirBytesLast) {
  struct Case {
    const char* what;
    bool upper;
    int width;
    const char* init;
    const char* keys;
    const char* shown;   // the value area, one character a position
    const char* stored;  // the target's bytes
    int bells;
  };
  // Width limits bytes in the target and positions on the screen. In ten bytes "Jürgen" takes 7,
  // so 3 blanks are stored while 4 are shown. With width 3, "Zo" leaves one byte and the two-byte
  // "ë" is refused with a bell. Replacing counts the difference: "Léttlopi" fills its 9 bytes, so
  // "ö" cannot take the place of the one-byte "i", but "X" can. Ins needs a byte for its blank,
  // which is why it fails at width 6 and works at 7.
  const Case cases[] = {
      {"fills its bytes exactly", false, 4, "", "Zo\u00eb<Enter>", "Zo\u00eb ", "Zo\u00eb", 0},
      {"a byte too long", false, 3, "", "Zo\u00eb<Enter>", "Zo ", "Zo ", 1},
      {"blank padding in bytes", false, 10, "", "J\u00fcrgen<Enter>", "J\u00fcrgen    ",
       "J\u00fcrgen   ", 0},
      {"Greek", false, 11, "", "\u0395\u03bb\u03ad\u03bd\u03b7<Enter>",
       "\u0395\u03bb\u03ad\u03bd\u03b7      ", "\u0395\u03bb\u03ad\u03bd\u03b7 ", 0},
      {"an emoji is refused", false, 10, "", "a\U0001f9f6b<Enter>", "ab        ", "ab        ", 1},
      {"a wide letter is refused", false, 5, "", "\u4e2d<Enter>", "     ", "     ", 1},
      {"a lone combining accent is refused", false, 5, "", "e\u0301<Enter>", "e    ", "e    ", 1},
      {"capitals beyond ASCII", true, 10, "", "s\u00f8ren \u00e6r\u00f8<Enter>",
       "S\u00d8REN \u00c6R  ", "S\u00d8REN \u00c6R", 1},
      {"Ins refused when its blank would not fit", false, 6, "Zo\u00ebab", "<Ins><Enter>",
       "Zo\u00ebab ", "Zo\u00ebab", 1},
      {"Ins where the bytes allow", false, 7, "Zo\u00ebab", "<Ins><Enter>", " Zo\u00ebab ",
       " Zo\u00ebab", 0},
      {"Del takes one character", false, 6, "Zo\u00ebab", "<Right><Right><Del>e<Enter>", "Zoeb  ",
       "Zoeb  ", 0},
      {"Backspace takes one character", false, 4, "", "Zo\u00eb<BS><Enter>", "Zo  ", "Zo  ", 0},
      {"the cursor moves by characters", false, 9, "L\u00e9ttlopi", "<End><Left>\u00f6X<Enter>",
       "L\u00e9ttlopX ", "L\u00e9ttlopX", 1},
  };
  for (const Case& c : cases) {
    char text[20] = "";
    std::snprintf(text, sizeof text, "%s", c.init);
    Form f = wn_frmopn(w, 0x50);
    wn_gtext(f, 1, 1, "X: ", text, c.width, " hint", c.upper);
    const int bells = term.bells();
    press(c.keys);
    EXPECT_EQ(wn_fldget(f, 0), kKeyEnter) << c.what;
    EXPECT_EQ(f.fields[0].buffer, c.shown) << c.what;
    // The stored text is shorter in characters than the shown one whenever it holds a letter of
    // more than one byte, so the two need separate expectations.
    EXPECT_STREQ(text, c.stored) << c.what;
    EXPECT_EQ(term.bells() - bells, c.bells) << c.what;
    EXPECT_EQ(kit_screen(kit).text(6, 10, c.width), c.shown) << c.what;
  }
}

// Where the terminal is not UTF-8 a byte above 127 is a PC character: it is
// stored as the same letter in UTF-8.
TEST_F(FormTest, APcCharacterIsStoredAsUtf8) {
  char text[20] = "";
  Form f = wn_frmopn(w, 0x50);
  wn_gtext(f, 1, 1, "X: ", text, 10, " hint");
  // The byte is queued directly instead of through a key script. The hex escape ends before the r,
  // which is no hex digit. Six characters come to 7 bytes in UTF-8, so 3 blanks fill the width of
  // 10.
  term.type("J\x81rgen");
  term.key(kKeyEnter);
  EXPECT_EQ(wn_fldget(f, 0), kKeyEnter);
  EXPECT_STREQ(text, "J\u00fcrgen   ");
}

// The hint stays until a key is pressed, and that key is used up. The blank and c then go in at
// the third and fourth positions, giving "ab c ".
TEST_F(FormTest, F1ShowsTheHintWithoutBellAndTheCursorStays) {
  char t[6] = "";
  Form f = wn_frmopn(w, 0x50);
  wn_gtext(f, 1, 1, "X: ", t, 5, " Type your initials.");
  press("ab<F1>x c<Enter>");  // x dismisses the hint
  EXPECT_EQ(wn_fldget(f, 0), kKeyEnter);
  EXPECT_STREQ(t, "ab c ");
  const Screen* hint = framewith(" Type your initials.");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->attr(24, 0), 0x70);
  EXPECT_EQ(term.bells(), 0);
}

// Range checks when a number field is left: the value is stored, or the
// error message shows and the field keeps its old value (left here by Esc).
TEST_F(FormTest, NumberCheck) {
  struct Case {
    const char* what;
    bool decimal;
    // Whole numbers serve both kinds of field; they are converted to float where a decimal field
    // is declared.
    long min, max;
    const char* init;
    const char* keys;
    bool stored;
    double value;
  };
  // An empty field and a lone sign both read as 0, so whether they pass depends on the minimum:
  // refused at 8 or 1, stored at 0. The value must also fit the 16-bit target, which is why 40000
  // is refused although the declared limits allow it, while 32767 passes.
  const Case cases[] = {
      {"8.0 is the minimum", true, 8, 99, "20  ", "8.0<Enter>", true, 8.0},
      {"99.0 is the maximum", true, 8, 99, "20  ", "99.0<Enter>", true, 99.0},
      {"7.9 is below", true, 8, 99, "20  ", "7.9<Enter>", false, 0},
      {"99.1 is above", true, 8, 99, "20  ", "99.1<Enter>", false, 0},
      {"empty decimal below a minimum of 8", true, 8, 99, "20  ", "<Del><Del><Enter>", false, 0},
      {"empty decimal with a minimum of 0", true, 0, 99, "20  ", "<Del><Del><Enter>", true, 0},
      {"lone sign reads as 0", true, 0, 99, "", "-<Enter>", true, 0},
      {"empty integer with a minimum of 0", false, 0, 300, "", "<Enter>", true, 0},
      {"empty integer below a minimum of 1", false, 1, 300, "", "<Enter>", false, 0},
      {"300 passes", false, 0, 300, "", "300<Enter>", true, 300},
      {"301 is refused", false, 0, 300, "", "301<Enter>", false, 0},
      {"an integer that does not fit in 16 bits", false, -99999, 99999, "", "40000<Enter>", false,
       0},
      {"the largest 16-bit integer", false, -99999, 99999, "", "32767<Enter>", true, 32767},
      {"PgUp checks too", false, 0, 300, "", "301<PgUp>", false, 0},
  };
  for (const Case& c : cases) {
    // The old value 7 differs from every value the table expects to be stored, so a 7 at the end
    // shows that the target was left alone.
    int16_t iv = 7;
    float fv = 7;
    term = MemoryTerminal();
    kit_clear(kit);
    w = wn_open(kit, 0, 4, 5, 68, 17, 0x70, 0x52);
    Form f = wn_frmopn(w, 0x50);
    if (c.decimal)
      wn_gfloat(f, 1, 1, "X: ", fv, 4, 1, static_cast<float>(c.min), static_cast<float>(c.max),
                c.init, " hint", " ERROR. Out of range.");
    else
      wn_gint(f, 1, 1, "X: ", iv, 5, c.min, c.max, c.init, " hint", " ERROR. Out of range.");
    press(c.keys);
    // A refused field does not return but goes back to editing, so two more keys are needed: the
    // blank dismisses the message and Esc leaves without a check.
    if (!c.stored) press(" <Esc>");  // dismiss the message, leave unchecked
    const uint16_t left = wn_fldget(f, 0);
    // A stored value lets the field end with the script's last key; a refused one ends with the
    // added Esc.
    EXPECT_EQ(left, c.stored ? keyscript(c.keys).back() : kKeyEsc) << c.what;
    EXPECT_EQ(framewith(" ERROR. Out of range.") != nullptr, !c.stored) << c.what;
    const double got = c.decimal ? fv : iv;
    EXPECT_EQ(got, c.stored ? c.value : 7.0) << c.what;
  }
}

// After the refusal the cursor is at the first position again: 8 turns " 7.9" into "87.9", and the
// point then moves the 8 up to its place and drops the old 7, leaving " 8.9", which is within 8 to
// 99.
TEST_F(FormTest, RefusedValueIsEditedAgainAsTyped) {
  float g = 20;
  Form f = wn_frmopn(w, 0x50);
  wn_gfloat(f, 1, 1, "X: ", g, 4, 1, 8, 99, "20  ", " hint", " ERROR. Gauge out of range.");
  // " 7.9" is refused; the editor starts again on it, and "8." gives " 8.9".
  press("7.9<Enter> 8.<Enter>");
  EXPECT_EQ(wn_fldget(f, 0), kKeyEnter);
  EXPECT_EQ(g, 8.9f);
  const Screen* err = framewith(" ERROR. Gauge out of range.");
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->text(6, 10, 4), " 7.9");
  // The error message rang once; dismissing it and editing again are silent.
  EXPECT_EQ(term.bells(), 1);
}

// The declaring call itself throws, before any form is run. A width of 4 leaves no room for the
// terminator in char[4], and four decimals with their point need five positions where the field
// has 4. An int16_t takes at most 6 characters, as in -32768, so a width of 7 is refused.
TEST_F(FormTest, ImpossibleFieldsAreRefusedWhenDeclared) {
  char t[4] = "";
  int16_t n = 0;
  float x = 0;
  Form f = wn_frmopn(w, 0x50);
  EXPECT_THROW(wn_gtext(f, 1, 1, "T: ", t, 4, ""), std::logic_error);
  EXPECT_THROW(wn_gint(f, 1, 1, "N: ", n, 7, 0, 1, "", "", ""), std::logic_error);
  EXPECT_THROW(wn_gfloat(f, 1, 1, "X: ", x, 4, 4, 0, 1, "", "", ""), std::logic_error);
  EXPECT_THROW(wn_gfloat(f, 1, 1, "X: ", x, 21, 1, 0, 1, "", "", ""), std::logic_error);
  // A refused declaration adds nothing to the form, so no half-made field is left behind after the
  // exception.
  EXPECT_TRUE(f.fields.empty());
}

}  // namespace
