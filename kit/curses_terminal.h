// The real terminal, through ncursesw.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "kit/terminal.h"

// Why this process cannot run full-screen (TERM unset, empty or "dumb",
// standard input or output not a terminal, a terminal type without a
// description), or an empty text when it can. Writes nothing to the
// terminal.
std::string check_terminal();

class CursesTerminal : public Terminal {
 public:
  // Take over the terminal, or nullptr with the reason in `error` (nothing
  // written to the terminal then). Only one may exist at a time.
  static std::unique_ptr<CursesTerminal> open(std::string& error);
  // The same on another terminal (a pseudo-terminal, for measuring).
  static std::unique_ptr<CursesTerminal> open(std::string& error, FILE* out, FILE* in);
  ~CursesTerminal() override;

  void draw(const Screen& screen) override;
  // Keys come as curses recognises them from the terminal's description,
  // and escape sequences it does not know are decoded (kit/escseq.h): an
  // ESC with nothing after it for a moment is the Esc key. Throws
  // QuitRequest when the terminal has gone, or at Esc while the terminal is
  // too small.
  uint16_t readkey() override;
  // Under a UTF-8 locale the bytes of a character beyond ASCII come as one
  // kKeyUnicode; under any other, a byte above 127 is a PC character.
  char32_t lastchar() const override;
  void bell() override;
  void flushkeys() override;
  bool has_colours() const override;
  void restore() override;
  int rows() const override;
  int cols() const override;
  void drawcanvas(const Canvas& canvas) override;

  struct State;  // curses-side state (colour pairs, last frame drawn)

 private:
  CursesTerminal();
  std::unique_ptr<State> st_;
};
