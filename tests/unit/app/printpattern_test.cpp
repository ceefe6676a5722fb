// The interactive print on the memory terminal: which pattern it prints, the
// printer check, the message line for a refusal, and the print file.
#include "app/printpattern.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/notices.h"
#include "print/driver.h"
#include "shell_fixture.h"
#include "tests/support/design.h"

namespace {

namespace fs = std::filesystem;

class PrintPattern : public ShellTest {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tolvanik-print-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    home = fs::current_path();
    fs::current_path(dir);
    openmain();
    std::snprintf(sh.todaydate, sizeof sh.todaydate, "%s", "May 3, 1992       ");
    patt = design::merel();
  }
  void TearDown() override {
    fs::current_path(home);
    fs::remove_all(dir);
  }

  std::string printfile() {
    std::ifstream in(dir / "Merel-Nov_91.prn", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  size_t files() { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }

  fs::path dir, home;
};

TEST_F(PrintPattern, PrintsThePatternInMemoryToItsPrintFile) {
  term.keys({'a', 'a'});  // the printer check, then the completion notice
  EXPECT_EQ(printpattern(sh, 1, PrintAnswers{}, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  const Screen& notice = frame(1);
  EXPECT_NE(notice.ToString().find("* * * PRINTOUT WRITTEN TO FILE Merel-Nov_91.prn * * *"),
            std::string::npos)
      << notice.ToString();
  EXPECT_EQ(notice.text(14, 9, 52), std::string(52, ' '));  // status line cleared

  PrintRequest req;
  req.todaydate = sh.todaydate;
  std::string expected;
  ASSERT_EQ(makeprintout(patt, req, nullptr, nullptr, expected), 1);
  EXPECT_EQ(printfile(), expected);
  EXPECT_EQ(files(), 1u);
}

TEST_F(PrintPattern, YarnAnswersReachThePrintout) {
  term.keys({'a', 'a'});
  PrintAnswers a;
  a.withyarn = 1;
  a.ballsts = 25;
  a.ballrows = 40;
  EXPECT_EQ(printpattern(sh, 1, a, nullptr), 1);
  EXPECT_NE(printfile().find("One ball knits  25 stitches by  40 rows."), std::string::npos);
}

TEST_F(PrintPattern, EscAtThePrinterCheckPrintsNothing) {
  term.key(kKeyEsc);
  EXPECT_EQ(printpattern(sh, 1, PrintAnswers{}, nullptr), 0);
  EXPECT_EQ(files(), 0u);
}

TEST_F(PrintPattern, RefusedDesignShowsItsMessageWithoutAPrinterCheck) {
  std::snprintf(patt.neckline, sizeof patt.neckline, "S");
  patt.frontneckwidth = patt.backwidth;
  term.key('a');  // the message line only
  EXPECT_EQ(printpattern(sh, 1, PrintAnswers{}, nullptr), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(frame(0).row_text(24).rfind(" ERROR. Not enough difference", 0), 0u);
  EXPECT_EQ(files(), 0u);
}

TEST_F(PrintPattern, SourceChoiceFromTheMainMenu) {
  struct Case {
    int16_t havepattern;
    char source;
    bool loads;  // the load is asked for (it loads nothing here)
    int16_t printed;
  };
  for (Case c : {Case{0, 'C', true, 0}, Case{1, 0, false, 0}, Case{1, 'F', true, 0},
                 Case{1, 'X', true, 0}, Case{1, 'C', false, 1}}) {
    sh.havepattern = c.havepattern;
    PrintAnswers a;
    a.source = c.source;
    bool asked = false;
    if (c.printed) term.keys({'a', 'a'});
    EXPECT_EQ(printpattern(sh, 0, a,
                           [&] {
                             asked = true;
                             return int16_t{0};
                           }),
              c.printed)
        << c.havepattern << c.source;
    EXPECT_EQ(asked, c.loads) << c.havepattern << c.source;
    EXPECT_EQ(term.keys_left(), 0u);
  }
}

TEST_F(PrintPattern, PrintsThePatternLoaded) {
  Pattern loaded = patt;
  std::snprintf(patt.pattname, sizeof patt.pattname, "%-15s", "Other");
  term.keys({'a', 'a'});
  EXPECT_EQ(printpattern(sh, 0, PrintAnswers{},
                         [&] {
                           patt = loaded;
                           return int16_t{1};
                         }),
            1);
  EXPECT_NE(printfile().find("Merel-Nov 91"), std::string::npos);
}

TEST_F(PrintPattern, AFailedWriteIsReportedOnTheMessageLine) {
  fs::create_directory(dir / "Merel-Nov_91.prn");
  // The printer check, its error window (any key prints anyway), the message.
  term.keys({'a', 'a', 'a'});
  EXPECT_EQ(printpattern(sh, 1, PrintAnswers{}, nullptr), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(
      frame(2).row_text(24).rfind(" ERROR.  Cannot write Merel-Nov_91.prn: Is a directory.", 0), 0u)
      << frame(2).row_text(24);
  EXPECT_EQ(files(), 1u);  // only the directory: no half-written file
}

// A terminal that notes, when the printing notice is first drawn, whether
// the print file exists yet.
class WatchingTerminal : public MemoryTerminal {
 public:
  void draw(const Screen& screen) override {
    MemoryTerminal::draw(screen);
    if (seen || screen.ToString().find(kPrintingStatus) == std::string::npos) return;
    seen = true;
    file_then = fs::exists(file);
  }
  fs::path file;
  bool seen = false, file_then = false;
};

TEST_F(PrintPattern, ThePrintingNoticeReachesTheTerminalBeforeThePrintFile) {
  WatchingTerminal watch;
  watch.file = dir / "Merel-Nov_91.prn";
  Kit watchkit(watch);
  Shell watched(watchkit, patt);
  setcolours(watched);
  setmainwindow(watched, 0);
  watch.keys({'a', 'a'});
  EXPECT_EQ(printpattern(watched, 1, PrintAnswers{}, nullptr), 1);
  EXPECT_TRUE(watch.seen) << "the printing notice was never drawn";
  EXPECT_FALSE(watch.file_then) << "the notice came after the print file";
  EXPECT_TRUE(fs::exists(watch.file));
}

}  // namespace
