/*
 * Checks how typed characters become PC key words and why a terminal may be refused for
 * full-screen use. The first test is a plain table; the second changes TERM in the process's
 * environment step by step and puts it back at the end.
 */
#include "kit/keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "kit/curses_terminal.h"

namespace {

TEST(Keys, CharactersGiveTheirPcKeyWords) {
  struct Case {
    unsigned char c;
    uint16_t key;
  };
  // The low byte is the character and the high byte its key, so 'a' (0x1E61), 'A' (0x1E41) and
  // Ctrl-A (0x1E01) share 0x1E.
  const Case cases[] = {
      {'a', 0x1E61},        {'A', 0x1E41},     {'q', 0x1071},     {'Q', 0x1051}, {'z', 0x2C7A},
      {'m', 0x326D},        {'p', 0x1970},     {'l', 0x266C},     {'1', 0x0231}, {'0', 0x0B30},
      {'!', 0x0221},        {')', 0x0B29},     {'-', 0x0C2D},     {'=', 0x0D3D}, {'.', 0x342E},
      {'/', 0x352F},        {'?', 0x353F},     {'\\', 0x2B5C},    {'`', 0x2960}, {'\'', 0x2827},
      {' ', kKeySpace},     {'\r', kKeyEnter}, {'\n', kKeyEnter}, {27, kKeyEsc}, {8, kKeyBackspace},
      {127, kKeyBackspace}, {'\t', kKeyTab},   {1, 0x1E01},       {26, 0x2C1A},
  };
  for (const Case& c : cases) EXPECT_EQ(keyword(c.c), c.key) << int(c.c);
  EXPECT_EQ(keychar(kKeyF1), 0);
  EXPECT_EQ(keychar(keyword('Y')), 'Y');
}

// The terminal check runs before curses is touched, so it can be tried
// here with TERM set to what a user might have.
TEST(CheckTerminal, NamesWhyFullScreenCannotRun) {
  const char* old = std::getenv("TERM");
  // Copied because the later setenv and unsetenv calls may invalidate the pointer from getenv;
  // afterwards old is only tested for null.
  const std::string saved = old ? old : "";
  unsetenv("TERM");
  EXPECT_NE(check_terminal().find("TERM is not set"), std::string::npos);
  setenv("TERM", "", 1);
  EXPECT_NE(check_terminal().find("TERM is not set"), std::string::npos);
  setenv("TERM", "dumb", 1);
  EXPECT_NE(check_terminal().find("\"dumb\""), std::string::npos);
  setenv("TERM", "xterm", 1);
  if (!isatty(STDOUT_FILENO)) {
    EXPECT_EQ(check_terminal(), "standard output is not a terminal.");
  }
  std::string error;
  // Skipped when both streams are terminals, where open could really start curses.
  if (!isatty(STDOUT_FILENO) || !isatty(STDIN_FILENO)) {
    EXPECT_EQ(CursesTerminal::open(error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  if (old)
    setenv("TERM", saved.c_str(), 1);
  else
    unsetenv("TERM");
}

}  // namespace
