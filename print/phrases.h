// Phrases shared by the hand-knitting instructions of several pieces. Leaf
// phrase builders: they call no piece writer.
#pragma once

#include <cstdint>

#include "print/job.h"

// A needle size or machine setting: a whole number without decimals ("10"),
// any other value with one ("10.5").
void sizephrase(PageEngine& e, float size);
// "Inc 6 sts evenly across the row to 96 sts total." (stitches: "sts" or "st").
void incphrase(PageEngine& e, int16_t from, int16_t to, const char* stitches);
// The needle size and the word needles (circular needles when circular != 0).
void needlephrase(PrintJob& j, int16_t circular, float size);
// Steps 1 and 2 of a hand-knitted piece: cast on and rib, increase to the
// body width, change needles and knit to the given row.
void handcaston(PrintJob& j, int16_t ribsts, int16_t sts, int16_t rows, float ribdepth);
// A hand ribbing picked up from a finished edge of `from` stitches and
// ribbed on `to` stitches for `rows` rows (0: no ribbing) of length depth.
void handribbing(PrintJob& j, int16_t from, int16_t to, int16_t rows, float depth);
// How to decrease evenly across one row from `from` to `to` stitches, in
// knit ("K") or purl (any other letter) stitches. An increase (to > from)
// gets the matching even-increase phrase; from == to prints nothing.
void evenly(PrintJob& j, int16_t from, int16_t to, const char* letter);
