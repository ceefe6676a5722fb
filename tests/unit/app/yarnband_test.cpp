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

class BallBand : public BatchFolder {
 protected:
  // The printout of Merel-Nov 91 with these options, on standard output.
  std::string print(const std::string& options) {
    EXPECT_EQ(tolvanik("print 'Merel-Nov 91' --output - " + options), 0) << options << ": " << err;
    EXPECT_EQ(err, "") << options;
    return out;
  }
  // What makeprintout gives the stored design with the ball band, on the
  // date the printout bears.
  static std::string expected(const std::string& printed, const YarnBand& y) {
    std::size_t at = printed.find(kVersionText);
    EXPECT_NE(at, std::string::npos);
    std::string date = printed.substr(at + std::strlen(kVersionText) + 19, 18);
    PrintRequest req;
    req.todaydate = date.c_str();
    req.band = &y;
    std::string want;
    EXPECT_EQ(makeprintout(
                  design::merel(), req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, want),
              1);
    return want;
  }
};

TEST_F(BallBand, ThePrintoutOfTheBallBandGiven) {
  std::string printed = print("--ball 200m 50g --swatch-weight 5");
  EXPECT_EQ(printed, expected(printed, {.ballmetres = 200, .ballgrams = 50, .swatchgrams = 5}));
  EXPECT_NE(printed.find("\n\r     One ball: 200 m (219 yd), 50 g."), std::string::npos);

  // Yards, a swatch length, a size in the pattern's inches and a margin.
  printed = print("--ball 220yd 100 --swatch-length 14yd --swatch-size 6 5.5 --margin 15%");
  EXPECT_EQ(printed, expected(printed, {.ballmetres = 220 * kMetresPerYard,
                                        .ballgrams = 100,
                                        .swatchwidth = 6,
                                        .swatchheight = 5.5,
                                        .swatchmetres = 14 * kMetresPerYard,
                                        .margin = 15}));
  EXPECT_NE(printed.find("Swatch: 6.0 by 5.5 in, 27.0 sts by 33.0 rows."), std::string::npos);

  // A size in centimetres on a pattern in inches is turned into inches.
  printed = print("--swatch-size 15.24cm 12.7cm --ball 150m 50 --swatch-weight 6.5 --margin 0");
  EXPECT_NE(printed.find("Swatch: 6.0 by 5.0 in, 27.0 sts by 30.0 rows."), std::string::npos);
  EXPECT_NE(printed.find("with 0 % more yarn"), std::string::npos);
}

TEST_F(BallBand, WrongOrIncompleteOptionsAreBadUse) {
  struct Case {
    const char* options;
    const char* message;
  };
  const Case cases[] = {
      {"--ball 200 50 --swatch-weight 5", "--ball LENGTH must be 1 to 5000 metres"},
      {"--ball 200ft 50 --swatch-weight 5", "with the unit: 200m or 220yd"},
      {"--ball 0m 50 --swatch-weight 5", "--ball LENGTH must be"},
      {"--ball 6000m 50 --swatch-weight 5", "--ball LENGTH must be"},
      {"--ball -200m 50 --swatch-weight 5", "--ball LENGTH must be"},
      {"--ball 200m 50kg --swatch-weight 5", "--ball WEIGHT must be 1 to 1000 grams"},
      {"--ball 200m", "--ball needs LENGTH and WEIGHT"},
      {"--ball 200m 50", "--ball needs --swatch-weight G or --swatch-length LENGTH"},
      {"--ball 1e2m 50 --swatch-weight 5", "--ball LENGTH must be"},
      {"--ball 200m 50 --swatch-weight 0", "--swatch-weight must be 0.1 to 1000 grams"},
      {"--ball 200m 50 --swatch-weight", "--swatch-weight needs G"},
      {"--ball 200m 50 --swatch-length 12", "--swatch-length must be 0.1 to 1000 metres"},
      {"--ball 200m 50 --swatch-length 12m --swatch-weight 5",
       "give one of --swatch-weight and --swatch-length"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 6", "--swatch-size needs W and H"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 6in 15cm", "--swatch-size W and H must be"},
      {"--ball 200m 50 --swatch-weight 5 --swatch-size 0 6", "--swatch-size W and H must be"},
      {"--ball 200m 50 --swatch-weight 5 --margin 10.5", "--margin must be a whole per cent"},
      {"--ball 200m 50 --swatch-weight 5 --margin 101", "--margin must be a whole per cent"},
      {"--swatch-weight 5", "go with --ball"},
      {"--margin 5", "go with --ball"},
      {"--ball 200m 50 --swatch-weight 5 --yarn 20 30",
       "options '--yarn' and '--ball' do not go together"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tolvanik(std::string("print 'Merel-Nov 91' ") + c.options), 2) << c.options;
    const std::string first = err.substr(0, err.find('\n'));
    EXPECT_EQ(first.rfind("tolvanik: print: ", 0), 0u) << c.options << ": " << err;
    EXPECT_NE(first.find(c.message), std::string::npos) << c.options << ": " << err;
    EXPECT_NE(err.find("\nTry 'tolvanik --help' for more information.\n"), std::string::npos)
        << err;
    EXPECT_EQ(out, "") << c.options;
  }
  EXPECT_EQ(tolvanik("print --help"), 0);
  EXPECT_NE(out.find("--ball LENGTH WEIGHT (--swatch-weight G | --swatch-length LENGTH)"),
            std::string::npos)
      << out;
}

}  // namespace
