// The designs printed to tests/golden/, each named after its file.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/design.h"

namespace golden {

// Gives tests a table of knitting designs and the means to turn each row into a Pattern. designs()
// builds the rows, and patternof() takes one, has design::build fill a Pattern from its choice and
// name, then runs the row's adjust function if it has one. That order matters, because the
// adjustment stands for an edit made on measurements that already exist. The file name ties it
// together: it names the printout, the test parameter and the design shown in a failure.
struct Golden {
  // Must be unique in the list and hold letters, digits and hyphens, because paramname() turns it
  // into a GoogleTest parameter name.
  const char* file;      // tests/golden/<file>.prn
  const char* pattname;  // the pattern's name, at most 15 characters
  // Rows set this with designated initializers, so they name only what differs from the defaults
  // of design::Choice, and must name the fields in the order that struct declares them.
  design::Choice choice;
  // A change the user makes on the finished measurements screen, or none.
  void (*adjust)(Pattern&) = nullptr;
};

// A cap 2.5 in deep above a 1 in band, so that the cap is cast on and
// shaped instead of only marked.
inline void deepcap(Pattern& p) {
  // The length covers cap and band together: 2.5 + 1 = 3.5. The band is not set here, so a
  // different band depth needs a new sum.
  p.sleevelength = 3.5f;
}

// A V neck 14 in deep: it starts below the armhole.
inline void deepvneck(Pattern& p) {
  // Runs after design::build, so it replaces whatever depth the build left in the pattern.
  p.frontneckdepth = 14.0f;
}

// Each call builds a new list. The names and file strings are literals, so a copied Golden stays
// valid after the list is gone. Some pattern names, such as "Raglan cardigan", use all 15
// characters allowed, so lengthening them breaks the limit.
inline std::vector<Golden> designs() {
  return {
      {"hand-setin-vneck-pullover", "Set-in V neck", {.neckline = "V"}},
      {"machine-drop-round-pullover-ribbing-last",
       "Drop rib last",
       {.sex = "M",
        .size = 40,
        .shoulder = "D",
        .bodymethod = "M",
        .ribmethod = "M",
        .machbrand = "BR",
        .gaugests = 30.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 7.0f,
        .ribneedle = 4.0f}},
      {"machine-raglan-cardigan-single-band",
       "Raglan cardigan",
       {.size = 38,
        .garmstyle = "C",
        .shoulder = "R",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .gaugests = 28.0f,
        .gaugerows = 36.0f,
        .bodyneedle = 6.0f,
        .ribneedle = 3.0f}},
      {"hand-drop-round-cardigan-double-band",
       "Double band",
       {.size = 34, .garmstyle = "C", .shoulder = "D", .collar = "D"}},
      {"hand-setin-vneck-shawl-collar", "Shawl by hand", {.neckline = "V", .collar = "S"}},
      {"machine-setin-vneck-shawl-collar",
       "Shawl machine",
       {.size = 38,
        .neckline = "V",
        .collar = "S",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .machbrand = "KM",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 6.5f,
        .ribneedle = 3.5f}},
      {"hand-setin-butted-boat-neck", "Butted boat", {.size = 34, .neckline = "B"}},
      {"machine-setin-overlapped-boat-neck",
       "Overlapped boat",
       {.size = 38,
        .neckline = "A",
        .bodymethod = "M",
        .ribmethod = "M",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 6.0f,
        .ribneedle = 3.0f}},
      {"hand-setin-cap-sleeves", "Cap sleeves", {.size = 34, .sleeve = "C"}, deepcap},
      {"machine-drop-cap-sleeves",
       "Drop cap",
       {.size = 34,
        .shoulder = "D",
        .sleeve = "C",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .machbrand = "BR",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 7.0f,
        .ribneedle = 4.0f},
       deepcap},
      {"machine-drop-inset-sleeves",
       "Inset sleeves",
       {.size = 38,
        .shoulder = "D",
        .sleeve = "I",
        .bodymethod = "M",
        .ribmethod = "H",
        .needletype = "M",
        .machbrand = "BR",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 7.0f,
        .ribneedle = 3.25f}},
      {"hand-setin-round-cowl", "Cowl", {.collar = "C"}},
      {"machine-drop-round-turtleneck",
       "Turtleneck",
       {.sex = "M",
        .size = 42,
        .shoulder = "D",
        .collar = "T",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .machbrand = "BR",
        .gaugests = 26.0f,
        .gaugerows = 36.0f,
        .bodyneedle = 8.0f,
        .ribneedle = 5.0f}},
      {"machine-setin-square-neck-machine-ribbing",
       "Square neck",
       {.neckline = "Q",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 6.0f,
        .ribneedle = 3.0f}},
      {"hand-setin-deep-vneck-pullover", "Deep V neck", {.neckline = "V"}, deepvneck},
      {"machine-setin-deep-vneck-pullover",
       "Deep V machine",
       {.neckline = "V",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 6.0f,
        .ribneedle = 3.0f},
       deepvneck},
      {"hand-setin-vneck-cardigan", "V cardigan", {.size = 40, .garmstyle = "C", .neckline = "V"}},
      {"hand-raglan-round-pullover-centimetres",
       "Child raglan cm",
       {.sex = "C",
        .size = 28,
        .shoulder = "R",
        .units = "M",
        .needletype = "M",
        .gaugests = 22.0f,
        .gaugerows = 30.0f,
        .bodyneedle = 4.0f,
        .ribneedle = 3.25f}},
  };
}

// Names a design in test failures.
inline void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.file;
}

// The pattern of a golden design, its measurements adjusted.
inline Pattern patternof(const Golden& g) {
  Pattern p;
  // Fills p in place, and has to come before adjust, which changes single measurements of a
  // finished pattern.
  design::build(g.choice, g.pattname, p);
  // Null for a design printed just as it was built.
  if (g.adjust) g.adjust(p);
  return p;
}

// A golden design's name as a test parameter: its file with '_' for '-'.
inline std::string paramname(const testing::TestParamInfo<Golden>& param) {
  std::string n;
  // GoogleTest takes only letters, digits and underscores in a parameter name, so
  // "hand-setin-round-cowl" becomes "hand_setin_round_cowl". Two files that differ only in '-'
  // against '_' would get the same name.
  for (const char* c = param.param.file; *c; ++c) n += (*c == '-') ? '_' : *c;
  return n;
}

}  // namespace golden
