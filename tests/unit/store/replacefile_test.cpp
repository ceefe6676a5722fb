// Whole-file replacement: the new content in place, the old content kept
// on failure, and what a killed replacement left behind cleared away.
#include "store/replacefile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
 protected:
  void touch(const fs::path& p) { std::ofstream(p) << "part"; }

  files::Scratch dir{"replace"};
};

// A pid that no process has: a child that has ended and been waited for.
pid_t deadpid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(ReplaceFile, WritesTheNewContentWholeAndKeepsTheOldOnFailure) {
  const fs::path file = dir / "vns_dflt.dat";
  std::string err;
  ASSERT_TRUE(replacefile(file, "old\n", err)) << err;
  ASSERT_TRUE(replacefile(file, "new\n", err)) << err;
  EXPECT_EQ(files::read(file), "new\n");
  EXPECT_FALSE(replacefile((dir / "no/such/folder").string(), "x", err));
  EXPECT_EQ(err.rfind("Cannot write " + (dir / "no/such/folder").string() + ": ", 0), 0u) << err;
  EXPECT_EQ(files::entries(dir), 1u);
}

TEST_F(ReplaceFile, ClearsTheTemporaryFilesOfKilledReplacementsOnly) {
  const fs::path file = dir / "vns_patt.dat";
  const std::string dead = std::to_string(deadpid());
  const std::string alive = std::to_string(getppid());
  const fs::path stale = dir / (".vns_patt.dat." + dead + ".0.tmp");
  const fs::path running = dir / (".vns_patt.dat." + alive + ".0.tmp");
  const fs::path other = dir / (".vns_dflt.dat." + dead + ".0.tmp");  // another file's
  const fs::path foreign = dir / (".vns_patt.dat." + dead + ".0.tmp.keep");
  for (const fs::path& p : {stale, running, other, foreign}) touch(p);

  std::string err;
  ASSERT_TRUE(replacefile(file, "new\n", err)) << err;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::exists(foreign));
  EXPECT_EQ(files::read(file), "new\n");
}

}  // namespace
