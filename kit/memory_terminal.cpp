#include <string>

#include "kit/keys.h"
#include "kit/terminal.h"

void MemoryTerminal::type(std::string_view text) {
  for (char c : text) script_.push_back(keyword(static_cast<unsigned char>(c)));
}

void MemoryTerminal::runactions() {
  for (std::size_t i = 0; i < actions_.size();) {
    if (shown_.ToString().find(actions_[i].text) == std::string::npos) {
      ++i;
      continue;
    }
    const std::function<void()> run = std::move(actions_[i].run);
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
    run();
  }
}

void MemoryTerminal::draw(const Screen& screen) {
  shown_ = screen;
  ++draws_;
  runactions();
}

uint16_t MemoryTerminal::readkey() {
  runactions();
  if (script_.empty())
    throw OutOfKeys("memory terminal: the test's keys ran out; screen was:\n" + shown_.ToString());
  frames_.push_back(shown_);
  uint16_t k = script_.front();
  script_.pop_front();
  return k;
}
