#include <string>

#include "kit/keys.h"
#include "kit/terminal.h"

void MemoryTerminal::type(std::string_view text) {
  for (char c : text) script_.push_back(keyword(static_cast<unsigned char>(c)));
}

void MemoryTerminal::draw(const Screen& screen) {
  shown_ = screen;
  ++draws_;
}

uint16_t MemoryTerminal::readkey() {
  if (script_.empty())
    throw OutOfKeys("memory terminal: the test's keys ran out; screen was:\n" + shown_.ToString());
  frames_.push_back(shown_);
  uint16_t k = script_.front();
  script_.pop_front();
  return k;
}
