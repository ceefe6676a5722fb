// Saves, deletes and conversions killed at random moments: the pattern file
// afterwards holds either its old content or the new, every time.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "pattern/patternops.h"
#include "store/convert.h"
#include "store/pattfile.h"
#include "store/recordcopy.h"
#include "store/rewrite.h"
#include "tests/support/design.h"
#include "tests/support/records.h"

namespace {

enum class Op { save, resave, remove, convert };

// One store operation on the files of paths, as the program does it: read
// the file, build the new one, put it in place. The new content.
std::string operate(Op op, const StorePaths& paths) {
  PattText t;
  if (!readpatttext(paths.dat, t)) return "";
  std::string bytes;
  PattRecord rec;
  patttorecord(design::everyfield(), rec);
  switch (op) {
    case Op::save:
      savedtext(t, savenew, 0, rec, bytes);
      break;
    case Op::resave:
      savedtext(t, saveagain, 40, rec, bytes);
      break;
    case Op::remove: {
      int16_t marks[maxrecords] = {};
      for (int i = 3; i < maxrecords; i += 7) marks[i] = 1;
      bytes = deletedtext(t, marks);
      break;
    }
    case Op::convert:
      bytes = convertrecords(t, '1', rec).bytes;
      break;
  }
  std::string err;
  restorepattfile(paths, bytes, t.bytes, err);
  return bytes;
}

std::string oldcontent(Op op) {
  if (op != Op::convert) return records::numbered(80);
  std::string s;
  for (int k = 0; k < 80; ++k) s += records::middle(k % 2 ? "O" : "R");
  return s;
}

TEST(KillSafe, AKilledRewriteLeavesTheOldFileOrTheNew) {
  const files::Scratch dir("killsafe");
  const StorePaths paths = pathsin(dir.string());
  const Op ops[] = {Op::save, Op::resave, Op::remove, Op::convert};

  // The new content of each operation, and how long one takes in a child.
  std::string fresh[4];
  long took = 0;
  for (int k = 0; k < 4; ++k) {
    files::write(paths.dat, oldcontent(ops[k]));
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      operate(ops[k], paths);
      _exit(0);
    }
    waitpid(pid, nullptr, 0);
    took = std::max<long>(took, std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    fresh[k] = files::read(paths.dat, "(missing)");
    ASSERT_NE(fresh[k], oldcontent(ops[k]));
  }

  std::mt19937 rng(12);
  std::uniform_int_distribution<long> delay(0, took + took / 4);
  constexpr int kRuns = 250;  // each run flushes to disk: 1000 take over a minute
  int oldleft = 0, newleft = 0;
  for (int run = 0; run < kRuns; ++run) {
    const int k = run % 4;
    const std::string old = oldcontent(ops[k]);
    files::write(paths.dat, old);
    files::write(paths.bkp, old);
    pid_t pid = fork();
    if (pid == 0) {
      operate(ops[k], paths);
      _exit(0);
    }
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const std::string now = files::read(paths.dat, "(missing)");
    if (now == old)
      ++oldleft;
    else if (now == fresh[k])
      ++newleft;
    else
      FAIL() << "run " << run << ": the pattern file is neither old nor new (" << now.size()
             << " bytes)";
  }
  // Both outcomes happen: the kills land before and after the rename.
  EXPECT_GT(oldleft, 0);
  EXPECT_GT(newleft, 0);
  std::printf("%d runs: %d left the old file, %d the new; one rewrite takes about %ld us\n", kRuns,
              oldleft, newleft, took);
}

}  // namespace
