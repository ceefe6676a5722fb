// Keys through a pseudo-terminal: every terminal family's encoding of the
// cursor, editing and function keys reads as its PC key word under every
// terminal type, an ESC alone is the Esc key after a short wait, and Ctrl-Z
// then fg gives back the keypad mode and the screen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "kit/curses_terminal.h"
#include "kit/keys.h"
#include "kit/kit.h"
#include "pty_fixture.h"

extern "C" char* tigetstr(const char*);

namespace {

struct Encoding {
  const char* bytes;
  uint16_t key;
};

// What xterm, VT220, rxvt, screen/tmux and the Linux console send, in both
// cursor modes, with and without modifiers.
const Encoding kEncodings[] = {
    {"\x1b[A", kKeyUp},      {"\x1bOA", kKeyUp},      {"\x1b[1;5A", kKeyUp},
    {"\x1b[B", kKeyDown},    {"\x1bOB", kKeyDown},    {"\x1b[C", kKeyRight},
    {"\x1bOC", kKeyRight},   {"\x1b[D", kKeyLeft},    {"\x1bOD", kKeyLeft},
    {"\x1b[1;2D", kKeyLeft}, {"\x1b[a", kKeyUp},      {"\x1bOd", kKeyLeft},
    {"\x1b[H", kKeyHome},    {"\x1bOH", kKeyHome},    {"\x1b[1~", kKeyHome},
    {"\x1b[7~", kKeyHome},   {"\x1b[1;5H", kKeyHome}, {"\x1b[7^", kKeyHome},
    {"\x1b[F", kKeyEnd},     {"\x1bOF", kKeyEnd},     {"\x1b[4~", kKeyEnd},
    {"\x1b[8~", kKeyEnd},    {"\x1b[1;5F", kKeyEnd},  {"\x1b[8$", kKeyEnd},
    {"\x1b[2~", kKeyIns},    {"\x1b[3~", kKeyDel},    {"\x1b[3;5~", kKeyDel},
    {"\x1b[5~", kKeyPgUp},   {"\x1b[6~", kKeyPgDn},   {"\x1b[6;2~", kKeyPgDn},
    {"\x1bOP", kKeyF1},      {"\x1b[11~", kKeyF1},    {"\x1b[[A", kKeyF1},
    {"\x1bOQ", kKeyF2},      {"\x1b[12~", kKeyF2},    {"\x1b[[B", kKeyF2},
    {"\x1bOR", kKeyF3},      {"\x1b[13~", kKeyF3},    {"\x1bOS", kKeyF4},
    {"\x1b[14~", kKeyF4},    {"\x1b[[E", kKeyF5},     {"\x1b[15~", kKeyF5},
    {"\x1b[17~", kKeyF6},    {"\x1b[18~", kKeyF7},    {"\x1b[19~", kKeyF8},
    {"\x1b[20~", kKeyF9},    {"\x1b[21~", kKeyF10},   {"\x1b[Z", kKeyShiftTab},
    {"\x1bOq", 0x0231},      {"\x1bOw", 0x0837},      {"\x1bOM", kKeyEnter},
};

// Terminal types whose descriptions recognise different subsets of these.
const char* const kTerms[] = {"xterm",  "xterm-256color", "vt220",        "rxvt",
                              "screen", "tmux-256color",  "rxvt-unicode", "linux"};

TEST_F(PtyTest, EveryEncodingUnderEveryTerminalType) {
  open(25, 80);
  for (const char* type : kTerms) {
    SCOPED_TRACE(type);
    setenv("TERM", type, 1);
    std::string error;
    auto term = CursesTerminal::open(error, out, in);
    if (!term) {
      ADD_FAILURE() << error;
      continue;
    }
    // One at a time, as a user presses them.
    for (const Encoding& e : kEncodings) {
      send(e.bytes);
      EXPECT_EQ(term->readkey(), e.key) << e.bytes + 1;
    }
    // All in one burst, as a paste or key repeat over a slow link arrives:
    // each sequence ends where the next begins. Sequences that are no key
    // (a bracketed paste's start) are dropped without an Esc.
    std::string burst = "\x1b[200~";
    for (const Encoding& e : kEncodings) burst += e.bytes;
    send(burst + "z");
    for (const Encoding& e : kEncodings) EXPECT_EQ(term->readkey(), e.key) << e.bytes + 1;
    EXPECT_EQ(term->readkey(), keyword('z'));
    term->restore();
    term.reset();
  }
}

TEST_F(PtyTest, EscAloneIsEscAfterAShortWait) {
  open(25, 80, "xterm-256color");
  std::string error;
  auto term = CursesTerminal::open(error, out, in);
  ASSERT_NE(term, nullptr) << error;
  using Clock = std::chrono::steady_clock;
  send("\x1b");
  const auto start = Clock::now();
  EXPECT_EQ(term->readkey(), kKeyEsc);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));

  // Esc, then keys typed a moment later while the program waits: each is
  // itself.
  const auto later = [this, &term](const char* first, const char* second) {
    send(first);
    std::thread typist([this, second] {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      send(second);
    });
    const uint16_t key = term->readkey();
    typist.join();
    return key;
  };
  EXPECT_EQ(later("\x1b", "[4~"), kKeyEsc);
  EXPECT_EQ(term->readkey(), keyword('['));
  EXPECT_EQ(term->readkey(), keyword('4'));
  EXPECT_EQ(term->readkey(), keyword('~'));
  EXPECT_EQ(later("\x1b[", "x"), kKeyEsc);
  EXPECT_EQ(term->readkey(), keyword('['));
  EXPECT_EQ(term->readkey(), keyword('x'));
  send("\x1b\x1b");
  EXPECT_EQ(term->readkey(), kKeyEsc);
  EXPECT_EQ(term->readkey(), kKeyEsc);
  // A sequence whose bytes come a few milliseconds apart is still one key.
  send("\x1b[4");
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  send("~");
  EXPECT_EQ(term->readkey(), kKeyEnd);
  term->restore();
}

TEST_F(PtyTest, CtrlZAndFgGiveBackTheKeypadModeAndTheScreen) {
  open(25, 80, "xterm");
  std::string error;
  auto term = CursesTerminal::open(error, out, in);
  ASSERT_NE(term, nullptr) << error;
  Kit kit(*term);
  Window* w = wn_open(kit, 0, 3, 3, 40, 5, 0x1E, 0x1F);
  wn_puts(w, 1, 1, "SCREEN CONTENT");
  kit_show(kit);
  ASSERT_TRUE(wait_for("SCREEN CONTENT"));
  const std::string smkx = tigetstr("smkx"), rmkx = tigetstr("rmkx");
  const size_t before = output().size();

  // Ctrl-Z. A helper process continues this one, as fg would (in a process
  // group without a shell the stop itself is discarded by the system, and
  // the continue is then harmless).
  const pid_t helper = fork();
  if (helper == 0) {
    usleep(300 * 1000);
    kill(getppid(), SIGCONT);
    _exit(0);
  }
  raise(SIGTSTP);
  int status = 0;
  waitpid(helper, &status, 0);

  // The first key after fg reads right, and the screen is drawn again.
  send("\x1b[A");
  EXPECT_EQ(term->readkey(), kKeyUp);
  ASSERT_TRUE(wait_for("SCREEN CONTENT", before)) << "screen not repainted";
  const std::string after = output().substr(before);
  const size_t off = after.find(rmkx), on = after.find(smkx, off == std::string::npos ? 0 : off);
  EXPECT_NE(off, std::string::npos) << "keypad mode not left at the stop";
  EXPECT_NE(on, std::string::npos) << "keypad mode not taken up again";
  EXPECT_NE(after.find("SCREEN CONTENT", on == std::string::npos ? 0 : on), std::string::npos)
      << "screen not repainted";
  send(tigetstr("kcuu1"));
  EXPECT_EQ(term->readkey(), kKeyUp);
  term->restore();
}

TEST_F(PtyTest, EscAtTheTooSmallMessageAsksToEndTheProgram) {
  open(20, 60, "xterm");
  std::string error;
  auto term = CursesTerminal::open(error, out, in);
  ASSERT_NE(term, nullptr) << error;
  Kit kit(*term);
  kit_show(kit);
  ASSERT_TRUE(wait_for("needs 80 x 25"));
  send("\x1b[4~x\x1b");  // End and a letter are ignored there; Esc is not
  try {
    term->readkey();
    ADD_FAILURE() << "a key was returned";
  } catch (const QuitRequest& q) {
    EXPECT_EQ(q.status, 1);
    EXPECT_EQ(q.message, "the terminal is smaller than 80 x 25 characters; the program has ended.");
  }
  term->restore();
}

}  // namespace
