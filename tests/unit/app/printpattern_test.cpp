// The interactive print on the memory terminal: which pattern it prints, the
// printer check, the message line for a refusal, and the print file.
#include "app/printpattern.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/entrycontext.h"
#include "app/notices.h"
#include "app/startup.h"
#include "calc/calc.h"
#include "pictures/html.h"
#include "print/driver.h"
#include "shell_fixture.h"
#include "tests/support/design.h"
#include "tests/support/files.h"
#include "tests/support/keyscript.h"
#include "tests/support/screen.h"

namespace {

namespace fs = std::filesystem;

class PrintPattern : public ShellTest {
 protected:
  void SetUp() override {
    home = fs::current_path();
    fs::current_path(dir);
    openmain();
    std::snprintf(sh.todaydate, sizeof sh.todaydate, "%s", "May 3, 1992       ");
    patt = design::merel();
  }
  void TearDown() override { fs::current_path(home); }

  std::string printfile() { return files::read(dir / "Merel-Nov_91.prn"); }
  size_t filecount() { return files::entries(dir); }

  files::Scratch dir{"print"};
  fs::path home;
};

TEST_F(PrintPattern, PrintsThePatternInMemoryToItsPrintFile) {
  // No yarn amount, the printer check, then the completion notice.
  press(term, "<Enter>aa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  const Screen& notice = frame(2);
  EXPECT_NE(notice.ToString().find("* * * PRINTOUT WRITTEN TO FILE Merel-Nov_91.prn * * *"),
            std::string::npos)
      << notice.ToString();
  EXPECT_EQ(notice.text(14, 9, 52), std::string(52, ' '));  // status line cleared

  PrintRequest req;
  req.todaydate = sh.todaydate;
  std::string expected;
  ASSERT_EQ(makeprintout(patt, req, nullptr, nullptr, expected), 1);
  EXPECT_EQ(printfile(), expected);
  EXPECT_EQ(filecount(), 1u);
}

TEST_F(PrintPattern, YarnAnswersReachThePrintout) {
  press(term, "y<Enter>25<Enter>40<Enter><Enter>aa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_NE(printfile().find("One ball knits  25 stitches by  40 rows."), std::string::npos);
  // The next print starts with the answer Y; quitting the counts prints
  // without the yarn amount.
  press(term, "<Enter><Esc><Enter>aa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(printfile().find("One ball knits"), std::string::npos);
}

// Asked for with F4 at the yarn question, the web page is written beside
// the print file after its notice, with a notice of its own; the answer is
// kept for the next print. Without it only the print file is written.
TEST_F(PrintPattern, TheWebPageBesideThePrintFileWhenAskedFor) {
  press(term, "<F4>y<Enter><Enter>aaa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_NE(frame(5).ToString().find("* * * PRINTOUT WRITTEN TO FILE Merel-Nov_91.prn * * *"),
            std::string::npos);
  EXPECT_NE(frame(6).ToString().find("* * * WEB PAGE WRITTEN TO FILE Merel-Nov_91.html * * *"),
            std::string::npos)
      << frame(6).ToString();

  PrintRequest req;
  req.todaydate = sh.todaydate;
  std::string expected;
  PrintCopy copy;
  ASSERT_EQ(makeprintout(patt, req, nullptr, nullptr, expected, &copy), 1);
  EXPECT_EQ(printfile(), expected);
  EXPECT_EQ(files::read(dir / "Merel-Nov_91.html"), htmlprintout(patt, copy, sh.todaydate));
  EXPECT_EQ(filecount(), 2u);

  // Kept: the next print writes the page again without F4.
  fs::remove(dir / "Merel-Nov_91.html");
  press(term, "<Enter>aaa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(filecount(), 2u);
}

// B: the ball band and the swatch, in yards here, give the yarn section of
// the ball band, as the batch print's --ball gives it.
TEST_F(PrintPattern, TheBallBandAnswerReachesThePrintout) {
  press(term,
        "b<Enter>220<Enter>y<Enter>100<Enter><Enter><Enter><Enter>14<Enter><Enter>"
        "<Enter>aa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  YarnBand band{.ballmetres = 220 * kMetresPerYard,
                .ballgrams = 100,
                .swatchwidth = 4,
                .swatchheight = 4,
                .swatchmetres = 14 * kMetresPerYard};
  PrintRequest req;
  req.todaydate = sh.todaydate;
  req.band = &band;
  std::string expected;
  ASSERT_EQ(makeprintout(patt, req, nullptr, nullptr, expected), 1);
  EXPECT_EQ(printfile(), expected);
  EXPECT_NE(expected.find("One ball: 201 m (220 yd), 100 g."), std::string::npos);
}

TEST_F(PrintPattern, EscAtThePrinterCheckPrintsNothing) {
  press(term, "<Enter><Esc>");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 0);
  EXPECT_EQ(filecount(), 0u);
}

TEST_F(PrintPattern, RefusedDesignShowsItsMessageWithoutAPrinterCheck) {
  std::snprintf(patt.neckline, sizeof patt.neckline, "S");
  patt.frontneckwidth = patt.backwidth;
  press(term, "<Enter>a");  // the yarn question has been asked: then the message only
  EXPECT_EQ(printpattern(sh, 1, nullptr), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(frame(1).row_text(24).rfind(" ERROR. Not enough difference", 0), 0u);
  EXPECT_EQ(filecount(), 0u);
}

// Choices made on the size and style screen and then quitted never went
// through its checks: a combination it refuses is refused by the print too.
TEST_F(PrintPattern, AStyleTheScreenRefusesIsNotPrinted) {
  std::snprintf(patt.garmstyle, sizeof patt.garmstyle, "C");
  std::snprintf(patt.neckline, sizeof patt.neckline, "B");
  press(term, "<Enter>a");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(frame(1).row_text(24).rfind(" ERROR. Cannot have boat neck on a cardigan.", 0), 0u);
  EXPECT_EQ(filecount(), 0u);
}

TEST_F(PrintPattern, SourceChoiceFromTheMainMenu) {
  struct Case {
    int16_t havepattern;
    const char* keys;  // at the print-source prompt
    bool loads;        // the load is asked for (it loads nothing here)
    int16_t printed;
  };
  for (Case c : {Case{0, "", true, 0}, Case{1, "<Esc>", false, 0}, Case{1, "F<Enter>", true, 0},
                 Case{1, "f<Enter>", true, 0}, Case{1, "X<Enter>", true, 0},
                 Case{1, " <Enter>", true, 0}, Case{1, "C<Enter>", false, 1}}) {
    sh.havepattern = c.havepattern;
    std::snprintf(sh.printsource, sizeof sh.printsource, "C");
    bool asked = false;
    press(term, c.keys);
    if (c.printed) press(term, "<Enter>aa");  // no yarn amount, printer check, notice
    EXPECT_EQ(printpattern(sh, 0,
                           [&] {
                             asked = true;
                             return int16_t{0};
                           }),
              c.printed)
        << c.havepattern << c.keys;
    EXPECT_EQ(asked, c.loads) << c.havepattern << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
  }
}

TEST_F(PrintPattern, PrintSourcePromptKeepsItsAnswer) {
  sh.havepattern = 1;
  press(term, "f<Enter>");
  EXPECT_EQ(printpattern(sh, 0, [] { return int16_t{0}; }), 0);
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("print-source")));
  EXPECT_EQ(frame(0).attr(8, 61), sh.colours.fldatrib);
  EXPECT_EQ(frame(0).attr(8, 13), sh.colours.popatrib);
  EXPECT_STREQ(sh.printsource, "F");
  const size_t before = term.frames().size();
  press(term, "<Esc>");
  EXPECT_EQ(printpattern(sh, 0, [] { return int16_t{0}; }), 0);
  EXPECT_EQ(frame(before).text(8, 61, 1), "F");
}

TEST_F(PrintPattern, LoadsFirstThenAsksTheYarnQuestion) {
  Pattern loaded = patt;
  std::snprintf(patt.pattname, sizeof patt.pattname, "%-15s", "Other");
  patt.chest = 0;  // nothing entered in this run: no prompt, straight to the file
  size_t framesatload = 0;
  press(term, "<Enter>aa");
  EXPECT_EQ(printpattern(sh, 0,
                         [&] {
                           framesatload = term.frames().size();
                           patt = loaded;
                           return int16_t{1};
                         }),
            1);
  EXPECT_EQ(framesatload, 0u);  // no key read before the load
  EXPECT_NE(frame(0).row_text(7).find("Calculate amount of yarn required (Y/N): N"),
            std::string::npos)
      << screens::plain(frame(0));
  EXPECT_NE(printfile().find("Merel-Nov 91"), std::string::npos);
}

TEST_F(PrintPattern, NothingEnteredIsNeverPrinted) {
  // "Design new pattern" chosen and left at once: the prompt is offered, but
  // the initial pattern has no measurements; the file is offered instead.
  patt = Pattern();
  sh.havepattern = 1;
  bool asked = false;
  press(term, "<Enter>a");
  EXPECT_EQ(printpattern(sh, 0,
                         [&] {
                           asked = true;
                           return int16_t{0};
                         }),
            0);
  EXPECT_TRUE(asked);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(
      frame(1).row_text(24).rfind(" ERROR. No pattern entered yet: choose one from the file.", 0),
      0u);
  EXPECT_EQ(filecount(), 0u);
}

TEST_F(PrintPattern, AFailedWriteIsReportedOnTheMessageLine) {
  fs::create_directory(dir / "Merel-Nov_91.prn");
  // The printer check, its error window (any key prints anyway), the message.
  press(term, "<Enter>aaa");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(
      frame(3).row_text(24).rfind(" ERROR.  Cannot write Merel-Nov_91.prn: Is a directory.", 0), 0u)
      << frame(2).row_text(24);
  EXPECT_EQ(filecount(), 1u);  // only the directory: no half-written file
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
  press(watch, "<Enter>aa");  // no yarn amount, the printer check, the notice
  EXPECT_EQ(printpattern(watched, 1, nullptr), 1);
  EXPECT_TRUE(watch.seen) << "the printing notice was never drawn";
  EXPECT_FALSE(watch.file_then) << "the notice came after the print file";
  EXPECT_TRUE(fs::exists(watch.file));
}

}  // namespace

// A hand-knitted shawl collar on a machine-knitted body takes its needle
// from the needle table of the directory the program runs in.
TEST_F(PrintPattern, ReadsTheNeedleTable) {
  fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_ndl.dat", dir / "vns_ndl.dat");
  design::Choice c;
  c.neckline = "V";
  c.collar = "S";
  c.bodymethod = "M";
  c.ribmethod = "H";
  ASSERT_TRUE(design::build(c, "Merel-Nov 91", patt));
  press(term, "<Enter>aa");
  ASSERT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_NE(printfile().find("circular"), std::string::npos);
}

// The capsteps the calculation left stay with the shell, and reach the
// entry screens, for the default measurements of the next design.
TEST_F(PrintPattern, KeepsTheCapStepsOfTheCalculation) {
  design::Choice c;  // set-in shoulders
  c.size = 34;
  c.sleeve = "C";
  ASSERT_TRUE(design::build(c, "Merel-Nov 91", patt));
  patt.sleevelength = 3.5f;  // a cap deep enough for cast-on steps above its band
  press(term, "<Enter>aa");
  ASSERT_EQ(printpattern(sh, 1, nullptr), 1);

  PiecePlan plan;
  ASSERT_EQ(calcpattern(patt, plan, nullptr), 1);
  ASSERT_GT(plan.capsteps, 0);
  EXPECT_EQ(sh.lastcapsteps, plan.capsteps);
  EXPECT_EQ(entrycontext(sh).lastcapsteps, &sh.lastcapsteps);
}
