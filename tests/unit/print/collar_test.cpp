/*
 * Checks the wording and layout of the printed instructions for shoulder seams, collars, cowl
 * seams and boat necks. A test design from woman36 goes through print(), which calculates it, sets
 * up a PrintJob and runs one writer on it. The result keeps the calculated plan beside the raw and
 * the flattened output, so that printed counts can be held against planned ones. The calculation
 * has to come before the writer, because the instructions take their stitch counts from the plan.
 */
#include "print/collar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "print/collar.h"
#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/printout.h"

using namespace printout;
using design::woman36;

namespace {

// A calculated design with its print state, printed by one writer.
struct Printed {
  Pattern p;
  PiecePlan s;
  // The raw output keeps the line breaks and indents that a layout check needs; the flattened text
  // lets a sentence be matched across the places where it wraps.
  std::string out;
  std::string text;
};

// Works on its own copy of the pattern, so a caller can reuse or change its design between calls.
// The writer is passed in so that a test can run shoulderseams, cowlseam or boatneck alone, with
// whatever step number it sets on the job first.
Printed print(Pattern p, const std::function<void(PrintJob&)>& writer) {
  Printed r{p, {}, {}, {}};
  // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
  // refused design is therefore reported as a failure, but the writer still runs on the plan as it
  // was left.
  EXPECT_EQ(calcpattern(r.p, r.s, [](const char*) {}), 1);
  PrintJob j(r.p, r.s);
  // The page takes just the first letter of the units, so a test that wants centimetres must
  // change the pattern before calling print().
  j.page.units = r.p.units[0];
  j.byhand = is(r.p.bodymethod, "H") ? 1 : 0;
  j.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  writer(j);
  r.out = j.page.out;
  r.text = flat(r.out);
  return r;
}

// In these tests form 1 goes with the "D" shoulder and gives grafted seams, while form 2 goes with
// "S" and "R" and gives sewn ones. The form is not derived from the pattern here, so a new case
// must pass the one that fits its shoulder.
Printed seams(Pattern p, int16_t form) {
  return print(p, [form](PrintJob& j) { shoulderseams(j, form); });
}

// Changes the ribbing method separately from the body method, for designs such as a
// machine-knitted body with ribbing by hand. The pattern is taken by value, so the design passed
// in stays as it was.
Pattern machinebody(Pattern p, const char* rib) {
  std::strcpy(p.ribmethod, rib);
  std::strcpy(p.ribfirst, "L");
  return p;
}

struct SeamCase {
  // GoogleTest finds this by argument-dependent lookup and shows the case's words in its messages
  // instead of a dump of the struct's bytes.
  friend void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  Pattern pattern;
  int16_t form;
  std::vector<std::string> headings;  // "%d" stands for the shoulder stitches
  // Looked for in the flattened text, so it is written with single blanks even where the printout
  // wraps.
  const char* shown;
};

class SeamForms : public testing::TestWithParam<SeamCase> {};

// Compares the whole list of headings, so a missing, extra or misplaced section fails. That is how
// the V-neck cardigan case, with one heading expected, shows that no collar section is printed.
TEST_P(SeamForms, HeadingsNameTheSeamsInTheirOrder) {
  const SeamCase& c = GetParam();
  const Printed r = seams(c.pattern, c.form);
  std::vector<std::string> want;
  for (const std::string& h : c.headings) {
    char line[100];
    // The heading itself is the format string: one without "%d" ignores the stitch count, and a
    // literal percent sign would have to be doubled. Text beyond 99 characters would be cut.
    std::snprintf(line, sizeof line, h.c_str(), r.s.shouldersts);
    want.push_back(line);
  }
  std::vector<std::string> got;
  for (const std::string& h : headings(r.out)) got.push_back(flat(h));
  EXPECT_EQ(got, want) << r.out;
  EXPECT_NE(r.text.find(c.shown), std::string::npos) << r.text;
}

// Grafted one-piece collars close one shoulder, work the collar, then close the other; the sewn
// forms list just the seam made before the collar. A band starts with the left shoulder, a rolled
// edge or hand cowl with the right. Cardigans and the two-piece V name both shoulders in one
// plural heading.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeamForms,
    testing::Values(
        SeamCase{"grafted, band: left first",
                 woman36("D", "R", "B", "P", "M"),
                 1,
                 {"LEFT SHOULDER SEAM: Graft shoulder seam on %d sts.",
                  "ROUND NECK SINGLE BAND COLLAR: by machine",
                  "RIGHT SHOULDER SEAM: as for left shoulder seam."},
                 "rehang 30 sts from back neck holder, 16 sts from left front neck edge,"},
        SeamCase{"grafted, rolled edge: right first",
                 woman36("D", "R", "R", "P", "M"),
                 1,
                 {"RIGHT SHOULDER SEAM: Graft shoulder seam on %d sts.",
                  "ROUND NECK ROLLED EDGE COLLAR: by machine",
                  "LEFT SHOULDER SEAM: as for right shoulder seam."},
                 "16 sts from right front neck edge, 16 sts from front neck holder, and 16 sts "
                 "from left front neck edge."},
        SeamCase{"grafted, two-piece V band",
                 woman36("D", "V", "B", "P", "M"),
                 1,
                 {"SHOULDER SEAMS: Graft shoulder seams on %d sts.",
                  "V NECK SINGLE BAND COLLAR: by machine. Work in 2 pieces."},
                 "Work the left side the same way as the right, picking up the back neck sts "
                 "first."},
        SeamCase{
            "sewn, set-in",
            woman36("S", "R", "B"),
            2,
            {"LEFT SHOULDER SEAM:", "ROUND NECK SINGLE BAND COLLAR: by hand on 3.75 mm needles"},
            "1. Use backstitch to sew front to back along left shoulder seam."},
        SeamCase{
            "sewn, raglan",
            woman36("R", "R", "B"),
            2,
            {"LEFT SHOULDER SEAM:", "ROUND NECK SINGLE BAND COLLAR: by hand on 3.75 mm needles"},
            "1. Use backstitch to sew left sleeve to front and back, and right sleeve to "
            "front only, along raglan armhole seams."},
        SeamCase{"sewn, cardigan",
                 woman36("S", "R", "B", "C"),
                 2,
                 {"SHOULDER SEAMS:", "ROUND NECK SINGLE BAND COLLAR: by hand on 3.75 mm needles"},
                 "1. Use backstitch to sew fronts to back along shoulder seams."},
        SeamCase{"sewn, raglan cardigan",
                 woman36("R", "R", "B", "C"),
                 2,
                 {"SHOULDER SEAMS:", "ROUND NECK SINGLE BAND COLLAR: by hand on 3.75 mm needles"},
                 "1. Use backstitch to sew sleeves to fronts and back, along raglan armhole "
                 "seams."},
        SeamCase{"hand ribbing on a machine body knits a rolled edge by machine",
                 machinebody(woman36("S", "R", "R", "P", "M"), "H"),
                 2,
                 {"RIGHT SHOULDER SEAM:", "ROUND NECK ROLLED EDGE COLLAR: by machine"},
                 "Note. The rolled edge collar is worked in stocking stitch which will roll "
                 "naturally, with the purl side showing. 1. Bring out"},
        SeamCase{"hand cowl: the collar seam at the left",
                 woman36("S", "R", "C"),
                 2,
                 {"RIGHT SHOULDER SEAM:", "ROUND NECK COWL COLLAR: by hand on 4.50 mm needles"},
                 "1. Use backstitch to sew front to back along right shoulder seam."},
        SeamCase{"V-neck cardigan: seams but no collar section",
                 woman36("S", "V", "B", "C"),
                 2,
                 {"SHOULDER SEAMS:"},
                 "along shoulder seams."}),
    params::named);

// Every stitch picked up or rehung is counted in the collar total.
struct PickupCase {
  friend void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.what; }
  const char* what;
  Pattern pattern;
  const char* total;  // the printed count of all the collar stitches
};

class PickupLists : public testing::TestWithParam<PickupCase> {};

// Ties three figures together: the printed total must equal the plan's collarsts, and the counts
// in the pick-up list must add up to that same total. Entries of 16, 16 and 16 sts, for example,
// put 48 into the sum, so an edge left out of the list makes it fall short.
TEST_P(PickupLists, CountsAddUpToTheCollarStitches) {
  const PickupCase& c = GetParam();
  const Printed r = seams(c.pattern, 2);
  const int total = countof(r.text, c.total);
  EXPECT_EQ(total, r.s.collarsts) << r.text;
  EXPECT_EQ(sum(countsbefore(r.text, "sts from")), total) << r.text;
}

// Hand instructions state the total as "Total n sts", machine ones as "Bring out n needles", so
// each case brings its own expression. The group in parentheses captures the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickupLists,
    testing::Values(PickupCase{"round", woman36("S", "R", "B"), "Total (\\d+) sts"},
                    PickupCase{"raglan round", woman36("R", "R", "D"), "Total (\\d+) sts"},
                    PickupCase{"scoop turtleneck", woman36("S", "S", "T"), "Total (\\d+) sts"},
                    PickupCase{"cardigan round", woman36("S", "R", "B", "C"), "Total (\\d+) sts"},
                    PickupCase{"raglan cardigan", woman36("R", "R", "D", "C"), "Total (\\d+) sts"},
                    PickupCase{"two-piece V", woman36("S", "V", "D"), "Total (\\d+) sts"},
                    PickupCase{"raglan two-piece V", woman36("R", "V", "B", "P", "M"),
                               "Bring out (\\d+) needles"},
                    PickupCase{"machine cowl", woman36("R", "R", "C", "P", "M"),
                               "Bring out +(\\d+) needles"},
                    PickupCase{"hand cowl", woman36("S", "V", "C"), "Total (\\d+) sts"},
                    PickupCase{"machine rolled edge", woman36("S", "R", "R", "P", "M"),
                               "Bring out (\\d+) needles"}),
    params::named);

// Calculates the design once, then overwrites the style, cap top and piece count in all four
// combinations. The changes must follow calcpattern, which fills the plan.
TEST(PickupLists, RaglanSleeveTopsOfTwoOrLessAreLeftOut) {
  Pattern p = woman36("R", "R", "B");
  PiecePlan s;
  ASSERT_EQ(calcpattern(p, s, [](const char*) {}), 1);
  for (const char* style : {"P", "C"}) {
    for (int16_t pieces : {0, 1}) {
      std::strcpy(p.garmstyle, style);
      // Two is the largest cap top that is still left out, so this tests the limit itself.
      s.captopsts = 2;
      s.collar2pieces = pieces;
      PrintJob j(p, s);
      // This test does not go through print(), so the job has to be told here that the work is by
      // hand. A new job for each combination also keeps the texts apart.
      j.byhand = 1;
      shoulderseams(j, 2);
      const std::string text = flat(j.page.out);
      // The punctuation matters: the seam instructions rightly say "sew left sleeve to front and
      // back", while an entry in the pick-up list would end in a comma or, as the last one, a full
      // stop.
      EXPECT_EQ(text.find("sleeve,"), std::string::npos) << text;
      EXPECT_EQ(text.find("sleeve."), std::string::npos) << text;
    }
  }
}

TEST(SquareNeck, MachineRibbingGivesTheNoteAndHandMitres) {
  for (const char* collar : {"B", "D"}) {
    const Printed r = seams(machinebody(woman36("S", "Q", collar, "P", "M"), "M"), 2);
    SCOPED_TRACE(r.text);
    // The underline is as long as the title up to its colon: "SQUARE NECK SINGLE BAND COLLAR:" has
    // 31 characters. In the flattened text it follows the heading directly, so a needle size
    // printed after "by hand on" would break the match.
    const std::string underline(is(collar, "B") ? 31 : 31, '=');
    EXPECT_NE(r.text.find("NOTE: Square neck ribbing with mitred corners is rather fussy to do on "
                          "the machine."),
              std::string::npos);
    // No needle size: the knitter adapts the hand instructions.
    EXPECT_NE(r.text.find("COLLAR: by hand on " + underline +
                          " 1. With right side of work facing, pick up and knit"),
              std::string::npos);
    EXPECT_NE(r.text.find("in K1P1 ribbing. As you do the ribbing, work mitred corners every "
                          "other row (right side) as follows."),
              std::string::npos);
    const bool twice = r.text.find(
                           "Work half the length as above, then work 1 row even. Then "
                           "work the other half of the band, inc every other row at the "
                           "corners. 3. Cast off loosely in ribbing.") != std::string::npos;
    // Comparing two truth values checks both ways: the double band must have the half-and-half
    // instructions and the single band must not.
    EXPECT_EQ(twice, is(collar, "D"));
    const bool folded =
        r.text.find("4. Finishing. Fold collar band to the inside") != std::string::npos;
    EXPECT_EQ(folded, is(collar, "D"));
  }
}

TEST(CollarHeading, UnderlinesTheTitleInFortyOneColumns) {
  const Printed r = seams(woman36("S", "A", "B"), 2);  // boat names: the longest necklines
  ASSERT_NE(r.out.find("OVERLAPPED BOAT NECK SINGLE BAND COLLAR: by"), std::string::npos);
  // Needs the raw output, as flattening would lose the line breaks. The title up to its colon has
  // 40 characters, and 40 signs with the blank after them make the 41 columns.
  EXPECT_NE(r.out.find("\n\r  " + std::string(40, '=') + " \n\r"), std::string::npos) << r.out;
}

// Collar and body method go into the design as codes; needle is the text expected straight after
// "by hand on".
struct NeedleCase {
  const char* collar;
  const char* body;
  const char* needle;
};

// "Shawl Machine": the collar and the body's method.
void PrintTo(const NeedleCase& c, std::ostream* os) {
  *os << design::word(collartable, c.collar) << " " << design::word(methodtable, c.body);
}

class CollarNeedle : public testing::TestWithParam<NeedleCase> {};

// Rolled edges and cowls are knitted with the body needle, bands with the
// ribbing needle; a shawl on circular needles, two sizes above the ribbing
// needle when the body was knitted on the machine.
TEST_P(CollarNeedle, FollowsTheCollar) {
  const NeedleCase& c = GetParam();
  Pattern p = woman36("S", is(c.collar, "S") ? "V" : "R", c.collar, "P", c.body);
  // Ribbing by hand is set for each case, so that the heading names a needle even when the body is
  // knitted by machine.
  std::strcpy(p.ribmethod, "H");
  std::strcpy(p.ribfirst, "L");
  // Differs from the 3.75 mm that the band case expects, so the printed size shows which needle
  // was chosen. The shawl on a machine body expects 4.50, which is neither of the two.
  p.bodyneedle = 5.0f;
  const Printed r = seams(p, 2);
  EXPECT_NE(r.text.find(std::string("COLLAR: by hand on ") + c.needle), std::string::npos)
      << r.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, CollarNeedle,
                         testing::Values(NeedleCase{"B", "H", "3.75 mm needles"},
                                         NeedleCase{"R", "H", "5.00 mm needles"},
                                         NeedleCase{"C", "H", "5.00 mm needles"},
                                         NeedleCase{"S", "H", "5.00 mm circular needles"},
                                         NeedleCase{"S", "M", "4.50 mm circular needles"}),
                         params::named);

// Both methods work 10 rows and cast off very loosely, but by hand they are ribbed directly, while
// the machine knits them plain and then converts them to rib.
TEST(Turtleneck, CastsOffVeryLooselyAndChecksTheStretch) {
  Printed r = seams(woman36("S", "R", "T"), 2);
  EXPECT_NE(r.text.find("(10 rows) in K1P1 ribbing. 3. Cast off very loosely in ribbing. Check "
                        "that it will stretch to fit over the head. 4. Finishing. Sew collar seam "
                        "with invisible seam, with the wrong side"),
            std::string::npos)
      << r.text;
  r = seams(woman36("S", "R", "T", "P", "M"), 2);
  EXPECT_NE(r.text.find("3. Knit 10 rows. Convert to 1x1 rib. Cast off very loosely using "
                        "backstitch. Check that it will stretch to fit over the head. 4. "
                        "Finishing."),
            std::string::npos)
      << r.text;
}

TEST(Bands, OnlyTheDoubleBandHasAFinishingStep) {
  Printed r = seams(woman36("S", "R", "B"), 2);
  EXPECT_NE(r.text.find("2. Knit 1.0 in (10 rows) in K1P1 ribbing. 3. Cast off loosely in "
                        "ribbing."),
            std::string::npos)
      << r.text;
  // Searches the whole text, so the word may not turn up under any step number.
  EXPECT_EQ(r.text.find("Finishing"), std::string::npos) << r.text;
  r = seams(woman36("S", "R", "D"), 2);
  EXPECT_NE(r.text.find("3. Cast off loosely in ribbing. 4. Finishing. Fold collar band to the "
                        "inside, and stitch in place to the neckline with backstitch."),
            std::string::npos)
      << r.text;
}

TEST(Cowl, ByHandHasTwoStepsAndItsSeamInTheFinishing) {
  Pattern p = woman36("S", "R", "C");
  p.collarlength = 8;
  Printed r = seams(p, 2);
  // A collar of 8 in gives 56 rows, 7 to the inch. The blank after the parenthesis belongs to the
  // expected text, because the count is padded on the left.
  EXPECT_NE(r.text.find("2. Work even in stocking stitch (knit side inside) until collar "
                        "measures 8.0 in ( 56 rows). Cast off loosely."),
            std::string::npos)
      << r.text;
  // The blanks on both sides limit the match to a step number.
  EXPECT_EQ(r.text.find(" 3. "), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("You may prefer to work on a circular needle"), std::string::npos);

  // Runs cowlseam alone. Its opening sentence about the shoulder carries no number, and the step
  // number set here appears on the collar seam that follows.
  const auto seam = [](PrintJob& j) {
    j.stepno = 2;
    cowlseam(j);
  };
  r = print(p, seam);
  EXPECT_EQ(r.text,
            "Use backstitch to sew left shoulder and armhole seams. 2. Use invisible seam to sew "
            "the cowl collar seam. For the first 1.5 - 2 in (until the collar starts to roll "
            "out) join so that the bulk of the seam is on the inside, then join the remainder of "
            "the seam on the reverse side.");
  // Grafted shoulders need no sewing; centimetres give the roll in cm.
  p = woman36("D", "R", "C", "P", "M");
  std::strcpy(p.units, "M");
  r = print(p, seam);
  EXPECT_EQ(r.text.find("Use backstitch"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("For the first 4 - 6 cm (until"), std::string::npos) << r.text;
}

TEST(Cowl, ByMachineRehangsAndKnitsTheRows) {
  Pattern p = woman36("D", "R", "C", "P", "M");
  p.collarlength = 8;
  const Printed r = seams(p, 1);
  EXPECT_NE(r.text.find("2. With RIGHT side of work facing, rehang 30 sts from back neck holder,"),
            std::string::npos)
      << r.text;
  EXPECT_NE(r.text.find("3. Knit 56 rows. Cast off very loosely, using backstitch."),
            std::string::npos)
      << r.text;
  // The advice about a circular needle belongs to the hand instructions only.
  EXPECT_EQ(r.text.find("circular needle"), std::string::npos);
}

// The note and the finishing name the shoulder left open for the collar seam:
// by hand the right seam is sewn first, by machine the left one.
TEST(Cowl, SeamLiesAtTheShoulderSewnLast) {
  struct Case {
    Pattern p;
    int16_t form;
    const char* sewnfirst;
    const char* seamside;
  };
  // The second and third cases differ in sewn and grafted shoulders but expect the same sides, so
  // it is the method of knitting that decides and not the form.
  for (const Case& c : {Case{woman36("S", "R", "C"), 2, "right", "left"},
                        Case{woman36("S", "R", "C", "P", "M"), 2, "left", "right"},
                        Case{woman36("D", "R", "C", "P", "M"), 1, "left", "right"}}) {
    const Printed r = seams(c.p, c.form);
    const std::string first =
        std::string(c.sewnfirst) == "right" ? "RIGHT SHOULDER SEAM:" : "LEFT SHOULDER SEAM:";
    EXPECT_NE(r.text.find(first), std::string::npos) << r.text;
    EXPECT_NE(r.text.find(std::string("with a seam on the ") + c.seamside + " side."),
              std::string::npos)
        << r.text;
    // A new job that shoulderseams has not touched: cowlseam must arrive at the same side from the
    // design alone, or note and finishing would contradict each other.
    const Printed fin = print(c.p, [](PrintJob& j) {
      j.stepno = 2;
      cowlseam(j);
    });
    // Grafted shoulders get no sewing sentence, so the side can be checked in the finishing for
    // form 2 only. Calling rfind with position 0 tests whether the text starts with the words.
    if (c.form == 2) {
      EXPECT_EQ(fin.text.rfind(std::string("Use backstitch to sew ") + c.seamside + " shoulder", 0),
                0u)
          << fin.text;
    }
  }
}

TEST(BoatNeck, RibsTheTopThenJoinsTheShoulders) {
  const auto boat = [](PrintJob& j) {
    // The ribbing continues the numbering of the job at 5, while the steps under the shoulder
    // heading start again at 1.
    j.stepno = 5;
    boatneck(j);
  };
  Printed r = print(woman36("S", "B", "B"), boat);
  EXPECT_EQ(r.text,
            "5. Boat neck ribbing. Work 1.0 in ( 8 rows) in K1P1 ribbing. Cast off loosely in "
            "ribbing. SHOULDER SEAMS: =============== 1. Leave center 6.0 in open for neck. Use "
            "backstitch to sew front to back along cast off edges of both shoulder seams.");
  // Hand ribbing on a machine body has to leave the machine on waste yarn first. The overlapped
  // neck then joins the side edges of the ribbing, where the butted one leaves the center open.
  r = print(machinebody(woman36("D", "A", "B", "P", "M"), "H"), boat);
  EXPECT_NE(r.text.find("5. Boat neck ribbing. Work 6 rows in WY. Remove sts from machine. Using "
                        "slightly larger needles than for other ribbing, pick up sts from waste "
                        "yarn. Work"),
            std::string::npos)
      << r.text;
  EXPECT_NE(r.text.find("1. Overlap front and back boat neck ribbing sections. Use invisible seam "
                        "to sew the side edges of the ribbing together."),
            std::string::npos)
      << r.text;
  // With the ribbing by machine too, the work stays on the needles: the keyplate is changed, and
  // the same 8 rows as by hand are knitted and converted to rib.
  r = print(woman36("S", "B", "B", "P", "M"), boat);
  EXPECT_NE(r.text.find("NWP. Change to keyplate 3.8. Knit 8 rows. Convert to 1x1 rib."),
            std::string::npos)
      << r.text;
}

}  // namespace
