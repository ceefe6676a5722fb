// The print driver's own sections, byte for byte: the pattern heading with
// the page-1 header, the measurement table of each style, the finishing and
// the yarn amount; and makeprintout's refusals.
#include "print/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc.h"
#include "tests/support/design.h"
#include "tests/support/heading.h"
#include "tests/support/params.h"

namespace {

using design::merel;
using heading::sp;

// A job as makeprintout sets it up, for calling one section directly.
struct Job {
  Pattern patt;
  PiecePlan plan;
  PrintJob j;
  explicit Job(const Pattern& p) : patt(p), j(patt, plan) {
    j.byhand = is(patt.bodymethod, "H") ? 1 : 0;
    j.page.units = patt.units[0];
    std::snprintf(j.page.pattname, sizeof j.page.pattname, "%s", patt.pattname);
    std::snprintf(j.page.todaydate, sizeof j.page.todaydate, "%s", "May 3, 1992       ");
  }
};

// The printed lines between two texts of a printout (exclusive), split at
// the "\n\r" line breaks.
std::vector<std::string> linesbetween(const std::string& out, const std::string& from,
                                      const std::string& to) {
  std::string::size_type a = out.find(from);
  std::string::size_type b = out.find(to, a);
  EXPECT_NE(a, std::string::npos);
  EXPECT_NE(b, std::string::npos);
  std::string part = out.substr(a + from.size(), b - a - from.size());
  std::vector<std::string> lines;
  std::string::size_type start = 0, brk;
  while ((brk = part.find("\n\r", start)) != std::string::npos) {
    lines.push_back(part.substr(start, brk - start));
    start = brk + 2;
  }
  lines.push_back(part.substr(start));
  return lines;
}

TEST(PrintHeading, HandKnittedPulloverByteForByte) {
  Job t(merel());
  printheading(t.j);
  EXPECT_EQ(t.j.page.out, heading::merel("May 3, 1992       "));
  EXPECT_EQ(t.j.page.pageno, 1);
}

// Texts beyond ASCII are printed in UTF-8 and take their columns in
// characters: the heading lines up as it does for ASCII.
TEST(PrintHeading, LettersBeyondAsciiKeepTheColumns) {
  Pattern p = merel();
  std::snprintf(p.knitfor, sizeof p.knitfor, "%s", "S\u00f8ren \u00c6r\u00f8");
  std::snprintf(p.startdate, sizeof p.startdate, "%s", "3. M\u00e4rz 1992");
  std::snprintf(p.yarnname, sizeof p.yarnname, "%s", "L\u00e9ttlopi");
  std::snprintf(p.yarncolour, sizeof p.yarncolour, "%s", "\u0395\u03bb\u03ad\u03bd\u03b7");
  Job t(p);
  printheading(t.j);
  const std::string& out = t.j.page.out;
  EXPECT_NE(
      out.find("  Woman's size 36 for S\u00f8ren \u00c6r\u00f8" + sp(50 - 29) + sp(15) + "page: 1"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("\n\n\r  Date started: 3. M\u00e4rz 1992" + sp(7) + "\n\r"),
            std::string::npos);
  EXPECT_NE(out.find("\n\r    L\u00e9ttlopi" + sp(27) + " \u0395\u03bb\u03ad\u03bd\u03b7" + sp(25) +
                     "\n\r"),
            std::string::npos);
}

// A text from the file that holds control characters is printed with them
// marked, in every text of the heading: a printout never carries terminal
// or printer control that came from a stored text.
TEST(PrintHeading, ControlCharactersOfTheTextsArePrintedMarked) {
  Pattern p = merel();
  for (char* text : {p.pattname, p.knitfor, p.startdate, p.finishdate, p.yarnname, p.yarncolour,
                     p.yarncontent, p.washing})
    std::snprintf(text, 12, "%s", "Ctl\x1b[2J\a\bX");
  PrintRequest req;
  req.todaydate = "May 3, 1992       ";
  std::string out;
  ASSERT_EQ(makeprintout(p, req, nullptr, nullptr, out), 1);
  std::string::size_type at = 0;
  int marked = 0;
  while ((at = out.find("Ctl?[2J??X", at)) != std::string::npos) ++marked, ++at;
  EXPECT_GE(marked, 8) << out;  // each text, and the name on every page
  EXPECT_EQ(out.find_first_of(std::string("\x1b\x07\x08", 3)), std::string::npos);
}

TEST(PrintHeading, MachineBodyWithHandRibbing) {
  Pattern p = merel();
  std::snprintf(p.bodymethod, sizeof p.bodymethod, "M");
  std::snprintf(p.needletype, sizeof p.needletype, "M");
  p.bodyneedle = 4.0f;  // keyplate 4 on the machine
  p.ribneedle = 3.25f;  // 3.25 mm needles for the ribbing
  Job t(p);
  printheading(t.j);
  EXPECT_EQ(linesbetween(t.j.page.out, "GAUGE DATA:", "\n\n\r  FINISHED"),
            (std::vector<std::string>{
                "", "       Body knitted by Bond on keyplate 4",
                "       Ribbing knitted by hand on  3.25 mm needles",
                "       Gauge (stocking st over 4 in = 10 cm): 18.0 st by 24.0 rows"}));
}

TEST(PrintHeading, CanadianNeedlesAndCentimetres) {
  Pattern p = merel();
  std::snprintf(p.needletype, sizeof p.needletype, "C");
  std::snprintf(p.units, sizeof p.units, "M");
  std::snprintf(p.unitsname, sizeof p.unitsname, "cms");
  p.bodyneedle = 8.0f;
  p.ribneedle = 10.0f;
  p.chest = 101.6f;
  Job t(p);
  printheading(t.j);
  const std::string& out = t.j.page.out;
  EXPECT_NE(out.find("\n\r       Body knitted by hand on #   8 Can needles"), std::string::npos);
  EXPECT_NE(out.find("\n\r       Ribbing knitted by hand on #  10 Can needles"), std::string::npos);
  EXPECT_NE(out.find("FINISHED MEASUREMENTS (cms) :    Chest: 101.6  ... with Moderate fit"),
            std::string::npos);
}

// The table's three columns keep their places when a style has no entry.
struct TableCase {
  const char* name;
  const char* neckline;
  const char* shoulder;
  const char* sleeve;
  std::vector<std::string> lines;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << c.name;
}

class MeasurementTable : public testing::TestWithParam<TableCase> {};

TEST_P(MeasurementTable, Columns) {
  const TableCase& c = GetParam();
  Pattern p = merel();
  std::snprintf(p.neckline, sizeof p.neckline, "%s", c.neckline);
  std::snprintf(p.shoulder, sizeof p.shoulder, "%s", c.shoulder);
  std::snprintf(p.sleeve, sizeof p.sleeve, "%s", c.sleeve);
  Job t(p);
  printheading(t.j);
  std::vector<std::string> lines = linesbetween(t.j.page.out, "with Moderate fit", "\n\n\r  NOTE:");
  EXPECT_EQ(lines, c.lines);
}

const std::string kRib = "    Ribbing width:   36.0";
const std::string kIncl =
    "    include ribbing:  2.5   Collar length:     1.0   Ribbing width:    8.0";
const std::string kSleeveLength = "  " + sp(48) + "   Sleeve length:   18.0";
const std::string kSleeveRib = "  " + sp(48) + "   include ribbing:  2.0";

INSTANTIATE_TEST_SUITE_P(
    Styles, MeasurementTable,
    testing::Values(
        // Overlapped boat: no front neck entries and no back neck width;
        // a drop shoulder has no back width and no sleeve top.
        TableCase{"OverlappedBoatDrop",
                  "A",
                  "D",
                  "F",
                  {"", kRib + sp(25) + "   Armhole:         18.0", "  " + sp(23) + " " + sp(24),
                   "    Body length:     24.0" + sp(25) + "   Sleeve bottom:    9.0", kIncl,
                   kSleeveLength, kSleeveRib}},
        // Butted boat keeps the back neck width.
        TableCase{"ButtedBoatSetIn",
                  "B",
                  "S",
                  "T",
                  {"", kRib + sp(25) + "   Armhole:         18.0",
                   "    Back width:      15.0" + sp(25) + "   Sleeve top:      13.0",
                   "    Body length:     24.0   Back neck width:   6.0   Sleeve bottom:    9.0",
                   kIncl, kSleeveLength, kSleeveRib}},
        // Sleeveless: back width, the armhole band depth in the sleeve
        // column and one line of 48 blanks instead of the sleeve length.
        TableCase{"SleevelessDrop",
                  "R",
                  "D",
                  "I",
                  {"", kRib + "   Front neck width:  3.0   Armhole:         18.0",
                   "    Back width:      15.0   Front neck depth:  3.0",
                   "    Body length:     24.0   Back neck width:   6.0   Ribbing depth:    2.0",
                   kIncl, "  " + sp(48)}},
        // Cap sleeves: no sleeve top and no sleeve bottom, but the lengths.
        TableCase{"CapSetIn",
                  "V",
                  "S",
                  "C",
                  {"", kRib + "   Front neck width:  3.0   Armhole:         18.0",
                   "    Back width:      15.0   Front neck depth:  3.0",
                   "    Body length:     24.0   Back neck width:   6.0", kIncl, kSleeveLength,
                   kSleeveRib}}),
    params::named);

TEST(PrintFinishing, ShoulderPlacketOfChildsRoundNeckPullover) {
  Pattern p = merel();
  p.stdsize = 24;
  Job t(p);
  printfinishing(t.j, 0);
  const std::string expected =
      "\n\n\r  FINISHING:"
      "\n\r  =========="
      // Two blanks after the full stop; the sentence wraps before "remaining".
      "\n\r  1. Sew side and sleeve seams using invisible seam.  Use backstitch to sew\n\r"
      "     remaining seams."
      // The placket: 3 in, then continuations whose wrapped parts are
      // indented 5.
      "\n\r  2. Shoulder button placket.  Leave last 3.0 in of one shoulder seam open. \n\r"
      "       Make a buttonhole band by picking up sts along the front side, work 1\n\r"
      "       row K1P1 ribbing, work buttonholes in 0.5 in (1 cm) from either end,\n\r"
      "       then 2 more rows ribbing.  Cast off in ribbing.  Sew 2 buttons on back\n\r"
      "       shoulder to match the buttonholes."
      "\n\r  3. Sew in all loose ends."
      "\n\n\r  NOTES:"
      "\n\r  ======"
      "\f";
  EXPECT_EQ(t.j.page.out, expected);
}

TEST(PrintFinishing, NoPlacketFromSize26OrForCardigansAndNoSleeveSeams) {
  struct Case {
    const char* garmstyle;
    const char* neckline;
    int16_t stdsize;
  };
  for (Case c : {Case{"P", "R", 26}, Case{"C", "R", 24}, Case{"P", "V", 24}}) {
    Pattern p = merel();
    std::snprintf(p.garmstyle, sizeof p.garmstyle, "%s", c.garmstyle);
    std::snprintf(p.neckline, sizeof p.neckline, "%s", c.neckline);
    std::snprintf(p.sleeve, sizeof p.sleeve, "I");
    p.stdsize = c.stdsize;
    Job t(p);
    printfinishing(t.j, 0);
    EXPECT_EQ(linesbetween(t.j.page.out, "==========", "NOTES:"),
              (std::vector<std::string>{
                  "", "  1. Sew side seams using invisible seam.  Use backstitch to sew remaining",
                  "     seams.", "  2. Sew in all loose ends.\n", "  "}))
        << c.garmstyle << c.neckline << c.stdsize;
  }
}

// The yarn section after the finishing steps, before the notes.
std::vector<std::string> yarnlines(const Pattern& p, int32_t body, int32_t rib, int32_t collar,
                                   int16_t sts, int16_t rows) {
  Job t(p);
  t.plan.bodyyarn = body;
  t.plan.ribyarn = rib;
  t.plan.collaryarn = collar;
  t.j.ballsts = sts;
  t.j.ballrows = rows;
  printfinishing(t.j, 1);
  return linesbetween(t.j.page.out, "\n\n\r  AMOUNT", "\n\n\r  NOTES:");
}

TEST(PrintYarn, BallsOf200By200) {
  // 40000 stitch-rows a ball, beyond 16 bits: 3.0864 -> 3.1, 0.5864 -> 0.6,
  // 0.125 -> 0.1 (0.05 added, then cut to one decimal); the total adds the
  // rounded figures.
  EXPECT_EQ(yarnlines(merel(), 123456, 23456, 5000, 200, 200),
            (std::vector<std::string>{
                " OF YARN REQUIRED TO KNIT GARMENT:", "  ========================================",
                "     One ball knits 200 stitches by 200 rows.",
                "     Number of balls needed:  3.1 for body",
                "                              0.6 for ribbing",
                "                              0.1 for collar",
                "                              3.8 total"}));
}

TEST(PrintYarn, CardiganNoteOnTheCollarLine) {
  Pattern p = merel();
  std::snprintf(p.garmstyle, sizeof p.garmstyle, "C");
  // 2400 a ball: 25.0; 4.95 is a hair below in single precision, so with
  // 0.05 added it still cuts to 4.9; 0.44 -> 0.4.
  EXPECT_EQ(yarnlines(p, 60000, 11880, 1056, 40, 60),
            (std::vector<std::string>{
                " OF YARN REQUIRED TO KNIT GARMENT:", "  ========================================",
                "     One ball knits  40 stitches by  60 rows.",
                "     Number of balls needed: 25.0 for body",
                "                              4.9 for ribbing",
                "                              0.4 for collar (includes cardigan front bands)",
                "                             30.3 total"}));
}

TEST(PrintYarn, ABallOfNoStitchesOrRowsPrintsNoFigures) {
  for (auto [sts, rows] : {std::pair<int16_t, int16_t>{0, 80}, {30, 0}, {0, 0}}) {
    std::vector<std::string> lines = yarnlines(merel(), 60000, 11880, 1056, sts, rows);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "     Number of balls needed: not known when a ball knits 0 sts or rows.");
  }
}

// The yarn section from the ball band and the swatch, before the notes.
std::vector<std::string> bandlines(const Pattern& p, const YarnBand& y) {
  Job t(p);
  t.plan.bodyyarn = 50000;
  t.plan.ribyarn = 6600;
  t.plan.collaryarn = 3300;
  t.j.band = &y;
  printfinishing(t.j, 0);
  return linesbetween(t.j.page.out, "\n\n\r  AMOUNT", "\n\n\r  NOTES:");
}

TEST(PrintYarnBand, MetricBallBandByteForByte) {
  // 22 sts by 30 rows over 10 cm, 5 g of a 200 m, 50 g ball: 20 m for 660
  // stitch-rows (the worked case of the yarn arithmetic's tests).
  Pattern p = design::metricgauge(merel());
  p.gaugests = 22.0f;
  p.gaugerows = 30.0f;
  EXPECT_EQ(
      bandlines(p, {.ballmetres = 200, .ballgrams = 50, .swatchgrams = 5}),
      (std::vector<std::string>{
          " OF YARN REQUIRED TO KNIT GARMENT:", "  ========================================",
          "     One ball: 200 m (219 yd), 50 g.",
          "     Swatch: 10.0 by 10.0 cm, 22.0 sts by 30.0 rows.",
          "     It took 20.0 m (21.9 yd) of yarn, 5.0 g.",
          "              metres  yards  grams  balls", "     body       1515   1657    379      9",
          "     ribbing     200    219     50      2", "     collar      100    109     25      1",
          "     total      1815   1985    454     10",
          "     Balls are rounded up, with 10 % more yarn to spare.  The total is worked",
          "     from the total length: a ball begun for one part finishes the next, so",
          "     it can be less than the parts added up."}));
}

TEST(PrintYarnBand, SwatchOfItsOwnSizeInInchesAndTheCardiganNote) {
  Pattern p = merel();  // 18 sts by 24 rows over 4 in
  std::snprintf(p.garmstyle, sizeof p.garmstyle, "C");
  // 6 by 5 in: 27 sts by 30 rows; 15 m of a 220 yd (201.168 m), 100 g ball.
  std::vector<std::string> lines = bandlines(p, {.ballmetres = 220 * kMetresPerYard,
                                                 .ballgrams = 100,
                                                 .swatchwidth = 6,
                                                 .swatchheight = 5,
                                                 .swatchmetres = 15,
                                                 .margin = 0});
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[2], "     One ball: 201 m (220 yd), 100 g.");
  EXPECT_EQ(lines[3], "     Swatch: 6.0 by 5.0 in, 27.0 sts by 30.0 rows.");
  EXPECT_EQ(lines[4], "     It took 15.0 m (16.4 yd) of yarn, 7.5 g.");
  // 3300 x 15 / 810 = 61.1 m, 30.4 g: one ball.
  EXPECT_EQ(lines[8], "     collar       61     67     30      1 (includes cardigan front bands)");
  EXPECT_EQ(lines[10].rfind("     Balls are rounded up, with 0 % more yarn to spare.", 0), 0u);
}

TEST(VneckStart, AtBelowOrAboveTheArmhole) {
  struct Case {
    const char* neckline;
    int16_t neckrows;
    char expected;
  };
  // armholerows 50 + 2 x 3 shoulder steps = 56 rows.
  for (Case c : {Case{"V", 56, 'E'}, Case{"V", 57, 'D'}, Case{"V", 55, 'S'}, Case{"R", 56, ' '}}) {
    Pattern p;
    std::snprintf(p.neckline, sizeof p.neckline, "%s", c.neckline);
    PiecePlan plan;
    plan.armholerows = 50;
    plan.shldsteps = 3;
    plan.neckrows = c.neckrows;
    EXPECT_EQ(vneckstartof(p, plan), c.expected) << c.neckline << c.neckrows;
  }
}

// A design refused by the style rules (before the calculation, as the size
// and style screen refuses it) or by the calculation prints nothing and
// never asks for the printer; its one message is the refusal.
TEST(MakePrintout, RefusedDesignPrintsNothing) {
  struct Case {
    const char* neckline;
    const char* garmstyle;
    float frontneckwidth;  // 0: as designed
    const char* refusal;
  };
  const float backwidth = merel().backwidth;
  for (Case c :
       {Case{"B", "C", 0, " ERROR. Cannot have boat neck on a cardigan."},
        // a scoop as wide as the back neck
        Case{"S", "P", backwidth,
             " ERROR. Not enough difference between front/back neck widths to shape scoop."}}) {
    Pattern p = merel();
    std::snprintf(p.neckline, sizeof p.neckline, "%s", c.neckline);
    std::snprintf(p.garmstyle, sizeof p.garmstyle, "%s", c.garmstyle);
    if (c.frontneckwidth > 0) p.frontneckwidth = c.frontneckwidth;
    std::vector<std::string> msgs;
    bool asked = false;
    std::string out = "old";
    PrintRequest req;
    req.todaydate = "May 3, 1992       ";
    EXPECT_EQ(makeprintout(
                  p, req, [&](const char* m) { msgs.push_back(m); },
                  [&] {
                    asked = true;
                    return int16_t{1};
                  },
                  out),
              0);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(asked);
    EXPECT_EQ(msgs, std::vector<std::string>{c.refusal});
    // Without a message callback the refusal still prints nothing.
    EXPECT_EQ(makeprintout(p, req, nullptr, nullptr, out), 0);
    EXPECT_EQ(out, "");
  }
}

TEST(MakePrintout, CancelledCheckPrintsNothingAndTwoRunsGiveTheSameBytes) {
  Pattern p = merel();
  PrintRequest req;
  req.todaydate = "May 3, 1992       ";
  MsgFn msg = [](const char* m) { ADD_FAILURE() << m; };
  std::string out;
  EXPECT_EQ(makeprintout(
                p, req, msg, [] { return int16_t{0}; }, out),
            0);
  EXPECT_EQ(out, "");

  ASSERT_EQ(makeprintout(p, req, msg, nullptr, out), 1);
  std::string again;
  ASSERT_EQ(makeprintout(p, req, msg, nullptr, again), 1);
  EXPECT_EQ(out, again);
  // Heading first, the page eject last, no yarn section unless asked for.
  Job t(p);
  printheading(t.j);
  EXPECT_EQ(out.substr(0, t.j.page.out.size()), t.j.page.out);
  ASSERT_GT(out.size(), heading::merelfinishing.size());
  EXPECT_EQ(out.substr(out.size() - heading::merelfinishing.size()), heading::merelfinishing);
  EXPECT_EQ(out.find("AMOUNT OF YARN"), std::string::npos);
  req.withyarn = 1;
  req.ballsts = 30;
  req.ballrows = 40;
  ASSERT_EQ(makeprintout(p, req, msg, nullptr, out), 1);
  EXPECT_NE(out.find("One ball knits  30 stitches by  40 rows."), std::string::npos);
}

// The ball band's section goes where the stitch-rows one does; everything
// before it is the printout without it.
TEST(MakePrintout, TheBallBandAddsItsSectionBeforeTheNotes) {
  Pattern p = merel();
  PrintRequest req;
  req.todaydate = "May 3, 1992       ";
  MsgFn msg = [](const char* m) { ADD_FAILURE() << m; };
  std::string plain, banded;
  ASSERT_EQ(makeprintout(p, req, msg, nullptr, plain), 1);
  YarnBand y{.ballmetres = 125, .ballgrams = 50, .swatchgrams = 4.5};
  req.band = &y;
  ASSERT_EQ(makeprintout(p, req, msg, nullptr, banded), 1);
  const std::string notes = "\n\n\r  NOTES:";
  const std::size_t at = plain.rfind(notes);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(banded.substr(0, at), plain.substr(0, at));
  const std::size_t block = banded.find("\n\n\r  AMOUNT OF YARN REQUIRED TO KNIT GARMENT:", at);
  EXPECT_EQ(block, at);
  EXPECT_NE(banded.find("One ball: 125 m (137 yd), 50 g.", at), std::string::npos);
  EXPECT_EQ(banded.substr(banded.rfind(notes)), plain.substr(at));
}

}  // namespace
