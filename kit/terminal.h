// The display and keyboard behind the kit. Two backends: the curses terminal
// (kit/curses_terminal.h) and the memory terminal below, for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/canvas.h"
#include "kit/screen.h"

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Bring the display up to date with the screen (cells and cursor).
  virtual void draw(const Screen& screen) = 0;
  // Wait for a key and return its key word.
  virtual uint16_t readkey() = 0;
  // The character of the last kKeyUnicode readkey returned.
  virtual char32_t lastchar() const { return 0; }
  virtual void bell() = 0;
  // Throw away keys typed but not yet read.
  virtual void flushkeys() {}
  // False for a display without colours (a monochrome display).
  virtual bool has_colours() const = 0;
  // Give the terminal back as it was before the program started; harmless
  // to call more than once.
  virtual void restore() {}
  // The size of the display in rows and columns; a terminal that cannot
  // tell is 80 x 25.
  virtual int rows() const { return kScreenRows; }
  virtual int cols() const { return kScreenCols; }
  // Bring the display up to date with a canvas as large as the display, in
  // place of the screen (the full-screen viewer). Until the screen is drawn
  // again, a change of the display's size is read as the key kKeyResize;
  // the next draw of the screen repaints every cell.
  virtual void drawcanvas(const Canvas& canvas) { (void)canvas; }
};

// Thrown by a terminal when the program cannot go on with it: the terminal
// has gone away, or the user left at the "terminal too small" message. The
// program's main gives the terminal back, writes the message to standard
// error and ends with the status. Not a std::exception, so that no handler
// of errors takes it for one.
struct QuitRequest {
  int status = 1;
  std::string message;
};

// Thrown by the memory terminal when a test's script of keys has run out.
struct OutOfKeys : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A terminal in memory: keys come from a script, the screen drawn last and
// the screen at every key read are kept for the test to inspect.
class MemoryTerminal : public Terminal {
 public:
  explicit MemoryTerminal(bool colours = true) : colours_(colours) {}

  void keys(std::initializer_list<uint16_t> ks) {
    for (uint16_t k : ks) key(k);
  }
  void key(uint16_t k) { script_.push_back({k, 0}); }
  // One key per character of UTF-8 text: ASCII and the bytes of a text that
  // is not UTF-8 as their key words, characters beyond ASCII as kKeyUnicode.
  void type(std::string_view text);
  // A change of the display's size, read as the key kKeyResize in its turn
  // among the keys.
  void resize(int rows, int cols);
  size_t keys_left() const { return script_.size(); }
  // Runs action once, at the first draw or key read whose screen shows
  // text: how a test changes the world in the middle of its script (a file
  // made unreadable, then put right again), or sees a screen no key is read
  // at.
  void at(std::string text, std::function<void()> action) {
    actions_.push_back({std::move(text), std::move(action)});
  }

  // The screen as last drawn.
  const Screen& screen() const { return shown_; }
  // The screen as it was at each key read, oldest first.
  const std::vector<Screen>& frames() const { return frames_; }
  // The canvas as last drawn, and as it was at each key read while a
  // canvas was showing, oldest first.
  const Canvas& canvas() const { return canvas_; }
  const std::vector<Canvas>& canvasframes() const { return canvasframes_; }
  bool showingcanvas() const { return canvasmode_; }
  int bells() const { return bells_; }
  int draws() const { return draws_; }
  bool restored() const { return restored_; }

  void draw(const Screen& screen) override;
  uint16_t readkey() override;  // throws OutOfKeys when the script is empty
  char32_t lastchar() const override { return lastchar_; }
  void bell() override { ++bells_; }
  // Typed-ahead keys are the test's script: they are kept.
  bool has_colours() const override { return colours_; }
  void restore() override { restored_ = true; }
  int rows() const override { return rows_; }
  int cols() const override { return cols_; }
  void drawcanvas(const Canvas& canvas) override;

 private:
  void runactions();
  struct Action {
    std::string text;
    std::function<void()> run;
  };
  struct Key {
    uint16_t word;
    char32_t ch;  // of kKeyUnicode
  };
  bool colours_;
  int rows_ = kScreenRows;
  int cols_ = kScreenCols;
  std::deque<std::pair<int, int>> sizes_;  // of the resizes in the script, in order
  Canvas canvas_;
  std::vector<Canvas> canvasframes_;
  bool canvasmode_ = false;
  std::deque<Key> script_;
  char32_t lastchar_ = 0;
  std::vector<Action> actions_;
  Screen shown_;
  std::vector<Screen> frames_;
  int bells_ = 0;
  int draws_ = 0;
  bool restored_ = false;
};
