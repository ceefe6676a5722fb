// Yarn from the ball band and the swatch: the swatch gives the yarn one
// stitch-row takes, the ball band turns lengths into grams and balls.
#include "calc/yarnband.h"

#include <cmath>

#include "pattern/styles.h"

double gaugesquare(const Pattern& p) {
  return isinches(p) ? 4.0 : 10.0;
}

int32_t ballstobuy(double metres, int16_t margin, double ballmetres) {
  // Nothing to knit, or a ball of no length, gives 0 balls and keeps the division below off a zero
  // divisor.
  if (metres <= 0 || ballmetres <= 0) return 0;
  // With a margin of 10, 100 m becomes 110 m; in balls of 50 m that is 2.2, so 3.
  double balls = std::ceil(metres * (100.0 + margin) / 100.0 / ballmetres);
  // Capped before the cast, since converting a double beyond the range of int32_t is undefined.
  return balls > 2e9 ? 2000000000 : static_cast<int32_t>(balls);
}

namespace {

YarnAmount amount(int32_t stitchrows, const YarnNeeds& n, const YarnBand& y) {
  YarnAmount a;
  a.stitchrows = stitchrows > 0 ? stitchrows : 0;
  a.metres = a.stitchrows * n.metresperstitchrow;
  a.yards = a.metres / kMetresPerYard;
  a.grams = a.metres * y.ballgrams / y.ballmetres;
  a.balls = ballstobuy(a.metres, y.margin, y.ballmetres);
  return a;
}

}  // namespace

YarnNeeds yarnneeds(const Pattern& p, const PiecePlan& plan, const YarnBand& y) {
  YarnNeeds n;
  const double square = gaugesquare(p);
  n.swatchwidth = y.swatchwidth > 0 ? y.swatchwidth : square;
  n.swatchheight = y.swatchheight > 0 ? y.swatchheight : square;
  // The gauge counts over the square, scaled to the swatch.
  n.swatchsts = p.gaugests * n.swatchwidth / square;
  n.swatchrows = p.gaugerows * n.swatchheight / square;
  // A weight above 0 wins over a length, and the band turns either into the other: 20 g from a
  // ball of 50 g and 120 m is 48 m.
  if (y.swatchgrams > 0) {
    n.swatchgrams = y.swatchgrams;
    n.swatchmetres = y.swatchgrams * y.ballmetres / y.ballgrams;
  } else {
    n.swatchmetres = y.swatchmetres;
    n.swatchgrams = y.swatchmetres * y.ballgrams / y.ballmetres;
  }
  const double swatchstitchrows = n.swatchsts * n.swatchrows;
  // A zero gauge leaves no stitch-rows to divide by; the rate is then 0, and so are the lengths
  // worked from it.
  n.metresperstitchrow = swatchstitchrows > 0 ? n.swatchmetres / swatchstitchrows : 0;

  // amount reads metresperstitchrow from n, so the swatch must be worked out first.
  n.body = amount(plan.bodyyarn, n, y);
  n.ribbing = amount(plan.ribyarn, n, y);
  n.collar = amount(plan.collaryarn, n, y);
  n.total.stitchrows = n.body.stitchrows + n.ribbing.stitchrows + n.collar.stitchrows;
  n.total.metres = n.body.metres + n.ribbing.metres + n.collar.metres;
  n.total.yards = n.total.metres / kMetresPerYard;
  n.total.grams = n.body.grams + n.ribbing.grams + n.collar.grams;
  n.total.balls = ballstobuy(n.total.metres, y.margin, y.ballmetres);
  return n;
}
