// The needle size table: standard hand-knitting needle sizes in the metric,
// Canadian/old UK and American systems, thickest first, with the default body
// and ribbing needles on its first two lines. Every lookup opens the file,
// reads and checks all of it and closes it. A file that cannot be opened
// throws FileError with needlemissing; one that cannot be read, holds no
// row, or has a row that is not a mark and three sizes from 0 to 99 throws
// FileError saying so.
#pragma once

#include <cstdint>

#include "pattern/pattern.h"

inline constexpr const char* needlefile = "vns_ndl.dat";
inline constexpr const char* needlemissing = "Needle size file not found.  Cannot open.";

// Sets p.bodyneedle and p.ribneedle from lines 1 and 2, in the column of
// p.needletype. A one-line table leaves the ribbing needle as it was.
// Returns 1.
int16_t dfltneedles(Pattern& p, const char* path = needlefile);

// 1 when size equals the p.needletype column of some row in use, else 0.
int16_t isstdneedle(const Pattern& p, float size, const char* path = needlefile);

// The needle two rows in use thicker than p.ribneedle (a row's own value for
// the two thickest rows). Without rows in use, p.ribneedle itself.
float largerneedle(const Pattern& p, const char* path = needlefile);
