// Seeding a working folder with the shipped data files.
#include "app/seed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readfile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Seed, CopiesWhatIsMissingAndNeverOverwrites) {
  char tmpl[] = "/tmp/seedtest-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  const fs::path prefix = root / "prefix", shipped = prefix / "share" / "tolvanik";
  const fs::path work = root / "work";
  fs::create_directories(shipped);
  fs::create_directories(prefix / "bin");
  fs::create_directories(work);
  std::ofstream(shipped / "vns_size.dat") << "size table\n";
  std::ofstream(shipped / "vns_ndl.dat") << "needles\n";
  std::ofstream(shipped / "README") << "not a data file\n";
  std::ofstream(work / "vns_ndl.dat") << "my own needles\n";

  const std::string dir = shippeddatadir((prefix / "bin" / "tolvanik").string());
  EXPECT_EQ(fs::path(dir), fs::canonical(shipped));
  EXPECT_EQ(shippeddatadir((work / "tolvanik").string()), "") << "no share/ beside it";

  const SeedResult r = seeddatafiles(dir, work.string());
  EXPECT_EQ(r.copied, std::vector<std::string>{"vns_size.dat"});
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(readfile(work / "vns_size.dat"), "size table\n");
  EXPECT_EQ(readfile(work / "vns_ndl.dat"), "my own needles\n") << "a file there is kept";
  EXPECT_FALSE(fs::exists(work / "README"));
  EXPECT_EQ(seednote(r, dir),
            "tolvanik: this folder lacked vns_size.dat; copied from " + dir + ".");
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 2)
      << "no temporary file is left behind";

  // Nothing left to copy: nothing to say.
  const SeedResult again = seeddatafiles(dir, work.string());
  EXPECT_TRUE(again.copied.empty());
  EXPECT_EQ(seednote(again, dir), "");
  SeedResult three;
  three.copied = {"a", "b", "c"};
  EXPECT_EQ(seednote(three, "D"), "tolvanik: this folder lacked a, b and c; copied from D.");
  fs::remove_all(root);
}

}  // namespace
