/*
 * Runs style combinations through stylecheck and styleerror and compares what they report. Each
 * case is a set of codes that make() turns into a Pattern, with the expected result and messages.
 * stylecheck hands its messages one by one to a callback, while styleerror returns a single text
 * or null, so the test can hold the two to the same verdict.
 */
#include "pattern/stylecheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/design.h"
#include "tests/support/params.h"

namespace {

struct Style {
  const char* sex;
  int16_t size;
  const char* garmstyle;
  const char* shoulder;
  const char* sleeve;
  const char* neckline;
  const char* collar;
};

Pattern make(const Style& s) {
  // Designated initializers must keep the order in which the fields are declared, so a field added
  // here has to go in its declared place.
  return design::codes({.sex = s.sex,
                        .size = s.size,
                        .garmstyle = s.garmstyle,
                        .shoulder = s.shoulder,
                        .sleeve = s.sleeve,
                        .neckline = s.neckline,
                        .collar = s.collar});
}

// result is 1 when the style may be knitted, even with warnings, and 0 when at least one error was
// found. messages lists errors and warnings together, in the order they are reported.
struct Case {
  Style style;
  int16_t result;
  std::vector<std::string> messages;
};

// "Man 30 Cardigan Raglan Cap Scoop Turtleneck".
void PrintTo(const Case& c, std::ostream* os) {
  using design::word;
  // The codes are looked up in the program's own tables, so a failing case reads as words instead
  // of single letters.
  const Style& s = c.style;
  *os << word(sextable, s.sex) << " " << s.size << " " << word(garmstyletable, s.garmstyle) << " "
      << word(shouldertable, s.shoulder) << " " << word(sleevetable, s.sleeve) << " "
      << word(necklinetable, s.neckline) << " " << word(collartable, s.collar);
}

class StyleCheck : public testing::TestWithParam<Case> {};

TEST_P(StyleCheck, ShowsTheFailingChecksInOrder) {
  const Case& c = GetParam();
  std::vector<std::string> shown;
  EXPECT_EQ(stylecheck(make(c.style), [&](const char* m) { shown.push_back(m); }), c.result);
  // Comparing whole vectors catches a missing, extra or reordered message, not just a wrong text.
  EXPECT_EQ(shown, c.messages);
  // The print's guard names the first error and lets warnings pass.
  const char* first = styleerror(make(c.style));
  // A refused case needs at least one message, as front() of an empty vector is undefined. Its
  // first message must also be an error: styleerror skips warnings, so a leading warning would
  // never match.
  if (c.result == 1)
    EXPECT_EQ(first, nullptr) << first;
  else
    EXPECT_EQ(first != nullptr ? std::string(first) : "", c.messages.front());
}

const char* kSize = " ERROR. This size is not valid for the sex shown.";
const char* kNeckOpening = " WARNING. Neck opening may not be big enough.  Check measurements.";

// A wrong size ends the checking at once: the first case also has a scoop neck on a raglan, yet
// only the size is named. Later errors do not always stop it, and the boat neck cardigan collects
// three. When adding a case, list every message the style gives, in order.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleCheck,
    testing::Values(
        // A man's size 30 is refused before any style check; 36 passes.
        Case{{"M", 30, "C", "R", "C", "S", "T"}, 0, {kSize}},
        Case{{"M", 36, "P", "D", "F", "R", "B"}, 1, {}},
        Case{{"W", 49, "P", "D", "F", "R", "B"}, 0, {kSize}},
        Case{{"C", 20, "C", "D", "F", "R", "B"}, 1, {}},
        // A child's round-neck pullover warns and goes on; a turtleneck is refused.
        Case{{"C", 24, "P", "D", "F", "R", "B"}, 1, {kNeckOpening}},
        Case{{"C", 24, "P", "D", "F", "R", "T"},
             0,
             {" ERROR. Cannot have cowl or turtleneck on a small child.", kNeckOpening}},
        // Raglan with a scoop neck and cap sleeves names only the neckline...
        Case{{"W", 36, "P", "R", "C", "S", "B"},
             0,
             {" ERROR. Cannot have scoop, square, or boat neck with raglan shaping."}},
        // ...and the sleeve once the neckline is fixed.
        Case{{"W", 36, "P", "R", "C", "R", "B"},
             0,
             {" ERROR. Cannot have cap or inset sleeve with raglan shaping."}},
        Case{{"W", 36, "C", "D", "F", "V", "D"},
             0,
             {" ERROR. V neck cardigan can have single band collar only."}},
        Case{{"W", 36, "P", "D", "F", "A", "B"},
             1,
             {" WARNING. Overlap boat neck may not be suitable for drop or cap."}},
        Case{{"W", 36, "P", "S", "F", "Q", "S"}, 1, {}},
        Case{{"W", 36, "P", "S", "F", "R", "S"},
             0,
             {" ERROR. Shawl collar can only be on V or square neck."}},
        Case{{"W", 36, "C", "S", "F", "B", "R"},
             0,
             {" ERROR. Cannot have boat neck on a cardigan.",
              " ERROR. Cardigans can only have single or double band collar.",
              " ERROR. Boat neck can have single band collar only."}},
        Case{{"W", 36, "P", "S", "F", "V", "T"},
             0,
             {" ERROR. Turtleneck collar can only be on a round neckline."}}),
    params::named);

}  // namespace
