// The sample designs of the shipped pattern file (tests/support/samples.h):
// the file is what the program's own save makes of them, each is a design
// the screens accept, and each prints its reviewed printout from the file.
// TOLVANIK_UPDATE_SAMPLES=1 rewrites data/vns_patt.dat from the samples,
// TOLVANIK_UPDATE_GOLDEN=1 the printouts.
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/startup.h"
#include "app/storescreens.h"
#include "entry/measlimits.h"
#include "kit/kit.h"
#include "pattern/stylecheck.h"
#include "pattern/styles.h"
#include "print/driver.h"
#include "store/rewrite.h"
#include "store/store.h"
#include "tables/needles.h"
#include "tests/support/diff.h"
#include "tests/support/files.h"
#include "tests/support/ledger.h"
#include "tests/support/params.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_patt.dat";
const char* kDate = "March 14, 1992    ";

bool updating(const char* what) {
  const char* u = std::getenv(what);
  return u && std::string(u) == "1";
}

// The pattern file the program's save makes of the samples: the shipped
// reserved record, then each sample saved as "Design new pattern" saves it
// (the name screen answered with the sample's name), in order.
std::string savedsamples() {
  const files::Scratch dir("samples");
  const std::string shipped = files::read(kShipped);
  files::write(dir / "vns_patt.dat", shipped.substr(0, shipped.find('\n') + 1));

  MemoryTerminal term;
  Kit kit(term);
  Pattern patt;
  Shell sh(kit, patt);
  sh.store.paths = pathsin(dir.string());
  setcolours(sh);
  setmainwindow(sh, 0);
  for (const samples::Sample& s : samples::designs()) {
    patt = samples::patternof(s);
    term.keys({kKeyEnter});  // the notice that the save is done
    EXPECT_EQ(savepattern(sh, savenew, [](Shell&, int16_t) -> int16_t { return 1; }), 1)
        << s.pattname;
  }
  return files::read(dir / "vns_patt.dat");
}

TEST(SampleFile, IsWhatTheProgramsSaveMakesOfTheSamples) {
  const std::string saved = savedsamples();
  if (updating("TOLVANIK_UPDATE_SAMPLES")) {
    files::write(kShipped, saved);
    GTEST_SKIP() << "rewrote " << kShipped;
  }
  EXPECT_EQ(files::read(kShipped), saved) << "(TOLVANIK_UPDATE_SAMPLES=1 rewrites the file)";
}

TEST(SampleFile, NamesTheSamplesInOrder) {
  std::vector<std::string> names, want;
  std::string err;
  ASSERT_EQ(listpatternnames(kShipped.c_str(), names, err), pattfound) << err;
  for (const samples::Sample& s : samples::designs()) want.emplace_back(s.pattname);
  EXPECT_EQ(names, want);
}

// The samples cover what a knitter looks for first.
TEST(SampleFile, CoversTheMethodsStylesUnitsAndSizes) {
  std::string seen;
  for (const samples::Sample& s : samples::designs()) {
    const design::Choice& c = s.choice;
    seen += std::string(" body") + c.bodymethod + " style" + c.garmstyle + " shoulder" +
            c.shoulder + " neck" + c.neckline + " collar" + c.collar + " units" + c.units + " sex" +
            c.sex;
  }
  for (const char* want : {" bodyH", " bodyM", " styleP", " styleC", " shoulderD", " shoulderS",
                           " shoulderR", " neckV", " collarS", " unitsI", " unitsM", " sexC"})
    EXPECT_NE(seen.find(want), std::string::npos) << want;
  // A round neck with a turtleneck or a cowl.
  EXPECT_TRUE(seen.find(" neckR collarT") != std::string::npos ||
              seen.find(" neckR collarC") != std::string::npos);
}

class SampleDesign : public ::testing::TestWithParam<samples::Sample> {
 protected:
  // The sample as loaded from the shipped file.
  Pattern loaded() {
    Pattern p;
    std::string err;
    EXPECT_EQ(loadpatternbyname(kShipped.c_str(), GetParam().pattname, p, err), pattfound) << err;
    return p;
  }
};

// Each passes the size and style checks without a warning, the finished
// measurements screen with the limits of the table alone (no default of
// theirs needs a widened limit), and the yarn screen's needle check.
TEST_P(SampleDesign, TheScreensAcceptIt) {
  Pattern p = loaded();
  std::vector<std::string> said;
  const MsgFn msg = [&said](const char* m) { said.emplace_back(m); };
  EXPECT_EQ(stylecheck(p, msg), 1);
  SizeRow row;
  ASSERT_EQ(readsizetable(p, row, msg, design::sizetable()), 1);
  EXPECT_EQ(measchecks(p, row, msg), 0);
  const char* ndl = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  if (bodybyhand(p)) {
    EXPECT_EQ(isstdneedle(p, p.bodyneedle, ndl), 1);
  }
  if (ribbingbyhand(p)) {
    EXPECT_EQ(isstdneedle(p, p.ribneedle, ndl), 1);
  }
  EXPECT_TRUE(said.empty()) << said.front();
}

std::string goldenpath(const samples::Sample& s) {
  return std::string(TOLVANIK_SOURCE_DIR) + "/tests/golden/" + s.file + ".prn";
}

// Printed from the file as the print from file prints it, the counts add up
// and the printout is the reviewed one.
TEST_P(SampleDesign, PrintsItsReviewedPrintout) {
  Pattern p = loaded();
  PrintRequest req;
  req.todaydate = kDate;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  std::string out, messages;
  ASSERT_EQ(makeprintout(
                p, req, [&](const char* m) { messages += std::string(m) + "\n"; }, {}, out),
            1)
      << "refused: " << messages;
  EXPECT_EQ(messages, "");
  std::string faults;
  for (const std::string& f : ledger::check(out)) faults += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults;

  const std::string path = goldenpath(GetParam());
  if (updating("TOLVANIK_UPDATE_GOLDEN")) {
    files::write(path, out);
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(fs::exists(path)) << "no golden file " << path
                                << " (TOLVANIK_UPDATE_GOLDEN=1 writes it)";
  const std::string d = diff::unified(files::read(path), out, path, "printout");
  EXPECT_TRUE(d.empty()) << d << "(TOLVANIK_UPDATE_GOLDEN=1 rewrites the file)";
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleDesign, ::testing::ValuesIn(samples::designs()),
                         params::named);

}  // namespace
