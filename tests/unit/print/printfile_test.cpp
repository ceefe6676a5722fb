// The print file: its name from the pattern name, and writing it whole.
#include "print/printfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// Blanks at the ends go first, then each byte other than an ASCII letter, digit, hyphen or
// underscore becomes an underscore. Dots are replaced too, so the sole extension is the added
// .prn; a name with nothing left falls back to pattern.
TEST(PrintFileName, TrimmedWithOtherCharactersReplaced) {
  struct Case {
    const char* pattname;
    const char* file;
  } cases[] = {
      {"Merel-Nov 91   ", "Merel-Nov_91.prn"},
      {"  Tobin bear   ", "Tobin_bear.prn"},
      {"a/b\\c.d*e?f   ", "a_b_c_d_e_f.prn"},
      {"under_score-OK9", "under_score-OK9.prn"},
      {"..", "__.prn"},
      {"vns_patt.dat", "vns_patt_dat.prn"},  // never a data file of the program
      {"caf\xc3\xa9", "caf__.prn"},          // each byte of a non-ASCII letter
      {"               ", "pattern.prn"},
      {"", "pattern.prn"},
  };
  for (const Case& c : cases) EXPECT_EQ(printfilename(c.pattname), c.file) << c.pattname;
}

class PrintFileWrite : public testing::Test {
 protected:
  // Counts what is in the scratch directory, so a work file left behind shows up as an extra
  // entry.
  size_t entries() { return files::entries(dir); }
  files::Scratch dir{"prn"};
};

TEST_F(PrintFileWrite, ReplacesTheFileWholeAndLeavesNoWorkFile) {
  const std::string path = (dir / "x.prn").string();
  std::string err;
  ASSERT_TRUE(writeprintfile(path, std::string("\n\r  first\f"), err)) << err;
  // The explicit length of 10 keeps the NUL and the x after it; a plain literal would end at the
  // NUL.
  ASSERT_TRUE(writeprintfile(path, std::string("\n\r  2nd\f\0x", 10), err)) << err;
  EXPECT_EQ(files::read(path), std::string("\n\r  2nd\f\0x", 10));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(PrintFileWrite, CheckFindsWhetherTheFileCanBeWrittenWithoutMakingIt) {
  std::string err;
  EXPECT_TRUE(canwriteprintfile((dir / "x.prn").string(), err)) << err;
  EXPECT_EQ(entries(), 0u);

  // A directory holding the target name makes both the check and the write fail. It is also the
  // one entry counted at the end, which shows that the failed write left nothing beside it.
  fs::create_directory(dir / "taken.prn");
  EXPECT_FALSE(canwriteprintfile((dir / "taken.prn").string(), err));
  EXPECT_NE(err.find("Is a directory"), std::string::npos) << err;
  EXPECT_FALSE(canwriteprintfile((dir / "none/x.prn").string(), err));
  EXPECT_NE(err.find("No such file or directory"), std::string::npos) << err;
  EXPECT_FALSE(writeprintfile((dir / "taken.prn").string(), "x", err));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
