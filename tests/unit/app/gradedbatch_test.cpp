// tolvanik print NAME --sizes LIST run as a process in a folder of data
// files: the graded printout in each form, one size as the plain print,
// refused sizes, and the usage errors that name the bad size.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "grade/gradedprint.h"
#include "pattern/version.h"
#include "tests/support/design.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// Each test runs the built program through the shell in a scratch folder of its own, where the
// program finds its pattern, needle and size files by their bare names.
class GradedBatch : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path src = TOLVANIK_SOURCE_DIR;
    fs::copy_file(src / "tests/support/vns_patt.dat", dir / "vns_patt.dat");
    fs::copy_file(src / "data/vns_ndl.dat", dir / "vns_ndl.dat");
    fs::copy_file(src / "data/vns_size.dat", dir / "vns_size.dat");
  }

  // Runs "tolvanik print ARGS" in the folder; returns the exit status.
  int run(const std::string& args) {
    // args goes to the shell as it stands, so a name with a blank must bring its own quotes. The
    // two streams go to separate files, which keeps messages from mixing with the printout.
    std::string cmd = "cd '" + dir.string() + "' && '" + TOLVANIK_BINARY + "' print " + args +
                      " > stdout.txt 2> stderr.txt";
    int status = std::system(cmd.c_str());
    out = files::read(dir / "stdout.txt");
    err = files::read(dir / "stderr.txt");
    // With the captured streams removed, the folder holds just the data files and what the program
    // wrote, which the count of entries in the last test relies on.
    fs::remove(dir / "stdout.txt");
    fs::remove(dir / "stderr.txt");
    // No exit status is -1, so a run that did not end by exiting fails whichever status the test
    // wanted.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The date of a printout's page-1 header.
  static std::string dateof(const std::string& printout) {
    // The date field starts 19 characters after the end of the version text and is 18 wide,
    // trailing blanks included. The printout must contain the version text.
    return printout.substr(printout.find(kVersionText) + std::strlen(kVersionText) + 19, 18);
  }

  files::Scratch dir{"graded"};
  std::string out, err;
};

TEST_F(GradedBatch, PrintsTheStoredPatternGradedOverTheSizes) {
  ASSERT_EQ(run("'Merel-Nov 91' --sizes 34-38,42 --output -"), 0) << err;
  EXPECT_EQ(err, "");
  // Taking the date from the program's own output keeps the comparison valid even if midnight
  // passes between the run and the printout made here.
  const std::string date = dateof(out);
  PrintRequest req;
  req.todaydate = date.c_str();
  // The range 34-38 takes in the table's sizes between its ends, so 34-38,42 means 34, 36, 38 and
  // 42.
  const std::vector<GradedSize> sizes = gradesizes(design::merel(), {34, 36, 38, 42}, req, nullptr,
                                                   readsizeentries(design::sizetable()));
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_EQ(out, gradedprintout(sizes, date.c_str()));
  // The first size stands alone and the others follow in brackets, in the order of the list.
  EXPECT_NE(out.find("Woman's sizes 34 (36, 38, 42) for Merel"), std::string::npos);

  // The print file named after the pattern, as the plain print writes it.
  ASSERT_EQ(run("'Merel-Nov 91' --sizes 34-38,42 --yarn 200 200"), 0) << err;
  // The sizes do not enter the file name, so a graded print and a plain one of the same pattern go
  // to the same file.
  EXPECT_EQ(out, "Printout written to Merel-Nov_91.prn\n");
  const std::string file = files::read(dir / "Merel-Nov_91.prn");
  EXPECT_NE(file.find("One ball knits 200 stitches by 200 rows."), std::string::npos);
  EXPECT_NE(file.find("Woman's sizes 34 (36, 38, 42) for Merel"), std::string::npos);
}

TEST_F(GradedBatch, OneSizeIsThePlainPrint) {
  ASSERT_EQ(run("'Merel-Nov 91' --output -"), 0) << err;
  const std::string plain = out;
  ASSERT_EQ(run("'Merel-Nov 91' --sizes 36 --output -"), 0) << err;
  // The two runs date themselves separately; if the day changed between them the texts differ for
  // that reason alone, and the comparison is skipped.
  if (dateof(out) == dateof(plain)) {  // not across midnight
    EXPECT_EQ(out, plain);
  }
  // The HTML page with the yarn from a ball band too.
  const std::string ball = " --ball 125m 50 --swatch-weight 4.5 --html -";
  ASSERT_EQ(run("'Merel-Nov 91'" + ball), 0) << err;
  const std::string page = out;
  ASSERT_EQ(run("'Merel-Nov 91' --sizes 36" + ball), 0) << err;
  // The total row shows that the ball band took effect, so the comparison below is not between two
  // pages without yarn amounts.
  EXPECT_NE(out.find("<th scope=\"row\" style=\"text-align: left; font-weight: normal\">total"),
            std::string::npos);
  // The page shows the date without its padding. For "May 3, 1992" the last character that is not
  // a blank has index 10, so 11 characters are kept.
  const std::string day = dateof(plain).substr(0, dateof(plain).find_last_not_of(' ') + 1);
  // The plain print ran first and this page last; if both carry the same day, so does the page
  // made between them.
  if (out.find("<span>" + day + "</span>") != std::string::npos) {  // not across midnight
    EXPECT_EQ(out, page);
  }
}

TEST_F(GradedBatch, HtmlAndSchematicsLabelledPerSize) {
  ASSERT_EQ(run("'Merel-Nov 91' --sizes 34,36,38 --html -"), 0) << err;
  EXPECT_EQ(out.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(out.find("<p class=\"size\">Woman's sizes 34 (36, 38) for Merel</p>"),
            std::string::npos);
  // The measurements a table with a column for each size.
  EXPECT_NE(out.find("<thead><tr><th scope=\"col\">Size</th><th scope=\"col\">34</th>"
                     "<th scope=\"col\">36</th><th scope=\"col\">38</th></tr></thead>"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("<svg class=\"piece\""), std::string::npos);
  // The closing bracket right before the unit marks a label that lists several sizes and names the
  // unit once, after the last.
  EXPECT_NE(out.find(") in</text>"), std::string::npos) << "a length for every size";
  ASSERT_EQ(run("'Merel-Nov 91' --sizes 34,36,38 --schematic"), 0) << err;
  // Without --output the schematics go to standard output, where a printout would go to a file.
  EXPECT_EQ(out.rfind("Schematics of Merel-Nov 91, drawn to scale", 0), 0u) << out;
  EXPECT_NE(out.find("  width at hem         "), std::string::npos);
  EXPECT_NE(out.find(") in  "), std::string::npos) << out;
  EXPECT_NE(out.find(") sts\n"), std::string::npos) << out;
}

TEST_F(GradedBatch, RefusalsAndUsageErrors) {
  // A size that cannot be shaped is reported on a line of its own, so the first case expects two.
  // A wrong LIST stops with one message naming the bad size or range.
  const struct {
    const char* args;
    int status;
    const char* message;  // all of standard error
  } cases[] = {
      {"'Scoop Refused' --sizes 34,36 --output -", 3,
       "tolvanik: size 34: ERROR. Not enough difference between front/back neck widths to "
       "shape scoop.\n"
       "tolvanik: size 36: ERROR. Not enough difference between front/back neck widths to "
       "shape scoop.\n"},
      {"'Merel-Nov 91' --sizes 35", 2,
       "tolvanik: print: --sizes: 35 is not a Woman's size of the size table (30 to 48)\n"},
      {"'Merel-Nov 91' --sizes 34-52", 2,
       "tolvanik: print: --sizes: 52 is not a Woman's size of the size table (30 to 48)\n"},
      {"'Merel-Nov 91' --sizes 38-34", 2,
       "tolvanik: print: --sizes: the range 38-34 runs backwards\n"},
      {"'Merel-Nov 91' --sizes", 2,
       "tolvanik: print: option '--sizes' requires an argument, a LIST such as 34,36,38 or "
       "32-44\n"},
      {"'No Such Name' --sizes 34", 2, "tolvanik: vns_patt.dat: no pattern named 'No Such Name'"},
      {"'Merel-Nov 91' --sizes 34 --sizes 36", 2,
       "tolvanik: print: option '--sizes' given twice: put every size in one LIST\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args;
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << c.args << ": " << err;
    // The unknown pattern name also ends with 2 but is not a usage error, so the hint is looked
    // for just where the message speaks of --sizes.
    if (c.status == 2 && std::strstr(c.message, "--sizes")) {
      EXPECT_NE(err.find("\nTry 'tolvanik --help' for more information.\n"), std::string::npos)
          << err;
    }
    EXPECT_EQ(out, "") << c.args;
  }
  // No size table: a missing data file.
  fs::remove(dir / "vns_size.dat");
  // The plain size 36 is stored with the pattern, but a list of sizes needs the table, so its
  // absence ends the run with 1.
  EXPECT_EQ(run("'Merel-Nov 91' --sizes 34,36"), 1);
  EXPECT_EQ(err, "tolvanik: vns_size.dat: Size table not found.  Cannot open.\n");
  // Three data files were copied in and the size table removed, which leaves two. A print file
  // from this run or from a refused case above would raise the count.
  EXPECT_EQ(files::entries(dir), 2u) << "no printout";
}

}  // namespace
