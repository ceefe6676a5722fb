// What the window kit costs: composing and drawing a full screen, opening
// and closing a window over it, through the memory terminal and through the
// curses terminal on a pseudo-terminal.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "kit/curses_terminal.h"
#include "kit/kit.h"

namespace {

// A full-screen window with every row written, in a changing letter so each
// frame differs from the last everywhere.
void paintfull(Window* w, int n) {
  char line[79];
  for (int r = 0; r < 23; ++r) {
    for (int c = 0; c < 78; ++c) line[c] = static_cast<char>('A' + (r + c + n) % 26);
    line[78] = '\0';
    wn_putsa(w, r, 0, line, 0x05 + (n % 2) * 0x10);
  }
}

void BM_MemoryFullScreen(benchmark::State& state) {
  MemoryTerminal term;
  Kit kit(term);
  Window* w = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  int n = 0;
  for (auto _ : state) {
    paintfull(w, n++);
    kit_show(kit);
  }
}
BENCHMARK(BM_MemoryFullScreen);

void BM_MemoryOpenCloseWindow(benchmark::State& state) {
  MemoryTerminal term;
  Kit kit(term);
  Window* main = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  paintfull(main, 0);
  kit_show(kit);
  for (auto _ : state) {
    Window* w = wn_open(kit, 0, 4, 19, 40, 15, 0x70, 0x52);
    wn_title(w, "A NOTICE");
    wn_puts(w, 1, 1, "Press any key to continue.");
    kit_show(kit);
    wn_close(w);
    kit_show(kit);
  }
}
BENCHMARK(BM_MemoryOpenCloseWindow);

// The curses terminal drawing into a pseudo-terminal whose other end is
// read and thrown away.
struct Pty {
  int master = -1, slave = -1;
  FILE* out = nullptr;
  FILE* in = nullptr;
  std::atomic<bool> done{false};
  std::thread drain;
  bool open() {
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return false;
    out = fdopen(dup(slave), "w");
    in = fdopen(dup(slave), "r");
    drain = std::thread([this] {
      char buf[4096];
      while (read(master, buf, sizeof buf) > 0) {
      }
    });
    return true;
  }
  ~Pty() {
    if (master < 0) return;
    if (out) fclose(out);
    if (in) fclose(in);
    close(slave);
    close(master);
    drain.join();
  }
};

void curses_bench(benchmark::State& state, bool openclose) {
  setenv("TERM", "xterm-256color", 0);
  Pty pty;
  std::string error;
  std::unique_ptr<CursesTerminal> term;
  if (pty.open()) term = CursesTerminal::open(error, pty.out, pty.in);
  if (!term) {
    state.SkipWithError(("no curses terminal: " + error).c_str());
    return;
  }
  Kit kit(*term);
  Window* main = wn_open(kit, 0, 0, 0, 78, 23, 0x05, 0x52);
  int n = 0;
  paintfull(main, n);
  kit_show(kit);
  for (auto _ : state) {
    if (openclose) {
      Window* w = wn_open(kit, 0, 4, 19, 40, 15, 0x70, 0x52);
      wn_puts(w, 1, 1, "Press any key to continue.");
      kit_show(kit);
      wn_close(w);
    } else {
      paintfull(main, ++n);
    }
    kit_show(kit);
  }
  term->restore();
}

void BM_CursesFullScreen(benchmark::State& state) {
  curses_bench(state, false);
}
BENCHMARK(BM_CursesFullScreen);

void BM_CursesOpenCloseWindow(benchmark::State& state) {
  curses_bench(state, true);
}
BENCHMARK(BM_CursesOpenCloseWindow);

}  // namespace
