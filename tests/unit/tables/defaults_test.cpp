// The designer defaults file: its records, the lookup, the rewrites.
#include "tables/defaults.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "defaults_fixture.h"
#include "pattern/fatal.h"

namespace {

namespace fs = std::filesystem;

// Screens standing in for the name and designer data screens: each answers
// as told and counts its calls.
struct FakeScreens {
  std::string name = "MEREL TOBIN";  // what the name screen is given
  // As with dataanswer, 1 means the screen was completed and 0 stands for Esc.
  int16_t nameanswer = 1;
  int16_t dataanswer = 1;
  const char* colour = "Y";  // what the data screen picks
  std::string offered;       // what the name screen offered
  int namecalls = 0, datacalls = 0, schemecalls = 0;

  // The callbacks capture this, so the FakeScreens object must stay alive and in place for as long
  // as the returned DesignerScreens is used. The counters and the offered name are then read from
  // that same object after the call under test.
  DesignerScreens screens() {
    DesignerScreens s;
    s.askname = [this](Pattern& p) {
      ++namecalls;
      // Copied before the next statement overwrites the buffer. What identifydesigner put there as
      // its offer would otherwise be lost.
      offered = p.designer;
      // Pads with blanks to 19 as a typed name would be: "MEREL TOBIN" has 11 characters, so 8
      // blanks follow, and an empty name becomes 19 blanks.
      std::snprintf(p.designer, sizeof p.designer, "%-19s", name.c_str());
      return nameanswer;
    };
    s.newdesigner = [this](Pattern& p) { return datascreen(p); };
    s.schemechanged = [this] { ++schemecalls; };
    return s;
  }
  // Serves both as the new designer screen and as the edit step passed to changedefaults, so
  // datacalls counts either use. The colour is written even when the answer is 0, which lets the
  // Esc tests show that an abandoned change does not reach the file.
  int16_t datascreen(Pattern& p) {
    ++datacalls;
    std::snprintf(p.scrcolour, sizeof p.scrcolour, "%s", colour);
    return dataanswer;
  }
};

// Pins the exact bytes on file. "Merel" is padded with 14 blanks to 19, one separating blank
// follows, and then come eleven words, each with a blank after it, the last included. The rib
// method M, the first rib needle F and the four reserved words are not set here, so they come from
// a fresh Pattern.
TEST_F(DefaultsFile, RecordIsTheNineteenCharacterNameAndElevenWords) {
  Pattern p;
  std::strcpy(p.designer, "Merel");
  std::strcpy(p.bodymethod, "H");
  std::strcpy(p.machbrand, "KS");
  std::strcpy(p.needletype, "C");
  std::strcpy(p.units, "M");
  std::strcpy(p.scrcolour, "G");
  std::FILE* f = std::fopen(data().c_str(), "w");
  ASSERT_TRUE(writecurdefs(f, p));
  // Closing flushes the buffered record; the comparison below reads the file by its path and would
  // otherwise miss it.
  std::fclose(f);
  EXPECT_EQ(files::read(data()), "Merel               H M KS C F M G 001 1 22 333 \n");
}

// Blanks at the front of a name are part of it and must survive the trip through the file, as must
// a name that really starts with a tilde. Short names come back padded: the single blank returns
// as 19 blanks, and "lower case" gains 9.
TEST_F(DefaultsFile, NamesReadBackAsWrittenLeadingBlanksIncluded) {
  const char* names[] = {
      "RESERVED           ", "  TWO LEADING      ", "                   ", " ", "~TILDE?",
      "lower case"};
  std::FILE* f = std::fopen(data().c_str(), "w");
  for (const char* n : names) {
    Pattern p;
    std::strcpy(p.designer, n);
    ASSERT_TRUE(writecurdefs(f, p));
  }
  std::fclose(f);
  f = std::fopen(data().c_str(), "r");
  const char* expected[] = {"RESERVED           ", "  TWO LEADING      ", "                   ",
                            "                   ", "~TILDE?            ", "lower case         "};
  DefRecord r;
  for (const char* e : expected) {
    ASSERT_EQ(readdefrec(f, r), defread);
    EXPECT_STREQ(r.designer, e);
    // The last word of the line is checked too, which shows that the reader stayed in step over
    // the whole record and not just the name.
    EXPECT_STREQ(r.dfltresv4, "333");
  }
  EXPECT_EQ(readdefrec(f, r), defend);
  std::fclose(f);
}

// A refused record must leave the DefRecord as it was before the call. Several of these lines go
// wrong after the colour word, for example at the reserved words or after them, so nothing may be
// stored until the whole line has been accepted.
TEST_F(DefaultsFile, DamagedRecordsAreRefusedAndLeaveTheBuffers) {
  using namespace std::string_literals;
  const std::string lines[] = {
      "SHORT LINE          M M BO M F I\n",             // words missing
      ("SHORT               M M BO M F I M 001 1 22\n"  // the last word on the next line
       "333\n"),
      "LONG CODE           M M BOND M F I M 001 1 22 333 \n",  // brand wider than 2
      "LONG RESERVED       M M BO M F I M 0011 1 22 333 \n",
      "TRAILING            M M BO M F I M 001 1 22 333 X\n",
      "CUT\n",  // the line ends inside the name
      "CUT AT END",
      // A NUL byte is not text: written back, it would end the word or the
      // name there and shift or change the record.
      "NUL IN CODE         M M \0O M F I M 001 1 22 333 \n"s,
      "NUL IN\0NAME         M M BO M F I M 001 1 22 333 \n"s,
      "\0NUL FIRST          M M BO M F I M 001 1 22 333 \n"s,
  };
  for (const std::string& text : lines) {
    files::write(data(), text);
    std::FILE* f = std::fopen(data().c_str(), "r");
    DefRecord r;
    // A marker that differs from the scheme in the damaged lines, which is M wherever they have
    // one. If the reader stored words as it went, the Y would be gone.
    std::strcpy(r.scrcolour, "Y");
    EXPECT_EQ(readdefrec(f, r), defdamaged) << text;
    EXPECT_STREQ(r.scrcolour, "Y") << text;
    // Nineteen blanks is the name a fresh DefRecord starts with, so this too shows that the buffer
    // was not touched.
    EXPECT_STREQ(r.designer, "                   ") << text;
    std::fclose(f);
  }
}

// Blank lines before and between records are skipped, including one that holds just a carriage
// return. The second record ends at the end of the file with neither a closing blank nor a line
// feed, and still counts as whole.
TEST_F(DefaultsFile, ForgivingOfLineEndsAndBlankLines) {
  files::write(data(), "\n" + records::defaults("ONE", "G") + "\r\n\n" +
                           "TWO                 M M BO M F I N 001 1 22 333");
  std::FILE* f = std::fopen(data().c_str(), "r");
  DefRecord r;
  EXPECT_EQ(readdefrec(f, r), defread);
  EXPECT_STREQ(r.scrcolour, "G");
  EXPECT_EQ(readdefrec(f, r), defread);
  EXPECT_STREQ(r.scrcolour, "N");
  EXPECT_EQ(readdefrec(f, r), defend);
  std::fclose(f);
}

// The name offered depends on position and not on who was added last: ANNA is record two, so BERT
// is passed over. With just the reserved record on file, the designer field keeps the single blank
// of a fresh Pattern.
TEST_F(DefaultsFile, RecordTwoIsOfferedWhoeverCameLast) {
  files::write(data(), records::defaults("RESERVED", "M") + records::defaults("ANNA", "G") +
                           records::defaults("BERT", "Y"));
  Pattern p;
  offername(p, store);
  EXPECT_STREQ(p.designer, "ANNA               ");

  files::write(data(), records::defaults("RESERVED", "M"));
  Pattern q;
  offername(q, store);
  EXPECT_STREQ(q.designer, " ");  // nothing offered

  fs::remove(data());
  try {
    offername(q, store);
    FAIL() << "a missing file is fatal";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Designer defaults file not found.  Cannot open.");
  }
}

// The lookup matches "merel tobin" to the padded upper-case name on file, then fills in both the
// codes and the names shown for them. A unit code of M, for instance, gives "cms" and a factor of
// 2.54.
TEST_F(DefaultsFile, LowerCaseNameFindsTheRecordAndAppliesIt) {
  files::write(data(), records::defaults("RESERVED", "M") +
                           "MEREL TOBIN         H H KM A L M G 002 2 33 444 \n");
  Pattern p;
  std::strcpy(p.designer, "merel tobin");
  std::string err;
  ASSERT_EQ(finddesigner(p, store, err), 1);
  EXPECT_STREQ(p.designer, "merel tobin");  // the name as typed stays
  EXPECT_STREQ(p.bodymethodname, "Hand");
  EXPECT_STREQ(p.ribmethodname, "Hand");
  EXPECT_STREQ(p.brandname, "Knitmaster");
  EXPECT_EQ(p.keyplate, 0);
  EXPECT_STREQ(p.needletypename, "American");
  EXPECT_STREQ(p.ribfirstname, "Last");
  EXPECT_STREQ(p.unitsname, "cms");
  EXPECT_EQ(p.unitfactor, 2.54f);
  EXPECT_STREQ(p.colourname, "Green");
  EXPECT_STREQ(p.dfltresv1, "002");
  EXPECT_STREQ(p.dfltresv4, "444");

  // One letter short of the name on file. Whole names are compared, so a matching beginning is not
  // enough.
  std::strcpy(p.designer, "MEREL TOBI");
  EXPECT_EQ(finddesigner(p, store, err), 0);
}

// applydefaults copies the brand code as it stands and looks up the brand name and keyplate from
// it. An unknown code such as ZZ is still copied and sets keyplate to 0, but leaves the earlier
// brand name in place.
TEST_F(DefaultsFile, KeyplateFollowsTheBrand) {
  struct Case {
    const char* brand;
    const char* brandname;
    int16_t keyplate;
  } cases[] = {
      {"KS", "KnitSmarT", 1},
      {"BO", "Bond", 1},
      {"KM", "Knitmaster", 0},
      {"ZZ", "Passap", 0},  // not in the table: the name stays, dial gauge
  };
  for (const Case& c : cases) {
    DefRecord r;
    std::strcpy(r.machbrand, c.brand);
    std::strcpy(r.scrcolour, "X");  // not a scheme: colourname stays too
    Pattern p;
    // Set beforehand so that the ZZ case can tell a name left alone from one that was looked up.
    std::strcpy(p.brandname, "Passap");
    applydefaults(r, p);
    EXPECT_STREQ(p.machbrand, c.brand);
    EXPECT_STREQ(p.brandname, c.brandname) << c.brand;
    EXPECT_EQ(p.keyplate, c.keyplate) << c.brand;
    EXPECT_STREQ(p.colourname, "Magenta");
  }
}

// Follows a first start from end to end: record two is offered, the typed name is not found, the
// data screen is shown once, and the new record is appended by a rewrite. Afterwards the work file
// and the data file are identical and no temporary file remains.
TEST_F(DefaultsFile, NewDesignerIsAddedAtTheEnd) {
  const std::string before = records::defaults("RESERVED", "M") + records::defaults("ANNA", "G") +
                             records::defaults("BERT", "N");
  files::write(data(), before);
  FakeScreens fake;
  Pattern p;
  ASSERT_EQ(identifydesigner(p, store, fake.screens(), msg()), 1);
  EXPECT_EQ(fake.offered, "ANNA               ");
  EXPECT_EQ(fake.datacalls, 1);
  EXPECT_EQ(files::read(data()), before + records::defaults("MEREL TOBIN", "Y"));
  EXPECT_EQ(files::read(work()), files::read(data()));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(leftovers(), 0);

  // The next start finds the new designer without the data screen.
  FakeScreens again;
  Pattern q;
  // Puts a scheme in force that differs from the Y just saved for this designer, so finding the
  // record has to report a scheme change.
  std::strcpy(q.scrcolour, "G");
  ASSERT_EQ(identifydesigner(q, store, again.screens(), msg()), 1);
  EXPECT_EQ(again.datacalls, 0);
  EXPECT_EQ(again.schemecalls, 1);  // G was in force, Y is the designer's
  EXPECT_STREQ(q.scrcolour, "Y");
}

// An old record's name in the PC character set is offered and found as its
// letters, and a rewrite leaves it as it was; a new name goes in as UTF-8.
TEST_F(DefaultsFile, AnOldRecordsLettersAreOfferedFoundAndKept) {
  // The byte 0x9a stands for Ü in the old record, while the offered name holds it as two bytes of
  // UTF-8. Comparing the file with this string later shows that the rewrite copied the old byte
  // unconverted.
  const std::string before = records::defaults("RESERVED", "M") +
                             records::defaults("J\x9aRGEN", "G") + records::defaults("ANNA", "N");
  files::write(data(), before);
  FakeScreens fake;
  fake.name = "ZO\u00cb";
  Pattern p;
  ASSERT_EQ(identifydesigner(p, store, fake.screens(), msg()), 1);
  EXPECT_EQ(fake.offered, "J\u00dcRGEN            ");
  EXPECT_EQ(fake.datacalls, 1);
  EXPECT_EQ(files::read(data()), before + records::defaults("ZO\u00cb", "Y"));

  FakeScreens again;
  // Lower case and in UTF-8, while the record is upper case and in the old character set. The
  // lookup has to bridge both differences at once.
  again.name = "j\u00fcrgen";
  Pattern q;
  ASSERT_EQ(identifydesigner(q, store, again.screens(), msg()), 1);
  EXPECT_EQ(again.datacalls, 0);
  EXPECT_STREQ(q.scrcolour, "G");
}

// A blank name goes on file with a tilde in its first place, followed by blanks. On the next start
// that record is number two, so it is offered as 19 blanks without the tilde, unlike the single
// blank that means nothing was offered.
TEST_F(DefaultsFile, BlankNameIsFoundAgain) {
  files::write(data(), records::defaults("RESERVED", "M"));
  FakeScreens fake;
  fake.name = "";
  Pattern p;
  ASSERT_EQ(identifydesigner(p, store, fake.screens(), msg()), 1);
  EXPECT_EQ(fake.offered, " ");
  EXPECT_EQ(files::read(data()), records::defaults("RESERVED", "M") +
                                     "~                   M M BO M F I Y 001 1 22 333 \n");

  FakeScreens again;
  again.name = "";
  Pattern q;
  ASSERT_EQ(identifydesigner(q, store, again.screens(), msg()), 1);
  EXPECT_EQ(again.offered, "                   ");
  EXPECT_EQ(again.datacalls, 0);
  EXPECT_STREQ(q.scrcolour, "Y");
}

// A fresh Pattern starts with scheme M, the same as the record found. The scheme callback is for a
// real change, so it must stay silent here.
TEST_F(DefaultsFile, FoundDesignerWithTheSchemeInForceRedrawsNothing) {
  files::write(data(), records::defaults("RESERVED", "M") + records::defaults("MEREL TOBIN", "M"));
  FakeScreens fake;
  Pattern p;
  ASSERT_EQ(identifydesigner(p, store, fake.screens(), msg()), 1);
  EXPECT_EQ(fake.schemecalls, 0);
  EXPECT_EQ(fake.datacalls, 0);
}

// Esc at the name screen must end the dialogue before the data screen appears. Esc at the data
// screen comes after a colour has been put into the Pattern, and the file must still be unchanged.
TEST_F(DefaultsFile, EscAtEitherScreenQuitsAndChangesNothing) {
  const std::string before = records::defaults("RESERVED", "M") + records::defaults("ANNA", "G");
  files::write(data(), before);
  FakeScreens atname;
  atname.nameanswer = 0;
  Pattern p;
  EXPECT_EQ(identifydesigner(p, store, atname.screens(), msg()), 0);
  EXPECT_EQ(atname.datacalls, 0);

  FakeScreens atdata;
  atdata.dataanswer = 0;
  EXPECT_EQ(identifydesigner(p, store, atdata.screens(), msg()), 0);
  EXPECT_EQ(atdata.datacalls, 1);
  EXPECT_EQ(files::read(data()), before);
}

// Only ANNA's scheme is edited, but the rewrite goes through all four records, so the store's
// buffer ends up holding CARL's. Matching ignores case, which is how "anna" finds the record and
// then replaces its spelling.
TEST_F(DefaultsFile, ChangeKeepsTheOrderAndLeavesTheLastRecordInTheBuffers) {
  files::write(data(), records::defaults("RESERVED", "M") + records::defaults("ANNA", "M") +
                           records::defaults("BERT", "N") + records::defaults("CARL", "G"));
  FakeScreens fake;
  Pattern p;
  std::strcpy(p.designer, "anna");
  ASSERT_EQ(changedefaults(
                p, store, [&](Pattern& q) { return fake.datascreen(q); }, msg()),
            1);
  // The record keeps its place under the name as now typed.
  EXPECT_EQ(files::read(data()),
            records::defaults("RESERVED", "M") + records::defaults("anna", "Y") +
                records::defaults("BERT", "N") + records::defaults("CARL", "G"));
  EXPECT_EQ(files::read(work()), files::read(data()));
  EXPECT_EQ(leftovers(), 0);

  // A pattern load afterwards takes the scheme of the last record read.
  EXPECT_STREQ(defextras(store.buf).scrcolour, "G");
}

// Two quiet ways to get 0: the edit step answers Esc, or the name is not on file. Neither is an
// error, so no message is given.
TEST_F(DefaultsFile, ChangeWithEscOrForAStrangerLeavesTheFile) {
  const std::string before = records::defaults("RESERVED", "M") + records::defaults("ANNA", "M") +
                             records::defaults("BERT", "N");
  files::write(data(), before);
  FakeScreens fake;
  Pattern p;
  std::strcpy(p.designer, "ANNA");
  fake.dataanswer = 0;
  EXPECT_EQ(changedefaults(
                p, store, [&](Pattern& q) { return fake.datascreen(q); }, msg()),
            0);
  EXPECT_EQ(fake.datacalls, 1);

  std::strcpy(p.designer, "NOBODY");
  EXPECT_EQ(changedefaults(
                p, store, [&](Pattern& q) { return fake.datascreen(q); }, msg()),
            0);
  // Still 1 from the Esc case above: for a name not on file the edit step is not called at all.
  EXPECT_EQ(fake.datacalls, 1);
  EXPECT_EQ(files::read(data()), before);
  EXPECT_TRUE(messages.empty());
}

// ANNA is record 2 and readable, yet the change is refused because record 3 is damaged: a rewrite
// has to carry over the whole file. The number in the message counts from 1 and includes the
// reserved record.
TEST_F(DefaultsFile, DamagedRecordStopsTheRewriteWithItsNumber) {
  const std::string before = records::defaults("RESERVED", "M") + records::defaults("ANNA", "M") +
                             "BERT  M M\n" + records::defaults("CARL", "G");
  files::write(data(), before);
  FakeScreens fake;
  Pattern p;
  std::strcpy(p.designer, "ANNA");
  EXPECT_EQ(changedefaults(
                p, store, [&](Pattern& q) { return fake.datascreen(q); }, msg()),
            0);
  EXPECT_EQ(files::read(data()), before);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            " ERROR.  Designer defaults file record 3 cannot be read.  It is damaged.");

  // At start-up a name not found before the damage cannot be added.
  FakeScreens stranger;
  // A name that is not on file forces the search past ANNA and into the damaged record.
  stranger.name = "NOBODY";
  Pattern q;
  try {
    identifydesigner(q, store, stranger.screens(), msg());
    FAIL() << "a damaged file at start-up is fatal";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Designer defaults file record 3 cannot be read.  It is damaged.");
  }
  EXPECT_EQ(stranger.datacalls, 0);
  EXPECT_EQ(files::read(data()), before);
}

TEST_F(DefaultsFile, FilesThatCannotBeHadAtTheRewriteAreMessagesNeverFatal) {
  const std::string before = records::defaults("RESERVED", "M") + records::defaults("BERT", "M");
  files::write(data(), before);
  // Takes a const reference so that each case can pass its own altered copy, and casts it away
  // because changedefaults wants a modifiable store. The stores passed in are not const objects
  // themselves, so modifying them is allowed.
  auto change = [this](const DefaultsStore& d) {
    Pattern p;
    std::strcpy(p.designer, "BERT");
    return changedefaults(
        p, const_cast<DefaultsStore&>(d),
        [](Pattern& q) {
          std::strcpy(q.scrcolour, "G");
          return int16_t{1};
        },
        msg());
  };
  // The work file cannot be made: nothing changes, and the message says why.
  DefaultsStore nowork = store;
  // The folder "none" is not created, so opening a file inside it fails with "No such file or
  // directory".
  nowork.workpath = (dir / "none" / "vns_dflt.bkp").string();
  EXPECT_EQ(change(nowork), 0);
  EXPECT_EQ(files::read(data()), before);

  // The data file gone, or a folder in its place.
  DefaultsStore nodata = store;
  nodata.datapath = (dir / "none" / "vns_dflt.dat").string();
  EXPECT_EQ(change(nodata), 0);
  DefaultsStore folder = store;
  // The path exists but is a folder, so the failure is reported as a read error with the system's
  // reason and not as a missing file.
  folder.datapath = dir.string();
  EXPECT_EQ(change(folder), 0);
  // Messages pile up over the three calls, so this compares their order as well as their text.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                " ERROR.  Cannot write " + nowork.workpath + ": No such file or directory.",
                " ERROR.  Designer defaults file not found.  Cannot open.",
                " ERROR.  Designer defaults file cannot be read: Is a directory."}));
  EXPECT_EQ(files::read(data()), before);

  // At start-up, before any design, they stay fatal.
  FakeScreens fake;
  Pattern q;
  try {
    identifydesigner(q, nodata, fake.screens(), msg());
    FAIL() << "a missing file at start-up is fatal";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "Designer defaults file not found.  Cannot open.");
  }
}

// Ties the shipped data file to the initial values of Pattern: changing one without the other
// fails here. It needs no scratch folder, since it opens the file in the source tree for reading
// only.
TEST(ShippedDefaults, HoldsOnlyTheReservedRecordWithTheInitialDefaults) {
  std::FILE* f = std::fopen(TOLVANIK_SOURCE_DIR "/data/vns_dflt.dat", "r");
  ASSERT_NE(f, nullptr);
  DefRecord r;
  ASSERT_EQ(readdefrec(f, r), defread);
  EXPECT_EQ(readdefrec(f, r), defend);
  std::fclose(f);
  Pattern initial, p;
  applydefaults(r, p);
  // The pairs hold pointers into p and initial, both of which outlive the loop, and EXPECT_STREQ
  // compares the text they point to.
  for (auto [got, want] : {std::pair{p.bodymethod, initial.bodymethod},
                           {p.ribmethod, initial.ribmethod},
                           {p.machbrand, initial.machbrand},
                           {p.needletype, initial.needletype},
                           {p.ribfirst, initial.ribfirst},
                           {p.units, initial.units},
                           {p.scrcolour, initial.scrcolour},
                           {p.dfltresv1, initial.dfltresv1},
                           {p.dfltresv2, initial.dfltresv2},
                           {p.dfltresv3, initial.dfltresv3},
                           {p.dfltresv4, initial.dfltresv4}})
    EXPECT_STREQ(got, want);
  // A newcomer who leaves the name blank gets a record of their own.
  EXPECT_STREQ(r.designer, "RESERVED           ");
}

}  // namespace
