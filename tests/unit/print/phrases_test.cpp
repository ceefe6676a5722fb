// The needle, cast-on, picked-up ribbing and neck-closing phrases.
#include "print/phrases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "print/front.h"
#include "tests/support/printout.h"

namespace {

using printout::flat;
using printout::lines;
using printout::paragraphs;
using printout::take;
using printout::takeall;

// Metric needles 3.25 mm for the ribbing and 4 mm for the body, 7 rows an inch.
struct Phrases : testing::Test {
  Phrases() {
    p.ribneedle = 3.25f;
    p.bodyneedle = 4.0f;
    // Turns row counts into printed lengths: 98 rows give 14.0 in and 63 rows give 9.0 in.
    p.rowsperunit = 7.0f;
  }
  Pattern p;
  PiecePlan plan;
  // Declared last because members are built in declaration order and j is built on p and plan. The
  // tests change both afterwards and expect the phrases to follow, so j has to see these objects,
  // not copies.
  PrintJob j{p, plan};
};

// Type M prints two decimals and mm; A and C print "size" and drop a zero fraction, so 10.0 gives
// 10 but 10.5 stays. The phrase brings its own leading blank, so it can follow other text on a
// line.
TEST_F(Phrases, NeedleSizes) {
  struct Case {
    const char* needletype;
    int16_t circular;
    float size;
    const char* printed;
  } cases[] = {
      {"M", 0, 4.0f, "4.00 mm needles"},
      {"M", 0, 10.0f, "10.00 mm needles"},
      {"M", 1, 3.25f, "3.25 mm circular needles"},
      {"A", 0, 10.0f, "size 10 needles"},
      {"A", 0, 10.5f, "size 10.5 needles"},
      {"A", 0, 9.5f, "size 9.5 needles"},
      {"A", 0, 9.0f, "size 9 needles"},
      {"C", 1, 11.0f, "size 11 circular needles"},
  };
  for (const Case& c : cases) {
    std::strcpy(p.needletype, c.needletype);
    needlephrase(j, c.circular, c.size);
    EXPECT_EQ(takeall(j), std::string(" ") + c.printed) << c.needletype << " " << c.size;
  }
}

TEST_F(Phrases, HandCastOnIncreasesOnlyWhenTheBodyIsWider) {
  handcaston(j, 90, 96, 98, 2.5f);
  EXPECT_EQ(paragraphs(take(j)),
            (std::vector<std::string>{
                "1. Cast on 90 sts on 3.25 mm needles. Work in K1P1 ribbing for 2.5 in. Inc 6 sts "
                "evenly across the row to 96 sts total.",
                "2. Change to 4.00 mm needles and stocking stitch. Work even until piece measures "
                "14.0 in (98 rows), excluding ribbing."}));

  // Ribbing and body are equally wide here, so the increase sentence has to go while step 2 still
  // follows.
  handcaston(j, 96, 96, 98, 2.5f);
  std::vector<std::string> same = paragraphs(take(j));
  ASSERT_EQ(same.size(), 2u);
  EXPECT_EQ(same[0], "1. Cast on 96 sts on 3.25 mm needles. Work in K1P1 ribbing for 2.5 in.");
}

// Compares raw bytes because paragraphs joins wrapped lines and squeezes blanks, which would hide
// a changed indent or break. In the first recipe 100 - 80 = 20 decreases use 40 sts, leaving 2 +
// 19 x 3 + 1 = 60 to knit plain.
TEST_F(Phrases, HandRibbingByteForByte) {
  pattout(j.page, kHeading, "SLEEVE RIBBING:");
  handribbing(j, 100, 80, 14, 2.0f);
  EXPECT_EQ(take(j),
            "\n\n\r  SLEEVE RIBBING: by hand on 3.25 mm needles\n\r  ==============\n\r"
            "  1. Pick up 100 sts.  Dec to 80 by: K 2 K2tog *(K 3 K2tog)* 19 times, K 1\n\r"
            "  2. Work in K1P1 ribbing for 2.0 in (approx 14 rows).  Cast off loosely in\n\r"
            "     ribbing.");
  // take clears just the bytes; a new engine lets the second heading start from the same state as
  // the first.
  j.page = PageEngine{};

  pattout(j.page, kHeading, "SLEEVE RIBBING:");
  // Zero ribbing rows select the cast-off text: neither the target of 60 nor the depth of 2.0 is
  // printed.
  handribbing(j, 90, 60, 0, 2.0f);
  EXPECT_EQ(take(j),
            "\n\n\r  SLEEVE RIBBING:   NO RIBBING.\n\r  1. Pick up  90 sts.  Cast off loosely.");
}

// The cases step across the limits of the recipe. At 2:1 (80 to 40) K2tog is enough; beyond it
// K3tog takes up the surplus, twice for 82: 2 x 3 + 38 x 2 = 82, leaving 40. At 120 every stitch
// left is a K3tog, and 121 has no recipe.
TEST_F(Phrases, HandRibbingBoundaries) {
  const std::string large =
      "Note: The decrease from garment to ribbing is very large. Check your finished measurements.";
  struct Case {
    int16_t from, to;
    std::string note;  // "" when none
    std::string step1;
  } cases[] = {
      {80, 80, "", "1. Pick up and knit 80 sts."},
      {80, 40, "", "1. Pick up 80 sts. Dec to 40 by: K 0 K2tog *( K2tog)* 39 times, K 0"},
      {81, 40, large, "1. Pick up 81 sts. Dec to 40 by: K2tog 20 times, K3tog, K2tog 19 times."},
      {82, 40, large,
       "1. Pick up 82 sts. Dec to 40 by: K2tog 10 times, K3tog *(K2tog 19 times, K3tog)* 1 times, "
       "K2tog 9 times."},
      {120, 40, large,
       "1. Pick up 120 sts. Dec to 40 by: K2tog 0 times, K3tog *(K2tog 0 times, K3tog)* 39 times, "
       "K2tog 0 times."},
      {121, 40, large + " The program instructions cannot handle a decrease of greater than 3:1.",
       "1. Use your own judgement how to decrease from 121 sts to 40 sts."},
      {40, 44,
       "Note: The ribbing is wider than the garment edge. Check your finished measurements.",
       "1. Pick up 40 sts. Inc to 44 by: *(K 10 M1)* 4 times."},
      {20, 50,
       "Note: The ribbing is wider than the garment edge. Check your finished measurements.",
       "1. Pick up 20 sts. Use your own judgement how to increase from 20 sts to 50 sts."},
  };
  for (const Case& c : cases) {
    // handribbing continues the heading's own line, so the heading has to be printed first.
    pattout(j.page, kHeading, "BACK RIBBING:");
    handribbing(j, c.from, c.to, 14, 2.0f);
    std::vector<std::string> want{"BACK RIBBING: by hand on 3.25 mm needles", "=============="};
    if (!c.note.empty()) want.push_back(c.note);
    want.push_back(c.step1);
    want.push_back(
        "2. Work in K1P1 ribbing for 2.0 in (approx 14 rows). Cast off loosely in ribbing.");
    EXPECT_EQ(paragraphs(takeall(j)), want) << c.from << " to " << c.to;
  }
}

TEST_F(Phrases, NeckCloseByShoulder) {
  plan.armholerows = 63;
  j.stepno = 6;
  std::strcpy(p.shoulder, "D");
  neckclose(j, 20);
  EXPECT_EQ(
      flat(take(j)),
      "6. Work even until armhole measures 9.0 in ( 63 rows). Cast off shoulder sts loosely.");
  EXPECT_EQ(j.stepno, 7);

  std::strcpy(p.shoulder, "R");
  neckclose(j, 20);
  EXPECT_EQ(flat(take(j)),
            "7. Work even at neck edge, continuing armhole decreases to last 2 sts. Cast off.");

  // The shoulder line takes its number from backshldstep and has none of its own, so stepno moves
  // from 8 to 9 for the whole call. It is read as a raw line because flat would join it to the
  // step above.
  std::strcpy(p.shoulder, "S");
  j.backshldstep = 4;
  neckclose(j, 20);
  std::vector<std::string> lines = printout::lines(take(j));
  EXPECT_EQ(lines.back(), "     Shoulder shaping.  Cast off as for back step 4.");
  EXPECT_EQ(j.stepno, 9);
}

TEST_F(Phrases, NeckCloseBelowTheArmholeFinishesTheNeckFirst) {
  plan.armholerows = 63;
  std::strcpy(p.shoulder, "D");
  j.vneckstart = 'D';
  neckclose(j, 20);
  std::string text = flat(take(j));
  std::size_t complete = text.find("Complete neckline shaping until 20 sts remain.");
  ASSERT_NE(complete, std::string::npos) << text;
  EXPECT_LT(complete, text.find(". Work even until armhole measures 9.0 in ( 63 rows).")) << text;
}

}  // namespace
