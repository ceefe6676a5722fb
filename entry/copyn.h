// The text that pre-fills a number field of the entry screens.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes value with ndec (1 or 2) decimals in the "%4g" (nsig 4) or "%5g"
// (nsig 5) layout, its leading blanks moved behind it except one for a value
// below 10 and one more for (5, 1) and a value below 100: 5 with (4, 1) gives
// " 5  ", 9.75 with (5, 1) "  9.8". dest receives at most size - 1
// characters and a NUL. A value beyond the 16-bit count of tenths (or
// hundredths) is held at its largest or smallest; NaN is written as 0. Any
// other nsig or ndec throws FatalError.
void copyn(char* dest, std::size_t size, float value, int16_t nsig, int16_t ndec);
