// The fuzz replay: damaged pattern files, needle tables and size tables
// (tests/fuzz/corpus, made by tests/fuzz/make_corpus.py: special values in
// every numeric field, codes outside their tables, flipped bytes, cuts).
// Each gives either a sound printout or a clear error: never a negative
// count, "nan" or "inf" with exit 0, never a crash or a sanitizer report.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pattern/fatal.h"
#include "pattern/patternops.h"
#include "print/driver.h"
#include "store/recordcheck.h"
#include "store/recordcopy.h"
#include "tables/size.h"
#include "tests/support/design.h"
#include "tests/support/files.h"
#include "tests/support/printout.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(TOLVANIK_SOURCE_DIR) / "tests/fuzz/corpus";

std::vector<fs::path> cases(const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(kCorpus))
    if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

// What is wrong with a printout that came with exit status 0.
std::vector<std::string> unsound(const std::string& out) {
  static const std::regex nonnumber(R"(\b(nan|inf|NAN|INF)\b)");
  std::vector<std::string> faults;
  if (out.empty() || out.back() != '\f') faults.push_back("no page eject at the end");
  for (const std::string& line : printout::negativecounts(out))
    faults.push_back("negative: " + line);
  if (std::regex_search(out, nonnumber)) faults.push_back("nan or inf printed");
  return faults;
}

class FuzzReplay : public testing::Test {
 protected:
  // Prints FUZZ with the given pattern file and needle table; checks the outcome.
  void replay(const fs::path& pattfile, const fs::path& needles, const std::string& what) {
    fs::copy_file(pattfile, dir / "vns_patt.dat", fs::copy_options::overwrite_existing);
    fs::copy_file(needles, dir / "vns_ndl.dat", fs::copy_options::overwrite_existing);
    std::string cmd = "cd '" + dir.string() + "' && '" + TOLVANIK_BINARY +
                      "' print FUZZ --output - > out.prn 2> err.txt";
    int status = std::system(cmd.c_str());
    std::string out = files::read(dir / "out.prn");
    std::string err = files::read(dir / "err.txt");
    ASSERT_TRUE(WIFEXITED(status)) << what << ": " << err;
    const int code = WEXITSTATUS(status);
    ++outcomes[code];
    EXPECT_TRUE(code >= 0 && code <= 3) << what << ": exit " << code << "\n" << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << what << ": " << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << what << ": " << err;
    if (code == 0) {
      for (const std::string& f : unsound(out)) ADD_FAILURE() << what << ": " << f;
    } else {
      EXPECT_EQ(out, "") << what;
      EXPECT_EQ(err.rfind("tolvanik: ", 0), 0u) << what << ": " << err;
    }
  }

  files::Scratch dir{"fuzz"};
  int outcomes[256] = {};
};

TEST_F(FuzzReplay, DamagedPatternFiles) {
  const std::vector<fs::path> all = cases("patt-");
  ASSERT_GT(all.size(), 50u);
  const fs::path needles = fs::path(TOLVANIK_SOURCE_DIR) / "data/vns_ndl.dat";
  for (const fs::path& c : all) replay(c, needles, c.filename().string());
  // Some print, most are refused with the field that is wrong.
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
}

TEST_F(FuzzReplay, DamagedNeedleTables) {
  const std::vector<fs::path> all = cases("ndl-");
  ASSERT_GT(all.size(), 20u);
  for (const fs::path& c : all) replay(kCorpus / "shawl.dat", c, c.filename().string());
  EXPECT_GT(outcomes[1], 0);
}

// The size table gives the default measurements before the measurements
// screen, which only lets through what the load check lets through; what
// passes it prints soundly or is refused.
TEST(FuzzReplaySize, DamagedSizeTables) {
  const std::vector<fs::path> all = cases("size-");
  ASSERT_GT(all.size(), 20u);
  int sound = 0;
  for (const fs::path& c : all) {
    for (design::Choice choice : {design::Choice{.sex = "W", .size = 36},
                                  design::Choice{.sex = "M", .size = 42, .units = "M"},
                                  design::Choice{.sex = "C", .size = 24}}) {
      const std::string what = c.filename().string() + " " + choice.sex;
      Pattern p;
      design::build(choice, "FUZZ", p);
      SizeRow row;
      int16_t got = 0;
      try {
        got = dfltmeasure(
            p, 0, row, [](const char*) {}, c.c_str());
      } catch (const FatalError& e) {
        ADD_FAILURE() << what << ": " << e.what();  // the file is there and readable
      }
      if (got != 1) continue;
      PattRecord r;
      patttorecord(p, r);
      if (!checkrecord(r, 1).empty()) continue;
      ++sound;
      PrintRequest req;
      req.todaydate = "January 1, 1992   ";
      std::string out;
      if (makeprintout(
              p, req, [](const char*) {}, {}, out))
        for (const std::string& f : unsound(out)) ADD_FAILURE() << what << ": " << f;
    }
  }
  EXPECT_GT(sound, 0);
}

}  // namespace
