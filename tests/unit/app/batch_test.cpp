// The batch print command run as a process in a directory of data files:
// its printout, where it goes, and its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/date.h"
#include "pattern/version.h"
#include "print/driver.h"
#include "tests/support/design.h"
#include "tests/support/heading.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string datetext() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[20];
  makedate(text, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return text;
}

// The printout makeprintout gives for a design, on a date.
std::string printout(const Pattern& p, const std::string& date, int16_t sts = 0, int16_t rows = 0) {
  PrintRequest req;
  req.withyarn = sts || rows ? 1 : 0;
  req.ballsts = sts;
  req.ballrows = rows;
  req.todaydate = date.c_str();
  std::string out;
  EXPECT_EQ(makeprintout(
                p, req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, out),
            1);
  return out;
}

class BatchPrint : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tolvanik-batch-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "tests/support/vns_patt.dat",
                  dir / "vns_patt.dat");
    fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_ndl.dat", dir / "vns_ndl.dat");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs "tolvanik print ARGS" in the directory; returns the exit status.
  int run(const std::string& args) {
    std::string cmd = "cd '" + dir.string() + "' && '" + TOLVANIK_BINARY + "' print " + args +
                      " > stdout.txt 2> stderr.txt";
    int status = std::system(cmd.c_str());
    out = slurp(dir / "stdout.txt");
    err = slurp(dir / "stderr.txt");
    fs::remove(dir / "stdout.txt");
    fs::remove(dir / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The files of the directory other than the two data files.
  std::vector<std::string> newfiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      if (n != "vns_patt.dat" && n != "vns_ndl.dat") names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
  std::string out, err;
};

TEST_F(BatchPrint, WritesTheHeadingAndFinishingOfTheStoredPatternToStandardOutput) {
  // Names match as the store matches them: case aside, blank-padded.
  std::string before = datetext();
  ASSERT_EQ(run("'merel-NOV 91' --output -"), 0) << err;
  std::string date = datetext();
  if (date != before && out.find(date) == std::string::npos) date = before;  // run at midnight
  EXPECT_EQ(err, "");
  std::string heading = heading::merel(date);
  EXPECT_EQ(out.substr(0, heading.size()), heading);
  ASSERT_GT(out.size(), heading::merelfinishing.size());
  EXPECT_EQ(out.substr(out.size() - heading::merelfinishing.size()), heading::merelfinishing);
  // The same bytes as the interactive print's routine gives the design.
  EXPECT_EQ(out, printout(design::merel(), date));
  EXPECT_TRUE(newfiles().empty());
}

TEST_F(BatchPrint, YarnAmountWhenAsked) {
  ASSERT_EQ(run("'Merel-Nov 91' --yarn 200 200 --output -"), 0) << err;
  EXPECT_NE(out.find("\n\r     One ball knits 200 stitches by 200 rows."), std::string::npos);
  std::string date = out.substr(out.find(kVersionText) + std::strlen(kVersionText) + 19, 18);
  EXPECT_EQ(out, printout(design::merel(), date, 200, 200));
}

TEST_F(BatchPrint, WritesThePrintFileNamedAfterThePatternOrTheFileGiven) {
  ASSERT_EQ(run("'Merel-Nov 91'"), 0) << err;
  EXPECT_EQ(out, "Printout written to Merel-Nov_91.prn\n");
  EXPECT_EQ(newfiles(), std::vector<std::string>{"Merel-Nov_91.prn"});
  std::string printed = slurp(dir / "Merel-Nov_91.prn");
  EXPECT_EQ(printed.substr(0, 60), heading::merel("").substr(0, 60));
  EXPECT_EQ(printed.back(), '\f');

  // A second print replaces it whole; --output names another file.
  ASSERT_EQ(run("'Merel-Nov 91' --output copy.prn"), 0) << err;
  EXPECT_EQ(out, "Printout written to copy.prn\n");
  EXPECT_EQ(slurp(dir / "copy.prn"), printed);
  EXPECT_EQ(newfiles(), (std::vector<std::string>{"Merel-Nov_91.prn", "copy.prn"}));
}

TEST_F(BatchPrint, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  EXPECT_EQ(run("'Merel-Nov 91' --output nodir/out.prn"), 1);
  EXPECT_NE(err.find("Cannot write nodir/out.prn: No such file or directory."), std::string::npos)
      << err;
  // The print file's name taken by a directory: the rename fails, and
  // neither the directory nor a half-written file is left behind.
  fs::create_directory(dir / "Merel-Nov_91.prn");
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_NE(err.find("Cannot write Merel-Nov_91.prn:"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_directory(dir / "Merel-Nov_91.prn"));
  EXPECT_EQ(newfiles(), std::vector<std::string>{"Merel-Nov_91.prn"});
}

TEST_F(BatchPrint, ExitCodes) {
  struct Case {
    const char* args;
    int status;
    const char* message;  // part of standard error
  };
  const Case cases[] = {
      {"'Scoop Refused'", 3,
       "tolvanik: ERROR. Not enough difference between front/back neck widths to shape scoop.\n"},
      {"'No Such Name'", 2, "Pattern name not found on file: No Such Name"},
      {"'Merel-Nov 91 and more'", 2, "not found"},
      {"", 2, "no pattern name"},
      {"'Merel-Nov 91' Other", 2, "more than one pattern name"},
      {"'Merel-Nov 91' --yarn 301 20", 2, "from 0 to 300"},
      {"'Merel-Nov 91' --yarn 20 -1", 2, "from 0 to 300"},
      {"'Merel-Nov 91' --yarn 20x 20", 2, "from 0 to 300"},
      {"'Merel-Nov 91' --yarn 20", 2, "needs STS and ROWS"},
      {"'Merel-Nov 91' --output", 2, "needs FILE"},
      {"'Merel-Nov 91' --colour red", 2, "unknown option --colour"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
    EXPECT_EQ(out, "") << c.args;
  }
  EXPECT_TRUE(newfiles().empty());
  EXPECT_EQ(run("--help"), 0);
  EXPECT_NE(out.find("usage: tolvanik print NAME"), std::string::npos);
}

TEST_F(BatchPrint, MissingOrOldPatternFileEndsWithStatusOne) {
  fs::remove(dir / "vns_patt.dat");
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_EQ(err, "tolvanik: Pattern data file not found.  Cannot open.\n");

  std::ofstream(dir / "vns_patt.dat", std::ios::binary)
      << "1" << slurp(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_patt.dat").substr(1);
  EXPECT_EQ(run("'Merel-Nov 91'"), 1);
  EXPECT_NE(err.find("not in the correct format"), std::string::npos) << err;
  EXPECT_TRUE(newfiles().empty());
}

TEST_F(BatchPrint, ADirectoryTheUserCannotWriteIsReported) {
  // Root writes anywhere: run as nobody in a directory it may only read.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the print as another user";
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  std::string cmd = "cd '" + dir.string() +
                    "' && setpriv --reuid=nobody --regid=nogroup --clear-groups '" +
                    TOLVANIK_BINARY + "' print 'Merel-Nov 91' 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[256] = "";
  std::string said;
  while (std::fgets(buf, sizeof buf, p)) said += buf;
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;
  EXPECT_EQ(said, "tolvanik: Cannot write Merel-Nov_91.prn: Permission denied.\n");
  EXPECT_TRUE(newfiles().empty());
}

TEST_F(BatchPrint, TheShippedPatternFileHoldsOnlyItsReservedRecord) {
  fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_patt.dat", dir / "vns_patt.dat",
                fs::copy_options::overwrite_existing);
  // In the current format (no format error), with no pattern to print, not
  // even the reserved record under its own name.
  EXPECT_EQ(run("'Merel-Nov 91'"), 2) << err;
  EXPECT_EQ(run("' RESERVED~'"), 2) << err;
  EXPECT_EQ(run("'~RESERVED~'"), 2) << err;
  EXPECT_NE(err.find("not found"), std::string::npos) << err;
}

}  // namespace
