#include "entry/measlimits.h"

#include <cmath>
#include <stdexcept>

#include "pattern/patternops.h"
#include "pattern/styles.h"

namespace {

template <typename P>
auto& field(P& p, int n) {
  switch (n) {
    case 1:
      return p.chest;
    case 2:
      return p.bodyrib;
    case 3:
      return p.backwidth;
    case 4:
      return p.bodylength;
    case 5:
      return p.bodyribdepth;
    case 6:
      return p.frontneckwidth;
    case 7:
      return p.frontneckdepth;
    case 8:
      return p.backneck;
    case 9:
      return p.collarlength;
    case 10:
      return p.armhole;
    case 11:
      return p.sleeverib;
    case 12:
      return p.sleevetop;
    case 13:
      return p.sleevebottom;
    case 14:
      return p.sleevelength;
    case 15:
      return p.sleeveribdepth;
    default:
      throw std::out_of_range("no measurement of that number");
  }
}

// The limits are worked in extended precision, the constants being double
// literals, and only the results are stored as floats: worked in double, a
// product such as 0.8 * 22 can round twice and fall one float short of the
// value a knitter types.
using Ext = long double;

// A limit worked in extended precision, stored as a float.
MeasLimits limits(Ext lo, Ext hi) {
  return {static_cast<float>(lo), static_cast<float>(hi)};
}

// Body length: the waist length times the factors of the length style, plus
// half the ribbing and a quarter of the ease at the top.
MeasLimits bodylengthlimits(const Pattern& p, const SizeRow& row) {
  Ext lo = 1.5, hi = 3.0;  // coat
  if (iswaistlength(p)) lo = 0.8, hi = 1.2;
  if (isregularlength(p)) lo = 1.0, hi = 1.5;
  if (ishiplength(p)) lo = 1.2, hi = 1.8;
  const Ext waist = row.szwaistlen;
  return limits(lo * waist, hi * waist + 0.5 * static_cast<Ext>(row.szribdepth) +
                                std::fabs(static_cast<Ext>(p.easeamt) / 4));
}

MeasLimits frontneckwidthlimits(const Pattern& p) {
  Ext hi = p.backneck;
  if (isvneck(p))
    hi = iscardigan(p) ? 0.0 : 0.8 * static_cast<Ext>(p.backneck);
  else if (issquareneck(p))
    hi = 0.9 * static_cast<Ext>(p.backwidth);
  return limits(0, hi);
}

MeasLimits frontneckdepthlimits(const Pattern& p) {
  const Ext armhole = p.armhole;
  if (isvneck(p))
    return limits(0.25 * armhole,
                  0.8 * (static_cast<Ext>(p.bodylength) - static_cast<Ext>(p.bodyribdepth)));
  return limits(0, 0.45 * armhole);
}

// Back neck: at least the front neck width (four tenths of the back width
// for a butted boat neck), at most nine tenths of the back width. A square
// neck must in the end be as wide at the back as at the front.
MeasLimits backnecklimits(const Pattern& p, bool finalcheck) {
  const float lo =
      isbuttedboat(p) ? static_cast<float>(0.4 * static_cast<Ext>(p.backwidth)) : p.frontneckwidth;
  if (finalcheck && issquareneck(p)) return limits(lo, static_cast<Ext>(lo) + 0.05);
  return limits(lo, 0.9 * static_cast<Ext>(p.backwidth));
}

// A shawl collar overlaps by at least one inch beyond half the neck width.
MeasLimits collarlimits(const Pattern& p) {
  const Ext u = p.unitfactor;
  const Ext lo = isshawl(p) ? 0.5 * static_cast<Ext>(p.frontneckwidth) + u : 0.0;
  return limits(lo, (iscowl(p) ? 25 : 10) * u);
}

MeasLimits sleevelengthlimits(const Pattern& p) {
  const Ext rib = p.sleeveribdepth, u = p.unitfactor;
  if (iscapsleeve(p)) return limits(rib, rib + 5 * u);
  if (isshortsleeve(p)) return limits(rib + u, rib + 20 * u);
  return limits(rib + 6 * u, rib + 40 * u);
}

}  // namespace

float& measvalue(Pattern& p, int n) {
  return field(p, n);
}

float measvalue(const Pattern& p, int n) {
  return field(p, n);
}

bool measshown(const Pattern& p, int n) {
  switch (n) {
    case 3:
      return shapedarmhole(p);
    case 6:
    case 7:
      return !isboatneck(p);
    case 8:
      return !isoverlapboat(p);
    case 12:
      return !isdropshoulder(p) && !nosleeves(p);
    case 13:
      return !nosleeves(p);
    case 14:
      return !isinset(p);
    default:
      return n >= 1 && n <= kMeasCount;
  }
}

int16_t unitsize(const Pattern& p) {
  return ismetric(p) ? metricsize(p.stdsize) : p.stdsize;
}

namespace {

MeasLimits tablelimits(const Pattern& p, const SizeRow& row, int n, bool finalcheck) {
  const Ext u = p.unitfactor;
  const Ext size = unitsize(p), chest = p.chest;
  switch (n) {
    case 1:
      return limits(0.9 * size, 1.3 * size);
    case 2:
      return limits(0.5 * chest, chest);
    case 3:
      return limits(0.25 * chest, 0.5 * chest);
    case 4:
      return bodylengthlimits(p, row);
    case 5:
      return limits(0, 10 * u);
    case 6:
      return frontneckwidthlimits(p);
    case 7:
      return frontneckdepthlimits(p);
    case 8:
      return backnecklimits(p, finalcheck);
    case 9:
      return collarlimits(p);
    case 10: {
      const Ext waist = row.szwaistlen;
      return limits(0.6 * waist, 2.0 * waist);
    }
    case 11: {
      const Ext armhole = p.armhole;
      if (nosleeves(p)) return limits(armhole / 2, 1.5 * armhole);
      return limits(4 * u, p.sleevebottom);
    }
    case 12:
      return limits(p.sleevebottom, p.armhole);
    case 13:
      return limits(p.sleeverib, p.armhole);
    case 14:
      return sleevelengthlimits(p);
    case 15: {
      if (isinset(p))
        return limits(0, (static_cast<Ext>(p.backwidth) - static_cast<Ext>(p.backneck)) / 2 - u);
      return limits(0, p.sleevelength);
    }
    default:
      throw std::out_of_range("no measurement of that number");
  }
}

}  // namespace

MeasLimits measlimits(const Pattern& p, const SizeRow& row, int n, bool finalcheck,
                      const Pattern* defaults) {
  MeasLimits l = tablelimits(p, row, n, finalcheck);
  if (!defaults) return l;
  // How far the default lies beyond the limit worked from the defaults
  // themselves moves the limit worked from the values as they are: with the
  // other measurements at their defaults the limit is the default itself,
  // and it follows them as the table's limit does. The differences of floats
  // are exact in extended precision, so the default is met exactly.
  const MeasLimits at = tablelimits(*defaults, row, n, finalcheck);
  const Ext d = measvalue(*defaults, n);
  if (d < at.lo) l.lo = static_cast<float>(l.lo - (at.lo - d));
  if (d > at.hi) l.hi = static_cast<float>(l.hi + (d - at.hi));
  return l;
}

const char* measerror(const Pattern& p, int n) {
  switch (n) {
    case 1:
      return " ERROR. Chest must be between 0.9 * size and 1.3 * size.";
    case 2:
      return " ERROR. Body ribbing must be between 1/2 and all of chest meas.";
    case 3:
      return " ERROR. Back width must be between 1/4 and 1/2 of chest measurement.";
    case 4:
      return " ERROR. Body length must be reasonable according to body length style.";
    case 5:
      return " ERROR. Ribbing must be less than 10 in (25 cm).";
    case 6:
      return " ERROR. Front neck width out of range.";
    case 7:
      return " ERROR. Front neck depth out of range.";
    case 8:
      return " ERROR. Back neck width out of range.";
    case 9:
      if (iscowl(p)) return " ERROR. Cowl collar length must be less than 25 in (63 cm).";
      if (isshawl(p))
        return " ERROR. Shawl collar must be < 10 in and have an overlap of min 1 in.";
      return " ERROR. Collar length must be less than 10 in (25 cm).";
    case 10:
      return " ERROR. Armhole measurement is not reasonable.";
    case 11:
      if (nosleeves(p)) return " ERROR. Sleeve ribbing width out of range.";
      return " ERROR. Sleeve ribbing width must be less than bottom of sleeve meas.";
    case 12:
      return " ERROR. Top of sleeve meas. must be between armhole and bottom of sleeve meas.";
    case 13:
      return " ERROR. Bottom of sleeve meas. must be between armhole and ribbing meas.";
    case 14:
      if (isshortsleeve(p))
        return " ERROR. Short sleeve length must be 1 - 20 in (2.5 - 50 cm), excl. ribbing.";
      if (iscapsleeve(p))
        return " ERROR. Cap sleeve length must be 0 - 5 in (0 - 12.5 cm), excl. ribbing.";
      return " ERROR. Sleeve length must be 6 - 40 in (15 - 100 cm), excl. ribbing.   ";
    case 15:
      if (isinset(p))
        return " ERROR. Inset rib too big, shoulders too small.  Dec rib or back neck width.";
      return " ERROR. Sleeve ribbing must be less than sleeve length.";
    default:
      return "";
  }
}

int measchecks(const Pattern& p, const SizeRow& row, const MsgFn& msg, const Pattern* defaults) {
  for (int n = 1; n <= kMeasCount; ++n) {
    if (!measshown(p, n)) continue;
    const MeasLimits l = measlimits(p, row, n, true, defaults);
    const float v = measvalue(p, n);
    if (!(v >= l.lo && v <= l.hi)) {  // a value that is no number fails too
      if (msg) msg(measerror(p, n));
      return n;
    }
  }
  return 0;
}
