// Phrases shared by the hand-knitting instructions of several pieces.
#pragma once

#include <cstdint>

#include "print/job.h"

// The needle size and the word needles (circular needles when circular != 0).
void needlephrase(PrintJob& j, int16_t circular, float size);
// Steps 1 and 2 of a hand-knitted piece: cast on and rib, increase to the
// body width, change needles and knit to the given row.
void handcaston(PrintJob& j, int16_t ribsts, int16_t sts, int16_t rows, float ribdepth);
// A hand ribbing picked up from a finished edge of `from` stitches and
// ribbed on `to` stitches for `rows` rows (0: no ribbing) of length depth.
void handribbing(PrintJob& j, int16_t from, int16_t to, int16_t rows, float depth);
// How to decrease evenly across one row from `from` to `to` stitches, in
// knit ("K") or purl (any other letter) stitches.
void evenly(PrintJob& j, int16_t from, int16_t to, const char* letter);
// The end of a hand-knitted front neck down to endsts stitches.
void neckclose(PrintJob& j, int16_t endsts);
