#include <string>

#include "kit/keys.h"
#include "kit/terminal.h"
#include "text/utf8.h"

void MemoryTerminal::type(std::string_view text) {
  if (!isutf8(text)) {
    for (char c : text) key(keyword(static_cast<unsigned char>(c)));
    return;
  }
  for (char32_t c : decodetext(text)) {
    if (c < 0x80)
      key(keyword(static_cast<unsigned char>(c)));
    else
      script_.push_back({kKeyUnicode, c});
  }
}

void MemoryTerminal::draw(const Screen& screen) {
  shown_ = screen;
  ++draws_;
}

uint16_t MemoryTerminal::readkey() {
  if (script_.empty())
    throw OutOfKeys("memory terminal: the test's keys ran out; screen was:\n" + shown_.ToString());
  frames_.push_back(shown_);
  const Key k = script_.front();
  script_.pop_front();
  if (k.word == kKeyUnicode) lastchar_ = k.ch;
  return k.word;
}
