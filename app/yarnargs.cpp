// Reading the ball band options: lengths with their unit (200m, 220yd),
// weights in grams (50 or 50g), sizes in the pattern's unit or with their
// own (15cm, 6in), a margin in per cent (10 or 10%).
#include "app/yarnargs.h"

#include <cstdlib>
#include <cstring>

#include "app/batchargs.h"
#include "pattern/styles.h"

namespace {

// A decimal number "12" or "12.5", then a suffix: the value and the suffix.
// Digits only: no sign, exponent, hexadecimal or infinity.
bool decimal(const char* text, double& value, std::string& suffix) {
  const char* s = text;
  if (*s < '0' || *s > '9') return false;
  while (*s >= '0' && *s <= '9') ++s;
  if (*s == '.') {
    ++s;
    if (*s < '0' || *s > '9') return false;
    while (*s >= '0' && *s <= '9') ++s;
  }
  value = std::strtod(std::string(text, s).c_str(), nullptr);
  suffix = s;
  return true;
}

// A length with its unit, in metres.
bool length(const char* text, double& metres) {
  std::string unit;
  if (!decimal(text, metres, unit)) return false;
  if (unit == "yd") {
    metres *= kMetresPerYard;
    return true;
  }
  return unit == "m";
}

bool grams(const char* text, double& g) {
  std::string unit;
  return decimal(text, g, unit) && (unit.empty() || unit == "g");
}

// A size in the pattern's unit, or in the unit it names.
bool size(const char* text, double& value, char& unit) {
  std::string u;
  if (!decimal(text, value, u)) return false;
  char named = u.empty() ? ' ' : u == "in" ? 'I' : u == "cm" ? 'M' : '?';
  if (named == '?') return false;
  if (unit != ' ' && named != ' ' && named != unit) return false;  // both sides in one unit
  if (named != ' ') unit = named;
  return true;
}

bool within(double v, double low, double high) {
  return v >= low && v <= high;
}

int wrong(std::string& why, const std::string& text) {
  why = text;
  return -1;
}

// The message of a value option refuses, as the other options say it:
// "invalid length '200' for '--ball': what it must be".
std::string invalid(const char* what, const char* value, const char* option, const char* must) {
  return std::string("invalid ") + what + " " + inquotes(value) + " for " + inquotes(option) +
         ": " + must;
}

}  // namespace

int yarnoption(int argc, char** argv, int& i, YarnArgs& y, std::string& why) {
  const char* arg = argv[i];
  const int left = argc - i - 1;  // values after the option
  if (std::strcmp(arg, "--ball") == 0) {
    if (left < 2) return wrong(why, "option '--ball' requires two arguments, LENGTH and WEIGHT");
    if (!length(argv[i + 1], y.band.ballmetres) || !within(y.band.ballmetres, 1, 5000))
      return wrong(why, invalid("length", argv[i + 1], arg,
                                "1 to 5000 metres or its yards, with the unit: 200m or 220yd"));
    if (!grams(argv[i + 2], y.band.ballgrams) || !within(y.band.ballgrams, 1, 1000))
      return wrong(why, invalid("weight", argv[i + 2], arg, "1 to 1000 grams: 50 or 50g"));
    y.ball = true;
    i += 2;
    return 1;
  }
  const bool byweight = std::strcmp(arg, "--swatch-weight") == 0;
  if (byweight || std::strcmp(arg, "--swatch-length") == 0) {
    if (y.swatchby) {
      if (std::strcmp(y.swatchby, arg) == 0)
        return wrong(why, "option " + inquotes(arg) + " given twice");
      return wrong(
          why, "options " + inquotes(y.swatchby) + " and " + inquotes(arg) + " do not go together");
    }
    if (left < 1)
      return wrong(why, byweight
                            ? "option '--swatch-weight' requires an argument, G grams such as 4.5"
                            : "option '--swatch-length' requires an argument, a LENGTH such as "
                              "12m or 13yd");
    if (byweight) {
      if (!grams(argv[i + 1], y.band.swatchgrams) || !within(y.band.swatchgrams, 0.1, 1000))
        return wrong(why, invalid("weight", argv[i + 1], arg, "0.1 to 1000 grams: 4.5 or 4.5g"));
    } else if (!length(argv[i + 1], y.band.swatchmetres) ||
               !within(y.band.swatchmetres, 0.1, 1000)) {
      return wrong(why, invalid("length", argv[i + 1], arg,
                                "0.1 to 1000 metres or its yards, with the unit: 12m or 13yd"));
    }
    y.swatchby = byweight ? "--swatch-weight" : "--swatch-length";
    i += 1;
    return 1;
  }
  if (std::strcmp(arg, "--swatch-size") == 0) {
    if (left < 2) return wrong(why, "option '--swatch-size' requires two arguments, W and H");
    y.sizeunit = ' ';
    for (int k : {1, 2}) {
      double& side = k == 1 ? y.band.swatchwidth : y.band.swatchheight;
      if (!size(argv[i + k], side, y.sizeunit) || !within(side, 1, 100))
        return wrong(why, invalid("size", argv[i + k], arg,
                                  "W and H from 1 to 100, in the pattern's unit or both with "
                                  "in or cm: 6 6 or 15cm 15cm"));
    }
    y.size = true;
    i += 2;
    return 1;
  }
  if (std::strcmp(arg, "--margin") == 0) {
    double m = 0;
    std::string unit;
    if (left < 1) return wrong(why, "option '--margin' requires an argument, a PERCENT such as 10");
    if (!decimal(argv[i + 1], m, unit) || (!unit.empty() && unit != "%") || !within(m, 0, 100) ||
        m != static_cast<int>(m))
      return wrong(
          why, invalid("margin", argv[i + 1], arg, "a whole per cent from 0 to 100: 10 or 10%"));
    y.band.margin = static_cast<int16_t>(m);
    y.margin = true;
    i += 1;
    return 1;
  }
  return 0;
}

std::string yarnmissing(const YarnArgs& y) {
  // Each option that goes with --ball, named when given without it.
  const char* alone = y.swatchby ? y.swatchby
                      : y.size   ? "--swatch-size"
                      : y.margin ? "--margin"
                                 : nullptr;
  if (!y.ball && alone) return "option " + inquotes(alone) + " goes only with '--ball'";
  if (y.ball && !y.swatchby)
    return "option '--ball' requires '--swatch-weight G' or '--swatch-length LENGTH'";
  return "";
}

YarnBand yarnbandfor(const YarnArgs& y, const Pattern& p) {
  YarnBand b = y.band;
  const char unit = isinches(p) ? 'I' : 'M';
  if (y.size && y.sizeunit != ' ' && y.sizeunit != unit) {
    const double f = unit == 'I' ? 1 / 2.54 : 2.54;  // from the unit named to the pattern's
    b.swatchwidth *= f;
    b.swatchheight *= f;
  }
  return b;
}
