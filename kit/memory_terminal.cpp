/*
 * Stands in for a real terminal by feeding a program scripted keys and keeping what it draws. draw
 * and drawcanvas replace the current picture, and readkey records it before handing out the next
 * key. Actions wait for their text to appear on the screen and run once.
 */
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

void MemoryTerminal::resize(int rows, int cols) {
  sizes_.emplace_back(rows, cols);
  key(kKeyResize);
}

void MemoryTerminal::runactions() {
  for (std::size_t i = 0; i < actions_.size();) {
    if (shown_.ToString().find(actions_[i].text) == std::string::npos) {
      ++i;
      continue;
    }
    // Taken out of the list before it runs: an action that draws re-enters runactions and would
    // otherwise find itself again.
    const std::function<void()> run = std::move(actions_[i].run);
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
    run();
  }
}

void MemoryTerminal::draw(const Screen& screen) {
  shown_ = screen;
  canvasmode_ = false;
  ++draws_;
  runactions();
}

void MemoryTerminal::drawcanvas(const Canvas& canvas) {
  canvas_ = canvas;
  canvasmode_ = true;
  ++draws_;
}

uint16_t MemoryTerminal::readkey() {
  // Comes before the empty test, so an action can still supply the key for this read.
  runactions();
  if (script_.empty())
    throw OutOfKeys("memory terminal: the test's keys ran out; screen was:\n" +
                    (canvasmode_ ? canvas_.ToString() : shown_.ToString()));
  frames_.push_back(shown_);
  if (canvasmode_) canvasframes_.push_back(canvas_);
  const Key k = script_.front();
  script_.pop_front();
  if (k.word == kKeyUnicode) lastchar_ = k.ch;
  if (k.word == kKeyResize && !sizes_.empty()) {
    rows_ = sizes_.front().first;
    cols_ = sizes_.front().second;
    sizes_.pop_front();
  }
  return k.word;
}
