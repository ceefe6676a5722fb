/*
 * Runs the pick lists, and the form fields that open them, on an in-memory terminal and checks the
 * painted cells, the answers and the values written to the Pattern. Keys are queued first and the
 * call that follows reads them, so a test is a key script and then the code that consumes it. The
 * terminal keeps its screens as numbered frames: frame 0 is the screen before the first key, frame
 * 1 the screen after it. Some tests call the list directly for its answer, others go through a
 * field that opens the list and stores the choice.
 */
#include "entry/picklists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entry/numfield.h"
#include "kit/kit.h"
#include "tests/support/keyscript.h"
#include "tests/support/screen.h"

namespace {

// Members are built in declaration order, so term has to stand before kit, which is constructed on
// it. Fields are given pointers to the character arrays inside p, so p must remain the same object
// while a form is in use.
struct PickTest : ::testing::Test {
  MemoryTerminal term;
  Kit kit{term};
  Pattern p;
  Window* w = nullptr;
  void SetUp() override { reset(); }
  // SetUp calls this, and so does each row of the table tests, so that frames, unread keys and
  // choices of one row cannot reach the next. Assigning term and p in place keeps earlier
  // references to them valid. The window is opened anew, so a form has to be opened after the
  // reset, on the new w.
  void reset() {
    term = MemoryTerminal();
    kit_clear(kit);
    p = Pattern();
    // The border's corner is at row 4, column 5, with 68 by 17 cells inside. Form positions count
    // from the inside corner: form row 2, column 3 is screen row 4 + 1 + 2 = 7, column 5 + 1 + 3 =
    // 9.
    w = wn_open(kit, 0, 4, 5, 68, 17, 0x70, 0x52);
  }
  // The leading :: is needed because this member hides the free function of the same name; without
  // it the call with two arguments would not compile.
  void press(const std::string& s) { ::press(term, s); }
  PickContext pc() { return PickContext{p, 0x70, 0x52}; }
  // Rows r0..r1, columns c0..c1 of a screen, one line each.
  static std::string box(const Screen& s, int r0, int r1, int c0, int c1) {
    std::string out;
    // Both ends are included, hence the + 1: columns 10 to 42 give 33 characters.
    for (int r = r0; r <= r1; ++r) out += s.text(r, c0, c1 - c0 + 1) + "\n";
    return out;
  }
};

TEST_F(PickTest, ScreenColoursListOverItsForm) {
  Form f = wn_frmopn(w, 0x50);
  wn_gpmenu(f, pc(), 6, 5, "Screen colour:", p.colourname, 13,
            " Select colours to be used on screen displays.");
  // Enter opens the list; "N" finds "No change" before "None"; Enter.
  press("<Enter>N<Enter><Enter>");
  EXPECT_EQ(wn_frmget(f), FormResult::accepted);
  const Screen& s = term.frames().at(1);
  EXPECT_TRUE(screens::shows(s, screens::picture("colour-list-over-form")));
  // "No change" highlighted (colours swapped), the rest in the list's colour.
  for (int c = 45; c < 54; ++c) EXPECT_EQ(s.attr(10, c), 0x07) << c;
  EXPECT_EQ(s.attr(11, 45), 0x70);
  EXPECT_EQ(s.attr(6, 42), 0x52);   // the list's border
  EXPECT_EQ(s.attr(11, 26), 0x50);  // the field's value
  // "N" kept the highlight on "No change".
  EXPECT_EQ(term.frames().at(2).attr(10, 45), 0x07);
  // None stands in row 14, four below No change, and also begins with N. Its plain colour shows
  // that the letter search stopped at the first match.
  EXPECT_EQ(term.frames().at(2).attr(14, 45), 0x70);
  EXPECT_STREQ(p.scrcolour, "M");
  EXPECT_STREQ(p.colourname, "Magenta");
}

TEST_F(PickTest, MachineListHasTwoColumns) {
  press("<Esc>");
  EXPECT_EQ(picklist(kit, 7, p, 0x70, 0x52), nochange);
  // The box includes the border: 13 inside rows and 2 border rows make rows 6 to 20, 31 inside
  // columns and 2 border columns make 10 to 42. Entries run down the first column before the
  // second, so with No change as 0, Pfaff is 8 and Phildar 9.
  EXPECT_EQ(box(term.frames().at(0), 6, 20, 10, 42),
            "+-------------------------------+\n"
            "|                               |\n"
            "|       KNITTING MACHINE        |\n"
            "|                               |\n"
            "|  No change       Phildar      |\n"
            "|  Bond            Silver       |\n"
            "|  Brother         Singer       |\n"
            "|  Elna            Studio       |\n"
            "|  KnitKing        Tacony       |\n"
            "|  Knitmaster      Toyota       |\n"
            "|  KnitSmarT       White        |\n"
            "|  Passap          Other        |\n"
            "|  Pfaff                        |\n"
            "|                               |\n"
            "+-------------------------------+\n");
}

TEST_F(PickTest, ChildSizesWithAgesAndNotes) {
  // The sex must be set before the call, because it decides the title and the sizes that list 2
  // shows.
  std::strcpy(p.sex, "C");
  press("<Esc>");
  EXPECT_EQ(picklist(kit, 2, p, 0x70, 0x52), nochange);
  EXPECT_EQ(box(term.frames().at(0), 5, 23, 44, 73),
            "+----------------------------+\n"
            "|                            |\n"
            "|       CHILD'S SIZES        |\n"
            "|                            |\n"
            "|  No change                 |\n"
            "|  20 in (51 cm) - age 2     |\n"
            "|  22 in (56 cm) - age 4     |\n"
            "|  24 in (61 cm) - age 6     |\n"
            "|  26 in (66 cm) - age 8     |\n"
            "|  28 in (71 cm) - age 10    |\n"
            "|  30 in (76 cm) - age 12    |\n"
            "|  32 in (81 cm) - age 14    |\n"
            "|                            |\n"
            "| NOTE: Ages are only        |\n"
            "| approximate.  Use chest    |\n"
            "| size, and measure to be    |\n"
            "| accurate.                  |\n"
            "|                            |\n"
            "+----------------------------+\n");
}

// Every list: its window where it belongs, its title, "No change" first,
// its first and last entries, and the closed list leaving the screen as it was.
TEST_F(PickTest, EveryListsWindowTitleAndEntries) {
  // row and col are the border's corner, while width and height count only the inside. first is
  // the entry directly below No change. List 2 has three rows in the table, one for each sex.
  struct Case {
    int16_t listno;
    const char* sex;
    int row, col, width, height;
    const char* title;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {1, "W", 6, 51, 15, 8, "SEX", "Woman", "Child"},
      {2, "W", 5, 51, 20, 15, "WOMEN'S SIZES", "30 in (76 cm)", "48 in (121 cm)"},
      {2, "M", 5, 51, 20, 16, "MEN'S SIZES", "32 in (81 cm)", "52 in (132 cm)"},
      {2, "C", 5, 44, 28, 17, "CHILD'S SIZES", "20 in (51 cm) - age 2", "32 in (81 cm) - age 14"},
      {5, "W", 7, 10, 20, 7, "KNITTING METHOD", "Machine", "Hand"},
      {6, "W", 7, 10, 22, 8, "TYPE OF NEEDLES", "Metric", "Canadian/Old U.K."},
      {7, "W", 6, 10, 31, 13, "KNITTING MACHINE", "Bond", "Other"},
      {8, "W", 7, 51, 18, 7, "GARMENT STYLE", "Pullover", "Cardigan"},
      {9, "W", 6, 45, 30, 14, "GARMENT BODY LENGTH", "Waist", "Coat/Tunic"},
      {10, "W", 8, 8, 26, 11, "NECKLINE STYLE", "Round (crew) neck", "Overlapped boat neck"},
      {11, "W", 8, 8, 21, 8, "SHOULDER STYLE", "Drop shoulder", "Raglan sleeve"},
      {12, "W", 8, 8, 17, 7, "SLEEVE LENGTH", "Full length", "3/4 length"},
      {13, "W", 6, 42, 29, 12, "SCREEN COLOURS", "Magenta", "None"},
      {14, "W", 6, 42, 29, 7, "MEASUREMENT UNITS", "Imperial: inches", "Metric: centimeters"},
      {15, "W", 6, 42, 20, 7, "RIBBING ORDER", "First", "Last"},
      {16, "W", 8, 46, 20, 10, "EASE STYLE", "Skintight", "Oversized/Coat"},
      {18, "W", 8, 8, 20, 11, "COLLAR STYLE", "Single Band", "Shawl collar"},
  };
  for (const Case& c : cases) {
    reset();
    std::strcpy(p.sex, c.sex);
    // Taken with the form's window open and no list on it, so the comparison at the end of the row
    // also covers the cells that the list had hidden.
    const Screen before = kit_screen(kit);
    press("<Up><Esc>");  // Up from "No change" wraps to the last entry
    const std::string what = c.title;
    EXPECT_EQ(picklist(kit, c.listno, p, 0x70, 0x52), nochange) << what;
    const Screen& s = term.frames().at(0);
    const int in = c.row + 1, ic = c.col + 1;  // the inside's corner
    EXPECT_EQ(s.text(c.row, c.col, 1), "+") << what;
    EXPECT_EQ(s.text(c.row + c.height + 1, c.col + c.width + 1, 1), "+") << what;
    EXPECT_EQ(s.text(c.row + c.height + 1, c.col, c.width + 2),
              "+" + std::string(c.width, '-') + "+")
        << what;
    const std::string title = s.text(in + 1, ic, c.width);
    // With an odd remainder the spare blank falls on the right: KNITTING MACHINE has 16 characters
    // in a width of 31, so it starts at 15 / 2 = 7. A missing title gives npos, which fails the
    // comparison too.
    EXPECT_EQ(title.find(c.title), (c.width - std::strlen(c.title)) / 2) << what;
    EXPECT_EQ(s.text(in + 3, ic + 2, 9), "No change") << what;
    EXPECT_EQ(s.attr(in + 3, ic + 2), 0x07) << what;
    EXPECT_EQ(s.text(in + 4, ic + 2, std::strlen(c.first)), c.first) << what;
    // The last entry, highlighted after Up.
    const Screen& up = term.frames().at(1);
    bool found = false;
    // The last entry's cell depends on the number of columns and on any note below the entries, so
    // the inside is searched for it. Text and highlight must match at the same cell, otherwise the
    // entry would also be found when Up had not reached it.
    for (int r = in + 3; r < in + c.height; ++r)
      for (int col = ic; col < ic + c.width; ++col)
        if (up.attr(r, col) == 0x07 && up.text(r, col, std::strlen(c.last)) == c.last) found = true;
    EXPECT_TRUE(found) << what;
    EXPECT_EQ(kit_screen(kit), before) << what;
  }
}

// What a list answers for the keys typed in it.
TEST_F(PickTest, ListKeys) {
  // answer is the entry's position, counted from 1 below No change, except for list 2, which
  // answers with the size itself: 4 finds 40 and returns 40.
  struct Case {
    const char* what;
    int16_t listno;
    const char* sex;
    const char* keys;
    int16_t answer;
  };
  // List 13 has four entries below No change, so positions run from 0 to 4. Left, Backspace and
  // Del go from 0 to 4, 3 and 2; Down, Right and Space go to 1, 2 and 3. A letter that matches
  // nothing leaves the highlight where it was.
  const Case cases[] = {
      {"B is Bond, never Brother", 7, "W", "B<Enter>", 1},
      {"lower case is upper-cased", 7, "W", "b<Enter>", 1},
      {"P is Passap, the first P", 7, "W", "P<Enter>", 7},
      {"down from Pfaff to the second column", 7, "W", "P<Down><Down><Enter>", 9},
      {"3 is 3/4 length", 12, "W", "3<Enter>", 2},
      {"N is No change, before None", 13, "W", "N<Enter>", nochange},
      {"N then Down", 13, "W", "N<Down><Enter>", 1},
      {"no entry begins with Z", 13, "W", "<Down>Z<Enter>", 1},
      {"Down, Right, Space", 13, "W", "<Down><Right> <Enter>", 3},
      {"Down past the last wraps to No change", 13, "W", "<Up><Down><Enter>", nochange},
      {"Up wraps to the last", 13, "W", "<Up><Enter>", 4},
      {"Left, Backspace, Del move back", 13, "W", "<Left><BS><Del><Enter>", 2},
      {"Esc", 13, "W", "<Down><Esc>", nochange},
      {"women's 40", 2, "W", "4<Enter>", 40},
      {"men's 50", 2, "M", "5<Enter>", 50},
      {"child's 20", 2, "C", "2<Enter>", 20},
      {"C is Child", 1, "W", "C<Enter>", 3},
      {"an unknown list opens nothing", 3, "W", "", nochange},
  };
  for (const Case& c : cases) {
    reset();
    std::strcpy(p.sex, c.sex);
    press(c.keys);
    EXPECT_EQ(picklist(kit, c.listno, p, 0x70, 0x52), c.answer) << c.what;
    // An empty queue shows that the list took its whole script, and was not closed by an earlier
    // key.
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
  }
}

// A choice in a pick-list field sets the code, the display text and what
// goes with them; the field's value area shows the new text over 15 cells.
TEST_F(PickTest, ChoiceSetsCodeAndDisplayText) {
  struct Case {
    const char* what;
    int16_t listno;
    const char* keys;  // in the list
    const char* code;  // expected code ("" for none)
    const char* display;
  };
  // The display text can be shorter than the list's entry: "3/4 length" is stored as "3/4" and
  // "Metric: centimeters" as "cms". The last two rows expect the values of a fresh Pattern, since
  // neither No change nor Esc writes anything.
  const Case cases[] = {
      {"Brother", 7, "B<Down><Enter>", "BR", "Brother"},
      {"KnitSmarT", 7, "K<Down><Down><Enter>", "KS", "KnitSmarT"},
      {"Other", 7, "O<Enter>", "OT", "Other"},
      {"Man", 1, "M<Enter>", "M", "Man"},
      {"hand method: the display text only", 5, "H<Enter>", "M", "Hand"},
      {"American needles", 6, "A<Enter>", "A", "American"},
      {"Cardigan", 8, "C<Enter>", "C", "Cardigan"},
      {"Coat length", 9, "C<Enter>", "C", "Coat"},
      {"V neck", 10, "V<Enter>", "V", "V"},
      {"Raglan", 11, "R<Enter>", "R", "Raglan"},
      {"3/4 sleeve", 12, "3<Enter>", "T", "3/4"},
      {"None", 13, "N<Down><Down><Down><Down><Enter>", "N", "None"},
      {"centimetres", 14, "M<Enter>", "M", "cms"},
      {"ribbing last", 15, "L<Enter>", "L", "Last"},
      {"Oversized", 16, "O<Enter>", "O", "Oversized"},
      {"Cowl", 18, "C<Enter>", "C", "Cowl"},
      {"No change leaves it", 13, "<Enter>", "M", "Magenta"},
      {"Esc leaves it", 7, "<Down><Down><Esc>", "BO", "Bond"},
  };
  for (const Case& c : cases) {
    reset();
    // The pointers lead into p and are read after the keys have run, so they show what the choice
    // wrote. size goes with display because a plain char pointer no longer carries the length of
    // its array.
    struct Target {
      char* display;
      std::size_t size;
      const char* code;
    };
    // The return type has to be spelled out, since a lambda cannot deduce one from a braced list.
    // The default branch serves list 18, so a new list number in the table needs its own case
    // here.
    const Target t = [&]() -> Target {
      switch (c.listno) {
        case 1:
          return {p.sexname, sizeof p.sexname, p.sex};
        case 5:
          return {p.bodymethodname, sizeof p.bodymethodname, p.bodymethod};
        case 6:
          return {p.needletypename, sizeof p.needletypename, p.needletype};
        case 7:
          return {p.brandname, sizeof p.brandname, p.machbrand};
        case 8:
          return {p.garmstylename, sizeof p.garmstylename, p.garmstyle};
        case 9:
          return {p.garmlengthname, sizeof p.garmlengthname, p.garmlength};
        case 10:
          return {p.necklinename, sizeof p.necklinename, p.neckline};
        case 11:
          return {p.shouldername, sizeof p.shouldername, p.shoulder};
        case 12:
          return {p.sleevename, sizeof p.sleevename, p.sleeve};
        case 13:
          return {p.colourname, sizeof p.colourname, p.scrcolour};
        case 14:
          return {p.unitsname, sizeof p.unitsname, p.units};
        case 15:
          return {p.ribfirstname, sizeof p.ribfirstname, p.ribfirst};
        case 16:
          return {p.easename, sizeof p.easename, p.ease};
        default:
          return {p.collarname, sizeof p.collarname, p.collar};
      }
    }();
    Form f = wn_frmopn(w, 0x50);
    wn_gpmenu(f, pc(), 2, 3, "Choice:", t.display, t.size, c.listno, " hint");
    press(std::string("<Enter>") + c.keys);
    EXPECT_EQ(wn_fldget(f, 0), kKeyEnter) << c.what;  // left as by Enter, chosen or not
    EXPECT_STREQ(t.code, c.code) << c.what;
    EXPECT_STREQ(t.display, c.display) << c.what;
    const Screen& s = kit_screen(kit);
    // A display text may have at most 15 characters here: the subtraction is unsigned and would
    // wrap to a huge count for a longer one. "Oversized" has 9 and gets 6 blanks.
    const std::string shown =
        std::string(c.display) + std::string(15 - std::strlen(c.display), ' ');
    // Column 17 is the field's column 9 plus the 7 characters of "Choice:" and one blank. The
    // sixteenth cell lies just past the value area and must keep the window's colour.
    EXPECT_EQ(s.text(7, 17, 16), shown + " ") << c.what;
    EXPECT_EQ(s.attr(7, 17 + 14), 0x50) << c.what;
    EXPECT_EQ(s.attr(7, 17 + 15), 0x70) << c.what;
  }
}

TEST_F(PickTest, MachineChoiceSetsTheKeyplate) {
  const struct {
    const char* keys;
    int16_t keyplate;
  } cases[] = {{"B<Enter>", 1},
               {"K<Down><Down><Enter>", 1},
               {"B<Down><Enter>", 0},
               {"P<Enter>", 0},
               {"O<Enter>", 0}};
  for (const auto& c : cases) {
    reset();
    // 7 is neither of the expected results, so a choice that failed to write the keyplate would
    // show up for the 0 rows as well as the 1 rows.
    p.keyplate = 7;
    press(c.keys);
    // The list only answers with a position; applypick is what turns it into changes in p. Called
    // this way, the pair is tested without a form.
    const int16_t order = picklist(kit, 7, p, 0x70, 0x52);
    applypick(p, 7, order, p.brandname, sizeof p.brandname);
    EXPECT_EQ(p.keyplate, c.keyplate) << c.keys;
  }
}

TEST_F(PickTest, SizeChoiceWritesTheSizeInThePatternsUnit) {
  std::strcpy(p.sex, "M");
  std::strcpy(p.units, "M");
  Form f = wn_frmopn(w, 0x50);
  wn_gpmenu(f, pc(), 3, 13, "Size:", p.sizename, 2, " What standard size?");
  // 5 finds 50, the first men's size with that digit. stdsize keeps inches, while the text follows
  // the units: 50 * 2.54 = 127.
  press("<Enter>5<Enter>");
  EXPECT_EQ(wn_fldget(f, 0), kKeyEnter);
  EXPECT_EQ(p.stdsize, 50);
  EXPECT_STREQ(p.sizename, "127");
  // The list follows the sex as it stands when it opens.
  std::strcpy(p.sex, "C");
  std::strcpy(p.units, "I");
  // The same field is used again without being rebuilt. In the child's list 2 finds 20 and Down
  // moves to 22, which is written unconverted because the units are now inches.
  press("<Enter>2<Down><Enter>");
  EXPECT_EQ(wn_fldget(f, 0), kKeyEnter);
  EXPECT_EQ(p.stdsize, 22);
  EXPECT_STREQ(p.sizename, "22");
}

TEST_F(PickTest, KeysThatLeaveAPickField) {
  // Tab, shifted Tab and a plain letter are all reported as Down; only Enter opens the list. In
  // the F1 row the q is used up by the hint, otherwise it would leave the field as x does.
  const struct {
    const char* keys;
    uint16_t left;
  } cases[] = {
      {"<Up>", kKeyUp},     {"<Down>", kKeyDown}, {"<Tab>", kKeyDown},
      {"<STab>", kKeyDown}, {"x", kKeyDown},      {"<PgDn>", kKeyPgDn},
      {"<PgUp>", kKeyPgUp}, {"<Esc>", kKeyEsc},   {"<F1>q<Up>", kKeyUp},
  };
  // The checks after the loop read the terminal as the last row left it, so the F1 row has to stay
  // at the end of the table.
  for (const auto& c : cases) {
    reset();
    Form f = wn_frmopn(w, 0x50);
    wn_gpmenu(f, pc(), 2, 3, "Sex:", p.sexname, 1, " Garment for man, woman or child?");
    press(c.keys);
    EXPECT_EQ(wn_fldget(f, 0), c.left) << c.keys;
    EXPECT_STREQ(p.sexname, "Woman") << c.keys;
  }
  // F1 showed the hint on the message line without the bell.
  EXPECT_EQ(term.frames().at(1).row_text(24).substr(0, 34), " Garment for man, woman or child? ");
  EXPECT_EQ(term.bells(), 0);
}

// Pick-list fields in a form: the Esc and accept rules apply to them too.
TEST_F(PickTest, PickFieldsInAForm) {
  Form f = wn_frmopn(w, 0x50);
  wn_gpmenu(f, pc(), 2, 14, "Sex:", p.sexname, 1, " Sex?");
  wn_gpmenu(f, pc(), 4, 7, "Ease style:", p.easename, 16, " Ease?");
  // Man; Esc at the ease, not confirmed, ends the pass; another key; then
  // PgDn on the first field and Enter.
  press("<Enter>M<Enter><Esc>nq<PgDn><Enter>");
  // Leaving by PgDn gives nextscreen, where Enter on the last field gives accepted.
  EXPECT_EQ(wn_frmget(f), FormResult::nextscreen);
  // The choice was stored when it was made, so it outlives the pass that Esc broke off.
  EXPECT_STREQ(p.sex, "M");
  EXPECT_STREQ(p.easename, "Moderate");
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(PickTest, NumberFieldsStartWithTheCopynText) {
  p.gaugests = 22;
  p.bodyneedle = 4;
  p.chest = 101.6f;
  Form f = wn_frmopn(w, 0x50);
  // The whole part is right-aligned in the places that the point and the decimals leave free.
  // Width 5 with 2 decimals leaves two, so 4 becomes " 4" and three blanks; a fraction of zero is
  // left blank, not printed.
  copynfield(f, 12, 1, "   Stitches: ", p.gaugests, 4, 1, 8, 99, " h", " e");
  copynfield(f, 12, 25, "Needle: ", p.bodyneedle, 5, 2, 0, 99, " h", " e");
  copynfield(f, 4, 1, "     Chest: ", p.chest, 5, 1, 80, 120, " h", " e");
  EXPECT_EQ(f.fields[0].buffer, "22  ");
  EXPECT_EQ(f.fields[1].buffer, " 4   ");
  EXPECT_EQ(f.fields[2].buffer, "101.6");
  // Accepted untouched, the values stay as they were.
  press("<PgDn><Enter>");
  EXPECT_EQ(wn_frmget(f), FormResult::nextscreen);
  EXPECT_EQ(p.gaugests, 22.0f);
  EXPECT_EQ(p.bodyneedle, 4.0f);
  // The f suffix matters: 101.6 has no exact binary form, so the float would not equal the double
  // of the same spelling.
  EXPECT_EQ(p.chest, 101.6f);
}

}  // namespace
