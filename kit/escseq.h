// Escape sequences that terminals send for cursor, editing, function and
// keypad keys, turned into PC key words. Pure: it sees only the bytes it is
// given, so the curses terminal can feed it whatever arrives after an ESC
// that curses itself did not recognise.
//
// Covered: the ESC [ (CSI) and ESC O (SS3) forms of xterm, VT220, rxvt,
// screen/tmux and the Linux console, with or without modifier parameters
// (ESC [ 1 ; 5 H is Home, whatever the modifier); rxvt's ^ $ @ endings for
// modified editing keys; the Linux console's ESC [ [ A to ESC [ [ E for F1
// to F5; the application keypad (ESC O p to ESC O y are the digits, ESC O M
// is Enter). ESC ESC is two Esc keys, whatever follows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct EscDecode {
  enum Status {
    kMore,    // a sequence has begun: wait for further bytes
    kKey,     // `used` bytes make the key `key`
    kIgnore,  // `used` bytes make a sequence with no PC key: drop them
  };
  Status status = kMore;
  uint16_t key = 0;
  size_t used = 0;
};

// Decodes the bytes at the start of `bytes`, which begins with ESC (27).
// more_may_come false means no further byte arrived in time: a sequence
// still incomplete then is a lone Esc (used 1), and the bytes after it are
// keys of their own. Bytes that cannot start a sequence (ESC then a letter
// or a digit) also give a lone Esc.
EscDecode decodeesc(std::string_view bytes, bool more_may_come);
