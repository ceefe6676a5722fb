// The sample designs shipped in data/vns_patt.dat after its reserved record,
// in file order: finished designs a knitter can print at once. Between them
// they knit by hand and by machine, pullovers and cardigans, drop, set-in
// and raglan shoulders, V necks, round necks with a turtleneck and a cowl,
// a shawl collar, inches and centimetres, a man's, women's and children's
// sizes. Each is made as the screens make it: the designer's codes, the
// yarn and gauge, the size and styles, the default measurements (or, for
// one, measurements typed over them).
#pragma once

#include <ostream>
#include <vector>

#include "tests/support/design.h"

namespace samples {

struct Sample {
  const char* file;      // its reviewed printout, tests/golden/<file>.prn
  const char* pattname;  // the name it is stored under, at most 15 characters
  design::Choice choice;
  // The texts of the yarn and gauge screen.
  const char* knitfor;
  const char* startdate;
  const char* finishdate;
  const char* yarnname;
  const char* yarncolour;
  const char* yarncontent;
  const char* washing;
  // Measurements typed on the finished measurements screen, or none.
  void (*adjust)(Pattern&) = nullptr;
};

// Merel's measurements, as the test designs have them (design::merel()).
inline void merelmeasures(Pattern& p) {
  const Pattern m = design::merel();
  design::setmeasures(
      p, {m.chest, m.bodylength, m.bodyribdepth, m.bodyrib, m.backwidth, m.sleevelength,
          m.sleeveribdepth, m.sleeverib, m.armhole, m.sleevetop, m.sleevebottom, m.backneck,
          m.frontneckwidth, m.frontneckdepth, m.collarlength});
}

// The designer every sample is stored under.
inline constexpr const char* kDesigner = "TOLVANIK";

inline std::vector<Sample> designs() {
  return {
      // The design of the test pattern file's record of the same name, so
      // that the manual's examples show the same with either file.
      {"sample-hand-setin-round-pullover",
       "Merel-Nov 91",
       {.size = 36,
        .needletype = "A",
        .gaugests = 18.0f,
        .gaugerows = 24.0f,
        .bodyneedle = 10.5f,
        .ribneedle = 8.0f},
       "Merel",
       "May 3, 1992",
       "June 1, 1992",
       "Aran Tweed",
       "Oatmeal",
       "80% wool, 20% nylon",
       "Hand wash cold",
       merelmeasures},
      {"sample-machine-raglan-cardigan-centimetres",
       "Harbour raglan",
       {.size = 38,
        .garmstyle = "C",
        .shoulder = "R",
        .units = "M",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .machbrand = "BR",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 7.0f,
        .ribneedle = 4.0f},
       "Ilse",
       "Mar 1, 1992",
       "",
       "4 ply merino",
       "Navy",
       "100% merino wool",
       "Machine wash 30"},
      {"sample-hand-drop-turtleneck-man",
       "Fell turtleneck",
       {.sex = "M",
        .size = 42,
        .ease = "C",
        .shoulder = "D",
        .collar = "T",
        .needletype = "M",
        .gaugests = 16.0f,
        .gaugerows = 22.0f,
        .bodyneedle = 6.0f,
        .ribneedle = 5.0f},
       "Tom",
       "Oct 5, 1991",
       "Jan 12, 1992",
       "Chunky Shetland",
       "Peat",
       "100% wool",
       "Hand wash cold"},
      {"sample-hand-setin-shawl-collar-centimetres",
       "Shawl collar V",
       {.size = 40,
        .neckline = "V",
        .collar = "S",
        .units = "M",
        .needletype = "M",
        .gaugests = 22.0f,
        .gaugerows = 30.0f,
        .bodyneedle = 4.0f,
        .ribneedle = 3.25f},
       "Ruth",
       "Jan 6, 1992",
       "",
       "Double knitting",
       "Heather",
       "Wool and alpaca",
       "Hand wash"},
      {"sample-machine-drop-cowl-child",
       "Child cowl",
       {.sex = "C",
        .size = 28,
        .shoulder = "D",
        .collar = "C",
        .bodymethod = "M",
        .ribmethod = "M",
        .ribfirst = "F",
        .machbrand = "KM",
        .gaugests = 28.0f,
        .gaugerows = 40.0f,
        .bodyneedle = 6.0f,
        .ribneedle = 3.0f},
       "Jamie, age 8",
       "Feb 8, 1992",
       "Feb 9, 1992",
       "Sport weight cotton",
       "Red",
       "100% cotton",
       "Machine wash warm"},
      {"sample-hand-raglan-vneck-cardigan-child",
       "Child cardigan",
       {.sex = "C",
        .size = 24,
        .ease = "T",
        .garmstyle = "C",
        .shoulder = "R",
        .neckline = "V",
        .units = "M",
        .needletype = "M",
        .gaugests = 22.0f,
        .gaugerows = 30.0f,
        .bodyneedle = 4.0f,
        .ribneedle = 3.25f},
       "Ada, age 4",
       "Apr 4, 1992",
       "",
       "Baby double knit",
       "Primrose",
       "Wool and cotton",
       "Hand wash"},
  };
}

// Names a sample in test failures.
inline void PrintTo(const Sample& s, std::ostream* os) {
  *os << s.file;
}

// The pattern of a sample as the screens leave it before it is saved.
inline Pattern patternof(const Sample& s) {
  Pattern p;
  design::build(s.choice, s.pattname, p);
  design::set(p.designer, kDesigner);
  design::pad(p.knitfor, s.knitfor);
  design::pad(p.startdate, s.startdate);
  design::pad(p.finishdate, s.finishdate);
  design::pad(p.yarnname, s.yarnname);
  design::pad(p.yarncolour, s.yarncolour);
  design::pad(p.yarncontent, s.yarncontent);
  design::pad(p.washing, s.washing);
  if (s.adjust) s.adjust(p);
  return p;
}

}  // namespace samples
