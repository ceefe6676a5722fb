// The help menus on the memory terminal, and the shipped help files: every
// key the menus ask for has its topic, and every page fits the window.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/helpmenus.h"
#include "app/startup.h"
#include "shell_fixture.h"
#include "tests/support/files.h"
#include "tests/support/screen.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(TOLVANIK_SOURCE_DIR) + "/data/";

// Every topic key the program asks for.
constexpr const char* kKeys[] = {
    "%intro%",      "%intro sweaters%", "%design notes%", "%caution%",       "%data entry%",
    "%history%",    "%wa graphics%",    "%design intro%", "%designer data%", "%gauge data%",
    "%style data%", "%style sweaters%", "%meas data%",    "%meas sweaters%", "%change%",
    "%print%",      "%problems%",       "%qrt%",          "%util change%",   "%util delete%",
    "%util list%",  "%util convert%",   "%patt delete%",
};

struct HelpMenus : ShellTest {
  void SetUp() override {
    openmain();
    helpinit(sh, kData + "vns");
  }
  std::string at(size_t n) { return frame(n).ToString(); }
};

TEST_F(HelpMenus, EachMenuAndEscBackToTheMainMenu) {
  // Help menu; General Information, Esc; Design, Esc; Utilities, Esc; Esc.
  term.keys({'G', kKeyEnter, kKeyEsc, 'D', kKeyEnter, kKeyEsc, 'U', kKeyEnter, kKeyEsc, kKeyEsc});
  const std::string mainwindow = screen().ToString();
  helpmenu(sh);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(screen().ToString(), mainwindow) << "the help menu is closed";

  EXPECT_TRUE(screens::shows(frame(0), screens::picture("help-menu")));
  EXPECT_EQ(frame(0).attr(8, 28), 0x07) << "highlight on the first item";
  EXPECT_EQ(frame(0).attr(9, 28), 0x70);
  EXPECT_EQ(frame(0).attr(4, 19), 0x52);

  EXPECT_TRUE(screens::shows(frame(2), screens::picture("general-menu")));
  EXPECT_TRUE(screens::shows(frame(5), screens::picture("design-menu")));
  EXPECT_TRUE(screens::shows(frame(8), screens::picture("utilities-menu")));
  // Esc in a submenu came back to the help menu, highlight on its first item.
  EXPECT_EQ(at(3).substr(0, 81 * 8), at(0).substr(0, 81 * 8));
  EXPECT_EQ(frame(3).attr(8, 28), 0x07);
}

TEST_F(HelpMenus, ReturnItemsLeaveAsEscDoes) {
  // "R" reaches "Return to ..." in every menu: the submenus come back to
  // the help menu, whose own Return leaves.
  term.keys({'G', kKeyEnter, 'R', kKeyEnter, 'D', kKeyEnter, 'R', kKeyEnter});
  term.keys({'U', kKeyEnter, 'R', kKeyEnter, 'R', kKeyEnter});
  helpmenu(sh);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(kit.windows.size(), 1u);  // the main window alone
}

TEST_F(HelpMenus, EscInTheFirstOfTwoTopicsStillShowsTheSecond) {
  // General Information, Introduction: Esc in "%intro%", then the topic
  // "%intro sweaters%" follows; Esc there, Esc, Esc.
  term.keys({'G', kKeyEnter, kKeyEnter, kKeyEsc, kKeyEsc, kKeyEsc, kKeyEsc});
  helpmenu(sh);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_NE(at(3).find("TOLVANIK SWEATER DESIGN - INTRODUCTION"), std::string::npos) << at(3);
  EXPECT_NE(at(4).find("WHAT SWEATERS CAN BE DESIGNED"), std::string::npos) << at(4);
  EXPECT_NE(at(5).find("GENERAL INFORMATION HELP MENU"), std::string::npos) << at(5);
}

// Help opens in the scheme in force, which "Change designer defaults" may
// have changed since the help was first set up.
TEST_F(HelpMenus, TheHelpWindowOpensInTheSchemeInForce) {
  const Colours before = sh.colours;
  std::strcpy(sh.patt.scrcolour, "G");
  setcolours(sh);  // as the designer data screen's change of scheme does
  setmainwindow(sh, 1);
  ASSERT_NE(sh.colours.popbatrib, before.popbatrib);
  term.keys({kKeyEsc});
  showhelp(sh, "%intro%");
  const Screen& help = frame(0);
  EXPECT_EQ(help.attr(0, 0), sh.colours.popbatrib);
  EXPECT_EQ(help.attr(1, 1), sh.colours.popatrib);
}

TEST_F(HelpMenus, WhoWeAreWithoutItsTopic) {
  {
    const files::Scratch dir("helpmenus");
    files::write(dir / "vns.ndx", "%intro%\n0\n");
    files::write(dir / "vns.hlp", "Intro\n*END*\n");
    helpinit(sh, (dir / "vns").string());
  }

  term.keys({'W', kKeyEnter, 'x', kKeyEsc});
  helpmenu(sh);
  EXPECT_EQ(term.keys_left(), 0u);
  std::string expected = "+" + std::string(78, '-') + "+\n";
  for (int r = 0; r < 23; ++r) {
    std::string row =
        r == 0 ? " Sorry... No info on %qrt%" : (r == 1 ? " Press any key to continue..." : "");
    row.resize(78, ' ');
    expected += "|" + row + "|\n";
  }
  expected += "+" + std::string(78, '-') + "+\n";
  EXPECT_EQ(at(2), expected);
  EXPECT_NE(at(3).find("HELP MENU"), std::string::npos) << "back in the help menu";
}

TEST(ShippedHelp, IndexIsTheOneTheTextGives) {
  EXPECT_EQ(files::read(kData + "vns.ndx"), helpmakeindex(files::read(kData + "vns.hlp")));
}

TEST(ShippedHelp, EveryKeyHasATopicWhosePagesFit) {
  const std::string text = files::read(kData + "vns.hlp");
  const std::vector<HelpTopic> topics = helpparseindex(files::read(kData + "vns.ndx"));
  HelpSystem help;
  help.topics = topics;
  for (const char* key : kKeys) {
    const HelpTopic* t = helpfind(help, key);
    ASSERT_NE(t, nullptr) << key;
    EXPECT_EQ(t->key, std::string(key) + "\n");
    size_t pos = static_cast<size_t>(t->offset);
    int page = 1, lines = 0;
    for (;;) {
      ASSERT_LT(pos, text.size()) << key << ": no *END* line";
      std::string line = helpreadline(text, pos);
      ASSERT_EQ(line.back(), '\n') << key << ": a line longer than 78 characters";
      line.pop_back();
      if (line.rfind("*END*", 0) == 0 || line.rfind(".cp", 0) == 0) {
        EXPECT_GT(lines, 0) << key << " page " << page << " is empty";
        if (line.rfind("*END*", 0) == 0) break;
        ++page;
        lines = 0;
        continue;
      }
      EXPECT_LE(line.size(), 78u) << key << " page " << page << ": " << line;
      EXPECT_LE(++lines, kHelpPageLines) << key << " page " << page << " is too long";
    }
  }
}

TEST_F(HelpMenus, EveryMenuEntryShowsItsTopics) {
  // Each entry, reached by its keys, then Esc for each of its topics.
  struct Entry {
    std::initializer_list<uint16_t> reach;
    int topics;
  };
  const auto run = [&](std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
      term.keys(e.reach);
      term.key(kKeyEnter);
      for (int i = 0; i < e.topics; ++i) term.key(kKeyEsc);
    }
  };
  term.keys({'G', kKeyEnter});
  run({{{'I'}, 2}, {{'D'}, 1}, {{'C'}, 1}, {{'D', kKeyDown, kKeyDown}, 1}, {{'T'}, 1}, {{'W'}, 1}});
  term.keys({kKeyEsc, 'D', kKeyEnter});
  run({{{'I'}, 1}, {{'D'}, 1}, {{'Y'}, 1}, {{'S'}, 2}, {{'F'}, 2}});
  term.keys({kKeyEsc, 'U', kKeyEnter});
  run({{{'C'}, 1}, {{'D'}, 1}, {{'L'}, 1}, {{'L', kKeyDown}, 1}});
  term.key(kKeyEsc);
  run({{{'C'}, 1}, {{'P'}, 1}, {{'U', kKeyDown}, 1}, {{'W'}, 1}});
  term.key(kKeyEsc);
  helpmenu(sh);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(kit.windows.size(), 1u);
  std::set<std::string> topics;  // the first page of each topic, once
  for (const Screen& f : term.frames()) {
    const std::string text = f.ToString();
    EXPECT_EQ(text.find("Sorry..."), std::string::npos) << text;
    if (text.find("Esc to quit help") != std::string::npos ||
        text.find("End of help") != std::string::npos)
      topics.insert(text);
  }
  EXPECT_EQ(topics.size(), 22u) << "every topic of the menus was shown";
}

}  // namespace
