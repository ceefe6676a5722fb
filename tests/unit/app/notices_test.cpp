/*
 * Checks the shell's notices on a memory terminal: the completion, printer, conversion and
 * fatal-error windows, and the status line inside the main window. Typically a test queues the
 * keys, calls the notice, and then looks at the frames recorded while it waited, the bells and the
 * returned answer. The helper boxat checks the place and colours of a window, and stored pictures
 * check its contents. Fatal errors take two stages: fatalerror only throws, and the notice comes
 * later, as the last test shows by way of runshell.
 */
#include "app/notices.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "pattern/fatal.h"
#include "shell_fixture.h"
#include "tests/support/files.h"
#include "tests/support/screen.h"

namespace {

using Notices = ShellTest;

// Border corner of a notice window on the screen: its top row is 6.
struct Box {
  int row, col, width, height;  // outer corner, inside size
};
::testing::AssertionResult boxat(const Screen& s, const Box& b) {
  // The size is that of the inside, so the far corner lies width + 1 and height + 1 away. For {6,
  // 10, 60, 7} the right border is in column 71 and the bottom border in row 14.
  const int right = b.col + b.width + 1, bottom = b.row + b.height + 1;
  const std::string top = s.text(b.row, b.col, b.width + 2);
  const std::string want = "+" + std::string(b.width, '-') + "+";
  if (top.substr(0, 1) != "+" || top.substr(top.size() - 1) != "+")
    return ::testing::AssertionFailure() << "top border is \"" << top << "\"\n" << s.ToString();
  if (s.text(bottom, b.col, 1) != "+" || s.text(bottom, right, 1) != "+")
    return ::testing::AssertionFailure() << "bottom corners missing\n" << s.ToString();
  // This reads one column beyond each side, so a box must start at column 1 or later; the 74 wide
  // notice stands exactly at that limit.
  if (s.text(b.row, b.col - 1, 1) == "+" || s.text(b.row, right + 1, 1) == "+")
    return ::testing::AssertionFailure() << "window wider than expected\n" << s.ToString();
  if (s.attr(b.row, b.col) != 0x07 || s.attr(b.row + 1, b.col + 1) != 0x70)
    return ::testing::AssertionFailure() << "notice colours wrong";
  return ::testing::AssertionSuccess();
}

// The window is 4 wider than its text but at least 30: 10 characters would need only 14 and get
// 30, 46 get 50, and 70 get 74.
TEST_F(Notices, CompletionNoticeWidthFollowsTheText) {
  openmain();
  const struct {
    std::string text;
    int width, col;
  } cases[] = {
      {"Pattern 1.", 30, 23}, {std::string(46, 'p'), 50, 13}, {std::string(70, 'q'), 74, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(compmsggeometry(static_cast<int>(c.text.size())).width, c.width);
    term.key('a');
    EXPECT_EQ(dispcompmsg(sh, c.text.c_str()), 1);
    const Screen& f = term.frames().back();
    EXPECT_TRUE(boxat(f, {6, c.col, c.width, 5})) << c.text;
    EXPECT_EQ(f.text(8, c.col + 2, static_cast<int>(c.text.size())), c.text);
    // The prompt keeps to the inside: column 5, or 4 where the window is
    // only 30 wide.
    const int prompt = c.width == 30 ? 4 : 5;
    // In the narrow window the 26 characters of the prompt fill columns 28 to 53 and the right
    // border is in column 54. One column further right, the prompt would run over that border,
    // which the next check looks for.
    EXPECT_EQ(f.text(10, c.col + 1 + prompt, 26), "Press any key to continue.");
    EXPECT_EQ(f.text(10, c.col + c.width + 1, 1), "|");
  }
  // With the notices closed, row 7 must again show the main window's sides and its empty inside,
  // with nothing of a notice left over.
  EXPECT_EQ(screen().row_text(7), std::string("|") + std::string(78, ' ') + "|");
}

TEST_F(Notices, CompletionNoticeOfNoOrTooMuchTextShowsNothing) {
  openmain();
  EXPECT_EQ(dispcompmsg(sh, ""), 0);
  // The longest text shown is 70 characters, so 71 is the first refused; the 0 tells the caller
  // that no notice appeared.
  EXPECT_EQ(dispcompmsg(sh, std::string(71, 'x').c_str()), 0);
  EXPECT_TRUE(term.frames().empty());
}

TEST_F(Notices, FatalNoticeGeometry) {
  // The 14 is the length of " FATAL ERROR. " before the message, and the window adds 4 to the
  // whole: 55 characters give 59. The 24 characters of the second case would give 28, so the
  // minimum of 44 applies.
  EXPECT_EQ(fatalgeometry(14 + 41).width, 59);
  EXPECT_EQ(fatalgeometry(14 + 41).col, 8);
  EXPECT_EQ(fatalgeometry(14 + 10).width, 44);  // never narrower than its manual line
  EXPECT_EQ(fatalgeometry(14 + 10).col, 16);
}

TEST_F(Notices, StatusLineTakesSixtyCharactersAndClearsFiftyTwo) {
  openmain();
  dispstatus(sh, kWorkingStatus);
  // On the terminal at once: the long pass that follows reads no key.
  EXPECT_TRUE(screens::shows(term.screen(), screens::picture("working")));
  clearstatus(sh);
  EXPECT_EQ(screen().text(14, 9, 52), std::string(52, ' '));
  // Sixty characters cover columns 9 to 68, but clearing stops after column 60, so the last 8
  // stay. A text of 61 is not shown at all, which is why column 9 is still blank at the end.
  const std::string sixty(60, 's');
  dispstatus(sh, sixty.c_str());
  EXPECT_EQ(screen().text(14, 9, 60), sixty);
  clearstatus(sh);
  EXPECT_EQ(screen().text(14, 61, 8), "ssssssss");  // only 52 are blanked
  dispstatus(sh, std::string(61, 't').c_str());
  EXPECT_EQ(screen().text(14, 9, 1), " ");
}

// A print file in a scratch folder.
class Printer : public Notices {
 protected:
  void SetUp() override { openmain(); }
  files::Scratch dir{"printer"};
};

TEST_F(Printer, WritableFileIsReadyWithoutFurtherNotice) {
  const std::string file = (dir / "Merel.prn").string();
  term.key(kKeyEnter);
  EXPECT_EQ(verifyprinter(sh, file), 1);
  EXPECT_EQ(term.frames().size(), 1u);
  EXPECT_TRUE(boxat(frame(0), {6, 10, 60, 7}));
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("printer-check")));
  EXPECT_EQ(term.bells(), 0);
  EXPECT_FALSE(std::filesystem::exists(file));  // the check leaves nothing behind
}

TEST_F(Printer, EscBeforeTheCheckCancels) {
  term.key(kKeyEsc);
  EXPECT_EQ(verifyprinter(sh, (dir / "x.prn").string()), 0);
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(Printer, UnwritableFileShowsTheErrorWindowAndAnyKeyButEscPrints) {
  const std::string file = (dir / "missing" / "x.prn").string();  // no such directory
  const struct {
    uint16_t key;
    int16_t answer;
  } cases[] = {{kKeyEnter, 1}, {'p', 1}, {kKeyEsc, 0}};
  for (const auto& c : cases) {
    // Enter passes the check window and the second key answers the error window, so the last frame
    // is the error window. The 3 bells counted below are one for each error window, as the check
    // itself is silent.
    term.keys({kKeyEnter, c.key});
    EXPECT_EQ(verifyprinter(sh, file), c.answer);
    const Screen& f = term.frames().back();
    EXPECT_TRUE(boxat(f, {6, 9, 61, 9}));
    EXPECT_TRUE(screens::shows(f, screens::picture("printer-error")));
  }
  EXPECT_EQ(term.bells(), 3);
  EXPECT_EQ(printerstatus(file), kPrinterError);
  EXPECT_EQ(printerstatus((dir / "ok.prn").string()), kPrinterReady);
  EXPECT_EQ(printerstatus(dir.string()), kPrinterError);  // a directory is no print file
}

TEST_F(Notices, ConversionNotices) {
  openmain();
  // The keys are used up in order, one for each notice: the first two only dismiss theirs, Esc
  // makes the first backup reminder answer 0, and the last key makes the second answer 1.
  term.keys({'a', 'a', kKeyEsc, 'a'});
  dispconvertpatt(sh);
  EXPECT_TRUE(boxat(frame(0), {6, 6, 64, 9}));
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("old-format")));
  dispnoconvert(sh);
  EXPECT_TRUE(boxat(frame(1), {6, 10, 55, 6}));
  EXPECT_TRUE(screens::shows(frame(1), screens::picture("no-convert-alone")));
  EXPECT_EQ(term.bells(), 2);
  EXPECT_EQ(dispconvertbackup(sh), 0);
  EXPECT_TRUE(boxat(frame(2), {6, 9, 61, 8}));
  EXPECT_TRUE(screens::shows(frame(2), screens::picture("backup-reminder")));
  EXPECT_EQ(dispconvertbackup(sh), 1);
  EXPECT_EQ(term.bells(), 2);  // the backup reminder does not beep
}

TEST_F(Notices, FatalErrorIsAThrownRequestToEnd) {
  try {
    fatalerror(sh, "Pattern data file not found.  Cannot open.");
    FAIL() << "fatalerror returned";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Pattern data file not found.  Cannot open.");
  }
}

TEST_F(Notices, FatalNoticeWaitsForAKeyThenClosesTheMainWindow) {
  openmain();
  dispstatus(sh, kWorkingStatus);
  term.key('a');
  fatalnotice(sh, "Needle size file not found.  Cannot open.");
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(term.bells(), 1);
  // 59 wide at column 8 over the main window; the status line is cleared.
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("fatal-needles-missing")));
  EXPECT_EQ(frame(0).attr(8, 9), 0x70);
  EXPECT_EQ(sh.mainwin, nullptr);
  EXPECT_TRUE(kit.windows.empty());
  EXPECT_FALSE(term.restored());  // main gives the terminal back
}

TEST_F(Notices, FatalMessageTooLongForItsNoticeGoesToStandardError) {
  openmain();
  ::testing::internal::CaptureStderr();
  // With the 14 characters in front, 57 make 71, one more than a notice holds. No key is queued,
  // because this path must not wait for one.
  fatalnotice(sh, std::string(57, 'm').c_str());
  std::string expected = "tolvanik: fatal error: ";
  expected.append(57, 'm').append("\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
  EXPECT_TRUE(term.restored());  // before the message is written
  EXPECT_TRUE(term.frames().empty());
}

// A terminal whose first key read finds a data file missing, as a lookup
// deep in a screen would.
class MissingFileTerminal : public MemoryTerminal {
 public:
  uint16_t readkey() override {
    // Throws once only, since the notice that reports the error reads a key from this same
    // terminal and would otherwise fail in its turn. The throw comes before the base class is
    // called, so the queued key is still there for the notice and the failed read records no
    // frame.
    if (!thrown) {
      thrown = true;
      throw FatalError("Needle size file not found.  Cannot open.");
    }
    return MemoryTerminal::readkey();
  }
  bool thrown = false;
};

TEST(FatalError, RaisedBelowTheShellEndsInItsNoticeAndStatusOne) {
  MissingFileTerminal term;
  Kit kit(term);
  Pattern patt;
  Shell sh(kit, patt);
  term.key('a');
  EXPECT_EQ(runshell(sh, Date{}), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  ASSERT_EQ(term.frames().size(), 1u);
  EXPECT_EQ(term.frames()[0].text(8, 10, 55),
            " FATAL ERROR. Needle size file not found.  Cannot open.");
  EXPECT_EQ(sh.mainwin, nullptr);
}

}  // namespace
