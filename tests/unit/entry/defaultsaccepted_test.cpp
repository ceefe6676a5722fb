// The default measurements of every design the size and style screen
// accepts pass the finished measurements screen: each field takes its
// default when it is left, and the checks on acceptance pass. A knitter who
// picks a size, an ease and the styles and types nothing is never told a
// default is out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "entry/measlimits.h"
#include "pattern/patternops.h"
#include "pattern/stylecheck.h"
#include "tests/support/design.h"
#include "tests/support/params.h"

namespace {

// The gauges over 4 in or 10 cm a design takes in turn: the coarsest and
// finest the yarn screen accepts, and ordinary ones between. The default
// front neck depth of set-in shoulders grows with the shoulder slope, whose
// steps follow the gauge.
struct Gauge {
  float sts, rows;
};
constexpr Gauge kGauges[] = {{8, 8}, {99, 8}, {8, 99}, {99, 99}, {14, 20}, {20, 28}, {32, 44}};

struct Tally {
  int designs = 0, refused = 0;
  std::map<std::string, int> byfault;  // measurement and message: how many
  std::vector<std::string> examples;   // the first few of each
};

std::string describe(const design::Choice& c, int capsteps) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%s%d ease %s length %s %s shoulder %s sleeve %s neck %s collar %s, %s, "
                "%g x %g, capsteps %d",
                c.sex, c.size, c.ease, c.garmlength, c.garmstyle, c.shoulder, c.sleeve, c.neckline,
                c.collar, c.units, c.gaugests, c.gaugerows, capsteps);
  return text;
}

// The design's default measurements, checked as the screen checks them:
// each field shown when it is left (its limits as the form is built), then
// all of them on acceptance. row is the size table's row of the design.
void checkdefaults(const design::Choice& c, int capsteps, const SizeRow& row, Tally& t) {
  Pattern p = design::codes(c);
  applydesignercodes(p);
  showcodes(p);
  setgauge(p);
  p = defaultmeasurements(p, row, static_cast<int16_t>(capsteps));
  const Pattern defaults = p;
  ++t.designs;
  std::string fault;
  for (int n = 1; n <= kMeasCount && fault.empty(); ++n) {
    if (!measshown(p, n)) continue;
    const MeasLimits l = measlimits(p, row, n, false, &defaults);
    const float v = measvalue(p, n);
    if (!(v >= l.lo && v <= l.hi)) fault = std::to_string(n) + " field" + measerror(p, n);
    // Widened just enough: a limit of the table that refuses the default
    // moves exactly to it, one that takes it stays.
    for (bool finalcheck : {false, true}) {
      const MeasLimits table = measlimits(p, row, n, finalcheck);
      const MeasLimits w = measlimits(p, row, n, finalcheck, &defaults);
      if (w.lo != std::min(table.lo, v) || w.hi != std::max(table.hi, v))
        fault = std::to_string(n) + " widened beyond the default";
    }
  }
  if (fault.empty()) {
    std::string msg;
    const int n = measchecks(
        p, row, [&](const char* m) { msg = m; }, &defaults);
    if (n != 0) fault = std::to_string(n) + " check" + msg;
  }
  if (fault.empty()) return;
  ++t.refused;
  if (t.byfault[fault]++ < 3) t.examples.push_back(fault + ": " + describe(c, capsteps));
}

struct SexSizes {
  const char* sex;
  int16_t from, to;
};
// The sizes of the size pick lists, by sex.
constexpr SexSizes kSizes[] = {{"W", 30, 48}, {"M", 32, 52}, {"C", 20, 32}};

// Names a test by its sex and sizes: "W 30 to 48".
void PrintTo(const SexSizes& s, std::ostream* os) {
  *os << s.sex << " " << s.from << " to " << s.to;
}

// Every style combination of every size, ease and length of one sex that
// the size and style screen accepts, in both units, each with a gauge and
// a last calculation's cap steps chosen in turn (every gauge and both cap
// step cases with TOLVANIK_SWEEP_ALL=1). One test per sex, so that they run
// side by side.
class DefaultsAccepted : public ::testing::TestWithParam<SexSizes> {};

TEST_P(DefaultsAccepted, EveryCombinationTheStyleScreenAccepts) {
  const SexSizes& s = GetParam();
  const bool all = std::getenv("TOLVANIK_SWEEP_ALL") != nullptr;
  // The size rows of the sex in each unit, read once.
  std::map<std::pair<int, std::string>, SizeRow> rows;
  for (int16_t size = s.from; size <= s.to; size += 2)
    for (const char* units : {"I", "M"}) {
      Pattern p = design::codes({.sex = s.sex, .size = size, .units = units});
      setunitfactor(p);
      ASSERT_EQ(readsizetable(p, rows[{size, units}], {}, design::sizetable()), 1)
          << s.sex << size << units;
    }
  const std::size_t ngauges = sizeof kGauges / sizeof kGauges[0];
  Tally t;
  std::size_t k = 0;
  for (int16_t size = s.from; size <= s.to; size += 2)
    for (const char* ease : {"S", "T", "M", "C", "O"})
      for (const char* length : {"W", "R", "H", "C"})
        for (const char* garmstyle : {"P", "C"})
          for (const char* shoulder : {"D", "S", "R"})
            for (const char* sleeve : {"F", "T", "S", "C", "I"})
              for (const char* neckline : {"R", "V", "Q", "S", "B", "A"})
                for (const char* collar : {"B", "D", "R", "C", "T", "S"}) {
                  design::Choice c{.sex = s.sex,
                                   .size = size,
                                   .ease = ease,
                                   .garmstyle = garmstyle,
                                   .garmlength = length,
                                   .shoulder = shoulder,
                                   .sleeve = sleeve,
                                   .neckline = neckline,
                                   .collar = collar};
                  if (stylecheck(design::codes(c), [](const char*) {}) != 1) continue;
                  for (const char* units : {"I", "M"}) {
                    c.units = units;
                    for (std::size_t g = 0; g < ngauges; ++g) {
                      if (!all && g != k % ngauges) continue;
                      c.gaugests = kGauges[g].sts;
                      c.gaugerows = kGauges[g].rows;
                      for (int capsteps : {0, 1})
                        if (all || capsteps == static_cast<int>(k / ngauges % 2))
                          checkdefaults(c, capsteps, rows[{size, units}], t);
                    }
                    ++k;
                  }
                }
  std::string faults;
  for (auto& [fault, count] : t.byfault) faults += std::to_string(count) + " x " + fault + "\n";
  for (auto& e : t.examples) faults += "  " + e + "\n";
  EXPECT_EQ(t.refused, 0) << t.refused << " of " << t.designs << " refused:\n" << faults;
  // Some 6,000 accepted style combinations a size, in two units.
  EXPECT_GT(t.designs, 10000 * (s.to - s.from) / 2);
}

INSTANTIATE_TEST_SUITE_P(BySex, DefaultsAccepted, ::testing::ValuesIn(kSizes), params::named);

}  // namespace
