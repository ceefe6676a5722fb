// The flows of the main and utilities menus on the memory terminal, through
// the real entry screens, the pattern store and the print: a new pattern
// from its first screen to the saved and printed pattern, a stored pattern
// changed and saved again, quitting on the way, the print's source choice
// from the main menu, and where each utility returns to.
#include "app/designflows.h"

#include "app/menus.h"
#include "app/startup.h"
#include "flows_fixture.h"
#include "tests/support/screen.h"

namespace {

using namespace flows;

TEST_F(Flows, DesignNewGoesFromTheFirstScreenToTheSavedAndPrintedPattern) {
  write(reserved());
  // A name left from an earlier pattern: the flow blanks it on the main
  // window, and the name screen offers it for typing over.
  std::snprintf(patt.pattname, sizeof patt.pattname, "%-15s", "OLD ONE");
  showpattname(sh, 1);
  press(kEveryScreen);
  press("Tobin bear     <Enter><Enter>");  // the name, the accept prompt
  press("a");                              // the save's completion notice
  press(kPrint);
  EXPECT_EQ(designnew(sh), 1);
  EXPECT_EQ(term.keys_left(), 0u);

  EXPECT_STREQ(patt.startdate, kToday);
  EXPECT_STREQ(patt.pattname, "Tobin bear     ");
  EXPECT_EQ(patt.chest, 39.5f);  // the size table's default, as dfltmeas asked
  const Screen* name = framewith("SAVE NEW PATTERN DATA");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(screens::shows(*name, screens::picture("save-name-typed")));
  EXPECT_EQ(name->attr(11, 41), sh.colours.fldatrib);

  // Saved after the reserved record, shown on the main window, printed.
  EXPECT_EQ(dat(), reserved() + records::saved(patt));
  EXPECT_EQ(screen().text(2, 21, 15), "Tobin bear     ");
  EXPECT_EQ(file("Tobin_bear.prn"), printoutof(patt));
}

TEST_F(Flows, QuittingADesignOnTheWaySavesOrPrintsNothingMore) {
  const struct {
    const char* how;
    const char* keys;
    bool saved;
  } cases[] = {
      {"Esc on the designer data screen", "<Esc><Enter>", false},
      {"Esc on the measurements screen", "<PgDn><Enter><PgDn><Enter><PgDn><Enter><Esc><Enter>",
       false},
      {"Esc at the name screen", "<Esc><Enter>", false},
      {"Esc at the printer check", "<Enter><Esc>", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    write(reserved());
    term = MemoryTerminal();
    patt = Pattern();
    patt.dfltmeas = 1;
    std::string keys = c.keys;
    if (std::string(c.how).find("name screen") != std::string::npos)
      keys = std::string(kEveryScreen) + keys;
    if (c.saved) keys = std::string(kEveryScreen) + "Tobin bear<Enter><Enter>a" + keys;
    press(keys);
    EXPECT_EQ(designnew(sh), 0);
    EXPECT_EQ(term.keys_left(), 0u);
    EXPECT_EQ(dat(), c.saved ? reserved() + records::saved(patt) : reserved());
    EXPECT_EQ(file("Tobin_bear.prn"), "(missing)");
  }
}

TEST_F(Flows, ChangePatternResavesInItsPlaceOrUnderANewName) {
  Pattern built;
  const std::string first = recordofdesign("Anna first");
  const std::string second = recordofdesign("Anna 36", &built);
  const std::string third = recordofdesign("Anna last");
  write(reserved() + first + second + third);

  // Number 2, the screens with a longer body, the old name kept.
  patt.dfltmeas = 0;  // as the main menu's "Change existing pattern" sets it
  press("2<Enter><Enter>");
  press("<PgDn><Enter><PgDn><Enter><PgDn><Enter>");
  press("<Down>26.0<PgDn><Enter>");  // the body ribbing, then accepted
  press("<Enter><Enter>a");          // re-save answer O as offered; completion notice
  press(kPrint);
  EXPECT_EQ(changepattern(sh), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(patt.bodyrib, 26.0f);
  EXPECT_EQ(patt.chest, built.chest);  // stored measurements are not defaulted again
  EXPECT_STREQ(patt.startdate, built.startdate);
  const std::string resaved = reserved() + first + records::saved(patt) + third;
  EXPECT_EQ(dat(), resaved);
  EXPECT_EQ(file("Anna_36.prn"), printoutof(patt));

  const Screen* question = framewith("RESAVE OLD PATTERN DATA");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(screens::shows(*question,
                             screens::picture("resave-question-anna", {{"pattern", "Anna 36"}})));
  EXPECT_EQ(question->attr(10, 48), sh.colours.fldatrib);

  // The same pattern again under a new name: added at the end, the old
  // record kept; the re-save answer N is offered next time.
  term = MemoryTerminal();
  press("2<Enter><Enter>");
  press(kEveryScreen);
  press("N<Enter><Enter>");
  press("Anna long<Enter><Enter>a");
  press(kPrint);
  EXPECT_EQ(changepattern(sh), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(patt.pattname, "Anna long      ");
  EXPECT_EQ(dat(), resaved + records::saved(patt));
  EXPECT_EQ(file("Anna_long.prn"), printoutof(patt));
  EXPECT_STREQ(sh.answers.resave, "N");
}

TEST_F(Flows, QuittingAChangeOnTheWayLeavesTheFileAlone) {
  const std::string stored = reserved() + recordofdesign("Anna 36");
  const struct {
    const char* how;
    const char* keys;
  } cases[] = {
      {"Esc in the list", "<Esc><Enter>"},
      {"Esc on the yarn screen", "1<Enter><Enter><PgDn><Enter><Esc><Enter>"},
      {"Esc at the re-save question",
       "1<Enter><Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter>"
       "<PgDn><Enter><Esc><Enter>"},
      {"Esc at the new name",
       "1<Enter><Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter>N<Enter><Enter>"
       "<Esc><Enter>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    write(stored);
    term = MemoryTerminal();
    std::snprintf(sh.answers.resave, sizeof sh.answers.resave, "O");
    press(c.keys);
    EXPECT_EQ(changepattern(sh), 0);
    EXPECT_EQ(term.keys_left(), 0u);
    EXPECT_EQ(dat(), stored);
    EXPECT_EQ(file("Anna_36.prn"), "(missing)");
  }
}

// From the main menu: the print before any design goes straight to the list;
// after "Design new pattern" left at its first screen it asks for the
// source first, and "C" does not print the empty pattern.
TEST_F(Flows, PrintFromTheMainMenuChoosesItsSource) {
  write(reserved() + recordofdesign("Anna 36"));
  press(" <Enter>");              // the title's key, the designer offered and found
  press("P<Enter>");              // print: the list at once
  press("<Esc><Enter>");          // left
  press("D<Enter><Esc><Enter>");  // a new design left at its first screen
  press("P<Enter>");              // print: the source prompt now
  press("<Esc>");                 // left
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);

  // The screen at the first key after "P", Enter: the load list.
  const auto& frames = term.frames();
  EXPECT_NE(frames.at(4).row_text(4).find("LOAD OLD PATTERN DATA"), std::string::npos)
      << screens::plain(frames.at(4));
  const Screen* prompt = framewith("Print current pattern (C) or one from file (F): C");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->row_text(4).find("LOAD OLD PATTERN DATA"), std::string::npos);
}

// A table that cannot be read in the middle of a design ends the design's
// screens, not the program: the message line names the file, the screens
// opened on the way are gone, and the main menu comes back with the pattern
// as far as it was entered.
TEST_F(Flows, ATableThatCannotBeReadOnTheWayEndsTheItemNotTheProgram) {
  write(reserved());
  fs::remove(dir / "vns_size.dat");
  press(" <Enter>");       // the title's key, the designer offered and found
  press("D<Enter>");       // design new pattern
  press("<PgDn><Enter>");  // designer data
  press("<PgDn><Enter>");  // yarn and gauge
  press("<PgDn><Enter>");  // size and style: the size table is read
  press("a");              // the message's key
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  const Screen* refused = framewith(" ERROR.  Size table not found.  Cannot open.");
  ASSERT_NE(refused, nullptr);
  const Screen& menu = term.frames().back();
  EXPECT_NE(menu.row_text(6).find("MAIN MENU"), std::string::npos) << screens::plain(menu);
  EXPECT_EQ(menu.ToString().find("SIZE AND STYLE"), std::string::npos) << screens::plain(menu);
  EXPECT_GT(patt.gaugests, 0.0f);  // the yarn and gauge data entered stay
  EXPECT_EQ(dat(), reserved());
}

// Where each utility returns: the utilities menu again, or the main menu.
TEST_F(Flows, UtilitiesReturnToTheirMenuOrToTheMainMenu) {
  const std::string two = reserved() + recordofdesign("Anna 36") + recordofdesign("Anna 38");
  const std::string old = "1" + reserved().substr(1);
  const struct {
    const char* how;
    std::string file;
    const char* keys;
    bool stays;
  } cases[] = {
      {"change designer defaults, left", two, "C<Enter><Esc><Enter>", true},
      {"delete with no pattern on file", reserved(), "D<Enter>a", false},
      {"delete, the list left", two, "D<Enter><Esc><Enter>", false},
      {"delete, F2 with nothing marked", two, "D<Enter><F2>a", true},
      {"list with no pattern on file", reserved(), "L<Enter>a", true},
      {"list, then left", two, "L<Enter><Esc><Enter>", true},
      {"convert, not needed", two, "<Up><Up><Enter>a", true},
      {"convert, Esc at the backup reminder", old, "<Up><Up><Enter><Esc>", false},
      {"convert, done", old, "<Up><Up><Enter>aa", true},
      {"Esc shows the menu again", two, "<Esc>", true},
      {"return to main menu", two, "R<Enter>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    write(c.file);
    term = MemoryTerminal();
    press(c.keys);
    if (c.stays) press("R<Enter>");
    runutilities(sh);
    EXPECT_EQ(term.keys_left(), 0u);
    if (c.stays) {
      EXPECT_NE(term.frames().back().ToString().find("UTILITIES MENU"), std::string::npos);
    }
  }
}

}  // namespace
