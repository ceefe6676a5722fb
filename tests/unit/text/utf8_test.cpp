#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, WellFormedOrNot) {
  struct Case {
    const char* bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"", true},
      {"Jrgen", true},
      {"J\xc3\xbcrgen", true},                             // ü
      {"\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7", true},  // Ελένη
      {"\xf0\x9f\xa7\xb6", true},                          // an emoji, four bytes
      {"J\x81rgen", false},                                // ü of the PC character set
      {"\xc3", false},                                     // cut short
      {"\xc0\xaf", false},                                 // overlong
      {"\xed\xa0\x80", false},                             // a surrogate
      {"\xf4\x90\x80\x80", false},                         // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(isutf8(c.bytes), c.utf8) << c.bytes;
}

// An old file's text, not UTF-8, is read one PC character a byte; UTF-8 is
// read as UTF-8, and converting back gives the bytes again.
TEST(Utf8, TextIsReadAsUtf8OrAsPcCharacters) {
  EXPECT_EQ(decodetext("J\xc3\xbcrgen"), U"J\u00fcrgen");
  EXPECT_EQ(decodetext("J\x81rgen"), U"J\u00fcrgen");
  EXPECT_EQ(decodetext("S\x94ren \x92"
                       "ble"),
            U"S\u00f6ren \u00c6ble");
  EXPECT_EQ(decodetext("\xda\xc4\xbf\xdb"), U"\u250c\u2500\u2510\u2588");
  EXPECT_EQ(asutf8("Zo\x89"), "Zo\xc3\xab");  // Zoë
  EXPECT_EQ(asutf8("Zo\xc3\xab"), "Zo\xc3\xab");
  for (const char* s : {"Jrgen", "L\xc3\xa9ttlopi", "\xf0\x9f\xa7\xb6 x"})
    EXPECT_EQ(encodetext(decodetext(s)), s);
}

TEST(Utf8, EveryPcCharacterIsOneUnicodeCharacter) {
  EXPECT_EQ(pcchar('A'), U'A');
  EXPECT_EQ(pcchar(0x80), U'\u00c7');
  EXPECT_EQ(pcchar(0xe1), U'\u00df');
  EXPECT_EQ(pcchar(0xff), U'\u00a0');
  for (int b = 0x80; b <= 0xff; ++b) {
    const char32_t c = pcchar(static_cast<unsigned char>(b));
    EXPECT_GE(c, 0xa0u) << b;
    EXPECT_EQ(charwidth(c), 1) << b;
  }
}

TEST(Utf8, CharactersNotBytesMakeAColumn) {
  EXPECT_EQ(charcount("S\xc3\xb8ren \xc3\x86r\xc3\xb8"), 9);
  EXPECT_EQ(charcount("J\x81rgen"), 6);
  EXPECT_EQ(fitchars("Zo\xc3\xab", 5), "Zo\xc3\xab  ");
  EXPECT_EQ(fitchars("\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7", 2), "\xce\x95\xce\xbb");
  EXPECT_EQ(fitchars("J\x81rgen", 3), "J\xc3\xbcr");
}

// A field's width in the pattern file is a number of bytes: a text is cut
// at a whole character and padded with blanks to exactly that many.
TEST(Utf8, ATextIsFittedToItsFieldInWholeCharacters) {
  struct Case {
    const char* text;
    std::size_t bytes;
    const char* fitted;
  };
  const Case cases[] = {
      {"Anna", 6, "Anna  "},
      {"J\xc3\xbcrgen   ", 7, "J\xc3\xbcrgen"},  // fills the bytes exactly
      {"J\xc3\xbcrgen", 6, "J\xc3\xbcrge"},      // one byte short
      {"Zo\xc3\xab", 3, "Zo "},                  // the last letter would not fit whole
      {"\xf0\x9f\xa7\xb6", 3, "   "},
      {"M\x81ller-Strick-15", 15, "M\xc3\xbcller-Strick-"},  // an old text, read and fitted
  };
  for (const Case& c : cases) EXPECT_EQ(fitbytes(c.text, c.bytes), c.fitted) << c.text;
}

TEST(Utf8, WidthsAndCapitals) {
  EXPECT_EQ(charwidth(U'a'), 1);
  EXPECT_EQ(charwidth(U'\u00fc'), 1);  // ü
  EXPECT_EQ(charwidth(U'\u03bb'), 1);  // λ
  EXPECT_EQ(charwidth(U'\t'), -1);
  EXPECT_EQ(charwidth(0x7f), -1);
  EXPECT_EQ(charwidth(0x85), -1);  // a control character of the second set
  if (charwidth(U'\u4e2d') == 1) GTEST_SKIP() << "no Unicode character tables on this system";
  EXPECT_EQ(charwidth(U'\u4e2d'), 2);      // 中
  EXPECT_EQ(charwidth(U'\U0001f9f6'), 2);  // the ball of yarn emoji
  EXPECT_EQ(charwidth(U'\u0301'), 0);      // a combining accent
  EXPECT_EQ(foldchar(U'\u00fc'), U'\u00dc');
  EXPECT_EQ(foldchar(U'\u03bb'), U'\u039b');
  EXPECT_EQ(foldchar(U'\u00df'), U'\u00df');  // ß has no single capital
  EXPECT_EQ(upperchar(U'\u00f8'), U'\u00d8');
  EXPECT_EQ(upperchar(U'q'), U'Q');
}

// The one rule for texts leaving the program: control characters (C0, DEL,
// C1 in UTF-8) marked "?", every other byte kept, a PC-character text too.
TEST(Utf8, ControlCharactersAreMarkedAndNothingElse) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Merel-Nov 91", "Merel-Nov 91"},
      {"Ctl\x1b[2J\a\bX\x7f", "Ctl?[2J??X?"},
      {"tab\there\r\n", "tab?here??"},
      {"C1 \xc2\x9b"
       "2J \xc2\xa0"
       "nbsp",
       "C1 ?2J \xc2\xa0"
       "nbsp"},  // CSI marked, no-break blank kept
      {"Bl\xc3\xa5 \xe2\x80\x94", "Bl\xc3\xa5 \xe2\x80\x94"},
      {"PC \x9b\x81\x1b", "PC \x9b\x81?"},  // not UTF-8: a PC text, its letters kept
  };
  for (const auto& c : cases) EXPECT_EQ(markcontrols(c.in), c.out) << c.in;
}

}  // namespace
