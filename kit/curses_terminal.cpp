#include "kit/curses_terminal.h"

// Being written: the curses backend. Until then it refuses to open.
struct CursesTerminal::State {};

std::string check_terminal() {
  return "the terminal backend is not built yet";
}

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
  error = check_terminal();
  return nullptr;
}

CursesTerminal::CursesTerminal() = default;
CursesTerminal::~CursesTerminal() = default;
void CursesTerminal::draw(const Screen&) {}
uint16_t CursesTerminal::readkey() {
  return 0;
}
void CursesTerminal::bell() {}
bool CursesTerminal::has_colours() const {
  return false;
}
void CursesTerminal::restore() {}
