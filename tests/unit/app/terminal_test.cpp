// The program in a real (pseudo-)terminal whose circumstances are not the
// usual ones: interrupt keys, a terminal made too small and large again,
// terminal types it cannot use, standard input or output that is not a
// terminal, a locale without UTF-8. Each ends with the terminal as it was
// and the data files untouched.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "program_fixture.h"

// The terminal descriptions read for the checks stay for the life of the
// process, as ncurses keeps them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libtinfo\nleak:libncursesw\n";
}

namespace {

using namespace ptyprogram;

// From the title window through the designer identification to the main
// menu; the output's size then.
size_t tomenu(Program& p) {
  EXPECT_TRUE(p.wait_for("Press any key")) << p.stderr_text();
  p.send(" ");
  EXPECT_TRUE(p.wait_for("DESIGNER IDENTIFICATION")) << p.stderr_text();
  p.send("\r");  // the designer offered, on file
  EXPECT_TRUE(p.wait_for("MAIN MENU")) << p.stderr_text();
  return p.output().size();
}

// "Quit" at the main menu: the program ends with status 0.
void quit(Program& p) {
  p.send("Q\r");
  ASSERT_TRUE(p.wait_end()) << "the program did not end at Quit";
  EXPECT_TRUE(WIFEXITED(p.status) && WEXITSTATUS(p.status) == 0) << "wait status " << p.status;
}

// Ctrl-\ typed at the keyboard reaches the program as the terminal's
// signal, and ends it as that.
TEST(Terminal, CtrlBackslashEndsTheProgramWithTheTerminalRestored) {
  Program p;
  const Files before = datafiles(p.dir);
  ASSERT_TRUE(p.start({}));
  const size_t at = tomenu(p);
  p.send("\x1c");
  ASSERT_TRUE(p.wait_end()) << "the program did not end";
  EXPECT_TRUE(WIFSIGNALED(p.status) && WTERMSIG(p.status) == SIGQUIT) << "wait status " << p.status;
  expect_restored(p, at);
  EXPECT_EQ(datafiles(p.dir), before);
}

// Ctrl-C is a key, not the end of the program: in a pick list and on a form
// it asks the form's quit question, at the main menu it asks before the
// program ends; any key but Enter goes back. The design typed around the
// questions is saved whole, and the program ends only when told.
TEST(Terminal, CtrlCAsksFirstAndTheDesignSurvives) {
  Program p;
  ASSERT_TRUE(p.start({}));
  size_t at = tomenu(p);
  auto step = [&](const char* wait, const std::string& keys) {
    ASSERT_TRUE(p.wait_for(wait, at)) << "never showed: " << wait << "\n" << p.stderr_text();
    at = p.output().size();
    p.send(keys);
  };
  const char* kForm = " Ctrl-C pressed.  Press ENTER to quit, any other key to return.";
  const std::string pgdn = "\x1b[6~";
  p.send("\x03");  // at the main menu
  step(" Ctrl-C pressed.  Press ENTER to end the program, any other key to return.", "x");
  p.send("D\r");
  step("DESIGNER DATA: NEW PATTERN", "\x1b[B\x1b[B\r");  // down to the body method's list
  step("No change", "\x03");                             // Ctrl-C in the pick list
  step(kForm, "x");                                      // back to the form
  p.send(pgdn);
  step("[Press ENTER to Accept", "\r");
  step("YARN AND GAUGE DATA: NEW PATTERN", "Anna\x03");  // typed, then Ctrl-C on the form
  step(kForm, "x");
  p.send(pgdn);
  step("[Press ENTER to Accept", "\r");
  step("Garment length:", pgdn);
  step("[Press ENTER to Accept", "\r");
  step("Front neck depth", pgdn);
  step("[Press ENTER to Accept", "\r");
  step("Enter pattern name:", "Ctrl Test\r");
  step("[Press ENTER to Accept", "\r");
  step("SAVE COMPLETED", " ");
  step("amount of yarn required", "N\r");
  step("Check that printer is turned on", " ");
  step("PRINTOUT WRITTEN", " ");
  p.send("\x03");  // at the main menu again: this time Enter
  step(" Ctrl-C pressed.  Press ENTER to end the program", "\r");
  ASSERT_TRUE(p.wait_end()) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(p.status) && WEXITSTATUS(p.status) == 0) << "wait status " << p.status;
  expect_restored(p, at);
  // The design saved with the name typed before the question on its form.
  const std::string saved = files::read(p.dir / "vns_patt.dat");
  const std::size_t record = saved.find("Ctrl Test");
  ASSERT_NE(record, std::string::npos) << saved;
  EXPECT_NE(saved.find("Anna", record), std::string::npos) << saved.substr(record);
}

// Below 80 x 25 in either direction the program says so and ignores keys;
// back at 80 x 25 the whole screen is drawn again and the keys work.
TEST(Terminal, TooSmallThenBackShowsTheScreenAgain) {
  const std::pair<int, int> sizes[] = {{20, 60}, {25, 79}, {24, 80}};
  for (const auto& [rows, cols] : sizes) {
    SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
    Program p;
    const Files before = datafiles(p.dir);
    ASSERT_TRUE(p.start({}));
    size_t at = tomenu(p);
    p.resize(rows, cols);
    const std::string says = "This terminal is " + std::to_string(cols) + " x " +
                             std::to_string(rows) + "; the program needs 80 x 25.";
    ASSERT_TRUE(p.wait_for(says, at));
    p.send("Q\r");  // not Quit: the menu cannot be seen
    at = p.output().size();
    p.resize(25, 80);
    ASSERT_TRUE(p.wait_for("MAIN MENU", at)) << "the main menu was not drawn again";
    EXPECT_TRUE(p.wait_for("TOLVANIK SWEATER DESIGN", at)) << "the main window was not";
    EXPECT_FALSE(p.ended()) << "a key typed at the message was taken";
    quit(p);
    expect_restored(p, at);
    EXPECT_EQ(datafiles(p.dir), before);
  }
}

// A resize in the middle of a print: the print goes on to its end, the
// message shows as soon as the program waits for a key again, and growing
// back shows the completion notice.
TEST(Terminal, AResizeInTheMiddleOfAPrint) {
  if (!preloadable()) GTEST_SKIP() << "the program is linked statically: nothing can hold it";
  Program p;
  Launch l;
  l.holdat = "Merel-Nov_91.prn";
  ASSERT_TRUE(p.start(l));
  tomenu(p);
  p.send("P\r");
  ASSERT_TRUE(p.wait_for("LOAD OLD PATTERN DATA"));
  p.send("1\r");
  ASSERT_TRUE(p.wait_for("Accept (Yes or No):"));
  p.send("\r");
  ASSERT_TRUE(p.wait_for("amount of yarn required"));
  p.send("N\r");
  ASSERT_TRUE(p.wait_for("Check that printer is turned on"));
  p.send(" ");
  ASSERT_TRUE(p.wait_held());
  size_t at = p.output().size();
  p.resize(20, 60);  // the print goes on after the signal
  ASSERT_TRUE(p.wait_for("needs 80 x 25", at)) << "the resize went unseen";
  at = p.output().size();
  p.resize(25, 80);
  ASSERT_TRUE(p.wait_for("PRINTOUT WRITTEN TO FILE", at));
  EXPECT_TRUE(fs::exists(p.dir / "Merel-Nov_91.prn"));
  p.send(" ");
  ASSERT_TRUE(p.wait_for("MAIN MENU", at));
  quit(p);
  expect_restored(p, at);
}

// Esc at the message ends the program with status 1 and says why.
TEST(Terminal, EscAtTheTooSmallMessageEndsTheProgram) {
  Program p;
  Launch small;
  small.rows = 20;
  small.cols = 60;
  ASSERT_TRUE(p.start(small));
  ASSERT_TRUE(p.wait_for("needs 80 x 25"));
  p.send("\x1b");
  ASSERT_TRUE(p.wait_end());
  EXPECT_TRUE(WIFEXITED(p.status) && WEXITSTATUS(p.status) == 1) << "wait status " << p.status;
  EXPECT_EQ(p.stderr_text(),
            "tolvanik: the terminal is smaller than 80 x 25 characters; the program has ended.\n");
  expect_restored(p, 0);
}

// The program cannot run full-screen: one line on standard error, status
// 1, and not a byte written to the terminal nor a mode changed.
void expect_refused(Program& p, const std::string& reason) {
  ASSERT_TRUE(p.wait_end()) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(p.status) && WEXITSTATUS(p.status) == 1) << "wait status " << p.status;
  EXPECT_EQ(p.stderr_text(), "tolvanik: " + reason + "\n");
  EXPECT_EQ(p.output(), "") << "written to the terminal";
  const struct termios now = p.modes();
  EXPECT_EQ(now.c_lflag, p.before.c_lflag);
  EXPECT_EQ(now.c_iflag, p.before.c_iflag);
  EXPECT_EQ(now.c_oflag, p.before.c_oflag);
}

TEST(Terminal, TerminalTypesItCannotUseAreRefused) {
  struct Type {
    const char* env;
    const char* reason;
  };
  const Type types[] = {
      {"-TERM", "TERM is not set; run the program in a terminal (80 x 25 or larger)."},
      {"TERM=", "TERM is not set; run the program in a terminal (80 x 25 or larger)."},
      {"TERM=dumb", "the terminal type \"dumb\" cannot show full-screen windows."},
      {"TERM=no-such-terminal", "the terminal type \"no-such-terminal\" is not known."},
  };
  for (const Type& t : types) {
    SCOPED_TRACE(t.env);
    Program p;
    const Files before = datafiles(p.dir);
    Launch l;
    l.env = {t.env};
    ASSERT_TRUE(p.start(l));
    expect_refused(p, t.reason);
    EXPECT_EQ(datafiles(p.dir), before);
  }
}

TEST(Terminal, OutputOrInputNotATerminalIsRefused) {
  struct Redirect {
    Stream in, out;
    const char* reason;
  };
  const Redirect redirects[] = {
      {Stream::terminal, Stream::file, "standard output is not a terminal."},
      {Stream::terminal, Stream::pipe, "standard output is not a terminal."},
      {Stream::terminal, Stream::devnull, "standard output is not a terminal."},
      {Stream::devnull, Stream::terminal, "standard input is not a terminal."},
  };
  for (const Redirect& r : redirects) {
    SCOPED_TRACE(r.reason + std::to_string(static_cast<int>(r.out)));
    Program p;
    Launch l;
    l.in = r.in;
    l.out = r.out;
    ASSERT_TRUE(p.start(l));
    expect_refused(p, r.reason);
    EXPECT_EQ(p.stdout_file(), "");
    EXPECT_EQ(p.pipe_text(), "");
  }
}

// The output with its escape sequences taken out: the characters shown.
std::string shown(const std::string& out) {
  std::string text;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '\x1b') {
      text += out[i];
      continue;
    }
    if (i + 1 < out.size() && out[i + 1] == '[') {  // CSI: parameters, then a letter
      i += 2;
      while (i < out.size() && !std::isalpha(static_cast<unsigned char>(out[i])) && out[i] != '@')
        ++i;
    } else if (i + 1 < out.size() && (out[i + 1] == '(' || out[i + 1] == ')')) {
      i += 2;  // character set selection
    } else {
      ++i;  // ESC and one character
    }
  }
  return text;
}

// Borders in the locale's characters: line-drawing characters of the
// terminal's own set in a locale without UTF-8 (never a byte above 127
// then), Unicode box characters in a UTF-8 one, and ASCII for what the
// terminal's set lacks.
TEST(Terminal, BordersFollowTheLocaleAndTheTerminal) {
  struct Look {
    const char* term;
    const char* locale;
    const char* top;  // the start of the main window's top border as shown
    bool acs;         // written in the terminal's line-drawing set
  };
  const Look looks[] = {
      {"xterm", "C", "lq", true}, {"xterm-256color", "POSIX", "lq", true},
      {"vt100", "C", "lq", true}, {"xterm", "C.UTF-8", "\u250C\u2500", false},
      {"vt52", "C", "+p", true},  // no corners in its set: those are ASCII
  };
  for (const Look& k : looks) {
    SCOPED_TRACE(std::string(k.term) + " " + k.locale);
    Program p;
    Launch l;
    l.env = {std::string("TERM=") + k.term, std::string("LC_ALL=") + k.locale};
    ASSERT_TRUE(p.start(l));
    tomenu(p);
    const std::string out = p.output();
    EXPECT_NE(shown(out).find(k.top), std::string::npos) << "no top border " << k.top;
    const std::string smacs = capability(k.term, "smacs");
    if (k.acs) {
      EXPECT_NE(out.find(smacs), std::string::npos) << "the line-drawing set is never chosen";
    }
    if (std::string(k.locale) != "C.UTF-8") {
      bool high = false;
      for (unsigned char ch : out) high = high || ch >= 0x80;
      EXPECT_FALSE(high) << "a byte above 127 in a locale without UTF-8";
    }
    quit(p);
    expect_restored(p, 0);
  }
}

}  // namespace
