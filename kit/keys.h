// Key words as the PC keyboard BIOS reports them: the character in the low
// byte, the scan code in the high byte. Function and cursor keys have
// character 0.
#pragma once

#include <cstdint>

constexpr uint16_t kKeyEsc = 0x011B;
constexpr uint16_t kKeyEnter = 0x1C0D;
constexpr uint16_t kKeyBackspace = 0x0E08;
constexpr uint16_t kKeyTab = 0x0F09;
constexpr uint16_t kKeyShiftTab = 0x0F00;
constexpr uint16_t kKeySpace = 0x3920;
constexpr uint16_t kKeyF1 = 0x3B00;
constexpr uint16_t kKeyF2 = 0x3C00;
constexpr uint16_t kKeyF3 = 0x3D00;
constexpr uint16_t kKeyF4 = 0x3E00;
constexpr uint16_t kKeyF5 = 0x3F00;
constexpr uint16_t kKeyF6 = 0x4000;
constexpr uint16_t kKeyF7 = 0x4100;
constexpr uint16_t kKeyF8 = 0x4200;
constexpr uint16_t kKeyF9 = 0x4300;
constexpr uint16_t kKeyF10 = 0x4400;
constexpr uint16_t kKeyHome = 0x4700;
constexpr uint16_t kKeyUp = 0x4800;
constexpr uint16_t kKeyPgUp = 0x4900;
constexpr uint16_t kKeyLeft = 0x4B00;
constexpr uint16_t kKeyRight = 0x4D00;
constexpr uint16_t kKeyEnd = 0x4F00;
constexpr uint16_t kKeyDown = 0x5000;
constexpr uint16_t kKeyPgDn = 0x5100;
constexpr uint16_t kKeyIns = 0x5200;
constexpr uint16_t kKeyDel = 0x5300;
// Ctrl-C as a key (the terminal's interrupt character is off in the
// program): where Esc asks before quitting, Ctrl-C asks the same.
constexpr uint16_t kKeyCtrlC = 0x2E03;

// Esc or Ctrl-C: the keys that ask to quit where quitting asks first.
constexpr bool isquitkey(uint16_t key) {
  return key == kKeyEsc || key == kKeyCtrlC;
}

// The character of a key word (0 for function and cursor keys).
constexpr char keychar(uint16_t key) {
  return static_cast<char>(key & 0xFF);
}

// The key word a US keyboard gives for a character: letters, digits and
// punctuation with their scan codes, control characters as Ctrl plus the
// letter (8 is Backspace, 9 Tab, 10 and 13 Enter, 27 Esc, 127 Backspace).
// Characters no key produces give the character with scan code 0.
uint16_t keyword(unsigned char c);

// A character beyond ASCII, as a UTF-8 terminal sends it. No BIOS key word
// holds such a character: this word has character 0, like a function key,
// and the terminal keeps the character it stands for (Terminal::lastchar,
// typedchar in kit/window.h). Where the terminal is not UTF-8, a byte above
// 127 comes as the BIOS gives a PC character: the byte, scan code 0.
constexpr uint16_t kKeyUnicode = 0xFF00;

// F11 and F12 as the enhanced keyboard reports them.
constexpr uint16_t kKeyF11 = 0x8500;
constexpr uint16_t kKeyF12 = 0x8600;

// Not a key: the display changed its size while a canvas was showing
// (Terminal::drawcanvas). No keyboard gives this word.
constexpr uint16_t kKeyResize = 0xFF00;
