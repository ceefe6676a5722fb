// Two programs changing one folder's pattern file at once: every change
// runs under the lock file's lock and reads the file afresh under it, so
// neither drops the other's save; a program that waits is told first; the
// lock of a killed program is gone with it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "pattern/patternops.h"
#include "store/filelock.h"
#include "store/pattfile.h"
#include "store/recordcopy.h"
#include "store/rewrite.h"
#include "store/store.h"
#include "tests/support/files.h"
#include "tests/support/records.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder, in memory when the system has a folder there: the
// rounds then cost no waits for the disk.
struct Scratch {
  Scratch() {
    const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm/" : ::testing::TempDir();
    std::string tmpl = base + "lock_XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = tmpl;
    paths = pathsin(dir.string());
  }
  ~Scratch() { fs::remove_all(dir); }
  fs::path dir;
  StorePaths paths;
};

PattRecord recordnamed(const std::string& name) {
  Pattern p = records::sound();
  std::snprintf(p.pattname, sizeof p.pattname, "%-15s", name.c_str());
  PattRecord r;
  patttorecord(p, r);
  return r;
}

void writefile(const StorePaths& paths, const std::string& bytes) {
  files::write(paths.dat, bytes);
}

// The names stored in the pattern file, blank-padded.
std::vector<std::string> namesof(const StorePaths& paths) {
  PattText text;
  std::vector<std::string> names;
  if (!readpatttext(paths.dat, text)) return names;
  for (int i = 1; i < text.records(); ++i) {
    char name[pattnamewidth + 1];
    names.push_back(recordname(text.line(i), name) ? name : "?");
  }
  return names;
}

// A child process that runs body once the parent lets it go; its exit
// status is body's result.
class Child {
 public:
  template <typename Body>
  explicit Child(Body body) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[1]);
      char go;
      const bool started = read(fds[0], &go, 1) == 1;
      _exit(started ? body() : 99);
    }
    close(fds[0]);
    go_ = fds[1];
  }
  ~Child() {
    if (go_ >= 0) close(go_);
    if (pid_ > 0 && status_ == -1) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  void go() {
    (void)!write(go_, "g", 1);
    close(go_);
    go_ = -1;
  }
  int wait() {
    int st = 0;
    waitpid(pid_, &st, 0);
    status_ = st;
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  int status_ = -1;
};

// Saves a new pattern through the store; 0 when saved.
int save(const StorePaths& paths, const std::string& name) {
  SaveRefusal refusal;
  std::string err;
  const Change got = savetofile(paths, savenew, recordnamed(name), {}, refusal, err);
  return got == Change::done ? 0 : 1;
}

// Two programs started together, each saving its own pattern into the same
// file, round after round: both patterns are on file every round.
TEST(Lock, TwoProgramsSavingAtOnceBothKeepTheirSaves) {
  Scratch s;
  PattRecord reserved = recordnamed("RESERVED");
  std::string empty;
  appendrecord(empty, reserved);
  int lost = 0;
  for (int round = 0; round < 200; ++round) {
    writefile(s.paths, empty);
    const std::string a = "ANNA " + std::to_string(round), b = "BERT " + std::to_string(round);
    Child first([&] { return save(s.paths, a); });
    Child second([&] { return save(s.paths, b); });
    first.go();
    second.go();
    ASSERT_EQ(first.wait(), 0) << "round " << round;
    ASSERT_EQ(second.wait(), 0) << "round " << round;
    const std::vector<std::string> names = namesof(s.paths);
    const bool both =
        names.size() == 2 &&
        ((names[0] == recordnamed(a).pattname && names[1] == recordnamed(b).pattname) ||
         (names[0] == recordnamed(b).pattname && names[1] == recordnamed(a).pattname));
    if (!both) ++lost;
    EXPECT_TRUE(both) << "round " << round << ": " << names.size() << " on file";
    if (lost > 3) break;
  }
}

// A change waits for a lock another program holds, and is told so first;
// the lock of a program killed while holding it is gone with it.
TEST(Lock, AHeldLockIsWaitedForAndAKilledHoldersLockIsGone) {
  Scratch s;
  const std::string lockpath = lockfileof(s.paths.dat);
  EXPECT_EQ(lockpath, (s.dir / "vns_patt.lck").string());
  int held[2], release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  // The holder tells when it has the lock and lets it go when told.
  Child holder([&] {
    FileLock lock;
    std::string err;
    if (!lock.take(lockpath, {}, err)) return 1;
    (void)!write(held[1], "h", 1);
    char c;
    (void)!read(release[0], &c, 1);
    return 0;
  });
  holder.go();
  char c;
  ASSERT_EQ(read(held[0], &c, 1), 1);
  int waited = 0;
  SaveRefusal refusal;
  std::string err;
  const Change got = savetofile(
      s.paths, savenew, recordnamed("WAITER"),
      [&] {
        ++waited;
        (void)!write(release[1], "r", 1);
      },
      refusal, err);
  EXPECT_EQ(got, Change::done) << err;
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(holder.wait(), 0);

  // Held by a program that is then killed: no wait at all.
  Child killed([&] {
    FileLock lock;
    std::string err2;
    if (!lock.take(lockpath, {}, err2)) return 1;
    (void)!write(held[1], "h", 1);
    pause();
    return 0;
  });
  killed.go();
  ASSERT_EQ(read(held[0], &c, 1), 1);
  kill(killed.pid(), SIGKILL);
  EXPECT_EQ(killed.wait(), 128 + SIGKILL);
  waited = 0;
  EXPECT_EQ(savetofile(
                s.paths, savenew, recordnamed("AFTER"), [&] { ++waited; }, refusal, err),
            Change::done);
  EXPECT_EQ(waited, 0);
  EXPECT_EQ(namesof(s.paths), (std::vector<std::string>{recordnamed("WAITER").pattname,
                                                        recordnamed("AFTER").pattname}));
  for (int fd : {held[0], held[1], release[0], release[1]}) close(fd);
}

// What the file holds under the lock decides: a name saved meanwhile by
// another program is refused as a new one, and a re-save finds its record
// where it is now.
TEST(Lock, TheFileAsItIsUnderTheLockDecides) {
  Scratch s;
  std::string file;
  appendrecord(file, recordnamed("RESERVED"));
  appendrecord(file, recordnamed("FIRST"));
  appendrecord(file, recordnamed("MOVED"));
  writefile(s.paths, file);
  SaveRefusal refusal;
  std::string err;
  EXPECT_EQ(savetofile(s.paths, savenew, recordnamed("first"), {}, refusal, err), Change::declined);
  EXPECT_EQ(refusal, SaveRefusal::namefound);
  EXPECT_EQ(savetofile(s.paths, saveagain, recordnamed("GONE"), {}, refusal, err),
            Change::declined);
  EXPECT_EQ(refusal, SaveRefusal::namegone);
  PattRecord moved = recordnamed("MOVED");
  moved.chest = 50.0f;
  EXPECT_EQ(savetofile(s.paths, saveagain, moved, {}, refusal, err), Change::done);
  std::string want;
  appendrecord(want, recordnamed("RESERVED"));
  appendrecord(want, recordnamed("FIRST"));
  appendrecord(want, moved);
  PattText now;
  ASSERT_TRUE(readpatttext(s.paths.dat, now));
  EXPECT_EQ(std::string(now.bytes), want);
}

// Delete marks made on an older reading follow their names.
TEST(Lock, DeleteMarksFollowTheirNamesIntoTheFileAsItIsNow) {
  PattStore listed;
  const char* names[] = {"RESERVED", "ANNA", "BERT", "CARL"};
  std::string before;
  for (int i = 0; i < 4; ++i) {
    appendrecord(before, recordnamed(names[i]));
    std::snprintf(listed.pattnames[i], sizeof listed.pattnames[i], "%-15s", names[i]);
  }
  // Meanwhile ANNA was deleted and DORA added elsewhere.
  std::string after;
  for (const char* n : {"RESERVED", "BERT", "CARL", "DORA"}) appendrecord(after, recordnamed(n));
  PattText now;
  settext(now, after);
  int16_t marks[maxrecords] = {};
  marks[1] = 1;  // ANNA: gone
  marks[3] = 1;  // CARL: now number 2
  carrymarks(now, listed, marks);
  EXPECT_EQ(marks[1], 0);
  EXPECT_EQ(marks[2], 1);
  EXPECT_EQ(marks[3], 0);
  std::string want;
  for (const char* n : {"RESERVED", "BERT", "DORA"}) appendrecord(want, recordnamed(n));
  EXPECT_EQ(deletedtext(now, marks), want);
}

}  // namespace
