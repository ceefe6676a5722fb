// The ball band options of the batch print: what they accept and refuse,
// and that the printout is the one the print driver gives for the ball band
// they describe.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "batch_fixture.h"
#include "pattern/version.h"
#include "print/driver.h"
#include "tests/support/design.h"

namespace {

// Two routes to the same text: print() runs the command and hands back its standard output, and
// expected() calls the print driver directly with a YarnBand filled in by the test. A test calls
// print() first, because expected() takes the date out of that printout, then compares the two
// strings whole. The refusal test uses neither helper: it runs the command itself and checks the
// status, out and err that the run leaves.
class BallBand : public BatchFolder {
 protected:
  // The printout of Merel-Nov 91 with these options, on standard output.
  std::string print(const std::string& options) {
    // The quotes keep the pattern name, which has a space in it, as one argument. The options
    // follow unquoted so that they split into separate words.
    EXPECT_EQ(tolvanik("print 'Merel-Nov 91' --output - " + options), 0) << options << ": " << err;
    EXPECT_EQ(err, "") << options;
    return out;
  }
  // What makeprintout gives the stored design with the ball band, on the
  // date the printout bears.
  static std::string expected(const std::string& printed, const YarnBand& y) {
    // The date is cut out by position: 19 characters after the end of the version text, 18
    // characters long. A change to the layout of that printed line must be matched here, or the
    // comparison fails on the date alone.
    std::size_t at = printed.find(kVersionText);
    EXPECT_NE(at, std::string::npos);
    std::string date = printed.substr(at + std::strlen(kVersionText) + 19, 18);
    PrintRequest req;
    // The request holds pointers only, so date and y must live until makeprintout returns. The
    // YarnBand temporaries written in the tests last to the end of the full comparison.
    req.todaydate = date.c_str();
    req.band = &y;
    std::string want;
    // A message from the driver fails the test even when the result is 1, so a printout made with
    // a complaint does not pass.
    EXPECT_EQ(makeprintout(
                  design::merel(), req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, want),
              1);
    return want;
  }
};

TEST_F(BallBand, ThePrintoutOfTheBallBandGiven) {
  std::string printed = print("--ball 200m 50g --swatch-weight 5");
  // The fields not named here keep YarnBand's own defaults, so this also checks that leaving out
  // the swatch size and margin options means those same defaults.
  EXPECT_EQ(printed, expected(printed, {.ballmetres = 200, .ballgrams = 50, .swatchgrams = 5}));
  // 200 m divided by 0.9144 is 218.7, shown as 219 yd.
  EXPECT_NE(printed.find("\n\r     One ball: 200 m (219 yd), 50 g."), std::string::npos);

  // Yards, a swatch length, a size in the pattern's inches and a margin.
  printed = print("--ball 220yd 100 --swatch-length 14yd --swatch-size 6 5.5 --margin 15%");
  // The swatch is given by length here, so swatchgrams stays at its default. The 100 without a
  // unit is read as grams.
  EXPECT_EQ(printed, expected(printed, {.ballmetres = 220 * kMetresPerYard,
                                        .ballgrams = 100,
                                        .swatchwidth = 6,
                                        .swatchheight = 5.5,
                                        .swatchmetres = 14 * kMetresPerYard,
                                        .margin = 15}));
  // The counts follow from the size: 27 stitches over 6 inches is 4.5 to the inch, and 33 rows
  // over 5.5 inches is 6 to the inch.
  EXPECT_NE(printed.find("Swatch: 6.0 by 5.5 in, 27.0 sts by 33.0 rows."), std::string::npos);

  // A size in centimetres on a pattern in inches is turned into inches.
  printed = print("--swatch-size 15.24cm 12.7cm --ball 150m 50 --swatch-weight 6.5 --margin 0");
  // 15.24 / 2.54 = 6 and 12.7 / 2.54 = 5, and at 6 rows to the inch 5 inches give 30 rows. The
  // swatch size stands before --ball here, so the options may come in either order.
  EXPECT_NE(printed.find("Swatch: 6.0 by 5.0 in, 27.0 sts by 30.0 rows."), std::string::npos);
  // A margin of 0 is a value given, and is printed as such.
  EXPECT_NE(printed.find("with 0 % more yarn"), std::string::npos);
}

// Each fault is told on one line as the other options' are, naming the
// option and what it takes, then the pointer to the help; export reads the
// options with print's reader and says the same.
TEST_F(BallBand, WrongOrIncompleteOptionsAreBadUse) {
  struct Case {
    const char* options;
    const char* message;  // after "tolvanik: COMMAND: "
  };
  // Some rows break two rules, and then the message shows which is told: "--ball 200m" lacks both
  // its weight and a swatch option, and the missing argument is named. 1e2m would be 100 metres,
  // within the range, so it is refused for the way it is written.
  const Case cases[] = {
      {"--ball 200 50 --swatch-weight 5",
       "invalid length '200' for '--ball': 1 to 5000 metres or its yards, with the unit: 200m "
       "or 220yd"},
      {"--ball 200ft 50 --swatch-weight 5",
       "invalid length '200ft' for '--ball': 1 to 5000 metres or its yards, with the unit: 200m "
       "or 220yd"},
      {"--ball 0m 50 --swatch-weight 5",
       "invalid length '0m' for '--ball': 1 to 5000 metres or its yards, with the unit: 200m or "
       "220yd"},
      {"--ball 6000m 50 --swatch-weight 5",
       "invalid length '6000m' for '--ball': 1 to 5000 metres or its yards, with the unit: 200m "
       "or 220yd"},
      {"--ball -200m 50 --swatch-weight 5",
       "invalid length '-200m' for '--ball': 1 to 5000 metres or its yards, with the unit: 200m "
       "or 220yd"},
      {"--ball 1e2m 50 --swatch-weight 5",
       "invalid length '1e2m' for '--ball': 1 to 5000 metres or its yards, with the unit: 200m "
       "or 220yd"},
      {"--ball 200m 50kg --swatch-weight 5",
       "invalid weight '50kg' for '--ball': 1 to 1000 grams: 50 or 50g"},
      {"--ball 200m 1001 --swatch-weight 5",
       "invalid weight '1001' for '--ball': 1 to 1000 grams: 50 or 50g"},
      {"--ball 200m", "option '--ball' requires two arguments, LENGTH and WEIGHT"},
      {"--ball", "option '--ball' requires two arguments, LENGTH and WEIGHT"},
      {"--ball 200m 50",
       "option '--ball' requires '--swatch-weight G' or '--swatch-length LENGTH'"},
      {"--ball 200m 50 --swatch-weight 0",
       "invalid weight '0' for '--swatch-weight': 0.1 to 1000 grams: 4.5 or 4.5g"},
      {"--ball 200m 50 --swatch-weight",
       "option '--swatch-weight' requires an argument, G grams such as 4.5"},
      {"--ball 200m 50 --swatch-length",
       "option '--swatch-length' requires an argument, a LENGTH such as 12m or 13yd"},
      {"--ball 200m 50 --swatch-length 12",
       "invalid length '12' for '--swatch-length': 0.1 to 1000 metres or its yards, with the "
       "unit: 12m or 13yd"},
      {"--ball 200m 50 --swatch-length 12m --swatch-weight 5",
       "options '--swatch-length' and '--swatch-weight' do not go together"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-weight 6",
       "option '--swatch-weight' given twice"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 6",
       "option '--swatch-size' requires two arguments, W and H"},
      // The second size names another unit than the first.
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 6in 15cm",
       "invalid size '15cm' for '--swatch-size': W and H from 1 to 100, in the pattern's unit or "
       "both with in or cm: 6 6 or 15cm 15cm"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 0 6",
       "invalid size '0' for '--swatch-size': W and H from 1 to 100, in the pattern's unit or "
       "both with in or cm: 6 6 or 15cm 15cm"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 6 101",
       "invalid size '101' for '--swatch-size': W and H from 1 to 100, in the pattern's unit or "
       "both with in or cm: 6 6 or 15cm 15cm"},
      {"--ball 200m 50 --swatch-weight 5 --margin 10.5",
       "invalid margin '10.5' for '--margin': a whole per cent from 0 to 100: 10 or 10%"},
      {"--ball 200m 50 --swatch-weight 5 --margin 101",
       "invalid margin '101' for '--margin': a whole per cent from 0 to 100: 10 or 10%"},
      {"--ball 200m 50 --swatch-weight 5 --margin",
       "option '--margin' requires an argument, a PERCENT such as 10"},
      {"--swatch-weight 5", "option '--swatch-weight' goes only with '--ball'"},
      {"--swatch-length 12m", "option '--swatch-length' goes only with '--ball'"},
      {"--swatch-size 6 6", "option '--swatch-size' goes only with '--ball'"},
      {"--margin 5", "option '--margin' goes only with '--ball'"},
      {"--ball 200m 50 --swatch-weight 5 --yarn 20 30",
       "options '--yarn' and '--ball' do not go together"},
  };
  for (const char* command : {"print", "export"}) {
    for (const Case& c : cases) {
      // Only export gets --json, picked by the command's first letter; a third command starting
      // with e would get it too.
      const std::string args = std::string(command) + " 'Merel-Nov 91' " +
                               (command[0] == 'e' ? "--json " : "") + c.options;
      EXPECT_EQ(tolvanik(args), 2) << args;
      // The whole of standard error is compared, so a second complaint about the same options
      // would fail the row.
      EXPECT_EQ(err, "tolvanik: " + std::string(command) + ": " + c.message +
                         "\nTry 'tolvanik --help' for more information.\n")
          << args;
      // A refused command leaves standard output empty, so no part of a printout or export comes
      // before the message.
      EXPECT_EQ(out, "") << args;
    }
  }
  // Help that was asked for is not bad use: status 0, and the text goes to standard output.
  EXPECT_EQ(tolvanik("print --help"), 0);
  EXPECT_NE(out.find("--ball LENGTH WEIGHT (--swatch-weight G | --swatch-length LENGTH)"),
            std::string::npos)
      << out;
}

}  // namespace
