// Phrases of the machine-knitting instructions: a ribbing section's body,
// the cast-on of a piece and the machine setting. Leaves: they print through
// the page engine and call no piece writer.
#pragma once

#include <cstdint>

#include "print/job.h"

// The selectors of tensionphrase: the main setting (the body needle) and the
// ribbing setting (the ribbing needle).
inline constexpr int16_t kMainSetting = 0;
inline constexpr int16_t kRibSetting = 1;

// A machine ribbing section body: G garment stitches onto R ribbing needles, n rows.
void machribbing(PrintJob& j, int16_t G, int16_t R, int16_t n);
// Step 1 of a machine-knitted piece: R ribbing stitches, G piece stitches, n rib rows.
void machcaston(PrintJob& j, int16_t R, int16_t G, int16_t n);
// The machine setting: "keyplate" or "dial/gauge" and its size. kRibSetting
// gives the ribbing setting, any other selector the main one.
void tensionphrase(PrintJob& j, int16_t selector);
