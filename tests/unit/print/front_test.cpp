// The front section: where the neck division falls against the armhole,
// the neck shapes, the cardigan fronts, the carriage and needle words of the
// machine, and the stitch counts the text gives at the neck.
#include "print/front.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design.h"
#include "tests/support/params.h"
#include "tests/support/piece.h"
#include "tests/support/printout.h"

using namespace printout;
using design::Style;
using design::styled;
using design::woman36;

namespace {

testing::AssertionResult holds(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << part << "\" not in:\n" << text;
}

// A design whose front neck is `depth` inches deep.
Pattern deep(const Style& s, float depth) {
  Pattern p = styled(s);
  p.frontneckdepth = depth;
  return p;
}

struct FrontCase {
  const char* what;
  Pattern patt;
  std::vector<int> steps;
  std::vector<const char*> shown;
  std::vector<const char*> absent;
};

class FrontText : public testing::TestWithParam<FrontCase> {};

void PrintTo(const FrontCase& c, std::ostream* os) {
  *os << c.what;
}

TEST_P(FrontText, StepsAndWords) {
  const FrontCase& c = GetParam();
  Piece piece(c.patt);
  ASSERT_EQ(piece.ok, 1);
  EXPECT_EQ(stepnumbers(piece.front), c.steps) << piece.front;
  const std::string text = flat(piece.front);
  for (const char* part : c.shown) EXPECT_TRUE(holds(text, part));
  for (const char* part : c.absent) EXPECT_FALSE(holds(text, part));
}

INSTANTIATE_TEST_SUITE_P(
    Necks, FrontText,
    testing::Values(
        // Round neck above the armhole: the armhole step leads to the neck.
        FrontCase{"hand set-in round",
                  styled({"S", "F", "R", "P", "H"}),
                  {3, 4, 5},
                  {"FRONT: ====== 1-2 Follow steps 1, 2 as for back. 3. Armhole. Dec for armhole "
                   "at both ends, as for back. Continue until armhole measures 6.0 in ( 42 rows) "
                   "with 76 sts remaining. 4. Shape neck. Work both sides at the same time. Work "
                   "30 sts. Slip the next 16 sts to a holder. With a second ball of yarn, work "
                   "remaining 30 sts. Dec 1 st at neck edge every row 7 times, until 23 sts "
                   "remain.",
                   "Shoulder shaping. Cast off as for back step 5."},
                  {"AT THE SAME TIME", "COR"}},
        // The neck starts on the armhole row.
        FrontCase{"V neck at the armhole",
                  deep({"S", "F", "V", "P", "H"}, 62 / 7.0f),
                  {3, 4, 5, 6},
                  {"3. Armhole. Dec for armhole at both ends, as for back. AT THE SAME TIME, "
                   "4. Divide for neck. Work both sides at the same time. Work 36 sts. With a "
                   "second ball of yarn, cast off center 16 sts, and work remaining 36 sts. "
                   "5. Shape neck. Dec 1 st at neck edge next and every following",
                   "more, until 23 sts remain."},
                  {"Continue armhole shaping", "Continue until"}},
        // V neck above the armhole shaping's end: the decreases go on with it.
        FrontCase{"V neck above the armhole",
                  deep({"S", "F", "V", "P", "H"}, 6.0f),
                  {3, 4, 5, 6},
                  {"with 76 sts remaining. 4. Divide for neck.",
                   "5. Shape neck. Dec 1 st at neck edge next and every following 6th row 6 times "
                   "more, until 23 sts remain."},
                  {"AT THE SAME TIME"}},
        FrontCase{"V neck above the armhole, deep into its shaping",
                  deep({"S", "F", "V", "P", "H"}, 8.2f),
                  {3, 4, 5, 6},
                  {"Work 34 sts.", "Continue armhole shaping. AT THE SAME TIME, 5. Shape neck."},
                  {}},
        // V neck below the armhole: divide first, the armhole inside the neck.
        FrontCase{"hand V neck below the armhole",
                  deep({"S", "F", "V", "P", "H"}, 10.0f),
                  {3, 4, 5, 6},
                  {"1-2 Follow steps 1, 2 as for back for 11.7 in (82 rows) from ribbing. "
                   "3. Divide for neck. Work both sides at the same time. Work 41 sts.",
                   "times more. 5. Armhole. (Work measures 12.9 in from ribbing). Dec for "
                   "armhole at both ends, as for back. Complete neckline shaping until 23 sts "
                   "remain. 6. Work even"},
                  {"Continue armhole", "AT THE SAME TIME", "until 23 sts remain. 5."}},
        FrontCase{"hand V neck below the armhole, in centimetres",
                  design::metric(deep({"S", "F", "V", "P", "H"}, 10.0f)),
                  {3, 4, 5, 6},
                  {"1-2 Follow steps 1, 2 as for back for 29 cm (82 rows) from ribbing.",
                   "5. Armhole. (Work measures 32 cm from ribbing). Dec for armhole at both ends, "
                   "as for back. Complete neckline shaping until 22 sts remain."},
                  {" in "}},
        FrontCase{"machine V neck below the armhole",
                  deep({"S", "F", "V", "P", "M"}, 10.0f),
                  {3, 4, 5, 6, 7},
                  {"1-2 Follow steps 1, 2 as for back for 82 rows. COR. 3. Divide for neck. "
                   "Cast off center 16 sts. 41 sts each side. Place LH needles in HP, to work "
                   "right neck.",
                   "5. Armhole. (At row 90). Dec for armhole at right end, as for back. Complete "
                   "neckline shaping until 23 sts remain.",
                   "6. Shoulder shaping. Cast off as for back step 5. 7. Left neck. COL. Work as "
                   "for right neck, reversing shapings."},
                  {}},
        // A square neck has no neck decreases; its note has no AT THE SAME TIME.
        FrontCase{"deep square neck",
                  deep({"S", "F", "Q", "P", "H"}, 7.0f),
                  {3, 4, 5},
                  {"Slip the next 30 sts to a holder. With a second ball of yarn, work remaining "
                   "23 sts. Continue armhole shaping. 5. Work even"},
                  {"AT THE SAME TIME", "Dec 1 st at neck edge"}},
        FrontCase{"scoop neck",
                  styled({"S", "F", "S", "P", "H"}),
                  {3, 4, 5},
                  {"Dec 1 st at neck edge every row 3 times, then dec 1 st at neck edge every "
                   "other row 4 times, until 23 sts remain."},
                  {}},
        FrontCase{"machine raglan round neck",
                  styled({"R", "F", "R", "P", "M"}),
                  {3, 4, 5, 6, 7},
                  {"1-2 Follow steps 1, 2 as for back. COR. 3. Armhole. Dec for armhole at both "
                   "ends, as for back. Continue until 132 rows total, with 54 sts remaining. "
                   "Then shape neckline as follows, continuing raglan shaping AT THE SAME TIME. "
                   "4. Shape neck. COR. Thread centre 16 sts to WY. 19 sts each side. 5. Right "
                   "neck. LH needles in HP. Continue armhole shaping. AT THE SAME TIME, Dec 1 st "
                   "at neck edge every row 5 times, until 11 sts remain.",
                   "6. Knit 15 rows even at neckline, continuing shaping at armhole. (Total 152 "
                   "rows). Cast off remaining 2 st."},
                  {}},
        FrontCase{"machine drop shoulder round neck",
                  styled({"D", "F", "R", "P", "M"}),
                  {3, 4, 5, 6, 7},
                  {"3. Armhole. Mark this row at both ends for armhole. Work 36 rows (132 rows "
                   "total). 4. Shape neck.",
                   "until 34 sts remain. Knit 13 rows even. Total 152 rows. 6. Cut yarn, leave "
                   "30 in (80 cm) end. Knit 6 rows WY. Place sts in HP. 7. Left neck."},
                  {"sts remaining"}},
        // Cap sleeves: the front casts the cap on as the back did, and the
        // shoulder is the back's step 4.
        FrontCase{"machine set-in with cap sleeves",
                  styled({"S", "C", "R", "P", "M"}),
                  {3, 4, 5, 6, 7},
                  {"3. Armhole. Cast on cap sleeve at both ends, as for back. Continue until 132 "
                   "rows total, with 124 sts remaining.",
                   "Shoulder shaping. Cast off as for back step 4."},
                  {}},
        FrontCase{"hand set-in with cap sleeves",
                  styled({"S", "C", "R", "P", "H"}),
                  {3, 4, 5},
                  {"Shoulder shaping. Cast off as for back step 4."},
                  {"step 5"}}),
    params::named);

// Cardigan right fronts: one armhole, the neck edge at the right end by hand
// and the left end on the machine, then the left front in reverse.
INSTANTIATE_TEST_SUITE_P(
    Cardigans, FrontText,
    testing::Values(
        FrontCase{"hand V-neck cardigan",
                  styled({"S", "F", "V", "C", "H"}),
                  {1, 2, 3, 4, 5, 6},
                  {"FRONT: Cardigan right side worked first. ====== 1. Cast on 45 sts",
                   "3. Armhole. Dec for armhole at left end, as for back.",
                   "4. Shape neck. Dec 1 st at neck edge (right end) next and every following "
                   "3rd row 15 times more, until 23 sts remain.",
                   "6. Left cardigan front. Work as for right side, reversing shapings."},
                  {"Divide for neck", "center"}},
        FrontCase{"machine V-neck cardigan",
                  styled({"S", "F", "V", "C", "M"}),
                  {1, 2, 3, 4, 5, 6},
                  {"2. Knit 90 rows. COR. 3. Armhole. Dec for armhole at right end, as for "
                   "back. Continue until 102 rows total, with 39 sts remaining.",
                   "Dec 1 st at neck edge (left end) next and every following 3rd row 15 times"},
                  {"Divide for neck", "LH needles"}},
        FrontCase{"hand round-neck cardigan",
                  styled({"S", "F", "R", "C", "H"}),
                  {1, 2, 3, 4, 5, 6},
                  {"4. Shape neck. Wrong side of work facing. Work 30 sts. Slip last 9 sts to "
                   "holder. Next row. Dec 1 st at neck edge (right end) every row 7 times, until "
                   "23 sts remain."},
                  {"second ball"}},
        FrontCase{"machine round-neck cardigan",
                  styled({"D", "F", "R", "C", "M"}),
                  {1, 2, 3, 4, 5, 6},
                  {"4. Shape neck. COR. Thread left 9 sts to WY. Dec 1 st at neck edge (left "
                   "end) every row 7 times, until 34 sts remain.",
                   "Knit 6 rows WY. Remove sts from machine. 6. Left cardigan front."},
                  {"Right neck"}}),
    params::named);

// The counts at the neck division hold every stitch on the needle, and
// each neck side decreases to the stitches it finishes with.
TEST(FrontStitches, DivisionAndDecreasesAddUp) {
  for (const Style& s : {Style{"S", "F", "R", "P", "H"}, Style{"D", "F", "S", "P", "H"},
                         Style{"S", "I", "R", "P", "H"}, Style{"S", "C", "Q", "P", "H"},
                         Style{"S", "F", "R", "C", "H"}, Style{"D", "F", "S", "C", "H"}}) {
    Piece piece(styled(s));
    ASSERT_EQ(piece.ok, 1);
    const std::string text = flat(piece.front);
    const int centre = is(s.garmstyle, "C") ? countof(text, "Slip last (\\d+) sts")
                                            : countof(text, "Slip the next (\\d+) sts");
    const int each = countof(text, "Work (\\d+) sts\\.");
    const int sides = is(s.garmstyle, "C") ? 1 : 2;
    EXPECT_EQ(sides * each + centre, piece.job.neckdivsts) << text;
    EXPECT_EQ(piece.job.neckdivsts, piece.plan.fronttopsts) << text;
    int decs = sum(countsbefore(text, "times"));
    EXPECT_EQ(each - decs, piece.plan.shouldersts) << text;
    if (!is(s.neckline, "Q")) {
      EXPECT_EQ(countof(text, "until (\\d+) sts remain"), each - decs);
    }
  }
}

// The stitches at the division while a cap sleeve is still being widened:
// the back's cap cast-on, then one stitch at each end of every other row.
TEST(FrontStitches, NeckDuringTheCapShapingCountsTheBacksCastOn) {
  Piece piece(deep({"S", "C", "V", "P", "H"}, 62 / 7.0f));  // 4 rows into the cap
  ASSERT_EQ(piece.ok, 1);
  ASSERT_EQ(piece.job.armtoneckrows, 4);
  // 98 + 2 x 10 cast on, then 2 increases at each end (rows 3 and 5).
  EXPECT_EQ(piece.job.neckdivsts, 98 + 20 + 4);
  const std::string text = flat(piece.front);
  EXPECT_TRUE(holds(text, "( 4 rows) with 122 sts remaining."));
  EXPECT_TRUE(holds(text, "Work 53 sts."));
  EXPECT_TRUE(holds(text, "Continue cap sleeve shaping. AT THE SAME TIME, 5. Shape neck."));
}

TEST(FrontStitches, NeckDuringTheArmholeDecreasesCountsThoseWorked) {
  // Set-in: 5 cast off and 6 decreases each side over 14 rows; the neck
  // starts 6 rows in, after the decrease of its own row.
  Piece pullover(deep({"S", "F", "V", "P", "H"}, 56 / 7.0f));
  Piece cardigan(deep({"S", "F", "V", "C", "H"}, 56 / 7.0f));
  ASSERT_EQ(pullover.job.armtoneckrows, 6);
  EXPECT_EQ(pullover.job.neckdivsts, 76 + 14 - 6 - 2);
  EXPECT_EQ(cardigan.job.neckdivsts, (14 - 6 - 2) / 2 + 39);
}

// A round neck deeper than the armhole (possible only from a pattern file):
// the full width is divided, the armhole step comes inside the neck shaping,
// and no armhole shaping is said to continue before it has begun.
TEST(FrontStitches, RoundNeckBelowTheArmholeStillShapesTheArmhole) {
  for (const char* method : {"H", "M"}) {
    Piece piece(deep({"D", "F", "R", "P", method}, 9.5f));
    ASSERT_EQ(piece.ok, 1);
    ASSERT_GT(piece.plan.neckrows, armrows(piece.plan));
    EXPECT_EQ(piece.job.neckdivsts, 98);
    const std::string text = flat(piece.front);
    const int each = is(method, "H") ? countof(text, "Work (\\d+) sts\\.")
                                     : countof(text, "(\\d+) sts each side");
    EXPECT_EQ(2 * each + 16, 98) << text;
    EXPECT_TRUE(holds(text, "every row 7 times. "));
    EXPECT_TRUE(holds(text, ". Armhole. ("));
    EXPECT_TRUE(holds(text, "for armhole. Complete neckline shaping until 34 sts remain."));
    EXPECT_FALSE(holds(text, "Continue armhole shaping"));
  }
}

// The raglan decreases in the last straight rows at the neck, counted by
// walking down the raglan from its top: every row, then every 2nd row,
// then every 3rd row.
int raglandecsintop(int every3, int every2, int every1, int rows) {
  std::vector<bool> dec;  // from the top row down
  for (int i = 0; i < every1; ++i) dec.push_back(true);
  for (int i = 0; i < every2; ++i) dec.insert(dec.end(), {false, true});
  for (int i = 0; i < every3; ++i) dec.insert(dec.end(), {false, false, true});
  int n = 0;
  for (int r = 0; r < rows && r < static_cast<int>(dec.size()); ++r) n += dec[r];
  return n;
}

TEST(RagNeckLeft, CountsTheRaglanDecreasesStillToComePlusTwo) {
  struct Case {
    int16_t every3, every2, every1, evenrows;
  };
  for (const Case& c :
       {Case{0, 25, 4, 3}, Case{0, 25, 4, 4}, Case{0, 25, 4, 15}, Case{0, 5, 20, 30},
        Case{20, 5, 0, 13}, Case{12, 15, 0, 9}, Case{10, 3, 0, 20}, Case{0, 0, 12, 12}}) {
    PiecePlan s;
    s.ragevery3 = c.every3;
    s.ragevery2 = c.every2;
    s.ragevery1 = c.every1;
    s.neckevenrows = c.evenrows;
    EXPECT_EQ(ragneckleft(s), raglandecsintop(c.every3, c.every2, c.every1, c.evenrows) + 2)
        << c.every3 << " " << c.every2 << " " << c.every1 << " " << c.evenrows;
  }
}

}  // namespace
