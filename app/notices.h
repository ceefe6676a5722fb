// Notices: the status line of the main window, the completion notice, the
// printer check, the fatal-error notice and the pattern-file conversion
// notices. Each notice window opens at row 6 in black on light grey with a
// light grey border and is closed before the routine returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/shell.h"

inline constexpr const char* kWorkingStatus = "* * * *  WORKING.  DO NOT DISTURB. * * * *";
inline constexpr const char* kPrintingStatus = "* * * PATTERN IS PRINTING: DO NOT DISTURB * * *";

// Writes text (1 to 60 characters; otherwise nothing) on the status line.
void dispstatus(Shell& sh, const char* text);
// Blanks the status line.
void clearstatus(Shell& sh);

// The message line (kit/msgline.h) for a text that may be longer than its
// 80 columns: what does not fit is cut off.
void showmessage(Shell& sh, std::string text);

// The message line while another program's change of a data file holds
// this one up: show() gives the function a locked change calls before it
// waits; the line goes when the WaitLine does.
class WaitLine {
 public:
  WaitLine(Shell& sh, const char* text) : sh_(sh), text_(text) {}
  ~WaitLine();
  WaitLine(const WaitLine&) = delete;
  WaitLine& operator=(const WaitLine&) = delete;
  std::function<void()> show();

 private:
  Shell& sh_;
  const char* text_;
  Window* w_ = nullptr;
};

// The width and column of a centred notice window.
struct NoticeGeometry {
  int width = 0;
  int col = 0;
};
// The completion notice for a text of n characters.
NoticeGeometry compmsggeometry(int n);
// The fatal-error notice for a message of n characters.
NoticeGeometry fatalgeometry(int n);

// Shows text (1 to 70 characters) until a key and returns 1; another length
// shows nothing and returns 0. key, when given, is set to the key that
// closed the notice (0 when none was shown).
int16_t dispcompmsg(Shell& sh, const char* text, uint16_t* key = nullptr);

// Printer status bytes: selected and not busy, and an I/O error.
inline constexpr uint8_t kPrinterReady = 0x90;
inline constexpr uint8_t kPrinterError = 0x08;

// The printer's status: ready when the print file can be created and written.
uint8_t printerstatus(const std::string& printfile);

// Asks the user to make the printer ready, then checks that the print file
// can be written; its error window lets the user go on or cancel. 1 = print,
// 0 = the user cancelled with Esc.
int16_t verifyprinter(Shell& sh, const std::string& printfile);

// Ends the program with the fatal-error notice: throws FatalError with the
// message, which runshell catches and shows through fatalnotice before the
// program ends with status 1.
[[noreturn]] void fatalerror(Shell& sh, const char* message);
// The fatal-error notice: shows the message, waits for a key and closes the
// main window. When the notice cannot be shown (a message longer than 56
// characters, no room for the window) the terminal is given back and the
// message goes to standard error instead.
void fatalnotice(Shell& sh, const char* message);

// The pattern file is in an old format.
void dispconvertpatt(Shell& sh);
// The pattern file needs no conversion.
void dispnoconvert(Shell& sh);
// Backup reminder before a conversion: 0 for Esc, 1 for any other key.
int16_t dispconvertbackup(Shell& sh);

// A one-letter source prompt in its own pop-up window (the print's and the
// viewer's "... (C) or one from file (F)"), started with the previous answer
// kept in answer: the answer, upper case, or 0 for Esc or Ctrl-C. One field
// run alone: no accept prompt, and Esc gives up at once. caller names the
// routine in the fatal error of a window that cannot open.
char sourceprompt(Shell& sh, const char* caller, const char* title, const char* prompt,
                  char (&answer)[2], const char* hint);
