// The pattern file operations without any screen: conversion record by
// record, and what a rewrite leaves when it cannot finish (a full disk, a
// folder the user cannot write, a kill at any moment).
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "pattern/patternops.h"
#include "store/convert.h"
#include "store/pattfile.h"
#include "store/recordcopy.h"
#include "store/rewrite.h"
#include "store/store.h"
#include "tests/support/design.h"
#include "tests/support/records.h"

namespace {

PattText textof(const std::string& bytes) {
  PattText t;
  settext(t, bytes);
  return t;
}

TEST(PattFile, RecordsAreTheLinesHoldingMoreThanBlanks) {
  PattText t = textof("2 A\r\n\r\n   \n2 B\r\n2 C");
  ASSERT_EQ(t.records(), 3);
  EXPECT_EQ(t.line(1), "2 B\r\n");
  EXPECT_EQ(t.line(2), "2 C");
  std::string out;
  appendline(out, t.line(2));
  EXPECT_EQ(out, "2 C\r\n");  // a last line without its end gets one
  // Lines of the writer's length are split where their line feeds are,
  // wherever those fall: the records are the lines holding more than blanks.
  const std::string written = records::named("WRITTEN", 40.0f);
  std::string inner = written;
  inner[100] = '\n';
  const std::string bare = written.substr(0, written.size() - 2) + "\n";
  const std::string blanks = std::string(written.size() - 3, ' ') + " \r\n";
  for (const std::string& file :
       {written + inner + bare + blanks + written, inner + written + inner.substr(0, 300),
        bare + inner + bare + "2 Z\n" + written, written + written.substr(0, 200),
        written + written + bare + written, written + written + bare + written + inner + written}) {
    std::vector<std::string_view> want;
    for (std::size_t at = 0; at < file.size();) {
      const std::size_t end = std::min(file.find('\n', at), file.size() - 1) + 1;
      const std::string_view line = std::string_view(file).substr(at, end - at);
      if (line.find_first_not_of(" \t\r\v\f\n") != std::string_view::npos) want.push_back(line);
      at = end;
    }
    PattText w = textof(file);
    ASSERT_EQ(w.records(), static_cast<int>(want.size()));
    for (int k = 0; k < w.records(); ++k) EXPECT_EQ(w.line(k), want[static_cast<std::size_t>(k)]);
  }
  char name[16];
  EXPECT_TRUE(recordname("  2  ~TOBIN BEAR     rest", name));
  EXPECT_STREQ(name, " TOBIN BEAR    ");
  EXPECT_FALSE(recordname("2 SHORT\r\n", name));
}

// The name columns found in place, in the writer's form and in every other
// spacing, and no name where a line end falls among them; a control
// character other than a line end is part of the name.
TEST(PattFile, NameColumnsInPlace) {
  using S = std::string;
  struct Case {
    S line;
    S name;  // empty: none
  } cases[] = {
      {"2 TOBIN BEAR      rest\r\n", "TOBIN BEAR     "},
      {"2\tTOBIN BEAR      rest", "TOBIN BEAR     "},
      {"\t2 TOBIN BEAR      rest", "TOBIN BEAR     "},
      {"2  \vTOBIN BEAR     rest", "TOBIN BEAR     "},
      {"2 TOBIN\tBEAR      rest", "TOBIN\tBEAR     "},
      {"2 TOBIN\x01"
       "BEAR      rest",
       "TOBIN\x01"
       "BEAR     "},
      {S("2 TOBIN\0BEAR      rest", 23), S("TOBIN\0BEAR     ", 15)},
      {"2 TOBIN BEAR\r   rest", ""},
      {"2 ABCDEFGHIJKLMN\r\n", ""},
      {"2 ABCDEFGHIJKLM\n", ""},
      {"2 ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
      {"2 ABCDEFGHIJKLMN", ""},
      {"22ABCDEFGHIJKLMNOP", "2ABCDEFGHIJKLMN"},
  };
  for (const Case& c : cases) {
    const char* cols = namecolumns(c.line);
    EXPECT_EQ(cols ? S(cols, pattnamewidth) : S(), c.name) << c.line;
  }
  // A NUL ends a stored name: what follows it counts as blanks.
  S line = records::named("TOBIN", 40.0f);
  line[7] = '\0';
  line[8] = 'X';
  PattText t = textof(records::named("RESERVED", 0.0f) + line);
  EXPECT_EQ(findpattern(t, "tobin", {}).result, pattfound);
  EXPECT_EQ(findpattern(t, "tobin x", {}).result, pattnotfound);
}

TEST(PattFile, SoundRecordsAndDamagedOnes) {
  std::string good = records::named("GOOD", 40.0f);
  EXPECT_TRUE(recordsound(good));
  std::string respaced = good;
  respaced.replace(1, 1, "   ");  // another spacing reads the same
  EXPECT_TRUE(recordsound(respaced));
  EXPECT_FALSE(recordsound(good.substr(0, 200) + "\r\n"));
  std::string letters = good;
  letters.replace(letters.size() - 8, 3, "abc");  // same length, a number is not one
  EXPECT_FALSE(recordsound(letters.substr(0, letters.size() - 3) + "x\r\n"));
}

// Both older versions, record by record: the fields they share keep their
// values, the new fields get theirs.
TEST(PattFile, ConvertsOlderVersionsRecordByRecord) {
  struct Case {
    const char* what;
    std::string file;
    const char* neck[3];    // neckline of each converted record
    const char* collar[3];  // collar of each
    const char* marks;      // the reserved marks 25 to 27
  } cases[] = {
      {"middle",
       records::middle("R") + records::middle("O") + records::middle("C"),
       {"R", "R", "R"},
       {"B", "C", "B"},
       "#"},
      {"oldest",
       records::oldest("V") + records::oldest("O") + records::oldest("C"),
       {"V", "R", "R"},
       {"B", "C", "B"},
       "*"},
  };
  for (const Case& c : cases) {
    PattText t = textof(c.file);
    PattRecord buf;
    Converted conv = convertrecords(t, versionletter(t), buf);
    EXPECT_EQ(conv.ndamaged, 0) << c.what;
    PattText out = textof(conv.bytes);
    ASSERT_EQ(out.records(), 3) << c.what;
    for (int16_t i = 0; i < 3; ++i) {
      PattRecord r;
      ASSERT_EQ(decoderecord(out.line(i), 0, r, {}), recordread) << c.what << i;
      EXPECT_STREQ(r.pattstatus, "2");
      EXPECT_STREQ(r.garmtype, "S");
      EXPECT_STREQ(r.neckline, c.neck[i]) << c.what << i;
      EXPECT_STREQ(r.collar, c.collar[i]) << c.what << i;
      EXPECT_STREQ(r.resvmark25, c.marks) << c.what;
      EXPECT_STREQ(r.resvmark27, c.marks) << c.what;
      EXPECT_FLOAT_EQ(r.chest, 40.0f) << c.what;
      EXPECT_FLOAT_EQ(r.backneck, 7.0f) << c.what;
      EXPECT_EQ(std::string(r.yarnname), records::pad("Shetland", 29)) << c.what;
      EXPECT_EQ(std::string(r.finishdate), records::pad("", 18)) << c.what;
    }
    EXPECT_EQ(out.line(0).size(), records::named("X", 1.0f).size()) << c.what;
  }
  // What only the middle version holds survives; the oldest gets the
  // values of a converted file.
  PattRecord m, o;
  PattText mt = textof(records::middle("R")), ot = textof(records::oldest("R"));
  decoderecord(textof(convertrecords(mt, '1', m).bytes).line(0), 1, m, {});
  decoderecord(textof(convertrecords(ot, 'O', o).bytes).line(0), 1, o, {});
  EXPECT_STREQ(m.resvcode16, "X");
  EXPECT_STREQ(m.ribstitch, "M");
  EXPECT_FLOAT_EQ(m.resvreal59, 59.5f);
  EXPECT_STREQ(o.resvcode16, "R");
  EXPECT_STREQ(o.resvcode22, "N");
  EXPECT_STREQ(o.ribstitch, "R");
  EXPECT_FLOAT_EQ(o.resvreal59, 0.0f);
  EXPECT_STREQ(o.machbrand, "OT");
}

TEST(PattFile, ARecordAnOldReaderCannotReadIsKeptAsItWas) {
  std::string cut = records::middle("R").substr(0, 90) + "\r\n";
  PattText t = textof(records::middle("R") + cut + records::middle("O"));
  PattRecord buf;
  Converted conv = convertrecords(t, '1', buf);
  EXPECT_EQ(conv.ndamaged, 1);
  EXPECT_EQ(conv.damaged, 1);
  PattText out = textof(conv.bytes);
  ASSERT_EQ(out.records(), 3);
  EXPECT_EQ(out.line(1), cut);
}

// Item of the record format: every value the entry screens accept fits its
// width; one past them is refused before anything is written.
TEST(PattFile, RecordsOutsideTheirWidthsNeverReachTheFile) {
  Pattern p = design::everyfield();
  p.stdsize = 52;
  p.bodyneedle = p.ribneedle = 99.0f;
  p.gaugests = p.gaugerows = 99.0f;
  p.chest = 999.9f;
  PattRecord r;
  patttorecord(p, r);
  std::string why;
  EXPECT_TRUE(recordfits(r, why)) << why;
  for (float PattRecord::*field : {&PattRecord::chest, &PattRecord::collarlength}) {
    PattRecord bad = r;
    bad.*field = 1000.0f;
    EXPECT_FALSE(recordfits(bad, why));
  }
  PattRecord gauge = r;
  gauge.gaugests = 100.0f;
  EXPECT_FALSE(recordfits(gauge, why));
  EXPECT_EQ(why, " ERROR.  Pattern is NOT saved: the gauge stitches 100 does not fit.");
}

// Runs fn in a child process; its exit status.
template <typename Fn>
int inchild(Fn fn) {
  pid_t pid = fork();
  if (pid == 0) _exit(fn());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// What a child reports back through a pipe: the failure message.
struct Outcome {
  bool ok = false;
  std::string err;
};

template <typename Setup>
Outcome replacewithin(const StorePaths& paths, const std::string& bytes, const std::string& old,
                      Setup setup) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  int status = inchild([&] {
    close(fds[0]);
    if (!setup()) return 3;
    std::string err;
    bool ok = restorepattfile(paths, bytes, old, err);
    (void)!write(fds[1], err.data(), err.size());
    return ok ? 0 : 1;
  });
  close(fds[1]);
  Outcome o;
  char buf[256];
  ssize_t k;
  while ((k = read(fds[0], buf, sizeof buf)) > 0) o.err.append(buf, static_cast<std::size_t>(k));
  close(fds[0]);
  EXPECT_NE(status, 3) << "the child could not set up";
  o.ok = status == 0;
  return o;
}

TEST(PattFile, AFullDiskLeavesThePatternFileAsItWas) {
  const files::Scratch dir("pattfiles");
  const StorePaths paths = pathsin(dir.string());
  const std::string old = records::numbered(3);
  files::write(paths.dat, old);
  files::write(paths.bkp, old);
  // A file size limit makes every write past it fail as a full disk does.
  Outcome o = replacewithin(paths, records::numbered(60), old, [] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{8192, 8192};
    return setrlimit(RLIMIT_FSIZE, &lim) == 0;
  });
  EXPECT_FALSE(o.ok);
  EXPECT_NE(o.err.find("Cannot write " + paths.bkp + ": File too large."), std::string::npos)
      << o.err;
  EXPECT_EQ(files::read(paths.dat, "(missing)"), old);
  EXPECT_EQ(files::read(paths.bkp, "(missing)"), old);
}

// Room for one copy of the new file: the work file takes it, the pattern
// file cannot be replaced, and there is no room left to give the work file
// its old content either. It is then removed and written again in the room
// it leaves: it never keeps the change that failed.
TEST(PattFile, AFullFileSystemNeverLeavesTheFailedChangeInTheWorkFile) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const files::Scratch dir("pattfiles");
  if (mount("tmpfs", dir.string().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  const StorePaths paths = pathsin(dir.string());
  const std::string old = records::numbered(3);  // one page each, old and new
  files::write(paths.dat, old);
  // Every page taken, then one given back.
  const std::string page(4096, 'x');
  int fillers = 0;
  for (;; ++fillers) {
    const std::string path = (dir / ("filler" + std::to_string(fillers))).string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const bool full = ::write(fd, page.data(), page.size()) != static_cast<ssize_t>(page.size());
    close(fd);
    if (full) break;
  }
  ASSERT_GT(fillers, 0);
  unlink((dir / "filler0").c_str());
  std::string err;
  EXPECT_FALSE(restorepattfile(paths, records::numbered(4), old, err));
  EXPECT_EQ(err, "Cannot write " + paths.dat + ": No space left on device.");
  EXPECT_EQ(files::read(paths.dat, "(missing)"), old);
  EXPECT_EQ(files::read(paths.bkp, "(missing)"), old);
  for (int i = 1; i <= fillers; ++i) unlink((dir / ("filler" + std::to_string(i))).c_str());
  umount(dir.string().c_str());
}

TEST(PattFile, AFullFileSystemLeavesThePatternFileAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const files::Scratch dir("pattfiles");
  if (mount("tmpfs", dir.string().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  const StorePaths paths = pathsin(dir.string());
  const std::string old = records::numbered(40);  // 17 kB of 64
  files::write(paths.dat, old);
  files::write(paths.bkp, old);
  // Fills what room is left: the write itself may come short.
  std::ofstream(dir / "filler", std::ios::binary) << std::string(30 * 1024, 'x');
  std::string err;
  EXPECT_FALSE(restorepattfile(paths, records::numbered(99), old, err));
  EXPECT_NE(err.find(": No space left on device."), std::string::npos) << err;
  EXPECT_EQ(files::read(paths.dat, "(missing)"), old);
  EXPECT_EQ(files::read(paths.bkp, "(missing)"), old);
  umount(dir.string().c_str());
}

TEST(PattFile, AFolderTheUserCannotWriteLeavesThePatternFileAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to an unprivileged user";
  const files::Scratch dir("pattfiles");
  const StorePaths paths = pathsin(dir.string());
  const std::string old = records::numbered(2);
  files::write(paths.dat, old);
  files::write(paths.bkp, old);
  chmod(dir.string().c_str(), 0555);
  Outcome o = replacewithin(paths, records::numbered(3), old, [] {
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
  });
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.err, "Cannot write " + paths.bkp + ": Permission denied.");
  EXPECT_EQ(files::read(paths.dat, "(missing)"), old);
  EXPECT_EQ(files::read(paths.bkp, "(missing)"), old);
  chmod(dir.string().c_str(), 0755);
}

}  // namespace
