// tolvanik export: the JSON and CSV of a stored pattern, where they go, and
// the batch print's messages and exit codes for what cannot be exported.
#include "pictures/export.h"

#include <gtest/gtest.h>

#include <string>

#include "batch_fixture.h"
#include "print/driver.h"
#include "tests/support/design.h"

namespace {

// What the tests expect is built in process by the same functions the program exports with, so
// they check names, options, destinations and exit codes rather than the wording of the JSON or
// CSV.
class Export : public BatchFolder {
 protected:
  // What the export functions give the stored Merel-Nov 91 for req.
  static std::string expected(PrintRequest req, bool json) {
    Pattern p = design::merel();
    // req is a copy, so the caller's request stays undated. The blanks pad the date to 18
    // characters.
    req.todaydate = "May 3, 1992       ";
    std::string out;
    PrintCopy copy;
    // The printout text left in out is dropped; copy, filled through the last argument, is what
    // the exporters read. A message from the print counts as a test failure. EXPECT is used
    // because ASSERT cannot return from a function that has a value.
    EXPECT_EQ(makeprintout(
                  p, req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, out, &copy),
              1);
    return json ? exportjson(p, copy, req) : exportcsv(p, copy);
  }
};

TEST_F(Export, TheJsonOrCsvOfTheStoredPatternWhereAsked) {
  // The name is typed in lower case and still finds the stored Merel-Nov 91.
  ASSERT_EQ(tolvanik("export 'merel-nov 91' --json --output -"), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(out, expected({}, true));

  ASSERT_EQ(tolvanik("export 'Merel-Nov 91' --csv"), 0) << err;
  // With no --output the file is named after the pattern, its blank turned into an underscore, and
  // standard output holds just this notice.
  EXPECT_EQ(out, "Export written to Merel-Nov_91.csv\n");
  EXPECT_EQ(slurp(dir / "Merel-Nov_91.csv"), expected({}, false));

  // Options may stand before the name. The two numbers of --yarn are stitches, then rows: 30 and
  // 40 below.
  ASSERT_EQ(tolvanik("export --json 'Merel-Nov 91' --output merel.json --yarn 30 40"), 0) << err;
  EXPECT_EQ(out, "Export written to merel.json\n");
  PrintRequest yarn;
  yarn.withyarn = 1;
  yarn.ballsts = 30;
  yarn.ballrows = 40;
  EXPECT_EQ(slurp(dir / "merel.json"), expected(yarn, true));

  ASSERT_EQ(tolvanik("export 'Merel-Nov 91' --json --ball 200m 50 --swatch-weight 5"), 0) << err;
  EXPECT_EQ(out, "Export written to Merel-Nov_91.json\n");
  // banded holds a pointer to band, so band has to live until expected() has returned.
  YarnBand band{.ballmetres = 200, .ballgrams = 50, .swatchgrams = 5};
  PrintRequest banded;
  banded.band = &band;
  EXPECT_EQ(slurp(dir / "Merel-Nov_91.json"), expected(banded, true));
}

TEST_F(Export, WhatCannotBeExportedEndsAsTheBatchPrintDoes) {
  struct Case {
    const char* args;
    int status;
    const char* message;  // the start of standard error
  };
  // Status 3 is a pattern that cannot be worked out, 2 a wrong command line or unknown name, 1 a
  // file that cannot be written. The count 301 is one above the highest accepted.
  const Case cases[] = {
      {"'Scoop Refused' --json", 3,
       "tolvanik: ERROR. Not enough difference between front/back neck widths to shape scoop.\n"},
      {"'No Such Name' --csv", 2, "tolvanik: vns_patt.dat: no pattern named 'No Such Name'"},
      {"'Merel-Nov 91'", 2,
       "tolvanik: export: missing option '--json' or '--csv'\nTry 'tolvanik --help' for more "
       "information.\n"},
      {"'Merel-Nov 91' --json --csv", 2,
       "tolvanik: export: options '--json' and '--csv' do not go together\n"},
      {"--json", 2, "tolvanik: export: missing pattern name\n"},
      {"'Merel-Nov 91' --json --html x", 2, "tolvanik: export: unrecognized option '--html'\n"},
      {"'Merel-Nov 91' --json --output vns_patt.dat", 2,
       "tolvanik: export: option '--output' would write over a data file of the program: "
       "'vns_patt.dat'\n"},
      {"'Merel-Nov 91' --json --yarn 301 2", 2,
       "tolvanik: export: invalid count '301' for '--yarn': a whole number from 0 to 300\n"},
      {"'Merel-Nov 91' --json --ball 200m 50", 2,
       "tolvanik: export: option '--ball' requires '--swatch-weight G' or '--swatch-length "
       "LENGTH'\n"},
      {"'Merel-Nov 91' --json --output nodir/x.json", 1,
       "tolvanik: Cannot write nodir/x.json: No such file or directory."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tolvanik(std::string("export ") + c.args), c.status) << c.args;
    // rfind from position 0 matches at the very start or not at all, so text may follow the
    // message but not precede it.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << c.args << ": " << err;
    EXPECT_EQ(out, "") << c.args;
  }
  // The batch print says the same of the same pattern.
  ASSERT_EQ(tolvanik("export 'Scoop Refused' --csv"), 3);
  // The next run overwrites err, so the export's message is set aside first.
  const std::string exporterr = err;
  ASSERT_EQ(tolvanik("print 'Scoop Refused'"), 3);
  EXPECT_EQ(exporterr, err);

  // This comes last because the runs above need the pattern file. The help after it still works
  // without one.
  std::filesystem::remove(dir / "vns_patt.dat");
  EXPECT_EQ(tolvanik("export 'Merel-Nov 91' --json"), 1);
  EXPECT_EQ(err, "tolvanik: vns_patt.dat: Pattern data file not found.  Cannot open.\n");
  EXPECT_EQ(tolvanik("export --help"), 0);
  EXPECT_EQ(out.rfind("Usage: tolvanik export NAME (--json | --csv)", 0), 0u) << out;
}

}  // namespace
