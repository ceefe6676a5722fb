// The curses terminal on a pseudo-terminal: key sequences as a terminal
// sends them come back as PC key words, and a terminal below 80 x 25 gets
// the message instead of the screen.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "kit/curses_terminal.h"
#include "kit/keys.h"
#include "kit/kit.h"
#include "pty_fixture.h"

extern "C" char* tigetstr(const char*);

// ncurses keeps some tables for the life of the process by design.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libtinfo\nleak:libncursesw\n";
}

namespace {

TEST_F(PtyTest, TerminalKeySequencesBecomePcKeyWords) {
  open(25, 80);
  std::string error;
  auto term = CursesTerminal::open(error, out, in);
  ASSERT_NE(term, nullptr) << error;
  EXPECT_TRUE(term->has_colours());
  // Keys as this terminal type sends them (its description's strings).
  struct Cap {
    const char* name;
    uint16_t key;
  };
  const Cap caps[] = {
      {"kcuu1", kKeyUp},  {"kcud1", kKeyDown},    {"kcub1", kKeyLeft}, {"kcuf1", kKeyRight},
      {"kpp", kKeyPgUp},  {"knp", kKeyPgDn},      {"khome", kKeyHome}, {"kend", kKeyEnd},
      {"kdch1", kKeyDel}, {"kich1", kKeyIns},     {"kf1", kKeyF1},     {"kf2", kKeyF2},
      {"kf10", kKeyF10},  {"kcbt", kKeyShiftTab},
  };
  for (const Cap& c : caps) {
    const char* seq = tigetstr(c.name);
    ASSERT_TRUE(seq != nullptr && seq != reinterpret_cast<char*>(-1)) << c.name;
    send(seq);
    EXPECT_EQ(term->readkey(), c.key) << c.name;
  }
  struct Byte {
    const char* bytes;
    uint16_t key;
  };
  const Byte bytes[] = {
      {"\r", kKeyEnter}, {"\x7f", kKeyBackspace}, {"\b", kKeyBackspace}, {"\t", kKeyTab},
      {" ", kKeySpace},  {"q", 0x1071},           {"Q", 0x1051},         {"\x1b", kKeyEsc},
  };
  for (const Byte& b : bytes) {
    send(b.bytes);
    EXPECT_EQ(term->readkey(), b.key) << int(b.bytes[0]);
  }
  term->restore();
}

// Under a UTF-8 locale a character beyond ASCII arrives as its bytes and
// reads as one key, and a cell holding one is drawn as its UTF-8 bytes;
// under the C locale a byte above 127 is a PC character and a cell beyond
// ASCII shows as "?" in its one column.
TEST_F(PtyTest, CharactersBeyondAsciiFollowTheLocale) {
  struct Locale {
    const char* name;
    bool utf8;
  };
  for (const Locale& l : {Locale{"C.UTF-8", true}, Locale{"C", false}}) {
    SCOPED_TRACE(l.name);
    if (out == nullptr) open(25, 80);
    setenv("LC_ALL", l.name, 1);
    std::string error;
    auto term = CursesTerminal::open(error, out, in);
    ASSERT_NE(term, nullptr) << error;
    if (l.utf8 && !std::strstr(setlocale(LC_CTYPE, nullptr), "UTF")) {
      term->restore();
      GTEST_SKIP() << "no C.UTF-8 locale here";
    }
    Kit kit(*term);
    Window* w = wn_open(kit, 0, 0, 0, 78, 23, 0x07, 0x07);
    const std::size_t from = output().size();
    wn_puts(w, 2, 2, "<J\u00fcrgen \u0395\u03bb\u03ad\u03bd\u03b7>");
    kit_show(kit);
    if (l.utf8) {
      send("J\xc3\xbc\xce\xbb\xf0\x9f\xa7\xb6\xc3q");
      EXPECT_EQ(term->readkey(), keyword('J'));
      EXPECT_EQ(term->readkey(), kKeyUnicode);
      EXPECT_EQ(term->lastchar(), U'\u00fc');
      EXPECT_EQ(term->readkey(), kKeyUnicode);
      EXPECT_EQ(term->lastchar(), U'\u03bb');
      EXPECT_EQ(term->readkey(), kKeyUnicode);
      EXPECT_EQ(term->lastchar(), U'\U0001f9f6');
      EXPECT_EQ(term->readkey(), keyword('q'));  // a lead byte cut short is dropped
      EXPECT_TRUE(wait_for("J\xc3\xbcrgen \xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7>", from));
    } else {
      send("J\x81");
      EXPECT_EQ(term->readkey(), keyword('J'));
      EXPECT_EQ(term->readkey(), 0x0081);
      EXPECT_EQ(typedchar(kit, 0x0081), U'\u00fc');
      EXPECT_TRUE(wait_for("J?rgen \?\?\?\?\?>", from));
    }
    term->restore();
    unsetenv("LC_ALL");
    setlocale(LC_CTYPE, "C");
  }
}

TEST_F(PtyTest, SmallTerminalShowsMessageUntilItGrows) {
  open(20, 60);
  std::string error;
  auto term = CursesTerminal::open(error, out, in);
  ASSERT_NE(term, nullptr) << error;
  Kit kit(*term);
  Window* w = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  wn_puts(w, 5, 5, "SCREEN CONTENT");
  kit_show(kit);
  EXPECT_TRUE(wait_for("needs 80 x 25"));
  EXPECT_EQ(output().find("SCREEN CONTENT"), std::string::npos);
  // The terminal grows: the same screen is drawn, then keys flow again.
  // (The pseudo-terminal is not this process's own terminal, so the resize
  // signal is sent by hand.) A key sent while still too small is ignored.
  send("y");
  tty.resize(25, 80);
  bool left = false;  // Esc at the message asked to end the program
  std::thread later([this] {
    only_main_thread_resizes();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(getpid(), SIGWINCH);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    send("x");
    // Should the resize go unnoticed, Esc at the message ends the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    send("\x1b");
  });
  uint16_t key = 0;
  try {
    key = term->readkey();
  } catch (const QuitRequest&) {
    left = true;
  }
  EXPECT_FALSE(left);
  EXPECT_EQ(key, 0x2D78);
  // The Esc is still to come only when the x was taken; otherwise reading
  // again would wait for a key that is never sent.
  if (!left && key == 0x2D78) {
    EXPECT_EQ(term->readkey(), kKeyEsc);
  }
  later.join();
  EXPECT_TRUE(wait_for("SCREEN CONTENT"));
  term->restore();
}

}  // namespace
