#include "grade/gradesize.h"

#include <cmath>

#include "entry/measlimits.h"
#include "pattern/patternops.h"

namespace {

// A length to the nearest tenth, as a knitter types it.
float tenth(double x) {
  return static_cast<float>(std::round(x * 10.0) / 10.0);
}

// The tenth nearest to a limit that still lies within it: up from a lower
// limit, down from an upper one.
float inside(float limit, bool up) {
  float t = tenth(limit);
  if (up && t < limit) t = static_cast<float>((std::round(limit * 10.0) + 1) / 10.0);
  if (!up && t > limit) t = static_cast<float>((std::round(limit * 10.0) - 1) / 10.0);
  return t;
}

// Enough passes for a limit that a later measurement moves to settle.
constexpr int kPasses = 6;

}  // namespace

int holdtolimits(Pattern& q, const SizeRow& row, const MsgFn& msg) {
  for (int pass = 0; pass < kPasses; ++pass) {
    bool moved = false;
    for (int n = 1; n <= kMeasCount; ++n) {
      q.easeamt = easeamt(q);
      if (!measshown(q, n)) continue;
      const MeasLimits lim = measlimits(q, row, n, true);
      float& v = measvalue(q, n);
      if (v < lim.lo) {
        v = inside(lim.lo, true);
        moved = true;
      } else if (v > lim.hi) {
        v = inside(lim.hi, false);
        moved = true;
      }
    }
    if (!moved) break;
  }
  q.easeamt = easeamt(q);
  return measchecks(q, row, msg);
}

int16_t gradesize(const Pattern& p, const SizeRow& own, int16_t size, const SizeRow& row,
                  Pattern& q, const MsgFn& msg) {
  q = p;
  if (size == p.stdsize) return 1;
  // No calculation runs before the defaults here: a cap sleeve's band takes
  // its width without the cap steps, at both sizes alike.
  const Pattern from = defaultmeasurements(p, own, 0);
  q.stdsize = size;
  showsize(q);
  const Pattern to = defaultmeasurements(q, row, 0);
  const auto stored = measures(p);
  const auto defaults = measures(from);
  const auto sized = measures(to);
  const auto graded = measures(q);
  for (std::size_t i = 0; i < graded.size(); ++i) {
    const double change = static_cast<double>(*stored[i]) - *defaults[i];
    const float moved = tenth(*sized[i] + change);
    *graded[i] = moved < 0 ? 0 : moved;
  }
  q.dfltmeas = 0;
  return holdtolimits(q, row, msg) == 0 ? 1 : 0;
}
