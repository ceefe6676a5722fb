// Machine ribbing sections, the machine cast-on and setting phrases, and the
// ribbing sections of the machine piece sequence.
#include "print/ribbing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "calc/calc.h"
#include "print/driver.h"
#include "tests/support/printout.h"

namespace {

using printout::flat;
using printout::paragraphs;
using printout::takeall;

// A machine on keyplate 5 for the body and 3 for the ribbing.
struct Machine : testing::Test {
  // Leaves p.keyplate and p.ribfirst at Pattern's defaults, on which the expected texts with
  // "keyplate" and with the ribbing cast on first depend.
  Machine() {
    p.bodyneedle = 5.0f;
    p.ribneedle = 3.0f;
  }
  // The paragraphs of a ribbing section under its heading.
  std::vector<std::string> section(int16_t G, int16_t R, int16_t n) {
    // The caller prints the heading and machribbing carries on in the same line, so the first
    // paragraph reads "BACK RIBBING: by machine." Whole texts are compared case after case on one
    // job, so takeall has to leave the page empty.
    pattout(j.page, kHeading, "BACK RIBBING:");
    machribbing(j, G, R, n);
    return paragraphs(takeall(j));
  }
  Pattern p;
  PiecePlan plan;
  // Declared after p and plan because members are built in declaration order. The job has to
  // follow later changes to p: tests alter settings after it is built and expect the next print to
  // show them.
  PrintJob j{p, plan};
};

const char* const kLarge =
    "Note: The decrease from garment to ribbing is very large. Check your finished measurements.";
const char* const kLast = "3. Convert to 1x1 rib using latchet tool. Cast off using backstitch.";

// With 40 ribbing sts the body counts sit on the edges of the ratio ranges: 80 is 2:1, 81 the
// first count above it, 121 the first above 3:1, and 40 needs no decrease. The doubled needles
// follow from the total: 80 is 40 x 2, and 81 is 39 x 2 + 1 x 3.
TEST_F(Machine, RibbingHookUpByRatio) {
  struct Case {
    int16_t G;
    std::vector<std::string> body;  // after the heading line and the underline
  } cases[] = {
      {80,  // 2:1 exactly: no note, every needle takes 2
       {"1. With wrong side of work facing, hook up first row onto 40 needles, putting 2 sts onto "
        "40 "
        "needles evenly spaced across the row, and one st on all other needles. Using keyplate 5 "
        "knit 1 row.",
        "2. Thread every other st to WY and push the empty needles into NWP. Hang hem bar. Change "
        "to "
        "keyplate 3 and knit 14 rows.",
        kLast}},
      {81,  // just past 2:1: the note, and threes
       {kLarge,
        "1. With wrong side of work facing, hook up first row onto 40 needles, putting 2 sts onto "
        "39 "
        "needles evenly spaced across the row, and 3 sts on all other needles. Using keyplate 5 "
        "knit 1 row.",
        "2. Thread every other st to WY and push the empty needles into NWP. Hang hem bar. Change "
        "to "
        "keyplate 3 and knit 14 rows.",
        kLast}},
      {121,  // past 3:1: no distribution
       {std::string(kLarge) +
            " The program instructions cannot handle a decrease of greater than 3:1. Use your own "
            "judgement on how to hang 121 sts on 40 needles.",
        "1. With wrong side of work facing, hook up first row onto 40 needles, and using keyplate "
        "5 "
        "knit 1 row.",
        "2. Thread every other st to WY and push the empty needles into NWP. Hang hem bar. Change "
        "to "
        "keyplate 3 and knit 14 rows.",
        kLast}},
      {40,  // no wider than the ribbing: alternate needles
       {"1. With wrong side of work facing, hook up first row onto 40 needles, leaving every other "
        "needle in NWP. Hang hem bar.",
        "2. Knit 1 row, using keyplate 5 Change to keyplate 3 and knit 14 rows.", kLast}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> want{"BACK RIBBING: by machine.", "=============="};
    want.insert(want.end(), c.body.begin(), c.body.end());
    EXPECT_EQ(section(c.G, 40, 14), want) << c.G;
  }
}

// Tries each body count from R + 1 to 3R, where a distribution is printed. Up to 2R the needles
// hold one or two, so G - R are doubled: 50 sts on 40 needles give 10 twos and 30 ones. Above 2R
// they hold two or three, leaving 3R - G twos: 120 on 40 gives none, so zero is allowed.
TEST_F(Machine, HookUpPutsEveryStitchOnANeedle) {
  const std::regex hookup(
      "onto (\\d+) needles, putting 2 sts onto (\\d+) needles evenly spaced across the row, and "
      "(3 sts|one st) on all other needles");
  for (int16_t R = 1; R <= 60; ++R)
    for (int16_t G = static_cast<int16_t>(R + 1); G <= 3 * R; ++G) {
      pattout(j.page, kHeading, "BACK RIBBING:");
      machribbing(j, G, R, 14);
      std::string text = flat(takeall(j));
      std::smatch m;
      // Has to end the test on a miss, since std::stoi throws on the empty groups of a failed
      // match. The groups point into text, which must outlive m.
      ASSERT_TRUE(std::regex_search(text, m, hookup)) << text;
      int needles = std::stoi(m[1]), twos = std::stoi(m[2]);
      int others = m[3] == "3 sts" ? 3 : 1;
      EXPECT_EQ(needles, R);
      EXPECT_GE(twos, 0);
      EXPECT_EQ(2 * twos + others * (needles - twos), G) << text;
    }
}

// Zero ribbing rows leave a single step, which hangs the 80 body sts and not the 40 of the
// ribbing. The text is compared raw, so line breaks and padding count too.
TEST_F(Machine, NoRibbingRows) {
  pattout(j.page, kHeading, "SLEEVE RIBBING:");
  machribbing(j, 80, 40, 0);
  EXPECT_EQ(takeall(j),
            "\n\n\r  SLEEVE RIBBING:   NO RIBBING.\n\r  1. Hang knitting on  80 needles.  Cast off "
            "loosely using backstitch.");
}

// The keyplate flag picks the word, 1 for keyplate and 0 for dial/gauge. A fraction shows only
// when there is one: 10.0 prints as 10.
TEST_F(Machine, SettingPhrase) {
  struct Case {
    int16_t keyplate;
    float setting;
    const char* printed;
  } cases[] = {
      {1, 10.0f, "keyplate 10"}, {1, 10.5f, "keyplate 10.5"}, {1, 9.5f, "keyplate 9.5"},
      {1, 9.0f, "keyplate 9"},   {0, 4.0f, "dial/gauge 4"},   {0, 0.5f, "dial/gauge 0.5"},
  };
  for (const Case& c : cases) {
    p.keyplate = c.keyplate;
    p.bodyneedle = c.setting;
    tensionphrase(j, kMainSetting);
    EXPECT_EQ(flat(takeall(j)), c.printed);
    p.ribneedle = c.setting;
    // Makes the two settings differ, so a rib phrase that read bodyneedle would print 1 and fail.
    p.bodyneedle = 1.0f;
    tensionphrase(j, kRibSetting);
    EXPECT_EQ(flat(takeall(j)), c.printed) << "ribbing setting";
  }
}

TEST_F(Machine, CastOnRibbingFirstOrLast) {
  // Ribbing first casts on the 90 ribbing sts and makes up the difference afterwards, 96 - 90 = 6;
  // with equal counts the increase sentence drops out.
  machcaston(j, 90, 96, 14);
  EXPECT_EQ(
      flat(takeall(j)),
      "1. Cast on 90 sts in MY, using closed edge method and keyplate 3. Work in 1x1 rib for 14 "
      "rows. Inc 6 st evenly across the row to 96 st total. COR (Knit 1 row if necessary). "
      "Reset row counter to 0. Change to keyplate 5");
  machcaston(j, 96, 96, 14);
  EXPECT_EQ(
      flat(takeall(j)),
      "1. Cast on 96 sts in MY, using closed edge method and keyplate 3. Work in 1x1 rib for 14 "
      "rows. COR (Knit 1 row if necessary). Reset row counter to 0. Change to keyplate 5");
  // With the ribbing last, the cast-on takes the full 96 sts at the body setting, and neither the
  // 90 nor the 14 rows are printed.
  std::strcpy(p.ribfirst, "L");
  machcaston(j, 90, 96, 14);
  EXPECT_EQ(
      flat(takeall(j)),
      "1. Cast on 96 sts in WY, using open edge method and keyplate 5. Knit 6 rows, ending COR. "
      "Change to MY.");
}

// A machine-knitted woman's sweater in inches, with its piece plan.
struct Sequence : testing::Test {
  // Fills p before calcpattern derives plan from it, so call it before print() and before changing
  // single fields by hand. It returns void because gtest allows ASSERT_EQ only in void functions.
  void style(const char* garmstyle, const char* shoulder, const char* sleeve, const char* ribfirst,
             const char* ribmethod) {
    std::strcpy(p.garmstyle, garmstyle);
    std::strcpy(p.shoulder, shoulder);
    std::strcpy(p.sleeve, sleeve);
    std::strcpy(p.ribfirst, ribfirst);
    std::strcpy(p.ribmethod, ribmethod);
    p.bodyneedle = 5.0f;
    p.ribneedle = 3.0f;
    p.chest = 40;
    p.bodylength = 25;
    p.bodyribdepth = 2.5f;
    p.bodyrib = 34;
    p.backwidth = 15;
    p.sleevelength = 18;
    p.sleeveribdepth = 2.5f;
    p.sleeverib = 8;
    p.armhole = 17;
    p.sleevetop = 13;
    p.sleevebottom = 9;
    p.backneck = 6.5f;
    p.frontneckwidth = 6.5f;
    p.frontneckdepth = 3;
    p.collarlength = 1.2f;
    ASSERT_EQ(calcpattern(p, plan, nullptr), 1);
  }
  std::string print() {
    machinepieces(j);
    return takeall(j);
  }
  Pattern p;
  PiecePlan plan;
  PrintJob j{p, plan};
};

// The ribbing sections' heading lines, in the order printed.
std::vector<std::string> ribbingheadings(const std::string& out) {
  std::vector<std::string> found;
  // Runs on the raw printout, since the line breaks mark where a heading starts. The regex is a
  // named variable because the iterator keeps a pointer to it.
  const std::regex heading("\n\n\r  ((BACK AND FRONT|BACK|FRONT|SLEEVE) RIBBINGS?:[^\n]*)");
  for (std::sregex_iterator it(out.begin(), out.end(), heading), end; it != end; ++it)
    found.push_back(printout::squeeze((*it)[1]));
  return found;
}

// Ribbing last (L) gives each knitted piece a section, with back and front joined for style P and
// separate for C. Ribbing first (F) gives none, except for the drop sleeve of the first case. The
// last case keeps the drop shoulder, but its cap sleeves need no section.
TEST_F(Sequence, RibbingSectionsByMethod) {
  const std::string hand = "by hand on 3.00 mm needles";
  struct Case {
    const char *garmstyle, *shoulder, *sleeve, *ribfirst, *ribmethod;
    std::vector<std::string> headings;
  } cases[] = {
      {"P", "D", "F", "F", "M", {"SLEEVE RIBBING: by machine."}},  // drop sleeve knitted down
      {"P", "S", "F", "F", "M", {}},
      {"P",
       "S",
       "F",
       "L",
       "M",
       {"BACK AND FRONT RIBBING: by machine.", "SLEEVE RIBBING: by machine."}},
      {"C",
       "S",
       "F",
       "L",
       "H",
       {"BACK RIBBING: " + hand, "FRONT RIBBINGS: " + hand, "SLEEVE RIBBING: " + hand}},
      {"P", "S", "I", "L", "M", {"BACK AND FRONT RIBBING: by machine."}},  // sleeveless
      {"C", "D", "C", "F", "M", {}},                                       // cap sleeves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.garmstyle) + c.shoulder + c.sleeve + c.ribfirst + c.ribmethod);
    style(c.garmstyle, c.shoulder, c.sleeve, c.ribfirst, c.ribmethod);
    EXPECT_EQ(ribbingheadings(print()), c.headings);
  }
}

TEST_F(Sequence, RibbingSectionsUseTheirPieceCounts) {
  style("C", "S", "F", "L", "M");
  std::string text = flat(print());
  // The comma after needles is common to the four hook-up wordings above, so the pattern holds
  // whatever ratio the plan has. Ending on "rows." keeps it from matching "knit 1 row." in the
  // first step.
  auto hookup = [](int16_t needles, int16_t rows) {
    return "hook up first row onto " + std::to_string(needles) + " needles,.*knit " +
           std::to_string(rows) + " rows\\.";
  };
  for (auto [heading, needles, rows] :
       {std::tuple<std::string, int16_t, int16_t>{"BACK RIBBING:", plan.backribsts,
                                                  plan.bodyribrows},
        {"FRONT RIBBINGS:", plan.frontribsts, plan.bodyribrows},
        {"SLEEVE RIBBING:", plan.sleeveribsts, plan.sleeveribrows}}) {
    std::size_t at = text.find(heading);
    ASSERT_NE(at, std::string::npos) << heading;
    // Cutting at the section's last step keeps the counts of a later section from satisfying the
    // search.
    std::string rest = text.substr(at, text.find(kLast, at) - at);
    EXPECT_TRUE(std::regex_search(rest, std::regex(hookup(needles, rows)))) << rest;
  }
}

TEST_F(Sequence, NeedleNoteAndNeckWarning) {
  style("P", "D", "F", "F", "M");
  // Set after style, so the plan stays as calculated and only the printing sees the size: with the
  // same neck, 24 brings the warning and 26 does not.
  p.stdsize = 24;
  std::vector<std::string> lines = paragraphs(print());
  int16_t most = std::max({plan.sleevetopsts, plan.sleevebotsts, plan.armholests, plan.backsts});
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "WARNING. Neck opening may not be big enough. Check measurements.");
  EXPECT_EQ(lines[1], "NOTE: At most, " + std::to_string(most) +
                          " needles are required to knit this garment.");

  p.stdsize = 26;
  // Overwrites the calculated count to put the collar 10 needles past the widest body piece, which
  // the note then has to mention separately.
  plan.collarsts = static_cast<int16_t>(most + 10);
  lines = paragraphs(print());
  EXPECT_EQ(lines[0], "NOTE: At most, " + std::to_string(most) +
                          " needles are required to knit the body of this garment. However, the "
                          "collar requires " +
                          std::to_string(most + 10) + " needles.");
  std::strcpy(p.ribmethod, "H");  // a hand-knitted collar needs no needles on the machine
  lines = paragraphs(print());
  EXPECT_EQ(lines[0], "NOTE: At most, " + std::to_string(most) +
                          " needles are required to knit this garment.");
}

}  // namespace
