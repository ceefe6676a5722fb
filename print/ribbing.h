// Machine-knitted garments: the piece sequence, ribbing sections and the
// two phrases every machine instruction uses.
#pragma once

#include <cstdint>

#include "print/job.h"

void machinepieces(PrintJob& j);
// A machine ribbing section body: G garment stitches onto R ribbing needles, n rows.
void machribbing(PrintJob& j, int16_t G, int16_t R, int16_t n);
// Step 1 of a machine-knitted piece: R ribbing stitches, G piece stitches, n rib rows.
void machcaston(PrintJob& j, int16_t R, int16_t G, int16_t n);
// The machine setting: selector 1 the ribbing setting, anything else the main one.
void tensionphrase(PrintJob& j, int16_t selector);
