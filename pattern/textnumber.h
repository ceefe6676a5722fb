// Numbers in the program's text files (the pattern file, the size table,
// the needle table): the whole of a blank-free word is the number. A word
// may start with one sign, "+" or "-"; then come digits, and for a real an
// optional fraction and exponent. "+-5", "5x", "0x10", "nan" and "inf" are
// not numbers, nor is a real too large for a float.
#pragma once

#include <string_view>

// A whole number in the range of int.
bool readinteger(std::string_view word, int& out);

// A finite real.
bool readreal(std::string_view word, float& out);
