#include "kit/curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "kit/escseq.h"
#include "kit/keys.h"
#include "text/utf8.h"

namespace {

// SIGABRT too: an uncaught exception must not leave the terminal in raw mode.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

// What a signal handler needs to give the terminal back. Signal handlers
// cannot reach an object, so this one record lives at file scope; it is
// filled before the handlers are installed and only read by them.
struct SignalRestore {
  volatile sig_atomic_t active = 0;
  int out_fd = STDOUT_FILENO;
  int in_fd = STDIN_FILENO;
  struct termios saved {};  // terminal modes before curses took over
  bool have_saved = false;
  char reset[256] = {};  // escape sequences that end full-screen mode
  size_t reset_len = 0;
  char resume[256] = {};  // and those that take it up again after a stop
  size_t resume_len = 0;
  // Set when the program has been continued after Ctrl-Z; the next key
  // read repaints the screen.
  volatile sig_atomic_t resumed = 0;
  struct sigaction previous[std::size(kSignals)] = {};
  struct sigaction previous_stop = {};
};
SignalRestore g_restore;

// Runs in the signal handler: only async-signal-safe calls.
void restore_from_signal() {
  if (!g_restore.active) return;
  g_restore.active = 0;
  if (g_restore.reset_len > 0) {
    ssize_t ignored = write(g_restore.out_fd, g_restore.reset, g_restore.reset_len);
    (void)ignored;
  }
  if (g_restore.have_saved) tcsetattr(g_restore.in_fd, TCSADRAIN, &g_restore.saved);
}

// The signal ends the process: the terminal is given back first, then the
// signal's own default action (termination) runs.
void on_signal(int sig) {
  restore_from_signal();
  signal(sig, SIG_DFL);
  raise(sig);
}

// Ctrl-Z: give the terminal back, stop, and on continuing take it up again
// (program modes, alternate screen, keypad mode); the repaint waits for the
// next key read, outside the handler. Only async-signal-safe calls.
void on_stop(int) {
  const int saved_errno = errno;
  const bool active = g_restore.active;
  struct termios prog {};
  const bool have_prog = active && tcgetattr(g_restore.in_fd, &prog) == 0;
  restore_from_signal();

  struct sigaction dfl {
  }, ours{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // the process stops here until it is continued
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);

  if (active) {
    if (have_prog) tcsetattr(g_restore.in_fd, TCSADRAIN, &prog);
    if (g_restore.resume_len > 0) {
      ssize_t ignored = write(g_restore.out_fd, g_restore.resume, g_restore.resume_len);
      (void)ignored;
    }
    g_restore.active = 1;
    g_restore.resumed = 1;
  }
  errno = saved_errno;
}

void append_cap(char* buf, size_t& len, size_t size, const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  const size_t n = std::strlen(s);
  if (len + n >= size) return;
  std::memcpy(buf + len, s, n);
  len += n;
}

// The bytes that leave full-screen mode and those that enter it again,
// worked out while it is safe to.
void prepare_reset() {
  SignalRestore& g = g_restore;
  g.reset_len = 0;
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"})
    append_cap(g.reset, g.reset_len, sizeof g.reset, cap);
  const char* nl = "\r\n";
  std::memcpy(g.reset + g.reset_len, nl, 2);
  g.reset_len += 2;
  g.resume_len = 0;
  for (const char* cap : {"smcup", "smkx"})
    append_cap(g.resume, g.resume_len, sizeof g.resume, cap);
}

// Without SA_RESTART: a key read that a signal interrupts comes back, so
// the screen is repainted at once after Ctrl-Z and fg.
void install_handlers() {
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  for (size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &sa, &g_restore.previous[i]);
  struct sigaction st {};
  st.sa_handler = on_stop;
  sigemptyset(&st.sa_mask);
  sigaction(SIGTSTP, &st, &g_restore.previous_stop);
}

void remove_handlers() {
  for (size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &g_restore.previous[i], nullptr);
  sigaction(SIGTSTP, &g_restore.previous_stop, nullptr);
}

// Holds off Ctrl-Z while curses writes, so that a stop never cuts an escape
// sequence in two.
class HoldStop {
 public:
  HoldStop() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGTSTP);
    pthread_sigmask(SIG_BLOCK, &set_, &old_);
  }
  ~HoldStop() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  HoldStop(const HoldStop&) = delete;
  HoldStop& operator=(const HoldStop&) = delete;

 private:
  sigset_t set_, old_;
};

// PC colour numbers to curses colour numbers.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// How long the rest of an escape sequence may take to arrive after its ESC
// before the ESC counts as the Esc key alone.
constexpr int kEscWaitMs = 50;

}  // namespace

struct CursesTerminal::State {
  SCREEN* scr = nullptr;
  bool colours = false;
  bool sixteen = false;  // 16 foreground colours rather than 8 plus bold
  bool utf8 = false;     // the locale's characters are UTF-8
  bool open = false;
  bool small = false;              // the terminal is below 80 x 25; the message is showing
  bool full = true;                // repaint every cell at the next draw
  int cursor = -1;                 // cursor visibility last set
  bool hidden = false;             // and the terminal could hide it
  std::array<short, 256> pairs{};  // colour pair of each attribute byte, 0 = not yet made
  short next_pair = 1;
  std::array<chtype, 256> attrs{};  // curses attributes of each PC attribute, once made
  std::array<bool, 256> attr_made{};
  // The same as a wide cell holding a blank, made with setcchar once: a
  // character beyond ASCII is this with its character put in. Left
  // uninitialised until made: it is large.
  std::unique_ptr<cchar_t[]> wideattrs;
  std::array<bool, 256> wide_made{};
  Screen last;  // what the terminal shows, cells and cursor
  // The screen last asked for while it could not be drawn (the terminal too
  // small), or to draw afresh; wanted says it is that rather than last.
  // Made when first needed.
  std::unique_ptr<Screen> want;
  bool wanted = false;
  // A canvas in place of the screen (the full-screen viewer): the one last
  // drawn, and whether it is showing.
  Canvas lastcanvas{0, 0};
  bool canvasmode = false;
  // A row's plain cells as curses takes them.
  std::vector<chtype> line;
  // Input read ahead while an escape sequence was decoded: bytes and
  // curses key codes, in the order they came.
  std::deque<int> pending;
  char32_t lastchar = 0;  // of the last kKeyUnicode read
};

namespace {

std::string check_terminal(int out_fd, int in_fd) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    return "TERM is not set; run the program in a terminal (80 x 25 or larger).";
  if (std::strcmp(term, "dumb") == 0)
    return "the terminal type \"dumb\" cannot show full-screen windows.";
  if (!isatty(out_fd)) return "standard output is not a terminal.";
  if (!isatty(in_fd)) return "standard input is not a terminal.";
  return "";
}

}  // namespace

std::string check_terminal() {
  return check_terminal(STDOUT_FILENO, STDIN_FILENO);
}

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
  return open(error, stdout, stdin);
}

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error, FILE* out, FILE* in) {
  error = check_terminal(fileno(out), fileno(in));
  if (!error.empty()) return nullptr;
  if (g_restore.active) {
    error = "the terminal is already in use.";
    return nullptr;
  }
  // Only the character set follows the user's locale: numbers must keep the
  // decimal point in the printout and the pattern file whatever the locale.
  std::setlocale(LC_CTYPE, "");
  g_restore.out_fd = fileno(out);
  g_restore.in_fd = fileno(in);
  g_restore.have_saved = tcgetattr(g_restore.in_fd, &g_restore.saved) == 0;
  // newterm, unlike initscr, answers an unknown terminal type with nullptr
  // instead of printing and exiting.
  SCREEN* scr = newterm(nullptr, out, in);
  if (scr == nullptr) {
    error = std::string("the terminal type \"") + std::getenv("TERM") + "\" is not known.";
    return nullptr;
  }
  std::unique_ptr<CursesTerminal> t(new CursesTerminal());
  State& st = *t->st_;
  st.scr = scr;
  st.open = true;
  st.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Ctrl-C is a key of the screens (it asks before anything is given up),
  // not the end of the program: the terminal's interrupt character is off
  // while the program runs, and curses keeps that as its own mode. SIGINT
  // sent from elsewhere still ends the program; Ctrl-Z and Ctrl-\ are as
  // they were.
  struct termios modes {};
  if (tcgetattr(g_restore.in_fd, &modes) == 0) {
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    tcsetattr(g_restore.in_fd, TCSANOW, &modes);
    def_prog_mode();
  }
  set_escdelay(25);
  // The first draw repaints every cell anyway (st.full). Said now, it also
  // spares curses a search of its empty picture of the terminal for cells
  // of each colour pair set up below.
  clearok(curscr, TRUE);
  if (has_colors()) {
    start_color();
    // Blank cells of the terminal's own colours can be cleared with one
    // escape sequence; without this curses paints them in white on black,
    // space by space, on terminals that cannot erase in a colour.
    use_default_colors();
    st.colours = true;
    st.sixteen = COLORS >= 16;
  }
  st.last.fill(0xFF, 0);  // matches no real cell: the first draw paints all
  prepare_reset();
  g_restore.active = 1;
  install_handlers();
  std::atexit([] {
    if (g_restore.active) {
      g_restore.active = 0;
      endwin();
    }
  });
  return t;
}

CursesTerminal::CursesTerminal() : st_(std::make_unique<State>()) {}

CursesTerminal::~CursesTerminal() {
  restore();
  if (st_->scr != nullptr) delscreen(st_->scr);
}

void CursesTerminal::restore() {
  if (!st_->open) return;
  st_->open = false;
  remove_handlers();
  if (g_restore.active) {
    g_restore.active = 0;
    endwin();
  }
}

bool CursesTerminal::has_colours() const {
  return st_->colours;
}

void CursesTerminal::bell() {
  beep();
}

void CursesTerminal::flushkeys() {
  flushinp();
  st_->pending.clear();
}

char32_t CursesTerminal::lastchar() const {
  return st_->lastchar;
}

namespace {

chtype curses_char(char32_t ch) {
  switch (ch) {
    case kBoxTopLeft:
      return ACS_ULCORNER;
    case kBoxTopRight:
      return ACS_URCORNER;
    case kBoxBottomLeft:
      return ACS_LLCORNER;
    case kBoxBottomRight:
      return ACS_LRCORNER;
    case kBoxHorizontal:
      return ACS_HLINE;
    case kBoxVertical:
      return ACS_VLINE;
    case kFullBlock:
      return ACS_BLOCK;
  }
  if (ch < 32 || ch > 126) return '?';
  return ch;
}

chtype makeattr(CursesTerminal::State& st, uint8_t a) {
  const int fg = a & 0x0F, bg = (a >> 4) & 0x07;
  chtype out = (a & kAttrBlink) ? A_BLINK : 0;
  if (!st.colours) {
    // Monochrome: a light background is reverse video, intensity is bold.
    if (bg != 0) out |= A_REVERSE;
    if (fg & kAttrIntensity) out |= A_BOLD;
  } else {
    short cfg = kPcToCurses[fg & 7];
    if (fg & kAttrIntensity) {
      if (st.sixteen)
        cfg = static_cast<short>(cfg + 8);
      else
        out |= A_BOLD;
    }
    const int key = st.sixteen ? (bg << 4 | fg) : (bg << 4 | (fg & 7));
    if (st.pairs[key] == 0 && st.next_pair < COLOR_PAIRS) {
      init_pair(st.next_pair, cfg, kPcToCurses[bg]);
      st.pairs[key] = st.next_pair++;
    }
    out |= COLOR_PAIR(st.pairs[key]);
  }
  st.attrs[a] = out;
  st.attr_made[a] = true;
  return out;
}

inline chtype curses_attr(CursesTerminal::State& st, uint8_t a) {
  return st.attr_made[a] ? st.attrs[a] : makeattr(st, a);
}

const cchar_t& makewide(CursesTerminal::State& st, uint8_t a) {
  if (!st.wideattrs) st.wideattrs.reset(new cchar_t[256]);
  const chtype ca = curses_attr(st, a);
  const wchar_t blank[2] = {L' ', L'\0'};
  setcchar(&st.wideattrs[a], blank, ca & ~A_COLOR, static_cast<short>(PAIR_NUMBER(ca)), nullptr);
  st.wide_made[a] = true;
  return st.wideattrs[a];
}

// A cell beyond ASCII on a UTF-8 terminal: its character, when printable
// and of single width, in the attribute's wide blank.
inline cchar_t widecell(CursesTerminal::State& st, Cell cell) {
  cchar_t out = st.wide_made[cell.attr] ? st.wideattrs[cell.attr] : makewide(st, cell.attr);
  out.chars[0] = static_cast<wchar_t>(shownchar(cell.ch));
  return out;
}

// A run of plain cells at least this long, all alike, is handed to curses
// as one cell repeated: cheaper than cell by cell.
constexpr int kLongRun = 12;

// Cells of one row from column col on, handed to curses a run at a time. In
// any locale plain characters go as curses characters, the line-drawing
// ones through the line-drawing set. On a UTF-8 terminal the borders, the
// full block and every other character beyond ASCII go as Unicode
// characters instead: that also avoids switching in and out of the
// line-drawing set, which costs more than the characters themselves. A
// run of like cells (a border, blanks) is handed as one cell repeated.
void putcells(CursesTerminal::State& st, int r, int col, const Cell* cells, int n) {
  if (st.line.size() < static_cast<std::size_t>(n)) st.line.resize(static_cast<std::size_t>(n));
  chtype* line = st.line.data();
  // Runs of one attribute are the rule: its curses form is looked up once.
  uint8_t a = cells[0].attr;
  chtype ca = curses_attr(st, a);
  auto plain = [&](Cell cell) {
    if (cell.attr != a) ca = curses_attr(st, a = cell.attr);
    const char32_t ch = cell.ch;
    return (st.utf8 ? (ch - 32 < 95 ? ch : '?') : curses_char(ch)) | ca;
  };
  int c = 0;
  while (c < n) {
    int run = c + 1;
    while (run < n && cells[run] == cells[c]) ++run;
    if (st.utf8 && cells[c].ch >= 128) {
      const cchar_t wc = widecell(st, cells[c]);
      mvhline_set(r, col + c, &wc, run - c);
      c = run;
      continue;
    }
    if (run - c >= kLongRun) {
      mvhline(r, col + c, plain(cells[c]), run - c);
      c = run;
      continue;
    }
    // Plain cells up to a wide one or a long run, at once.
    int end = c, from = c;  // from: where the like cells before end begin
    while (end < n && !(st.utf8 && cells[end].ch >= 128)) {
      if (end == c || !(cells[end] == cells[end - 1]))
        from = end;
      else if (from > c && end + 1 - from >= kLongRun) {
        end = from;
        break;
      }
      line[end - c] = plain(cells[end]);
      ++end;
    }
    mvaddchnstr(r, col + c, line, end - c);
    c = end;
  }
}

bool too_small() {
  return LINES < kScreenRows || COLS < kScreenCols;
}

void show_small_message() {
  erase();
  char line[160];
  std::snprintf(line, sizeof line, "This terminal is %d x %d; the program needs 80 x 25.", COLS,
                LINES);
  mvaddnstr(0, 0, line, COLS);
  mvaddnstr(1, 0, "Please enlarge it, or press Esc to leave.", COLS);
  curs_set(0);
  refresh();
}

// Shows the cursor at row, col, or hides it. A hidden cursor is left where
// curses last wrote, as nothing shows where it is: moving it costs curses
// about as much as a change of colour. On a terminal that cannot hide it,
// it goes to row, col, out of the way.
void placecursor(CursesTerminal::State& st, bool visible, int row, int col) {
  const int want = visible ? 1 : 0;
  if (want != st.cursor) {
    const int was = curs_set(want);
    st.cursor = want;
    st.hidden = !visible && was != ERR;
  }
  const bool leave = !visible && st.hidden;
  leaveok(stdscr, leave ? TRUE : FALSE);
  if (!leave) move(row, col);
}

}  // namespace

void CursesTerminal::draw(const Screen& screen) {
  State& st = *st_;
  if (st.canvasmode) {  // the canvas covered every cell, beyond 80 x 25 too
    st.canvasmode = false;
    st.full = true;
    st.lastcanvas = Canvas(0, 0);
    erase();
  }
  if (too_small()) {
    if (!st.want) st.want = std::make_unique<Screen>();
    if (&screen != st.want.get()) *st.want = screen;
    st.wanted = true;
    if (!st.small) show_small_message();
    st.small = true;
    return;
  }
  if (st.full) {
    clearok(curscr, TRUE);
    st.last.fill(0xFF, 0);
    st.full = false;
  }
  for (int r = 0; r < kScreenRows; ++r) {
    // Most rows are as they were: compared whole first (a cell has no
    // padding, so equal bytes are equal cells).
    if (std::memcmp(&screen.at(r, 0), &st.last.at(r, 0), sizeof(Cell) * kScreenCols) == 0) continue;
    int first = 0, last = kScreenCols - 1;
    while (first <= last && screen.at(r, first) == st.last.at(r, first)) ++first;
    if (first > last) continue;
    while (screen.at(r, last) == st.last.at(r, last)) --last;
    putcells(st, r, first, &screen.at(r, first), last - first + 1);
    // Only what changed is copied: a keystroke changes a few cells.
    std::copy(&screen.at(r, first), &screen.at(r, last) + 1, &st.last.at(r, first));
  }
  st.last.cursor_visible = screen.cursor_visible;
  st.last.cursor_row = screen.cursor_row;
  st.last.cursor_col = screen.cursor_col;
  st.wanted = false;
  if (screen.cursor_visible)
    placecursor(st, true, screen.cursor_row, screen.cursor_col);
  else
    placecursor(st, false, kScreenRows - 1, kScreenCols - 1);
  HoldStop hold;
  refresh();
}

int CursesTerminal::rows() const {
  return LINES;
}

int CursesTerminal::cols() const {
  return COLS;
}

void CursesTerminal::drawcanvas(const Canvas& canvas) {
  State& st = *st_;
  st.canvasmode = true;
  if (too_small()) {
    if (!st.small) show_small_message();
    st.small = true;
    return;
  }
  if (st.lastcanvas.rows != canvas.rows || st.lastcanvas.cols != canvas.cols) {
    clearok(curscr, TRUE);
    erase();
    st.lastcanvas = Canvas(canvas.rows, canvas.cols);
    st.lastcanvas.fill(0xFF);  // matches no real cell: every row is painted
  }
  const int n = std::min({canvas.cols, COLS, kCanvasMaxCols});
  for (int r = 0; r < canvas.rows && r < LINES; ++r) {
    const Cell* row = &canvas.at(r, 0);
    if (std::equal(row, row + canvas.cols, &st.lastcanvas.at(r, 0))) continue;
    putcells(st, r, 0, row, n);  // as the screen is drawn
  }
  st.lastcanvas.cells = canvas.cells;
  placecursor(st, false, std::min(canvas.rows, LINES) - 1, std::min(canvas.cols, COLS) - 1);
  HoldStop hold;
  refresh();
}

namespace {

// A curses key code of this terminal's description, as a PC key word.
uint16_t translate(int ch) {
  if (ch >= KEY_F(1) && ch <= KEY_F(10))
    return static_cast<uint16_t>(kKeyF1 + ((ch - KEY_F(1)) << 8));
  switch (ch) {
    case KEY_UP:
      return kKeyUp;
    case KEY_DOWN:
      return kKeyDown;
    case KEY_LEFT:
      return kKeyLeft;
    case KEY_RIGHT:
      return kKeyRight;
    case KEY_HOME:
      return kKeyHome;
    case KEY_END:
      return kKeyEnd;
    case KEY_PPAGE:
      return kKeyPgUp;
    case KEY_NPAGE:
      return kKeyPgDn;
    case KEY_IC:
      return kKeyIns;
    case KEY_DC:
      return kKeyDel;
    case KEY_BACKSPACE:
      return kKeyBackspace;
    case KEY_ENTER:
      return kKeyEnter;
    case KEY_BTAB:
      return kKeyShiftTab;
    case KEY_F(11):
      return kKeyF11;
    case KEY_F(12):
      return kKeyF12;
  }
  if (ch >= 0 && ch <= 255) return keyword(static_cast<unsigned char>(ch));
  // Any other key this description knows (the keypad's digit keys, keys
  // with modifiers): what its sequence means to the decoder, so that a key
  // reads the same whether curses or the decoder recognised it.
  char* seq = keybound(ch, 0);
  if (seq == nullptr) return 0;
  const std::string bytes(seq);
  std::free(seq);
  if (bytes.size() < 2 || bytes[0] != 27) return 0;
  const EscDecode d = decodeesc(bytes, false);
  return d.status == EscDecode::kKey && d.used == bytes.size() ? d.key : 0;
}

// Waits for the next input without missing a resize. curses learns of a
// resize from its signal handler, which only sets a flag, and a read that
// blocks does not look at the flag again: a resize that came while the
// program was drawing or working would go unseen until the next key. So
// the resize signal is held off except within the wait itself (ppoll lets
// it in and returns), and each round begins with a read that does not
// block, which reports a resize that came before. ERR when the wait was
// interrupted by a stop and continue, or the terminal has gone.
int waitinput() {
  sigset_t winch, old;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  pthread_sigmask(SIG_BLOCK, &winch, &old);
  int c = ERR;
  for (;;) {
    timeout(0);
    c = getch();
    if (c != ERR) break;
    struct pollfd in {};
    in.fd = g_restore.in_fd;
    in.events = POLLIN;
    const int ready = ppoll(&in, 1, nullptr, &old);
    if (ready < 0 && errno == EINTR && !g_restore.resumed) continue;  // a resize
    if (ready < 0) break;
    c = getch();
    break;  // a key, or ERR: input ready but nothing to read (end of input)
  }
  timeout(-1);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return c;
}

// The next input: a byte or a curses key code. wait_ms < 0 blocks; ERR
// when nothing came in time (or a signal interrupted the wait).
int nextinput(CursesTerminal::State& st, int wait_ms) {
  if (!st.pending.empty()) {
    const int c = st.pending.front();
    st.pending.pop_front();
    return c;
  }
  if (wait_ms < 0) return waitinput();
  timeout(wait_ms);
  const int c = getch();
  timeout(-1);
  return c;
}

// After an ESC that curses did not make into a key: the bytes that follow
// in quick succession, decoded. 0 for a sequence that is no key. What was
// read beyond the sequence is kept for the next key.
uint16_t readsequence(CursesTerminal::State& st) {
  std::string bytes(1, '\x1b');
  for (;;) {
    EscDecode d = decodeesc(bytes, true);
    int after = ERR;  // a curses key code that ended the wait
    if (d.status == EscDecode::kMore) {
      const int c = nextinput(st, kEscWaitMs);
      if (c >= 0 && c <= 255) {
        bytes += static_cast<char>(c);
        continue;
      }
      after = c;
      d = decodeesc(bytes, false);
    }
    std::deque<int> rest;
    for (size_t i = d.used; i < bytes.size(); ++i)
      rest.push_back(static_cast<unsigned char>(bytes[i]));
    if (after != ERR) rest.push_back(after);
    st.pending.insert(st.pending.begin(), rest.begin(), rest.end());
    return d.status == EscDecode::kKey ? d.key : 0;
  }
}

// After the first byte of a UTF-8 character: the bytes that complete it,
// which come with it. kKeyUnicode with the character kept for lastchar, or
// 0 when the bytes make no character (they are dropped). A byte that cannot
// continue the character is kept for the next key.
uint16_t readutf8(CursesTerminal::State& st, int first) {
  std::string bytes(1, static_cast<char>(first));
  const std::size_t len = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
  while (bytes.size() < len) {
    const int c = nextinput(st, kEscWaitMs);
    if (c < 0x80 || c > 0xBF) {
      if (c != ERR) st.pending.push_front(c);
      break;
    }
    bytes += static_cast<char>(c);
  }
  if (bytes.size() != len || !isutf8(bytes)) return 0;
  st.lastchar = decodetext(bytes).front();
  return kKeyUnicode;
}

// After Ctrl-Z and fg: curses' picture of the terminal is stale, so the
// attributes, the keypad mode, the cursor and every cell are set again.
void resume(CursesTerminal::State& st) {
  g_restore.resumed = 0;
  vidattr(A_NORMAL);
  keypad(stdscr, TRUE);
  if (st.cursor == 0) curs_set(1);  // the stop showed the cursor
  st.cursor = -1;
  st.full = true;
}

}  // namespace

uint16_t CursesTerminal::readkey() {
  State& st = *st_;
  // The screen drawn afresh: the one last asked for, which is the one shown
  // unless the terminal was too small for it.
  auto redraw = [&st, this] {
    if (!st.wanted) {
      if (!st.want) st.want = std::make_unique<Screen>();
      *st.want = st.last;
      st.wanted = true;
    }
    draw(*st.want);
  };
  int errors = 0;
  for (;;) {
    if (g_restore.resumed) {
      resume(st);
      if (st.canvasmode) {  // the canvas's owner draws it again
        st.lastcanvas = Canvas(0, 0);
        return kKeyResize;
      }
      redraw();
    }
    const int ch = nextinput(st, -1);
    if (ch == ERR) {
      // Interrupted reads come back as ERR; a run of them means the
      // terminal has gone (end of input), and waiting on would spin.
      if (++errors < 1000) continue;
      throw QuitRequest{1, "the terminal has gone away; the program has ended."};
    }
    errors = 0;
    if (ch == KEY_RESIZE) {
      if (too_small()) {
        st.small = true;
        show_small_message();
      } else if (st.canvasmode) {
        // The canvas's owner lays it out again for the new size.
        st.small = false;
        st.lastcanvas = Canvas(0, 0);
        return kKeyResize;
      } else {
        st.small = false;
        st.full = true;
        st.cursor = -1;
        redraw();
      }
      continue;
    }
    // A UTF-8 terminal sends a character beyond ASCII as several bytes;
    // any other sends one, a PC character's key word.
    const uint16_t key = ch == 27                              ? readsequence(st)
                         : st.utf8 && ch >= 0x80 && ch <= 0xFF ? readutf8(st, ch)
                                                               : translate(ch);
    if (st.small) {
      if (key == kKeyEsc)
        throw QuitRequest{
            1, "the terminal is smaller than 80 x 25 characters; the program has ended."};
      continue;
    }
    if (key != 0) return key;
  }
}
