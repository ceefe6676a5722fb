// Rewrites of the designer defaults file under a kill and on a full disk:
// the data file is always the old or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "defaults_fixture.h"
#include "tables/defaults.h"

namespace {

// The file with the second designer's scheme set to colour.
std::string filewith(const char* colour) {
  return records::defaults("RESERVED", "M") + records::defaults("ANNA", "M") +
         records::defaults("BERT", colour) + records::defaults("CARL", "G");
}

// Rewrites BERT's record again and again, switching the scheme between
// "Y" and "N", each time as "Change designer defaults" does; never returns.
[[noreturn]] void rewriteforever(DefaultsStore store) {
  for (int i = 0;; ++i) {
    Pattern p;
    std::strcpy(p.designer, "BERT");
    const char* colour = i % 2 ? "Y" : "N";
    changedefaults(
        p, store,
        [&](Pattern& q) {
          std::strcpy(q.scrcolour, colour);
          return int16_t{1};
        },
        MsgFn{});
  }
}

TEST_F(DefaultsFile, KillDuringARewriteLeavesTheOldOrTheNewFile) {
  const std::string yellow = filewith("Y"), none = filewith("N");
  files::write(data(), yellow);
  std::mt19937 random(20240611u);
  // Microseconds: long enough that rewrites finish (each flushes the work
  // file and the data file to disk) as well as being cut short.
  std::uniform_int_distribution<int> pause(0, 8000);
  int sawyellow = 0, sawnone = 0;
  for (int kill = 0; kill < 300; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) rewriteforever(store);
    usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    const std::string now = files::read(data());
    ASSERT_TRUE(now == yellow || now == none) << "after kill " << kill << ":\n" << now;
    sawyellow += now == yellow;
    sawnone += now == none;
  }
  // Both versions were seen: the kills did land among finished rewrites.
  EXPECT_GT(sawyellow, 0);
  EXPECT_GT(sawnone, 0);
}

// Two programs adding a designer each at the same moment, round after
// round: the rewrite reads the file under the lock, so both are on file.
TEST_F(DefaultsFile, TwoProgramsAddingDesignersAtOnceBothKeepTheirRecords) {
  for (int round = 0; round < 50; ++round) {
    files::write(data(), records::defaults("RESERVED", "M"));
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
      children[c] = fork();
      ASSERT_GE(children[c], 0);
      if (children[c] == 0) {
        close(go[1]);
        char g;
        if (::read(go[0], &g, 1) != 1) _exit(2);
        Pattern p;
        std::snprintf(p.designer, sizeof p.designer, "%-19s", c == 0 ? "ANNA" : "BERT");
        _exit(savedesigner(p, store, MsgFn{}) == 1 ? 0 : 1);
      }
    }
    close(go[0]);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    close(go[1]);
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    const std::string now = files::read(data());
    const std::string reserved = records::defaults("RESERVED", "M");
    const std::string anna = records::defaults("ANNA", "M"), bert = records::defaults("BERT", "M");
    ASSERT_TRUE(now == reserved + anna + bert || now == reserved + bert + anna)
        << "round " << round << ":\n"
        << now;
  }
}

// A small file system of its own, filled to the last block.
class FullDisk : public DefaultsFile {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    mounted = true;
  }
  void TearDown() override {
    if (mounted) umount(dir.path().c_str());
  }
  // Takes every free block with filler files.
  void fill() {
    std::string block(4096, 'x');
    for (int i = 0;; ++i) {
      std::string path = (dir / ("filler" + std::to_string(i))).string();
      std::FILE* f = std::fopen(path.c_str(), "w");
      ASSERT_NE(f, nullptr);
      bool full =
          std::fwrite(block.data(), 1, block.size(), f) != block.size() || std::fflush(f) != 0;
      std::fclose(f);
      if (full) {
        std::filesystem::remove(path);
        break;
      }
    }
    std::FILE* f = std::fopen((dir / "probe").c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(std::fputc('x', f) == EOF || std::fflush(f) != 0) << "the disk is not full";
    std::fclose(f);
    std::filesystem::remove(dir / "probe");
  }
  int16_t change() {
    Pattern p;
    std::strcpy(p.designer, "BERT");
    return changedefaults(
        p, store,
        [](Pattern& q) {
          std::strcpy(q.scrcolour, "N");
          return int16_t{1};
        },
        msg());
  }
  bool mounted = false;
};

TEST_F(FullDisk, NoRoomForTheWorkFile) {
  files::write(data(), filewith("Y"));
  fill();
  EXPECT_EQ(change(), 0);
  EXPECT_EQ(files::read(data()), filewith("Y"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], " ERROR.  Cannot write " + work() + ": No space left on device.");
}

TEST_F(FullDisk, AWorkFileOfAnEarlierRewriteKeepsTheOldRecords) {
  // The work file of an earlier rewrite has its block, but the new version
  // is written beside it, and there is no room for that.
  files::write(data(), filewith("Y"));
  files::write(work(), filewith("Y"));
  fill();
  EXPECT_EQ(change(), 0);
  EXPECT_EQ(files::read(data()), filewith("Y"));
  EXPECT_EQ(files::read(work()), filewith("Y"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], " ERROR.  Cannot write " + work() + ": No space left on device.");
  int temps = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    temps += e.path().filename().string().ends_with(".tmp");
  EXPECT_EQ(temps, 0);
}

// Room for one copy: the work file takes it and the data file finds none.
// The work file is then given the old records again, in the room it
// leaves when removed: it never keeps the change that failed.
TEST_F(FullDisk, TheWorkFileNeverKeepsAChangeThatFailed) {
  files::write(data(), filewith("Y"));
  fill();
  std::filesystem::remove(dir / "filler0");  // one page free
  EXPECT_EQ(change(), 0);
  EXPECT_EQ(files::read(data()), filewith("Y"));
  EXPECT_EQ(files::read(work()), filewith("Y"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], " ERROR.  Cannot write " + data() + ": No space left on device.");
}

TEST_F(FullDisk, NewDesignerIsToldAndGoesOnWithTheDefaultsUnsaved) {
  files::write(data(), filewith("Y"));
  fill();
  DesignerScreens screens;
  screens.askname = [](Pattern& p) {
    std::snprintf(p.designer, sizeof p.designer, "%-19s", "DORA");
    return int16_t{1};
  };
  screens.newdesigner = [](Pattern& p) {
    std::strcpy(p.scrcolour, "G");
    return int16_t{1};
  };
  Pattern p;
  EXPECT_EQ(identifydesigner(p, store, screens, msg()), 1);
  EXPECT_STREQ(p.scrcolour, "G");
  EXPECT_EQ(files::read(data()), filewith("Y"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], " ERROR.  Cannot write " + work() + ": No space left on device.");
}

}  // namespace
