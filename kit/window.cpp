/*
 * Keeps a stack of windows, each with cells of its own, and composes them over a background into
 * one screen. Drawing calls change a window's cells and mark the kit dirty; the display follows
 * only when kit_show, or getkey through it, composes and draws. The order of the stack is the
 * order of drawing, the last window on top. A closed window moves to a second list without its
 * cells, so a pointer still held to it reads as closed and drawing through it does nothing.
 */
#include "kit/window.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "kit/keys.h"
#include "text/utf8.h"

namespace {

// The characters of a text to draw (UTF-8, or an old file's PC characters).
// Most texts are ASCII and are taken byte by byte without a copy.
template <typename Put>
void eachchar(const char* text, Put put) {
  // The first pass looks for a byte beyond ASCII; reaching the end without one means the text
  // needs no decoding. put returns false to stop early.
  const char* p = text;
  while (*p != '\0' && static_cast<unsigned char>(*p) < 0x80) ++p;
  if (*p == '\0') {
    for (p = text; *p != '\0'; ++p)
      if (!put(static_cast<char32_t>(*p))) return;
    return;
  }
  for (char32_t ch : decodetext(text))
    if (!put(ch)) return;
}

// An open window: a null or closed one takes no drawing.
bool live(const Window* w) {
  return w != nullptr && w->open;
}

// Take the window out of the stack, keep it inert among the closed ones.
void retire(Kit& kit, std::vector<std::unique_ptr<Window>>::iterator it) {
  Window& w = **it;
  w.open = false;
  // Swapping with an empty vector frees the memory, which clear would not be bound to do.
  std::vector<Cell>().swap(w.cells);
  // The window must be moved out before the erase, which would otherwise destroy it. Only its
  // owner changes: the Window keeps its address, so callers' pointers still lead to it.
  kit.closed.push_back(std::move(*it));
  kit.windows.erase(it);
  kit.dirty = true;
}

bool fullscreen(const Window& w) {
  return w.row == 0 && w.col == 0 && w.outer_width() == kScreenCols &&
         w.outer_height() == kScreenRows;
}

void touch(Window* w) {
  w->kit->dirty = true;
}

void drawborder(Window* w) {
  const int ow = w->outer_width(), oh = w->outer_height();
  const uint8_t a = w->batrib;
  // The edges leave out the corners, which get characters of their own below.
  for (int c = 1; c < ow - 1; ++c) {
    w->cell(0, c) = {kBoxHorizontal, a};
    w->cell(oh - 1, c) = {kBoxHorizontal, a};
  }
  for (int r = 1; r < oh - 1; ++r) {
    w->cell(r, 0) = {kBoxVertical, a};
    w->cell(r, ow - 1) = {kBoxVertical, a};
  }
  w->cell(0, 0) = {kBoxTopLeft, a};
  w->cell(0, ow - 1) = {kBoxTopRight, a};
  w->cell(oh - 1, 0) = {kBoxBottomLeft, a};
  w->cell(oh - 1, ow - 1) = {kBoxBottomRight, a};
}

Window* openwindow(Kit& kit, int page, int row, int col, int width, int height, int atrib,
                   int batrib, bool border) {
  // width and height are those of the inside, and a border adds one cell on each side. At 0, 0 a
  // bordered window of 78 x 23 just fills the screen; one of 79 x 23 is refused with null.
  const int extra = border ? 2 : 0;
  if (width < 1 || height < 1 || row < 0 || col < 0 || row + height + extra > kScreenRows ||
      col + width + extra > kScreenCols)
    return nullptr;
  auto w = std::make_unique<Window>();
  w->kit = &kit;
  w->page = page;
  w->row = row;
  w->col = col;
  w->width = width;
  w->height = height;
  w->atrib = static_cast<uint8_t>(atrib);
  w->batrib = static_cast<uint8_t>(batrib);
  w->border = border;
  w->cells.assign(static_cast<size_t>(w->outer_width() * w->outer_height()), Cell{' ', w->atrib});
  if (border) drawborder(w.get());
  kit.windows.push_back(std::move(w));
  kit.dirty = true;
  // The pointer stays good when the stack grows or is reordered, as only the owning pointers move.
  return kit.windows.back().get();
}

// Write text from inside position (row, col), clipped to the inside.
void puttext(Window* w, int row, int col, const char* text, uint8_t atrib) {
  if (row < 0 || row >= w->height || text == nullptr) return;
  const int off = w->border ? 1 : 0;
  int c = col;
  eachchar(text, [&](char32_t ch) {
    if (c >= w->width) return false;
    // A negative column hides the beginning of the text: "hello" at -2 shows "llo" from column 0.
    if (c >= 0) w->cell(row + off, c + off) = {ch, atrib};
    ++c;
    return true;
  });
  touch(w);
}

void scrollup(Window* w) {
  const int off = w->border ? 1 : 0;
  // Rows are copied from the top down, so each is read before it is overwritten. A window one row
  // high is simply blanked.
  for (int r = 0; r + 1 < w->height; ++r)
    for (int c = 0; c < w->width; ++c) w->cell(r + off, c + off) = w->cell(r + 1 + off, c + off);
  for (int c = 0; c < w->width; ++c) w->cell(w->height - 1 + off, c + off) = {' ', w->atrib};
}

}  // namespace

const Screen& kit_screen(Kit& kit) {
  if (!kit.dirty) return kit.composed;
  Screen& s = kit.composed;
  // Nothing beneath a window that covers the whole screen can show: the
  // screen is composed from the topmost such window up.
  std::size_t from = kit.windows.size();
  while (from > 0 && !fullscreen(*kit.windows[from - 1])) --from;
  // from now stands one past the topmost covering window, or at 0 if there is none and the
  // background shows. With four windows of which number 1 covers the screen, the loop stops at 2
  // and the step back gives 1.
  if (from == 0)
    s.cells = kit.background.cells;
  else
    --from;
  for (std::size_t i = from; i < kit.windows.size(); ++i) {
    const Window& w = *kit.windows[i];
    const int ow = w.outer_width();
    for (int r = 0; r < w.outer_height(); ++r)
      std::copy_n(&w.cells[static_cast<size_t>(r * ow)], ow, &s.at(w.row + r, w.col));
  }
  s.cursor_visible = kit.cursor_visible;
  s.cursor_row = kit.cursor_row;
  s.cursor_col = kit.cursor_col;
  kit.dirty = false;
  return s;
}

void kit_clear(Kit& kit) {
  while (!kit.windows.empty()) retire(kit, kit.windows.end() - 1);
  kit.background.fill(0x07);
  kit.cursor_visible = false;
  kit.dirty = true;
}

std::vector<const Window*> kit_openwindows(const Kit& kit) {
  std::vector<const Window*> open;
  for (const auto& w : kit.windows) open.push_back(w.get());
  return open;
}

void kit_closeothers(Kit& kit, const std::vector<const Window*>& keep) {
  // Going from the top down, an erase shifts only windows already looked at, so i stays right.
  for (std::size_t i = kit.windows.size(); i-- > 0;)
    if (std::find(keep.begin(), keep.end(), kit.windows[i].get()) == keep.end())
      retire(kit, kit.windows.begin() + static_cast<std::ptrdiff_t>(i));
}

void kit_show(Kit& kit) {
  kit.term.draw(kit_screen(kit));
}

uint16_t getkey(Kit& kit) {
  // Drawing comes before the wait, so the user sees every change made since the last key.
  kit_show(kit);
  return kit.term.readkey();
}

char32_t typedchar(const Kit& kit, uint16_t key) {
  // The terminal remembers only the character of its last such key, so this must be asked before
  // another key is read.
  if (key == kKeyUnicode) return kit.term.lastchar();
  return pcchar(static_cast<unsigned char>(keychar(key)));
}

void bell(Kit& kit) {
  kit.term.bell();
}

bool kit_has_colours(const Kit& kit) {
  return kit.term.has_colours();
}

void kit_end(Kit& kit) {
  kit.term.restore();
}

Window* wn_open(Kit& kit, int page, int row, int col, int width, int height, int atrib,
                int batrib) {
  return openwindow(kit, page, row, col, width, height, atrib, batrib, true);
}

Window* wn_open_noborder(Kit& kit, int page, int row, int col, int width, int height, int atrib) {
  return openwindow(kit, page, row, col, width, height, atrib, atrib, false);
}

void wn_close(Window* w) {
  // Closing a window a second time ends here, as retire has cleared its open flag.
  if (!live(w)) return;
  Kit& kit = *w->kit;
  auto it = std::find_if(kit.windows.begin(), kit.windows.end(),
                         [w](const auto& p) { return p.get() == w; });
  if (it != kit.windows.end()) retire(kit, it);
}

void wn_title(Window* w, const char* text) {
  if (!live(w) || !w->border || text == nullptr) return;
  std::u32string chars;
  eachchar(text, [&chars](char32_t ch) {
    chars += ch;
    return true;
  });
  // The title is cut to the inside width, so the corners stay whole. Six characters in a width of
  // 20 start at column 8 of the top border.
  const int n = std::min(static_cast<int>(chars.size()), w->width);
  const int start = 1 + (w->width - n) / 2;
  const auto a = static_cast<uint8_t>(w->batrib | kAttrIntensity);
  for (int i = 0; i < n; ++i) w->cell(0, start + i) = {chars[static_cast<size_t>(i)], a};
  touch(w);
}

void wn_puts(Window* w, int row, int col, const char* text) {
  if (live(w)) puttext(w, row, col, text, w->atrib);
}

void wn_putsa(Window* w, int row, int col, const char* text, int atrib) {
  if (live(w)) puttext(w, row, col, text, static_cast<uint8_t>(atrib));
}

void wn_vprintf(Window* w, const char* fmt, va_list ap) {
  if (!live(w)) return;
  char buf[1024];
  // Output longer than 1023 bytes is cut.
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  const int off = w->border ? 1 : 0;
  eachchar(buf, [&](char32_t ch) {
    // The wrap waits for the next character, so a newline right after a full row does not leave an
    // empty one.
    if (ch != U'\n' && w->cur_col >= w->width) {  // a full row wraps
      w->cur_col = 0;
      ++w->cur_row;
    }
    // Scrolling waits in the same way: a newline at the end of the last row moves nothing until
    // more output comes.
    if (w->cur_row >= w->height) {
      scrollup(w);
      w->cur_row = w->height - 1;
    }
    if (ch == U'\n') {
      w->cur_col = 0;
      ++w->cur_row;
    } else {
      w->cell(w->cur_row + off, w->cur_col + off) = {ch, w->atrib};
      ++w->cur_col;
    }
    return true;
  });
  touch(w);
}

void wn_printf(Window* w, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  wn_vprintf(w, fmt, ap);
  va_end(ap);
}

void wn_clr(Window* w) {
  if (!live(w)) return;
  const int off = w->border ? 1 : 0;
  for (int r = 0; r < w->height; ++r)
    for (int c = 0; c < w->width; ++c) w->cell(r + off, c + off) = {' ', w->atrib};
  w->cur_row = w->cur_col = 0;
  touch(w);
}

void wn_locate(Window* w, int row, int col) {
  if (!live(w)) return;
  w->cur_row = std::clamp(row, 0, w->height - 1);
  w->cur_col = std::clamp(col, 0, w->width - 1);
}

void wn_sync(Window* w) {
  if (!live(w)) return;
  Kit& kit = *w->kit;
  // The position is copied to the screen's cursor once; later output moves it on the display only
  // after another call.
  kit.cursor_row = w->inside_row() + w->cur_row;
  kit.cursor_col = w->inside_col() + w->cur_col;
  kit.cursor_visible = true;
  kit.dirty = true;
}

void kit_hidecursor(Kit& kit) {
  kit.cursor_visible = false;
  kit.dirty = true;
}

void wn_activate(Window* w) {
  if (!live(w)) return;
  Kit& kit = *w->kit;
  auto it = std::find_if(kit.windows.begin(), kit.windows.end(),
                         [w](const auto& p) { return p.get() == w; });
  if (it == kit.windows.end()) return;
  // The window goes to the top and the others keep their order: A B C D with B activated becomes A
  // C D B.
  std::rotate(it, it + 1, kit.windows.end());
  kit.dirty = true;
}

Cell wn_getcell(const Window* w, int row, int col) {
  // Positions count from the inside, so the border cannot be read; outside it a blank in the
  // default attribute is returned.
  if (!live(w) || row < 0 || col < 0 || row >= w->height || col >= w->width) return Cell{' ', 0x07};
  const int off = w->border ? 1 : 0;
  return w->cell(row + off, col + off);
}

void wn_fill(Window* w, int row, int col, int len, char32_t ch, int atrib) {
  if (!live(w) || row < 0 || row >= w->height) return;
  const int off = w->border ? 1 : 0;
  // The part left of the window still uses up len: column -2 with length 5 fills columns 0 to 2.
  for (int c = std::max(col, 0); c < col + len && c < w->width; ++c)
    w->cell(row + off, c + off) = {ch, static_cast<uint8_t>(atrib)};
  touch(w);
}
