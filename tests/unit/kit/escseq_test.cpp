// The escape-sequence decoder alone: every encoding of the keys the screens
// use, modifiers, sequences that are no key, and what an unfinished
// sequence becomes when no more bytes come.
#include "kit/escseq.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"

namespace {

struct Seq {
  const char* bytes;  // after the ESC
  uint16_t key;
};

// What the terminal families send; the whole sequence gives the key.
const Seq kSequences[] = {
    // xterm, normal and application cursor mode, with modifiers
    {"[A", kKeyUp},
    {"[B", kKeyDown},
    {"[C", kKeyRight},
    {"[D", kKeyLeft},
    {"OA", kKeyUp},
    {"OB", kKeyDown},
    {"OC", kKeyRight},
    {"OD", kKeyLeft},
    {"[H", kKeyHome},
    {"[F", kKeyEnd},
    {"OH", kKeyHome},
    {"OF", kKeyEnd},
    {"[1;5H", kKeyHome},
    {"[1;2F", kKeyEnd},
    {"[1;3A", kKeyUp},
    {"[1;5D", kKeyLeft},
    {"O5A", kKeyUp},
    {"O1;5H", kKeyHome},
    {"OP", kKeyF1},
    {"OQ", kKeyF2},
    {"OR", kKeyF3},
    {"OS", kKeyF4},
    {"[1;2P", kKeyF1},
    {"[1;5S", kKeyF4},
    {"[15~", kKeyF5},
    {"[17~", kKeyF6},
    {"[18~", kKeyF7},
    {"[19~", kKeyF8},
    {"[20~", kKeyF9},
    {"[21~", kKeyF10},
    {"[23~", kKeyF11},
    {"[24~", kKeyF12},
    {"[15;5~", kKeyF5},
    {"[21;2~", kKeyF10},
    {"[2~", kKeyIns},
    {"[3~", kKeyDel},
    {"[5~", kKeyPgUp},
    {"[6~", kKeyPgDn},
    {"[3;5~", kKeyDel},
    {"[6;2~", kKeyPgDn},
    {"[Z", kKeyShiftTab},
    // VT220, screen and tmux: Find and Select where Home and End are
    {"[1~", kKeyHome},
    {"[4~", kKeyEnd},
    {"[1;5~", kKeyHome},
    {"[4;2~", kKeyEnd},
    {"[11~", kKeyF1},
    {"[12~", kKeyF2},
    {"[13~", kKeyF3},
    {"[14~", kKeyF4},
    // rxvt: Home and End, and its own endings for Ctrl, Shift, Ctrl-Shift
    {"[7~", kKeyHome},
    {"[8~", kKeyEnd},
    {"[7^", kKeyHome},
    {"[8$", kKeyEnd},
    {"[3$", kKeyDel},
    {"[5^", kKeyPgUp},
    {"[2@", kKeyIns},
    {"[a", kKeyUp},
    {"[d", kKeyLeft},
    {"Ob", kKeyDown},
    {"Oc", kKeyRight},
    // Linux console
    {"[[A", kKeyF1},
    {"[[B", kKeyF2},
    {"[[C", kKeyF3},
    {"[[D", kKeyF4},
    {"[[E", kKeyF5},
    // application keypad
    {"Op", 0x0B30},
    {"Oq", 0x0231},
    {"Oy", 0x0A39},
    {"On", 0x342E},
    {"OM", kKeyEnter},
    {"Ok", 0x0D2B},
    {"Om", 0x0C2D},
};

TEST(EscSequences, EveryEncodingGivesItsKey) {
  for (const Seq& s : kSequences) {
    const std::string bytes = std::string("\x1b") + s.bytes;
    const EscDecode d = decodeesc(bytes, true);
    EXPECT_EQ(d.status, EscDecode::kKey) << s.bytes;
    EXPECT_EQ(d.key, s.key) << s.bytes;
    EXPECT_EQ(d.used, bytes.size()) << s.bytes;
    // Every shorter start of it asks for more bytes.
    for (size_t n = 1; n < bytes.size(); ++n)
      EXPECT_EQ(decodeesc(bytes.substr(0, n), true).status, EscDecode::kMore) << s.bytes << n;
    // What follows the sequence is left for the next key.
    EXPECT_EQ(decodeesc(bytes + "x", true).used, bytes.size()) << s.bytes;
  }
}

TEST(EscSequences, SequencesWithoutAPcKeyAreDroppedWhole) {
  for (const char* s : {"[200~", "[201~", "[9~", "[1;5E", "[E", "OE", "Oz", "[<0;10;5M", "[?1;2c",
                        "[I", "[[Z", "O2z"}) {
    const std::string bytes = std::string("\x1b") + s;
    const EscDecode d = decodeesc(bytes, true);
    EXPECT_EQ(d.status, EscDecode::kIgnore) << s;
    EXPECT_EQ(d.used, bytes.size()) << s;
  }
  // A control character breaks a sequence off; it is a key of its own.
  const EscDecode broken = decodeesc("\x1b[1\r", true);
  EXPECT_EQ(broken.status, EscDecode::kIgnore);
  EXPECT_EQ(broken.used, 3u);
  // Bytes that never end are dropped rather than waited for for ever.
  EXPECT_EQ(decodeesc("\x1b[" + std::string(40, '1'), true).status, EscDecode::kIgnore);
}

TEST(EscSequences, EscAloneOrBeforeAnOrdinaryKeyIsEsc) {
  struct Case {
    std::string bytes;
    bool more_may_come;
  };
  // When no more bytes come, whatever has begun is a lone Esc; the bytes
  // after it are keys of their own. Esc before a letter is Esc at once.
  for (const Case& c : {Case{"\x1b", false}, Case{"\x1b[", false}, Case{"\x1bO", false},
                        Case{"\x1b[1;5", false}, Case{"\x1b\x1b", true}, Case{"\x1bx", true},
                        Case{"\0331", true}, Case{"\x1b\r", true}, Case{"\x1b\x1b[A", true}}) {
    const EscDecode d = decodeesc(c.bytes, c.more_may_come);
    EXPECT_EQ(d.status, EscDecode::kKey) << c.bytes.substr(1);
    EXPECT_EQ(d.key, kKeyEsc) << c.bytes.substr(1);
    EXPECT_EQ(d.used, 1u) << c.bytes.substr(1);
  }
}

}  // namespace
