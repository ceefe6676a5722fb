// The designer's identification at start-up and "Change designer defaults",
// through the whole shell on the memory terminal with a scratch defaults
// file.
#include <cstring>
#include <string>

#include "app/entrycontext.h"
#include "app/startup.h"
#include "shell_fixture.h"
#include "tests/support/keyscript.h"
#include "tests/support/screen.h"

namespace {

constexpr Date kDay{1992, 5, 3};

bool showsmainmenu(const MemoryTerminal& t) {
  for (const Screen& s : t.frames())
    if (s.ToString().find("MAIN MENU") != std::string::npos) return true;
  return false;
}

using Identification = ShellTest;

// A designer not on file: the designer data screen in defaults mode, over
// the main window that already names the designer; the record goes at the
// end of the file, and the scheme picked there is in force at once.
TEST_F(Identification, NewDesignerGoesThroughTheDataScreenAndIsAddedAtTheEnd) {
  // Title; "tobin" over the offered name; Green and accept; quit.
  press(term, " tobin<Enter><Down><Enter>G<Enter><PgUp>Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(defaults.read(), records::defaults("RESERVED") + records::defaults("MEREL") +
                                 records::defaults("TOBIN", "G", "I"));

  const Screen& name = frame(1);
  EXPECT_TRUE(screens::shows(name, screens::picture("typed-name", {{"date", "May 3, 1992"}})));

  const Screen& data = frame(7);
  EXPECT_TRUE(screens::shows(
      data,
      screens::picture("designer-defaults", {{"designer", "TOBIN"}, {"date", "May 3, 1992"}})));
  EXPECT_EQ(data.attr(0, 0), 0x52);

  // The main menu over the main window re-opened in Green.
  const Screen& menu = term.frames().back();
  EXPECT_EQ(menu.row_text(1).substr(0, 20), "| Designer: TOBIN   ");
  EXPECT_EQ(menu.attr(0, 0), 0x21);
  EXPECT_EQ(menu.attr(1, 1), 0x02);
  EXPECT_EQ(menu.attr(4, 19), 0x21);
  EXPECT_STREQ(patt.colourname, "Green");
}

// The name is looked up without regard to case, and a found designer's
// scheme re-opens the main window in it; the file is not rewritten.
TEST_F(Identification, FoundDesignerIgnoringCaseAppliesTheRecord) {
  const std::string file = records::defaults("RESERVED") + records::defaults("Tobin", "G", "I") +
                           records::defaults("Merel", "Y", "M");
  defaults.write(file);
  press(term, " MEREL<Enter>Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(defaults.read(), file);
  EXPECT_EQ(frame(1).text(10, 34, 5), "Tobin");  // record 2 offered
  EXPECT_STREQ(patt.designer, "MEREL              ");
  EXPECT_STREQ(patt.units, "M");
  EXPECT_FLOAT_EQ(patt.unitfactor, 2.54f);
  const Screen& menu = term.frames().back();
  EXPECT_EQ(menu.row_text(1).substr(0, 20), "| Designer: MEREL   ");
  EXPECT_EQ(menu.attr(0, 0), 0x64);
  EXPECT_EQ(menu.attr(4, 19), 0x64);
}

// Esc on the name, or on the designer data screen of a designer not yet on
// file, ends the program normally without the main menu; nothing is
// written.
TEST_F(Identification, EscAtEitherScreenEndsTheProgram) {
  const struct {
    const char* how;
    const char* keys;
  } cases[] = {
      {"Esc on the name: at once, no question", " <Esc>"},
      {"Esc on the designer data, confirmed", " TOBIN<Enter><Esc><Enter>"},
  };
  for (const auto& c : cases) {
    MemoryTerminal t;
    Kit k(t);
    Pattern p;
    Shell s(k, p);
    defaults.use(s);
    press(t, c.keys);
    EXPECT_EQ(runshell(s, kDay), 0) << c.how;
    EXPECT_EQ(t.keys_left(), 0u) << c.how;
    EXPECT_FALSE(showsmainmenu(t)) << c.how;
    EXPECT_TRUE(k.windows.empty()) << c.how;
    EXPECT_EQ(defaults.read(), records::defaults("RESERVED") + records::defaults("MEREL")) << c.how;
  }
}

// "Change designer defaults" rewrites the designer's record in its place
// and comes back to the utilities menu.
TEST_F(Identification, ChangeDesignerDefaultsRewritesTheRecordInPlace) {
  defaults.write(records::defaults("RESERVED") + records::defaults("MEREL") +
                 records::defaults("TOBIN", "G", "I"));
  // MEREL found; Utilities, Change designer defaults; centimetres, accept;
  // back to the main menu and quit.
  press(term, " <Enter>U<Enter>C<Enter><Enter>M<Enter><PgUp>R<Enter>Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(defaults.read(), records::defaults("RESERVED") + records::defaults("MEREL", "M", "M") +
                                 records::defaults("TOBIN", "G", "I"));
  EXPECT_EQ(frame(6).row_text(4),
            "|    +-----------------------DESIGNER DEFAULT DATA------------------------+    |");
  // After the change, the utilities menu again ("R" read there).
  EXPECT_NE(frame(10).ToString().find("UTILITIES MENU"), std::string::npos);
  EXPECT_STREQ(patt.units, "M");
}

// Picking "None" on the designer data screen of a design flow redraws the
// main window in the monochrome scheme as soon as the screen is accepted.
TEST_F(Identification, SchemeNoneRedrawsTheMainWindowOnAcceptance) {
  openmain();
  std::strcpy(patt.designer, "MEREL              ");
  EntryContext ec = entrycontext(sh);
  press(term, "<Down><Enter><Up><Enter><PgUp>");
  EXPECT_EQ(inpdefaults(ec, EntryMode::newpattern), ScreenResult::accepted);
  EXPECT_EQ(frame(0).attr(0, 0), 0x52);  // while the screen is open: still Magenta
  EXPECT_EQ(kit.windows.size(), 1u);
  EXPECT_EQ(screen().attr(0, 0), 0x70);
  EXPECT_EQ(screen().attr(1, 1), 0x07);
  EXPECT_EQ(screen().text(1, 12, 5), "MEREL");
  EXPECT_EQ(sh.colours.popbatrib, 0x70);
  EXPECT_EQ(sh.colours.fldatrib, 0x07);
}

TEST_F(Identification, MissingDefaultsFileIsFatal) {
  std::filesystem::remove(defaults.data());
  press(term, " a");
  EXPECT_EQ(runshell(sh, kDay), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_NE(
      frame(1).row_text(8).find(" FATAL ERROR. Designer defaults file not found.  Cannot open."),
      std::string::npos)
      << frame(1).ToString();
}

}  // namespace
