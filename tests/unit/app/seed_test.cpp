// Seeding a working folder with the shipped data files.
#include "app/seed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// Builds an installed tree and a working folder in scratch space, then follows the start-up path:
// find the shipped data from the program's path, copy what is missing, word the note. The second
// seeding relies on the files the first one left.
TEST(Seed, CopiesWhatIsMissingAndNeverOverwrites) {
  const files::Scratch root("seed");
  const fs::path prefix = root / "prefix", shipped = prefix / "share" / "tolvanik";
  const fs::path work = root / "work";
  fs::create_directories(shipped);
  fs::create_directories(prefix / "bin");
  fs::create_directories(work);
  files::write(shipped / "vns_size.dat", "size table\n");
  files::write(shipped / "vns_ndl.dat", "needles\n");
  files::write(shipped / "README", "not a data file\n");
  files::write(work / "vns_ndl.dat", "my own needles\n");

  // No program file is created at this path; the bin and share folders around it are enough for
  // the lookup.
  const std::string dir = shippeddatadir((prefix / "bin" / "tolvanik").string());
  // Comparing with the canonical path keeps this true when the scratch folder is reached through a
  // symbolic link.
  EXPECT_EQ(fs::path(dir), fs::canonical(shipped));
  EXPECT_EQ(shippeddatadir((work / "tolvanik").string()), "") << "no share/ beside it";

  const SeedResult r = seeddatafiles(dir, work.string());
  EXPECT_EQ(r.copied, std::vector<std::string>{"vns_size.dat"});
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(files::read(work / "vns_size.dat"), "size table\n");
  EXPECT_EQ(files::read(work / "vns_ndl.dat"), "my own needles\n") << "a file there is kept";
  EXPECT_FALSE(fs::exists(work / "README"));
  EXPECT_EQ(seednote(r, dir),
            "tolvanik: this folder lacked vns_size.dat; copied from " + dir + ".");
  // The two are the kept needles file and the copied size table.
  EXPECT_EQ(files::entries(work), 2u) << "no temporary file is left behind";

  // Nothing left to copy: nothing to say.
  const SeedResult again = seeddatafiles(dir, work.string());
  EXPECT_TRUE(again.copied.empty());
  EXPECT_EQ(seednote(again, dir), "");
  SeedResult three;
  // Filled in by hand to test the joining of several names without touching the disk.
  three.copied = {"a", "b", "c"};
  EXPECT_EQ(seednote(three, "D"), "tolvanik: this folder lacked a, b and c; copied from D.");
}

}  // namespace
