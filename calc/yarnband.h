// Yarn a knitter can buy: from the ball band (length and weight of one
// ball) and the test swatch (its size, and its weight or the length of
// yarn it took), the length, weight and whole balls of yarn each part of
// the garment takes. The stitch-rows of each part are the plan's yarn
// totals, the same sums the stitch-rows yarn amount divides by one ball's.
// Pure arithmetic, in double: no screen, no file.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "pattern/pattern.h"

inline constexpr double kMetresPerYard = 0.9144;

// What the knitter tells about the yarn: one ball's band, the swatch, and
// how much more yarn to buy than the garment takes.
struct YarnBand {
  double ballmetres = 0;  // length of one ball, in metres
  double ballgrams = 0;   // weight of one ball, in grams
  // The swatch in the pattern's unit, each way; 0 for the gauge square
  // (4 in or 10 cm).
  double swatchwidth = 0;
  double swatchheight = 0;
  // The swatch: its weight in grams, or (when that is 0) the length of
  // yarn it took, in metres.
  double swatchgrams = 0;
  double swatchmetres = 0;
  int16_t margin = 10;  // per cent more yarn, 0 to 100
};

// How much of the yarn one part of the garment takes.
struct YarnAmount {
  int32_t stitchrows = 0;  // the plan's total for the part (0 when it is below 0)
  double metres = 0;
  double yards = 0;
  double grams = 0;
  // Whole balls to buy for the part alone: its length with the margin
  // added, divided by one ball's, rounded up.
  int32_t balls = 0;
};

struct YarnNeeds {
  // The swatch as knitted: its size in the pattern's unit, the stitches
  // and rows it holds at the pattern's gauge, and the yarn it took.
  double swatchwidth = 0, swatchheight = 0;
  double swatchsts = 0, swatchrows = 0;
  double swatchmetres = 0, swatchgrams = 0;
  double metresperstitchrow = 0;
  YarnAmount body;     // back, front(s) and sleeves
  YarnAmount ribbing;  // body ribbing, cuffs or armhole bands
  YarnAmount collar;   // collar or neckband, a cardigan's front bands
  // The three parts added up; its balls are worked from the total length,
  // so they can be fewer than the parts' balls added up (a ball begun for
  // one part finishes the next).
  YarnAmount total;
};

// The gauge square's side in the pattern's unit: 4 in or 10 cm.
double gaugesquare(const Pattern& p);

// The yarn of pattern p whose plan is computed, for the ball band and
// swatch y (ballmetres, ballgrams and the swatch's grams or metres above 0).
YarnNeeds yarnneeds(const Pattern& p, const PiecePlan& plan, const YarnBand& y);

// Whole balls holding metres of yarn with margin per cent more: never fewer
// than the length needs.
int32_t ballstobuy(double metres, int16_t margin, double ballmetres);
