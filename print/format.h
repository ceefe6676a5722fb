// The printf conversions the printout uses, done without the printf
// machinery: a printout formats a few hundred short pieces, and vsnprintf
// costs far more than the text it gives.
//
// Handled here: plain text, "%%", %d and %i (an int), %c, %s (with a
// precision, at most that many bytes), %f (a double, at a precision, 6 when
// none is given), each with a width (digits or "*") and the flag "-". The
// bytes are those std::vsnprintf gives; any other conversion, flag or
// length, and a value %f would print as "inf" or "nan", is left to
// std::vsnprintf itself.
#pragma once

#include <cstdarg>
#include <cstddef>

// As std::vsnprintf: at most size - 1 bytes and a NUL written to out (none
// when size is 0); returns the length of the whole text, or a negative
// value when std::vsnprintf does.
int formattext(char* out, std::size_t size, const char* format, va_list ap);
int formattextf(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The text "%.*f" gives for v, written from out (which has room for 64
// bytes); returns its end. Meant for |v| below 1e17 and at most 40
// decimals; a value that is a float, as the program's measurements are,
// takes a short exact way.
char* fixedtext(char* out, double v, int decimals);
