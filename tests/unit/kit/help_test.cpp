// The help viewer on the memory terminal: pages, the prompts, PgUp history,
// Esc, the missing index and the unknown key; the index maker.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// A topic of three pages (2, 1 and 3 lines), after a key that shares its
// start with another one.
constexpr const char* kText =
    "%three pages%\n"
    "Page one, line one.\n"
    "Page one, line two.\n"
    ".cp\n"
    "Page two.\n"
    ".cp\n"
    "Page three, line one.\n"
    "Page three, line two.\n"
    "Page three, line three.\n"
    "*END*\n"
    "%three%\n"
    "The short key's own topic.\n"
    "*END*\n";

struct HelpTest : ::testing::Test {
  void write(const std::string& name, const std::string& bytes) { files::write(dir / name, bytes); }
  // The help files made from text, the index generated from it.
  void files(const std::string& text) {
    write("vns.hlp", text);
    write("vns.ndx", helpmakeindex(text));
  }
  void init() {
    kit_clear(kit);
    helpinit(kit, help, 0, 0, 78, 23, 0x70, 0x07, (dir / "vns").string());
  }
  // The screen at the n-th key read.
  std::string at(size_t n) { return term.frames().at(n).ToString(); }

  files::Scratch dir{"help"};
  MemoryTerminal term;
  Kit kit{term};
  HelpSystem help;
};

// The help window with these rows of text from its top and the prompt.
std::string window(std::initializer_list<std::string> rows, const std::string& prompt) {
  std::string s = "+" + std::string(78, '-') + "+\n";
  auto it = rows.begin();
  for (int r = 0; r < 23; ++r) {
    std::string text = r == 22 ? prompt : (it != rows.end() ? *it++ : "");
    text.resize(78, ' ');
    s += "|" + text + "|\n";
  }
  return s + "+" + std::string(78, '-') + "+\n";
}

TEST_F(HelpTest, ThreePagesForwardBackAndOut) {
  files(kText);
  init();
  // Forward to the last page, back twice, forward again, then out.
  term.keys({kKeySpace, kKeyEnter, kKeyPgUp, kKeyPgUp, 'x', 'x', 'x'});
  showhelp(help, "%three pages%");
  EXPECT_EQ(term.keys_left(), 0u);

  const std::string more(kHelpMorePrompt), end(kHelpEndPrompt);
  const std::string page1 = window({"Page one, line one.", "Page one, line two."}, more);
  const std::string page2 = window({"Page two."}, more);
  const std::string page3 =
      window({"Page three, line one.", "Page three, line two.", "Page three, line three."}, end);
  EXPECT_EQ(at(0), page1);
  EXPECT_EQ(at(1), page2);
  EXPECT_EQ(at(2), page3);
  EXPECT_EQ(at(3), page2) << "PgUp on the last page clears it and shows the second";
  EXPECT_EQ(at(4), page1);
  EXPECT_EQ(at(5), page2);
  EXPECT_EQ(at(6), page3);
  // "x" on the last page ended the display: the screen beneath is back.
  EXPECT_TRUE(kit.windows.empty());
  EXPECT_EQ(kit_screen(kit).ToString(), Screen().ToString());

  // The prompt stands out: the text colour with the intensity bit.
  EXPECT_EQ(term.frames().at(0).attr(23, 1), 0x78);
  EXPECT_EQ(term.frames().at(0).attr(1, 1), 0x70);
  EXPECT_EQ(term.frames().at(0).attr(0, 0), 0x07);
}

TEST_F(HelpTest, EscAndPgUpLeave) {
  files(kText);
  init();
  const struct {
    const char* what;
    std::initializer_list<uint16_t> keys;
  } cases[] = {
      {"Esc on the first page", {kKeyEsc}},
      {"Esc on a middle page", {kKeySpace, kKeyEsc}},
      {"Esc on the last page", {kKeySpace, kKeySpace, kKeyEsc}},
      {"PgUp on the first page", {kKeyPgUp}},
      {"PgUp back to the first page, then PgUp", {kKeySpace, kKeyPgUp, kKeyPgUp}},
  };
  for (const auto& c : cases) {
    term.keys(c.keys);
    showhelp(help, "%three pages%");
    EXPECT_EQ(term.keys_left(), 0u) << c.what;
    EXPECT_TRUE(kit.windows.empty()) << c.what;
  }
}

TEST_F(HelpTest, KeyMatchesOnlyWhole) {
  files(kText);
  init();
  term.key(kKeyEsc);
  showhelp(help, "%three%");
  EXPECT_EQ(term.frames().at(0).text(1, 1, 26), "The short key's own topic.");
}

TEST_F(HelpTest, KeyNotInIndex) {
  files(kText);
  init();
  term.key('x');
  showhelp(help, "%qrt%");
  EXPECT_EQ(at(0), window({" Sorry... No info on %qrt%", " Press any key to continue..."}, ""));
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_TRUE(kit.windows.empty());
}

TEST_F(HelpTest, MissingIndexSaysSoOnceThenNoTopic) {
  write("vns.hlp", kText);  // the text alone
  kit_clear(kit);
  Window* under = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  wn_title(under, "UNDER");
  const std::string before = kit_screen(kit).ToString();
  term.keys({'x', 'x'});
  helpinit(kit, help, 0, 0, 78, 23, 0x70, 0x07, (dir / "vns").string());

  std::string shown = before;
  const std::string line1 = "Can't find index file", line2 = "Press any key to continue...";
  shown.replace(0, 28, std::string(line1) + std::string(28 - line1.size(), ' '));
  shown.replace(81, 28, line2);
  EXPECT_EQ(at(0), shown);
  EXPECT_EQ(kit_screen(kit).ToString(), before) << "the screen is whole after the key";
  EXPECT_TRUE(help.topics.empty());

  showhelp(help, "%three pages%");
  EXPECT_EQ(at(1),
            window({" Sorry... No info on %three pages%", " Press any key to continue..."}, ""));
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(HelpTest, OddFilesStayInsideTheWindow) {
  // A page of 25 lines shows its first 22; a topic without "*END*" ends at
  // the end of the file; a missing text file gives the no-info message.
  std::string text = "%long%\n";
  for (int i = 1; i <= 25; ++i) text += "line " + std::to_string(i) + "\n";
  text += ".cp\nlast page, no end marker\n";
  files(text);
  init();
  term.keys({kKeySpace, kKeySpace});
  showhelp(help, "%long%");
  const Screen& first = term.frames().at(0);
  EXPECT_EQ(first.text(22, 1, 7), "line 22");
  EXPECT_EQ(first.text(23, 1, 20), std::string(kHelpMorePrompt).substr(0, 20));
  EXPECT_EQ(term.frames().at(1).text(23, 1, 13), " End of help,");
  EXPECT_TRUE(kit.windows.empty());

  fs::remove(dir / "vns.hlp");
  init();
  term.key('x');
  showhelp(help, "%long%");
  EXPECT_EQ(term.frames().at(2).text(1, 1, 27), " Sorry... No info on %long%");
}

TEST(HelpIndex, KeysBetweenTopicsWithTheirOffsets) {
  const std::string text =
      "a note before the first topic\n"
      "%one%\n"
      "%not a key, a line of text%\n"
      "*END*\n"
      "\n"
      "%two%\r\n"
      "text\r\n"
      "*END*\r\n";
  EXPECT_EQ(helpmakeindex(text), "%one%\n36\n%two%\n78\n");
  const std::vector<HelpTopic> topics = helpparseindex("junk\n%one%\n36\n%two%\n76x\n%three%");
  ASSERT_EQ(topics.size(), 2u) << "a key without an offset line is dropped";
  EXPECT_EQ(topics[0].key, "%one%\n");
  EXPECT_EQ(topics[1].offset, 76);
}

TEST(HelpIndex, LinesAreReadInPiecesOf79) {
  const std::string line = std::string(100, 'a') + "\n";
  size_t pos = 0;
  EXPECT_EQ(helpreadline(line, pos), std::string(79, 'a'));
  EXPECT_EQ(helpreadline(line, pos), std::string(21, 'a') + "\n");
  EXPECT_EQ(pos, line.size());
}

}  // namespace
