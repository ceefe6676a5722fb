// Start-up, the main window and the menus, on the memory terminal.
#include <filesystem>
#include <string>

#include "app/menus.h"
#include "app/startup.h"
#include "shell_fixture.h"
#include "store/pattfile.h"
#include "tests/support/screen.h"

namespace {

constexpr Date kDay{1992, 5, 3};

using StartUp = ShellTest;

TEST_F(StartUp, TitleWindowThenMainWindowThenQuit) {
  // The title's key, Enter on the designer name offered, then "Quit".
  term.keys({kKeySpace, kKeyEnter, 'Q', kKeyEnter});
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);

  // The title window, waiting for its key.
  const Screen& title = frame(0);
  EXPECT_TRUE(screens::shows(title, screens::picture("title")));
  for (int r = 3; r <= 7; ++r) {
    EXPECT_EQ(title.text(r, 9, 63).size(), 63u);
    EXPECT_EQ(title.text(r, 8, 1), " ");
    EXPECT_EQ(title.text(r, 72, 1), " ") << "banner wider than 63 columns on row " << r;
  }
  EXPECT_EQ(title.attr(9, 25), 0x78);
  EXPECT_EQ(title.attr(19, 24), 0x05);  // its border in the text colour
  EXPECT_EQ(title.attr(1, 1), 0x05);
  EXPECT_EQ(title.attr(0, 0), 0x52);

  // The main window with the main menu.
  const Screen& menu = frame(2);
  const std::string top = menu.row_text(0);
  const auto at = top.find("TOLVANIK SWEATER DESIGN");
  ASSERT_NE(at, std::string::npos) << top;
  const int before = static_cast<int>(at) - 1, after = 78 - before - 23;
  EXPECT_LE(std::abs(before - after), 1) << "title not centred: " << top;
  EXPECT_EQ(menu.attr(0, static_cast<int>(at)), 0x52 | 0x08);
  EXPECT_EQ(menu.attr(0, 1), 0x52);
  EXPECT_TRUE(screens::shows(
      menu, screens::picture("main-menu", {{"designer", "MEREL"}, {"date", "May 3, 1992"}})));
  EXPECT_EQ(menu.attr(8, 28), 0x07);  // highlight: black on light grey swapped
  EXPECT_EQ(menu.attr(9, 28), 0x70);
  EXPECT_EQ(menu.attr(4, 19), 0x52);

  // "Q" moved the highlight to Quit.
  EXPECT_EQ(frame(3).attr(13, 28), 0x07);
  EXPECT_EQ(frame(3).attr(8, 28), 0x70);
  EXPECT_TRUE(kit.windows.empty());  // the main window is closed at the end
}

TEST_F(StartUp, MenuKeysReachQuit) {
  const struct {
    const char* how;
    std::initializer_list<uint16_t> keys;
  } cases[] = {
      {"Up wraps to the last item", {kKeyUp, kKeyEnter}},
      {"Left wraps too", {kKeyLeft, kKeyEnter}},
      {"five Downs", {kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyEnter}},
      {"Space and Right", {kKeySpace, kKeyRight, kKeySpace, kKeyRight, kKeySpace, kKeyEnter}},
      {"lower-case letter", {'q', kKeyEnter}},
      {"Esc shows the menu again from its first item", {'Q', kKeyEsc, kKeyUp, kKeyEnter}},
      {"Utilities, Return, then Quit", {'U', kKeyEnter, 'R', kKeyEnter, 'Q', kKeyEnter}},
      {"Esc in Utilities stays there",
       {'U', kKeyEnter, kKeyEsc, kKeyUp, kKeyEnter, 'Q', kKeyEnter}},
  };
  for (const auto& c : cases) {
    MemoryTerminal t;
    Kit k(t);
    Pattern p;
    Shell s(k, p);
    defaults.use(s);
    t.keys({'x', kKeyEnter});
    t.keys(c.keys);
    EXPECT_EQ(runshell(s, kDay), 0) << c.how;
    EXPECT_EQ(t.keys_left(), 0u) << c.how;
  }
}

// Each is marked when chosen, even when the flow is left at once: the design
// at its first screen, the change at an empty pattern file.
TEST_F(StartUp, DesignAndChangeMarkThatAPatternWasEntered) {
  term.keys({'x', kKeyEnter, 'D', kKeyEnter, kKeyEsc, kKeyEnter});
  term.keys({'Q', kKeyEnter});
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(sh.havepattern, 1);
  EXPECT_EQ(patt.dfltmeas, 1);

  MemoryTerminal t;
  Kit k(t);
  Pattern p;
  Shell s(k, p);
  defaults.use(s);
  // An empty pattern file: the shipped reserved record without the samples.
  std::ifstream shipped(std::string(TOLVANIK_SOURCE_DIR) + "/data/vns_patt.dat", std::ios::binary);
  std::string reserved;
  std::getline(shipped, reserved);
  std::ofstream(defaults.dir / "vns_patt.dat", std::ios::binary) << reserved << '\n';
  s.store.paths = pathsin(defaults.dir.string());
  t.keys({'x', kKeyEnter, kKeyDown, kKeyEnter, kKeySpace, 'Q', kKeyEnter});
  EXPECT_EQ(runshell(s, kDay), 0);
  EXPECT_EQ(s.havepattern, 1);
  EXPECT_EQ(p.dfltmeas, 0);
}

TEST_F(StartUp, UtilitiesMenu) {
  openmain();
  term.keys({'C', kKeyEnter});
  EXPECT_EQ(utilmenu(sh), 1);
  const Screen& f = frame(0);
  EXPECT_TRUE(screens::shows(f, screens::picture("utilities")));
  // Its highlight starts on the first item; "C" stays there.
  EXPECT_EQ(f.attr(8, 28), 0x07);
  EXPECT_EQ(frame(1).attr(8, 28), 0x07);
  term.keys({'L', kKeyEnter, kKeyEsc});
  EXPECT_EQ(utilmenu(sh), 3);
  EXPECT_EQ(utilmenu(sh), 99);
}

// The title window and the first main window come before the designer is
// known: scheme None on a monochrome display. The designer's own scheme
// (Green here) re-opens the main window once the record is found.
TEST_F(StartUp, MonochromeDisplayUsesSchemeNoneUntilTheDesignerIsKnown) {
  defaults.write(records::defaults("RESERVED") + records::defaults("MEREL", "G"));
  MemoryTerminal mono(false);
  Kit k(mono);
  Pattern p;
  Shell s(k, p);
  defaults.use(s);
  mono.keys({kKeySpace, kKeyEnter, 'Q', kKeyEnter});
  EXPECT_EQ(runshell(s, kDay), 0);
  const Screen& title = mono.frames().at(0);
  EXPECT_EQ(title.attr(0, 0), 0x70);
  EXPECT_EQ(title.attr(1, 1), 0x07);
  const Screen& name = mono.frames().at(1);
  EXPECT_EQ(name.attr(0, 0), 0x70);
  EXPECT_EQ(name.attr(10, 34), 0x07);  // the name's value in the None field colour
  const Screen& menu = mono.frames().at(2);
  EXPECT_EQ(menu.attr(0, 0), 0x21);
  EXPECT_EQ(menu.attr(1, 1), 0x02);
  EXPECT_EQ(menu.attr(4, 19), 0x21);  // pop-up border from the same scheme
  EXPECT_STREQ(p.colourname, "Green");
  EXPECT_EQ(s.colours.fldatrib, 0x20);
}

TEST_F(StartUp, ReopenedMainWindowShowsDesignerAndLoadedPatternName) {
  openmain();
  std::strcpy(patt.designer, "MEREL              ");
  std::strcpy(patt.pattname, "Aran cardigan");
  std::strcpy(patt.scrcolour, "G");
  setcolours(sh);
  patt.dfltmeas = 1;
  setmainwindow(sh, 1);
  EXPECT_EQ(kit.windows.size(), 1u);
  EXPECT_EQ(screen().text(1, 12, 5), "MEREL");
  EXPECT_EQ(screen().text(2, 21, 15), std::string(15, ' '));  // a new design: no name yet
  EXPECT_EQ(screen().attr(0, 0), 0x21);
  EXPECT_EQ(sh.colours.popbatrib, 0x21);
  EXPECT_EQ(sh.colours.fldatrib, 0x20);
  patt.dfltmeas = 0;
  setmainwindow(sh, 1);
  EXPECT_EQ(screen().text(2, 21, 15), "Aran cardigan  ");
  showpattname(sh, 0);
  EXPECT_EQ(screen().text(2, 21, 15), std::string(15, ' '));
}

}  // namespace
