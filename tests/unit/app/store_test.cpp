// The pattern store's screens on the memory terminal: the list window, load,
// save, delete and convert with their messages and notices.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "app/listpatterns.h"
#include "app/notices.h"
#include "app/startup.h"
#include "app/storescreens.h"
#include "kit/keys.h"
#include "store/filelock.h"
#include "store/pattfile.h"
#include "store/record.h"
#include "store/rewrite.h"
#include "store_fixture.h"
#include "tests/support/records.h"
#include "tests/support/screen.h"

namespace {

using Store = StoreShell;

constexpr const char* kNoData = "ERROR.  No data on pattern file.";
// After a refused save: the design is kept for F2 at the main menu.
constexpr const char* kKept = " The pattern is kept.  Press [F2] at the main menu to save it.";

// The name screen of a save: gives the names in turn, counting its calls.
struct Names {
  std::vector<const char*> names;
  int calls = 0;
  NameScreen screen() {
    return [this](Shell& s, int16_t) -> int16_t {
      if (calls >= static_cast<int>(names.size())) return 0;
      std::snprintf(s.patt.pattname, sizeof s.patt.pattname, "%-15s", names[calls++]);
      return 1;
    };
  }
};

// Rows 8 to 12 of the screen (the five name rows of the window).
std::string namerows(const Screen& s) {
  std::string out;
  for (int r = 8; r <= 12; ++r) out += s.text(r, 4, 72) + "\n";
  return out;
}

TEST_F(Store, ListOfSixteenPagesByFifteen) {
  write(fileof(16));
  ASSERT_EQ(readpattnames(sh), 1);
  EXPECT_EQ(sh.store.pattcount, 16);
  term.type("16");
  term.keys({kKeyEnter, kKeyEnter});  // refused on page 1; the message's key
  term.keys({kKeyPgDn, kKeyPgDn, kKeyPgUp, kKeyEsc, kKeyEnter});
  EXPECT_EQ(listpatterns(sh, listload), 0);

  EXPECT_TRUE(screens::shows(frame(0), screens::picture("load-list-page-1")));
  // The title bright on the border colour; the border keeps its own.
  EXPECT_EQ(frame(0).attr(4, 29), 0x5A);
  EXPECT_EQ(frame(0).attr(4, 28), 0x52);
  EXPECT_EQ(frame(0).attr(6, 23), 0x70);
  // Number in the window's colour, name in the field colour, the
  // two-character field just after the prompt, the cursor in it.
  EXPECT_EQ(frame(0).attr(8, 6), 0x70);
  EXPECT_EQ(frame(0).attr(8, 9), 0x50);
  EXPECT_EQ(frame(0).attr(15, 47), 0x50);
  EXPECT_EQ(frame(0).attr(15, 48), 0x50);
  EXPECT_EQ(frame(0).attr(15, 49), 0x70);
  EXPECT_EQ(frame(0).cursor_row, 15);
  EXPECT_EQ(frame(0).cursor_col, 47);

  EXPECT_EQ(screens::messagebar(frame(3)), "ERROR.  Invalid selection number.  Try again.");
  EXPECT_EQ(namerows(frame(5)), namerows(frame(6)));  // PgDn on the last page shows it again
  EXPECT_EQ(frame(5).text(8, 4, 20), "  16 PATTERN 16     ");
  EXPECT_EQ(frame(5).text(9, 4, 72), std::string(72, ' '));
  EXPECT_EQ(namerows(frame(7)), namerows(frame(0)));  // PgUp: back to 1 to 15
}

TEST_F(Store, LoadPicksByNumberAndAccepts) {
  std::string file = reserved() + recordof("FIRST", 40.0f) + recordof("Second One", 42.0f);
  write(file);
  term.type("2");
  term.keys({kKeyEnter, 'n'});  // not accepted: the prompt again
  term.type("2");
  term.keys({kKeyEnter, kKeyEnter});
  ASSERT_EQ(loadpattern(sh), 1);
  EXPECT_STREQ(sh.patt.pattname, "Second One     ");
  EXPECT_FLOAT_EQ(sh.patt.chest, 42.0f);
  EXPECT_EQ(sh.patt.dfltmeas, 0);
  EXPECT_EQ(screen().text(2, 21, 15), "Second One     ");  // on the status line
  // The accept question.
  const Screen& ask = frame(2);
  EXPECT_EQ(ask.text(17, 4, 34), "Pattern name selected: Second One ");
  EXPECT_EQ(ask.attr(17, 27), 0x50);
  EXPECT_EQ(ask.text(18, 4, 21), "Accept (Yes or No): Y");
  EXPECT_EQ(ask.attr(18, 24), 0x50);
  EXPECT_EQ(ask.cursor_col, 24);
  EXPECT_EQ(frame(3).text(17, 4, 34), std::string(34, ' '));  // blanked after "n"
  EXPECT_EQ(dat(), file);                                     // a load writes nothing
}

// The scheme and reserved defaults a record does not hold come from the
// defaults record read last (after "Change designer defaults", the file's
// last designer), not from what the pattern in memory had.
// A load takes the reserved defaults of the defaults record read last, but
// keeps the colour scheme in force: the designer data screen after it names
// the scheme the screen shows.
TEST_F(Store, LoadKeepsTheSchemeInForceAndTakesTheReservedDefaultsReadLast) {
  write(reserved() + recordof("FIRST", 40.0f));
  std::strcpy(sh.patt.scrcolour, "M");
  std::strcpy(sh.patt.colourname, "Magenta");
  std::strcpy(sh.defaults.buf.scrcolour, "G");
  std::strcpy(sh.defaults.buf.dfltresv1, "007");
  term.type("1");
  term.keys({kKeyEnter, kKeyEnter});
  ASSERT_EQ(loadpattern(sh), 1);
  EXPECT_STREQ(sh.patt.scrcolour, "M");
  EXPECT_STREQ(sh.patt.colourname, "Magenta");
  EXPECT_STREQ(sh.patt.dfltresv1, "007");
}

TEST_F(Store, QuittingTheListDuringALoadKeepsThePattern) {
  write(fileof(3));
  std::strcpy(sh.patt.pattname, "OLD ONE        ");
  sh.patt.chest = 38.5f;
  showpattname(sh, 1);
  term.keys({kKeyEsc, 'x'});  // not confirmed: the prompt again
  term.keys({kKeyEsc, kKeyEnter});
  EXPECT_EQ(loadpattern(sh), 0);
  EXPECT_STREQ(sh.patt.pattname, "               ");
  EXPECT_EQ(sh.patt.dfltmeas, 0);
  EXPECT_FLOAT_EQ(sh.patt.chest, 38.5f);
  EXPECT_EQ(screen().text(2, 21, 15), "OLD ONE        ");
  EXPECT_EQ(screens::messagebar(frame(1)),
            " ESC key pressed.  Press ENTER to quit, any other key to return.");
}

// A choice in the list window names the current pattern only when a load
// accepts it: a number answered "N" and then quit, or one marked for
// deletion, leaves the name as it was.
TEST_F(Store, OnlyAnAcceptedLoadNamesTheCurrentPattern) {
  write(fileof(3));
  term.type("2");
  term.keys({kKeyEnter, 'n', kKeyEsc, kKeyEnter});
  EXPECT_EQ(loadpattern(sh), 0);
  EXPECT_STREQ(sh.patt.pattname, "               ");

  std::strcpy(sh.patt.pattname, "CURRENT        ");
  term.type("3");
  term.keys({kKeyEnter, kKeyEnter, kKeyF2, kKeySpace});
  EXPECT_EQ(deletepatterns(sh), 1);
  EXPECT_STREQ(sh.patt.pattname, "CURRENT        ");
  EXPECT_EQ(dat(), fileof(2));
}

// A pattern file without any record (empty, or blank lines only) gets its
// reserved record before the first pattern saved, so that the pattern is
// listed and can be loaded.
TEST_F(Store, TheFirstSaveIntoAFileWithoutRecordsComesAfterAReservedRecord) {
  for (const char* empty : {"", "\r\n   \r\n"}) {
    write(empty);
    Names names{{"FIRST"}};
    term.key(kKeySpace);  // the completion notice
    ASSERT_EQ(savepattern(sh, 1, names.screen()), 1);
    PattText text;
    ASSERT_TRUE(readpatttext(sh.store.paths.dat, text));
    ASSERT_EQ(text.records(), 2) << dat();
    EXPECT_EQ(text.line(1), recordof("FIRST"));
    ASSERT_EQ(readpattnames(sh), 1);
    EXPECT_EQ(sh.store.pattcount, 1);
    EXPECT_STREQ(sh.store.pattnames[1], "FIRST          ");
  }
}

// A pattern file that is not there, or a folder in its place, ends no pass
// and no program: every pass says why on the message line and changes
// nothing, and a save into a missing file makes it.
TEST_F(Store, APatternFileThatCannotBeReadIsAMessageNeverFatal) {
  const std::string missing = " ERROR.  Pattern data file not found.  Cannot open.";
  const std::string folder = " ERROR.  Pattern data file cannot be read: Is a directory.";
  for (bool isfolder : {false, true}) {
    std::remove(sh.store.paths.dat.c_str());
    if (isfolder) {
      ASSERT_EQ(mkdir(sh.store.paths.dat.c_str(), 0755), 0);
    }
    OwnShell o(sh.store.paths, patternof("KEPT", 44.0f));
    for (int i = 0; i < 6; ++i) o.term.key(kKeySpace);  // a key for every message
    EXPECT_EQ(loadpattern(o.sh), 0);
    EXPECT_EQ(readpattnames(o.sh), 2);
    EXPECT_EQ(deletepatterns(o.sh), 0);  // its help page first, then the message
    EXPECT_EQ(convertpattfile(o.sh), 1);
    Names names{{"KEPT"}};
    EXPECT_EQ(savepattern(o.sh, 1, names.screen()), isfolder ? 0 : 1);
    std::vector<std::string> want(isfolder ? 5 : 4, isfolder ? folder : missing);
    if (isfolder) want.push_back(kKept);
    EXPECT_EQ(o.shown(), want) << isfolder;
    EXPECT_EQ(o.sh.unsaved, isfolder ? savenew : 0);
    EXPECT_EQ(o.patt.chest, 44.0f);  // the pattern in memory as it was
    if (isfolder) {
      rmdir(sh.store.paths.dat.c_str());
      EXPECT_EQ(dat(), "(missing)");
    } else {
      PattText text;
      ASSERT_TRUE(readpatttext(sh.store.paths.dat, text));
      ASSERT_EQ(text.records(), 2);
      EXPECT_EQ(text.line(1), recordof("KEPT", 44.0f));
    }
  }
}

TEST_F(Store, OnlyTheReservedRecordMeansNoData) {
  write(reserved());
  term.key(kKeySpace);
  EXPECT_EQ(loadpattern(sh), 0);
  term.key(kKeySpace);
  EXPECT_EQ(deletepatterns(sh), 0);
  term.key(kKeySpace);
  EXPECT_EQ(readpattnames(sh), 2);
  EXPECT_EQ(messagesshown(), (std::vector<std::string>{kNoData}));
  EXPECT_EQ(term.frames().size(), 3u);
  EXPECT_EQ(dat(), reserved());
}

TEST_F(Store, AFileInAnOldFormatIsRefusedWithTheNotice) {
  std::string old = "1" + reserved().substr(1);
  write(old);
  term.key(kKeySpace);
  EXPECT_EQ(loadpattern(sh), 0);
  EXPECT_EQ(frame(0).text(8, 8, 60),
            "***ERROR***  Pattern data file is not in the correct format.");
  EXPECT_EQ(screen().text(14, 9, 42), std::string(42, ' '));  // the status line blanked
}

TEST_F(Store, DeleteMarksInTheFieldColourAndRemovesThemInOneRewrite) {
  write(fileof(5));
  term.type("3");
  term.keys({kKeyEnter, 'N'});  // answered No: not marked
  term.type("3");
  term.keys({kKeyEnter, kKeyEnter});  // marked
  term.type("5");
  term.keys({kKeyEnter, 'y'});
  term.keys({kKeyF2, kKeySpace});  // F2, then the completion notice's key
  EXPECT_EQ(deletepatterns(sh), 1);

  const Screen& first = frame(0);
  EXPECT_EQ(first.text(14, 4, 72),
            "Type number for pattern name, [F2] when all deletes have been selected, ");
  EXPECT_NE(first.row_text(4).find("-DELETE OLD PATTERN DATA-"), std::string::npos);
  EXPECT_EQ(frame(3).attr(10, 6), 0x70);  // after "N": 3 unmarked
  EXPECT_EQ(frame(6).attr(10, 6), 0x50);  // after Enter: 3 in the field colour
  EXPECT_EQ(frame(6).attr(10, 7), 0x50);
  EXPECT_EQ(frame(6).attr(9, 6), 0x70);
  EXPECT_EQ(frame(6).attr(10, 9), 0x50);
  const Screen& done = term.frames().back();
  EXPECT_NE(done.ToString().find("* * * PATTERN FILE DELETIONS COMPLETED * * *"),
            std::string::npos);
  const std::string want =
      reserved() + recordof("PATTERN 1") + recordof("PATTERN 2") + recordof("PATTERN 4");
  EXPECT_EQ(dat(), want);
  EXPECT_EQ(bkp(), want);
}

TEST_F(Store, F2WithNothingMarkedRewritesTheFileUnchanged) {
  write(fileof(4));
  term.keys({kKeyF2, kKeySpace});
  EXPECT_EQ(deletepatterns(sh), 1);
  EXPECT_EQ(dat(), fileof(4));
  EXPECT_EQ(bkp(), fileof(4));
  EXPECT_NE(term.frames().back().ToString().find("DELETIONS COMPLETED"), std::string::npos);
}

TEST_F(Store, ListOnlyIgnoresNumbers) {
  write(fileof(2));
  ASSERT_EQ(readpattnames(sh), 1);
  term.type("1");
  term.keys({kKeyEnter, kKeyF2, kKeyEsc, kKeyEnter});
  EXPECT_EQ(listpatterns(sh, listonly), 0);
  EXPECT_TRUE(messagesshown().size() == 1);                   // only the Esc confirmation
  EXPECT_EQ(frame(0).text(14, 4, 30), std::string(30, ' '));  // no "Type number" line
}

TEST_F(Store, SaveNewWarnsWhenNearlyFullAndRefusesWhenFull) {
  const struct {
    int stored;
    const char* message;  // nullptr: none
    bool saved;
  } cases[] = {
      {89, nullptr, true},
      {90, "WARNING.  Pattern file is nearly full.  Time to delete.", true},
      {97, "WARNING.  Pattern file is nearly full.  Time to delete.", true},
      {98, "***WARNING***  Delete a pattern now or next one won't save.", true},
      {99, "ERROR.  Pattern is NOT saved.  Pattern file is full.", false},
  };
  for (const auto& c : cases) {
    OwnShell o(sh.store.paths, patternof("", 44.0f));
    MemoryTerminal& t = o.term;
    write(fileof(c.stored));
    if (c.message) t.key(kKeySpace);
    if (c.saved) t.key(kKeySpace);           // the completion notice
    if (!c.saved) t.keys({'n', kKeySpace});  // no deletes now; the design kept
    Names names{{"NEW ONE"}};
    EXPECT_EQ(savepattern(o.sh, 1, names.screen()), c.saved ? 1 : 0) << c.stored;
    std::vector<std::string> want;
    if (c.message) want.push_back(c.message);
    if (!c.saved) want.push_back(" Delete patterns now, then save this one (Y/N)? ");
    if (!c.saved) want.push_back(kKept);
    EXPECT_EQ(o.shown(), want) << c.stored;
    EXPECT_EQ(dat(), c.saved ? fileof(c.stored) + recordof("NEW ONE", 44.0f) : fileof(c.stored))
        << c.stored;
    EXPECT_EQ(t.keys_left(), 0u) << c.stored;
  }
}

TEST_F(Store, SaveNewUnderANameDifferingOnlyInCaseAsksAgain) {
  write(reserved() + recordof("MEREL-NOV 91"));
  Names names{{"merel-Nov 91", "MEREL-DEC 91"}};
  term.keys({kKeySpace, kKeySpace});
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 1);
  EXPECT_EQ(names.calls, 2);
  EXPECT_EQ(messagesshown(),
            (std::vector<std::string>{"ERROR.  Pattern name already on file.  Choose a new one."}));
  EXPECT_EQ(screen().text(2, 21, 15), "MEREL-DEC 91   ");
  EXPECT_EQ(dat(), reserved() + recordof("MEREL-NOV 91") + recordof("MEREL-DEC 91"));
}

TEST_F(Store, QuitAtTheNameScreenSavesNothing) {
  write(fileof(2));
  Names names{{}};
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 0);
  EXPECT_EQ(dat(), fileof(2));
  EXPECT_EQ(term.frames().size(), 0u);
}

TEST_F(Store, ResaveKeepsThePlaceAndANewNameIsAdded) {
  write(fileof(3));
  term.type("2");
  term.keys({kKeyEnter, kKeyEnter});
  ASSERT_EQ(loadpattern(sh), 1);
  sh.patt.chest = 46.0f;
  term.key(kKeySpace);
  ASSERT_EQ(savepattern(sh, 2, nullptr), 1);
  const std::string resaved =
      reserved() + recordof("PATTERN 1") + recordof("PATTERN 2", 46.0f) + recordof("PATTERN 3");
  EXPECT_EQ(dat(), resaved);
  EXPECT_EQ(bkp(), resaved);

  Names names{{"PATTERN 2B"}};
  sh.patt.chest = 48.0f;
  term.key(kKeySpace);
  ASSERT_EQ(savepattern(sh, 3, names.screen()), 1);
  EXPECT_EQ(dat(), resaved + recordof("PATTERN 2B", 48.0f));
}

TEST_F(Store, ResaveOfANameNoLongerOnFileWritesNothing) {
  write(fileof(2));
  std::strcpy(sh.patt.pattname, "GONE           ");
  term.keys({kKeySpace, 'n', kKeySpace});  // no new name; the design kept
  EXPECT_EQ(savepattern(sh, 2, nullptr), 0);
  EXPECT_EQ(messagesshown(),
            (std::vector<std::string>{"ERROR.  Pattern name not found on file.",
                                      " Save it under a new name (Y/N)? ", kKept}));
  EXPECT_EQ(dat(), fileof(2));
  EXPECT_EQ(sh.unsaved, saveagain);
}

// A value too wide for its place in the record never reaches the file.
TEST_F(Store, ARecordThatDoesNotFitIsNotSaved) {
  write(fileof(1));
  sh.patt.chest = 1000.0f;
  Names names{{"TOO WIDE"}};
  term.keys({kKeySpace, kKeySpace});
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 0);
  EXPECT_EQ(messagesshown(),
            (std::vector<std::string>{" ERROR.  Pattern is NOT saved: the chest 1000 does not fit.",
                                      kKept}));
  EXPECT_EQ(dat(), fileof(1));
}

TEST_F(Store, AFileThatCannotBeWrittenIsLeftAsItWasWithTheReason) {
  write(fileof(2));
  sh.store.paths.bkp = (dir / "no such folder/vns_patt.bkp").string();
  Names names{{"NEW"}};
  term.keys({kKeySpace, kKeySpace});
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 0);
  const std::vector<std::string> shown = messagesshown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], kKept);
  EXPECT_EQ(shown[0].substr(0, 22), " ERROR.  Cannot write ");
  EXPECT_NE(shown[0].find("/no such folder/vns_patt.bkp: No such fil"), std::string::npos)
      << shown[0];
  EXPECT_EQ(dat(), fileof(2));
  EXPECT_EQ(screen().text(14, 9, 42), std::string(42, ' '));  // the status line blanked
}

// A save that finds the pattern file's lock held by another program says so
// on the message line, waits for it, and then saves into the file as that
// program left it.
TEST_F(Store, ASaveThatWaitsForAnotherProgramSaysSo) {
  write(fileof(2));
  int held[2], release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    FileLock lock;
    std::string err;
    if (!lock.take(lockfileof(sh.store.paths.dat), {}, err)) _exit(1);
    (void)!::write(held[1], "h", 1);
    char c;
    (void)!::read(release[0], &c, 1);
    write(fileof(3));  // its own change, made under the lock
    _exit(0);
  }
  char c;
  ASSERT_EQ(::read(held[0], &c, 1), 1);
  bool told = false;
  term.at(" WAITING.  Another program is changing the pattern data file.", [&] {
    told = true;
    (void)!::write(release[1], "r", 1);
  });
  Names names{{"NEW"}};
  term.key(kKeySpace);  // the completion notice
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 1);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(told);
  EXPECT_EQ(dat(), fileof(3) + recordof("NEW"));
  EXPECT_EQ(screens::messagebar(screen()), "");  // the line gone once the wait is over
  for (int fd : {held[0], held[1], release[0], release[1]}) close(fd);
}

TEST_F(Store, ADamagedRecordIsNamedAndTheFileRewrittenOnlyWhenTheUserAgrees) {
  std::string cut = recordof("PATTERN 2").substr(0, 120) + "\r\n";
  std::string file = reserved() + recordof("PATTERN 1") + cut + recordof("PATTERN 3");
  write(file);
  term.key(kKeySpace);  // the damaged-record message
  ASSERT_EQ(readpattnames(sh), 1);
  EXPECT_EQ(messagesshown(),
            (std::vector<std::string>{
                " ERROR.  Pattern data file record 2 cannot be read.  It is damaged."}));
  EXPECT_EQ(sh.store.pattcount, 3);

  // A save asks first: No leaves the file as it was.
  Names names{{"NEW", "NEW"}};
  term.keys({'n', kKeySpace});
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 0);
  EXPECT_EQ(dat(), file);
  EXPECT_EQ(screens::messagebar(term.frames().end()[-2]),
            " Record 2 is damaged.  Rewrite the file, keeping it as it is (Y/N)? ");
  // Yes keeps the damaged record byte for byte.
  term.keys({'Y', kKeySpace});
  EXPECT_EQ(savepattern(sh, 1, names.screen()), 1);
  EXPECT_EQ(dat(), file + recordof("NEW"));

  // Loading it names the record and shows the list again.
  term.key(kKeySpace);  // the list's damaged-record message
  term.type("2");
  term.keys({kKeyEnter, kKeyEnter, kKeySpace});
  term.keys({kKeySpace, kKeyEsc, kKeyEnter});
  EXPECT_EQ(loadpattern(sh), 0);
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(Store, ConvertingAFileInTheCurrentFormatChangesNothing) {
  write(fileof(2));
  term.key(kKeySpace);
  EXPECT_EQ(convertpattfile(sh), 1);
  EXPECT_EQ(frame(0).text(8, 12, 51), "Pattern file data is already in the correct format.");
  EXPECT_EQ(frame(0).text(9, 23, 28), "It does NOT need converting.");
  EXPECT_EQ(frame(0).text(14, 9, 42), kWorkingStatus);
  EXPECT_EQ(screen().text(14, 9, 42), std::string(42, ' '));
  EXPECT_EQ(dat(), fileof(2));
  EXPECT_EQ(bkp(), "(missing)");
}

// Any other key at the backup reminder converts every record, the reserved
// one included, in one rewrite; the names can be read afterwards.
TEST_F(Store, ConvertingAnOlderFileRewritesItWhole) {
  write(records::middle("R") + records::middle("O"));
  term.keys({kKeySpace, kKeySpace});
  EXPECT_EQ(convertpattfile(sh), 1);
  EXPECT_EQ(frame(0).text(8, 11, 57), "You should have backed up (in DOS) your pattern data file");
  EXPECT_EQ(frame(1).text(8, 15, 46), "* * *  PATTERN FILE CONVERSION COMPLETED * * *");
  EXPECT_EQ(screen().text(14, 9, 42), std::string(42, ' '));
  PattText text;
  ASSERT_TRUE(readpatttext(sh.store.paths.dat, text));
  ASSERT_EQ(text.records(), 2);
  PattRecord r;
  ASSERT_EQ(decoderecord(text.line(1), 1, r, {}), recordread);
  EXPECT_STREQ(r.neckline, "R");
  EXPECT_STREQ(r.collar, "C");
  EXPECT_EQ(bkp(), dat());
  ASSERT_EQ(readpattnames(sh), 1);
  EXPECT_EQ(sh.store.pattcount, 1);
}

TEST_F(Store, EscAtTheBackupReminderChangesNothing) {
  const std::string old = "1 OLD FILE" + std::string(300, ' ') + "\r\n";
  write(old);
  term.key(kKeyEsc);
  EXPECT_EQ(convertpattfile(sh), 0);
  EXPECT_EQ(frame(0).text(8, 11, 57), "You should have backed up (in DOS) your pattern data file");
  EXPECT_EQ(screen().text(14, 9, 42), std::string(42, ' '));
  EXPECT_EQ(dat(), old);
}

}  // namespace
