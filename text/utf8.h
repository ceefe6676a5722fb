// Texts as the program keeps them: UTF-8 bytes in fields of a fixed number
// of bytes. Files of DOS days hold the PC character set (code page 437)
// instead; a text whose bytes are not well-formed UTF-8 is read as that,
// one character a byte, so an old file shows its names rightly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 throughout (shortest forms, no
// surrogates, nothing past U+10FFFF).
bool isutf8(std::string_view s);

// The characters of a text: UTF-8 when well-formed, otherwise every byte as
// its PC character (bytes below 128 are ASCII either way).
std::u32string decodetext(std::string_view s);

// The UTF-8 bytes of one character, appended; and of a whole run.
void pututf8(std::string& out, char32_t c);
std::string encodetext(std::u32string_view s);

// Bytes one character takes in UTF-8 (1 to 4).
std::size_t utf8len(char32_t c);

// The Unicode character of a byte of the PC character set (code page 437):
// ASCII below 128, accented letters, Greek, box drawing and symbols above.
char32_t pcchar(unsigned char b);

// The text as UTF-8: itself when well-formed, else converted from the PC
// character set.
std::string asutf8(std::string_view s);

// Characters in the text, as decodetext reads them.
int charcount(std::string_view s);

// The text cut after n characters or padded with blanks to n characters:
// for a column of fixed width on the screen or in a printout.
std::string fitchars(std::string_view s, int n);

// A text for a field of `bytes` bytes: read as decodetext does, trailing
// blanks left out, whole characters from the end dropped until it fits, then
// padded with blanks to exactly `bytes` bytes. UTF-8 throughout.
std::string fitbytes(std::string_view s, std::size_t bytes);

// How many screen cells a character takes: 1, 2 for a wide character (most
// of CJK, emoji), 0 for a combining mark, -1 for one that is not printable
// (control characters). Unicode's tables, whatever the user's locale.
int charwidth(char32_t c);

// A character in capitals: as the user's locale has them when that locale
// is UTF-8, as Unicode has them otherwise.
char32_t upperchar(char32_t c);

// A character in capitals as Unicode has them, whatever the user's locale:
// for names matched regardless of the case of their letters.
char32_t foldchar(char32_t c);

// Whether two texts (each read as decodetext does) are the same but for
// the case of their letters and blanks at their ends.
bool samefolded(std::string_view a, std::string_view b);

// The one rule for a stored text on its way out of the program (a printout,
// the list of names, a drawing, a message naming what a file holds): each
// control character (C0, DEL, and C1 in a UTF-8 text) becomes "?", the
// mark the screens show, so that bytes from a file never act on the
// terminal or printer they reach. Every other byte stays as it is (a text
// in the PC character set too), and the result is never longer than s.
std::string markcontrols(std::string_view s);
