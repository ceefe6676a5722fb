/*
 * Draws the pop-up notices and the one-line status texts, and turns the key that closes a notice
 * into an answer. Notices of fixed texts go through textnotice, which opens, writes and ends in
 * closeonkey; those with a caller's text work out their width and column first. A window that
 * cannot open throws FatalError through needwindow; runshell catches it and calls fatalnotice,
 * which falls back to stderr when it has no window either. The status routines draw on sh.mainwin
 * and do nothing while it is null.
 */
#include "app/notices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kit/form.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "print/printfile.h"

namespace {

constexpr int kNoticeRow = 6;
constexpr uint8_t kNoticeAttr = 0x70;
constexpr uint8_t kNoticeBorder = 0x07;
constexpr int kStatusRow = 13;
constexpr int kStatusCol = 8;
constexpr const char* kPressAnyKey = "Press any key to continue.";
constexpr const char* kFatalLead = " FATAL ERROR. ";
constexpr const char* kCheckManual = "Check user manual for error explanation.";
constexpr const char* kPrinterReadyQ = "Press any key when printer is ready, or ";
constexpr const char* kEscNoPrint = "press [ESC] to exit without printing.";

Window* opennotice(Shell& sh, int width, int col, int height) {
  return wn_open(sh.kit, 0, kNoticeRow, col, width, height, kNoticeAttr, kNoticeBorder);
}

// A notice window, or the fatal error named by failure when it cannot open.
Window* needwindow(Shell& sh, int width, int col, int height, const char* failure) {
  Window* w = opennotice(sh, width, col, height);
  // Callers use the result unchecked: fatalerror throws, so a null window never gets past this
  // line.
  if (!w) fatalerror(sh, failure);
  return w;
}

// Waits for one key, closes the notice and gives the key.
uint16_t closeonkey(Shell& sh, Window* w) {
  const uint16_t key = getkey(sh.kit);
  wn_close(w);
  return key;
}

int centredcol(int width) {
  // Width 30 gives column 23 and width 74 column 1; the 70-character limits in dispcompmsg and
  // fatalnotice keep the result from going negative.
  return (76 - width) / 2;
}

struct NoticeText {
  int row, col;
  const char* text;
};

// A notice of fixed texts: opens it (or fails fatally), beeps when asked,
// writes the texts, waits for a key, closes it and gives the key.
template <int N>
uint16_t textnotice(Shell& sh, int width, int col, int height, const char* failure, bool beep,
                    const NoticeText (&lines)[N]) {
  Window* w = needwindow(sh, width, col, height, failure);
  if (beep) bell(sh.kit);
  for (const NoticeText& l : lines) wn_puts(w, l.row, l.col, l.text);
  return closeonkey(sh, w);
}

// The notice cannot be shown: give the terminal back, say why on stderr.
void fatalfallback(Shell& sh, const char* message) {
  kit_end(sh.kit);
  std::fprintf(stderr, "tolvanik: fatal error: %s\n", message);
}

}  // namespace

uint8_t printerstatus(const std::string& printfile) {
  std::string err;
  // The reason in err is dropped, since verifyprinter shows its own fixed text for a failure.
  return canwriteprintfile(printfile, err) ? kPrinterReady : kPrinterError;
}

void dispstatus(Shell& sh, const char* text) {
  const std::size_t n = std::strlen(text);
  if (n == 0 || n > 60 || !sh.mainwin) return;
  wn_puts(sh.mainwin, kStatusRow, kStatusCol, text);
  kit_show(sh.kit);  // the long pass that follows reads no key
}

void clearstatus(Shell& sh) {
  if (!sh.mainwin) return;
  char blanks[53];
  std::memset(blanks, ' ', 52);
  blanks[52] = '\0';
  wn_puts(sh.mainwin, kStatusRow, kStatusCol, blanks);
}

NoticeGeometry compmsggeometry(int n) {
  // The prompt is 26 characters, so a short text gives a notice of 30 columns; a text of 40 gives
  // 44, at column 16.
  const int width = std::max(n, static_cast<int>(std::strlen(kPressAnyKey))) + 4;
  return {width, centredcol(width)};
}

NoticeGeometry fatalgeometry(int n) {
  // The manual line is 40 characters, so the notice is at least 44 wide. n counts the lead as well
  // as the message.
  const int width = std::max(n, static_cast<int>(std::strlen(kCheckManual))) + 4;
  return {width, centredcol(width)};
}

void showmessage(Shell& sh, std::string text) {
  if (text.size() > static_cast<std::size_t>(kScreenCols)) text.resize(kScreenCols);
  msgline(sh.kit, text.c_str());
}

WaitLine::~WaitLine() {
  wn_close(w_);
}

std::function<void()> WaitLine::show() {
  // Nothing is drawn until the returned function runs. It holds this, so the WaitLine must outlive
  // every call of it; the window is kept in w_ for the destructor to close.
  return [this] {
    const int n = static_cast<int>(std::strlen(text_));
    w_ = wn_open_noborder(sh_.kit, 0, 24, 0, n, 1, 0x70);
    wn_puts(w_, 0, 0, text_);
    // The waiting starts right after this function returns, so the line has to reach the screen
    // now.
    kit_show(sh_.kit);
  };
}

int16_t dispcompmsg(Shell& sh, const char* text, uint16_t* key) {
  // Cleared before the length check, so that a refused text leaves 0 and not the key of an earlier
  // notice.
  if (key) *key = 0;
  const int n = static_cast<int>(std::strlen(text));
  if (n == 0 || n > 70) return 0;
  const NoticeGeometry g = compmsggeometry(n);
  Window* w = needwindow(sh, g.width, g.col, 5, "WN_OPEN failed in dispcompmsg.");
  wn_puts(w, 1, 1, text);
  // At column 5 the prompt would need 31 columns of a 30-wide notice: there
  // it moves left by one so that it shows whole.
  const int promptlen = static_cast<int>(std::strlen(kPressAnyKey));
  wn_puts(w, 3, std::min(5, g.width - promptlen), kPressAnyKey);
  const uint16_t closedby = closeonkey(sh, w);
  if (key) *key = closedby;
  return 1;
}

int16_t verifyprinter(Shell& sh, const std::string& printfile) {
  constexpr const char* failure = " WN_OPEN failed in verifyprinter.";
  const uint16_t key =
      textnotice(sh, 60, 10, 7, failure, false,
                 {{1, 1, "Check that printer is turned on, and set to top of form."},
                  {3, 8, kPrinterReadyQ},
                  {4, 8, kEscNoPrint}});
  // Esc cancels here before the print file is tried.
  if (isquitkey(key)) return 0;

  const uint8_t status = printerstatus(printfile);
  // printerstatus gives 0x90 or 0x08: the first passes here, the second goes on to the error
  // window.
  if (status == 0x10 || status == 0x90) return 1;

  const uint16_t answer =
      textnotice(sh, 61, 9, 9, failure, true,
                 {{1, 12, "*** ERROR *** Printer access problems."},
                  {3, 2, "Re-check that printer is connected correctly, is on-line,"},
                  {4, 4, "has power on, and has paper."},
                  {6, 12, kPrinterReadyQ},
                  {7, 12, kEscNoPrint}});
  // Any other key goes on without a second test, so 1 does not prove that the file can be written;
  // printpattern still checks the write itself.
  return isquitkey(answer) ? 0 : 1;
}

void fatalerror(Shell&, const char* message) {
  throw FatalError(message);
}

void fatalnotice(Shell& sh, const char* message) {
  // The lead is 14 characters, so a message of 56 makes exactly 70 and is still shown, while one
  // of 57 goes to stderr.
  const int n = static_cast<int>(std::strlen(kFatalLead) + std::strlen(message));
  if (n > 70) return fatalfallback(sh, message);
  // Also right when the failure came before the main window was opened, as in introduction:
  // clearstatus tests for that.
  clearstatus(sh);
  const NoticeGeometry g = fatalgeometry(n);
  // Not needwindow: it would throw a second FatalError out of the catch block in runshell.
  Window* w = opennotice(sh, g.width, g.col, 5);
  if (!w) return fatalfallback(sh, message);
  bell(sh.kit);
  wn_puts(w, 1, 1, kFatalLead);
  // Column 15 is column 1 plus the 14 characters of the lead.
  wn_puts(w, 1, 15, message);
  wn_puts(w, 2, 1, kCheckManual);
  wn_puts(w, 3, 4, "Press any key.  Program will exit.");
  closeonkey(sh, w);
  wn_close(sh.mainwin);
  // Null keeps dispstatus and clearstatus from writing to the closed window.
  sh.mainwin = nullptr;
}

void dispconvertpatt(Shell& sh) {
  textnotice(sh, 64, 6, 9, "WN_OPEN failed in dispconvertpatt.", true,
             {{1, 1, "***ERROR***  Pattern data file is not in the correct format."},
              {2, 1, "The program will not run properly with the old format data."},
              {4, 7, "Select CONVERT PATTERN DATA FILE from the UTILITIES"},
              {5, 7, "menu to convert your old pattern data file format."},
              {7, 14, kPressAnyKey}});
}

void dispnoconvert(Shell& sh) {
  textnotice(sh, 55, 10, 6, "WN_OPEN failed in dispnoconvert.", true,
             {{1, 1, "Pattern file data is already in the correct format."},
              {2, 12, "It does NOT need converting."},
              {4, 13, kPressAnyKey}});
}

int16_t dispconvertbackup(Shell& sh) {
  const uint16_t key =
      textnotice(sh, 61, 9, 8, "WN_OPEN failed in dispconvertbackup.", false,
                 {{1, 1, "You should have backed up (in DOS) your pattern data file"},
                  {2, 1, "before converting it. (Instructions are in User Manual)."},
                  {4, 4, "Press [ESC] to exit the program and do the backup, or"},
                  {5, 4, "any other key if you have already done the backup."}});
  return isquitkey(key) ? 0 : 1;
}

char sourceprompt(Shell& sh, const char* caller, const char* title, const char* prompt,
                  char (&answer)[2], const char* hint) {
  Window* w = wn_open(sh.kit, 0, 5, 10, 57, 6, sh.colours.popatrib, sh.colours.popbatrib);
  // The caller's name tells the prompts apart, as in "WN_OPEN failed in viewsource."
  if (!w) throw FatalError(std::string("WN_OPEN failed in ") + caller + ".");
  wn_title(w, title);
  Form f = wn_frmopn(w, sh.colours.fldatrib);
  // The field edits the caller's array in place, one letter and its terminator, which is how an
  // answer becomes the start value of the next prompt.
  wn_gtext(f, 2, 2, prompt, answer, 1, hint, true);
  const uint16_t key = wn_fldget(f, 0);
  // Closed before the key is judged, so neither way out leaves the window behind.
  wn_close(w);
  if (isquitkey(key)) return 0;
  return answer[0];
}
