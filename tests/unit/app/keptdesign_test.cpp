// A design outlives every refused save: a file problem, a full file, a
// name gone from the file. The design is typed once, the problem made, the
// save refused with its message, the problem put right, and the design
// saved and printed without typing it again (F2 at the main menu, or the
// way on that the refusal offers).
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "app/startup.h"
#include "flows_fixture.h"
#include "tests/support/screen.h"

namespace {

using namespace flows;

constexpr const char* kKept = " The pattern is kept.  Press [F2] at the main menu to save it.";
constexpr const char* kReminder =
    "The pattern in memory is NOT saved: [F2] at the main menu saves it.";
// From the title to a new design typed and named, up to its save.
constexpr const char* kTyped =
    " <Enter>D<Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter><PgDn><Enter>"
    "Tobin bear<Enter><Enter>";

class Kept : public Flows {
 protected:
  // Whether a screen at a key read showed text; the first such screen.
  bool showed(const std::string& text) { return framewith(text.c_str()) != nullptr; }
  // The design as typed, saved after what the file held, and its printout.
  void expectsaved(const std::string& before) {
    EXPECT_STREQ(patt.pattname, "Tobin bear     ");
    EXPECT_EQ(dat(), before + records::saved(patt));
    EXPECT_EQ(bkp(), dat());
    EXPECT_EQ(file("Tobin_bear.prn"), printoutof(patt));
    EXPECT_EQ(sh.unsaved, 0);
    // The reminder gone from the main menu the program ended at.
    EXPECT_EQ(term.frames().back().text(22, 1, 78), std::string(78, ' '));
  }

 public:  // for the cases' steps
  using StoreShell::write;
  std::string datpath() const { return sh.store.paths.dat; }
  std::string bkppath() const { return sh.store.paths.bkp; }
};

// Each file problem refuses the save with its message and keeps the design;
// once it is put right, F2 at the main menu saves it and prints it.
TEST_F(Kept, AFileProblemAtTheSaveKeepsTheDesignForF2) {
  const struct {
    const char* how;
    std::function<void(Kept&)> make, mend;
    std::string refusal;  // the start of the message line
  } cases[] = {
      {"a folder in place of the pattern file",
       [](Kept& t) {
         fs::rename(t.datpath(), t.datpath() + ".away");
         fs::create_directory(t.datpath());
       },
       [](Kept& t) {
         fs::remove(t.datpath());
         fs::rename(t.datpath() + ".away", t.datpath());
       },
       " ERROR.  Pattern data file cannot be read: Is a directory."},
      {"a folder in place of the work file",
       [](Kept& t) {
         fs::remove(t.bkppath());
         fs::create_directory(t.bkppath());
       },
       [](Kept& t) { fs::remove(t.bkppath()); }, " ERROR.  Cannot write "},
      {"the pattern file in an old format", [](Kept& t) { t.write("1" + reserved().substr(1)); },
       [](Kept& t) { t.write(reserved()); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    write(reserved());
    fs::remove(dir / "Tobin_bear.prn");
    term = MemoryTerminal();
    patt = Pattern();
    sh.unsaved = 0;
    c.make(*this);
    press(kTyped);
    press("a");  // the refusal: its message, or the old-format notice
    term.at(kKept, [&] { c.mend(*this); });
    press("a");      // the kept message
    press("<F2>a");  // the save taken up, its completion notice
    press(kPrint);
    press("Q<Enter>");
    EXPECT_EQ(runshell(sh, kDay), 0);
    EXPECT_EQ(term.keys_left(), 0u);
    if (!c.refusal.empty()) {
      EXPECT_TRUE(showed(c.refusal));
    }
    // The main menu tells of the kept design until F2 saves it.
    int reminded = 0;
    for (const Screen& f : term.frames()) {
      const std::string text = f.ToString();
      reminded +=
          text.find("MAIN MENU") != std::string::npos && text.find(kReminder) != std::string::npos;
    }
    EXPECT_EQ(reminded, 1) << c.how;  // the key read of F2
    expectsaved(reserved());
  }
}

// A pattern file that is not there at the save is made, with its reserved
// record, as a first save into an empty file does: the design is saved and
// printed at once.
TEST_F(Kept, AMissingPatternFileIsMadeByTheSave) {
  fs::remove(datpath());
  press(kTyped);
  press("a");  // saved
  press(kPrint);
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  PattText text;
  ASSERT_TRUE(readpatttext(datpath(), text));
  ASSERT_EQ(text.records(), 2);
  EXPECT_EQ(text.line(1), records::saved(patt));
  EXPECT_EQ(file("Tobin_bear.prn"), printoutof(patt));
}

// The designer defaults file gone at "Change designer defaults" is told,
// not fatal; with both files put right the kept design is saved.
TEST_F(Kept, TheDefaultsFileGoneAtAChangeIsToldAndEndsNothing) {
  write(reserved());
  fs::create_directory(bkppath());  // the save refused: the work file cannot be made
  press(kTyped);
  press("aa");  // refused, kept
  term.at(" The pattern is kept.", [this] { fs::remove(defaults.data()); });
  press("U<Enter>C<Enter>");  // change designer defaults
  term.at(" ERROR.  Designer defaults file not found.  Cannot open.", [this] {
    fs::remove(bkppath());
    defaults.write(records::defaults("RESERVED") + records::defaults("MEREL"));
  });
  press("a");  // told
  press("R<Enter><F2>a");
  press(kPrint);
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_TRUE(showed(" ERROR.  Designer defaults file not found.  Cannot open."));
  expectsaved(reserved());
}

// A full file offers to delete first; the design is then saved without
// being typed again, and printed, as the flow goes on.
TEST_F(Kept, AFullFileOffersToDeleteFirstThenSaves) {
  const std::string full = fileof(99);
  write(full);
  press(kTyped);
  press("a");                     // "Pattern file is full."
  press("y");                     // delete patterns now
  press("<Esc>");                 // their help page
  press("1<Enter><Enter><F2>a");  // number 1 marked, deleted, the completion notice
  press("a");                     // the file now holds 98: the last-but-one warning
  press("a");                     // saved
  press(kPrint);
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_TRUE(showed("ERROR.  Pattern is NOT saved.  Pattern file is full."));
  EXPECT_TRUE(showed(" Delete patterns now, then save this one (Y/N)? "));
  EXPECT_FALSE(showed(kKept));
  // Pattern 1 gone, the design saved last.
  expectsaved(reserved() + full.substr(2 * reserved().size()));
}

// A re-save whose pattern has gone from the file meanwhile offers a new
// name; saying no keeps the design for F2, which offers it again.
TEST_F(Kept, AResaveOfANameGoneOffersANewName) {
  write(reserved() + recordofdesign("Anna 36"));
  press(" <Enter>C<Enter>1<Enter><Enter>");  // change pattern 1
  press(kEveryScreen);
  term.at("RESAVE OLD PATTERN DATA", [this] { write(reserved()); });  // deleted elsewhere
  press("<Enter><Enter>");                                            // re-save under the old name
  press("an");                                                        // not found; no new name now
  press("a");                                                         // kept
  press("<F2>");                                                      // taken up again
  press("ay");                         // not found; a new name this time
  press("Tobin bear<Enter><Enter>a");  // the name screen, saved
  press(kPrint);
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_TRUE(showed(" Save it under a new name (Y/N)? "));
  EXPECT_TRUE(showed(kKept));
  expectsaved(reserved());
}

// While a design is kept, what would give it up asks first: another
// design, a load, the end of the program. Any key but Enter keeps it.
TEST_F(Kept, GivingUpAKeptDesignAsksFirst) {
  write(reserved());
  fs::create_directory(bkppath());
  press(kTyped);
  press("aa");               // refused, kept
  press("Q<Enter>b");        // Quit: asked, kept
  press("D<Enter>b");        // Design new pattern: asked, kept
  press("Q<Enter><Enter>");  // Quit: asked, let go
  EXPECT_EQ(runshell(sh, kDay), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  int asked = 0;
  for (const Screen& f : term.frames())
    asked += screens::messagebar(f) ==
             " Pattern NOT saved.  Press ENTER to go on without it, any other key to return.";
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(dat(), reserved());
}

// A read-only folder refuses the save and "Change designer defaults" with
// the system's reason, and ends nothing; writable again, the design is
// saved with F2.
TEST_F(Kept, AReadOnlyFolderIsToldAndEndsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "a read-only folder that stops root needs a mount (root)";
  // A small file system of its own, unmounted whatever the test comes to.
  struct Mount {
    fs::path at;
    bool done = false;
    ~Mount() {
      if (done) umount(at.c_str());
    }
  } ro{dir / "ro"};
  fs::create_directory(ro.at);
  if (mount("tmpfs", ro.at.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  ro.done = true;
  for (const char* f : {"vns_size.dat", "vns_ndl.dat", "vns.hlp", "vns.ndx"})
    fs::copy_file(dir / f, ro.at / f);
  fs::copy_file(defaults.data(), ro.at / "vns_dflt.dat");
  std::ofstream(ro.at / "vns_patt.dat", std::ios::binary) << reserved();
  sh.store.paths = pathsin(ro.at.string());
  sh.defaults.datapath = (ro.at / "vns_dflt.dat").string();
  sh.defaults.workpath = (ro.at / "vns_dflt.bkp").string();
  fs::current_path(ro.at);
  auto remount = [&ro](unsigned long flags) {
    return mount(nullptr, ro.at.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
  };
  ASSERT_TRUE(remount(MS_RDONLY)) << std::strerror(errno);

  press(kTyped);
  press("aa");                             // refused, kept
  press("U<Enter>C<Enter><PgDn><Enter>");  // change designer defaults, accepted as they are
  term.at("vns_dflt.bkp: Read-only file system.", [&] { EXPECT_TRUE(remount(0)); });
  press("a");  // refused too; then the folder is writable again
  press("R<Enter>");
  press("<F2>a");
  press(kPrint);
  press("Q<Enter>");
  EXPECT_EQ(runshell(sh, kDay), 0);
  fs::current_path(dir);
  EXPECT_EQ(term.keys_left(), 0u);
  int readonly = 0;
  for (const Screen& f : term.frames())
    readonly += screens::messagebar(f).find(": Read-only file system.") != std::string::npos;
  EXPECT_EQ(readonly, 2);  // the save, the designer defaults
  EXPECT_EQ(file("ro/vns_patt.dat"), reserved() + records::saved(patt));
  EXPECT_EQ(file("ro/Tobin_bear.prn"), printoutof(patt));
}

}  // namespace
