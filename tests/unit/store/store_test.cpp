#include "store/store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pattern/patternops.h"
#include "store/recordcopy.h"
#include "tests/support/design.h"
#include "tests/support/records.h"

namespace {

// A pattern file in the test's scratch directory: the reserved record, then
// one record per name (each a variant of the sample pattern).
class StoreFile : public ::testing::Test {
 protected:
  files::Scratch dir{"storefile"};
  std::string path = (dir / "vns_patt.dat").string();

  void write(const std::string& text) { files::write(path, text); }

  static std::string record(const char* name, float chest) {
    return records::named(name, chest, records::sound());
  }

  static std::string reserved() {
    PattRecord r;
    std::strcpy(r.pattname, "RESERVED       ");
    return records::line(r);
  }
};

TEST(Store, NamesMatchIgnoringCaseOverFifteenCharacters) {
  EXPECT_TRUE(namesmatch("Merel-Nov 91", "MEREL-NOV 91   "));
  EXPECT_TRUE(namesmatch("tobin bear", "TOBIN BEAR"));
  EXPECT_TRUE(namesmatch("", "               "));
  EXPECT_FALSE(namesmatch("TOBIN BEAR", " TOBIN BEAR"));
  EXPECT_FALSE(namesmatch("ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNP"));
  // A typed "~" is a "~", never the blank a file writes "~" for.
  EXPECT_FALSE(namesmatch("~TILDE", " tilde"));
  EXPECT_TRUE(namesmatch("~TILDE", "~tilde"));
  EXPECT_FALSE(namesmatch("X~TILDE", "X TILDE"));
  // Letters beyond ASCII, and an old file's PC characters, match as letters.
  EXPECT_TRUE(namesmatch("J\u00fcrgen", "J\u00dcRGEN"));
  EXPECT_TRUE(namesmatch("M\x81ller", "M\u00dcLLER"));
  EXPECT_TRUE(namesmatch("\u0395\u03bb\u03ad\u03bd\u03b7", "\u0395\u039b\u0388\u039d\u0397"));
  EXPECT_FALSE(namesmatch("J\u00fcrgen", "Jurgen"));
}

// The colour scheme and reserved defaults come from the defaults record read
// last, whatever the pattern in memory had.
// The search compares names where they stand in the file; it finds what
// namesmatch matches with the name as read from the record, for every byte
// in either place of a stored name (its first, marked, and another), ASCII
// or not, against the byte, its capital or small letter, and another.
TEST(Store, TheSearchMatchesAsNamesmatchDoes) {
  const std::string reserved = records::named("RESERVED", 0.0f);
  // Also after a line the writer ends with a bare line feed: the record
  // then lies past those of the writer's form that start the file.
  std::string bare = records::named("Zzz", 40.0f);
  bare.erase(bare.size() - 2, 1);
  for (int c = 0; c < 256; ++c) {
    if (c == '\r' || c == '\n') continue;
    const char b = static_cast<char>(c);
    for (std::size_t at : {2u, 4u}) {
      std::string line = records::named("AxB", 40.0f);
      line[at] = b;
      for (const std::string& before : {std::string(), bare}) {
        PattText text;
        settext(text, reserved + before + line);
        char stored[pattnamewidth + 1];
        ASSERT_TRUE(recordname(text.line(text.records() - 1), stored));
        std::string typed = at == 2 ? std::string(1, b) + "xB" : std::string("Ax") + b;
        for (char other : {b, static_cast<char>(std::toupper(c)),
                           static_cast<char>(std::tolower(c)), '~', ' ', 'Q'}) {
          typed[at - 2] = other;
          const bool want = namesmatch(stored, typed.c_str());
          const FindResult fr = findpattern(text, typed.c_str(), {});
          EXPECT_EQ(fr.result == pattfound, want)
              << "byte " << c << " at " << at << ", typed " << typed << ", " << before.size();
          if (want) {
            EXPECT_EQ(fr.position, text.records() - 1);
          }
        }
      }
    }
  }
}

TEST(Store, LoadAppliesTheDefaultsReadLast) {
  PattRecord r;
  patttorecord(design::everyfield(), r);
  DefaultsExtras last;
  std::strcpy(last.scrcolour, "G");
  std::strcpy(last.dfltresv1, "777");
  Pattern p;
  loadrecord(r, last, p);
  EXPECT_STREQ(p.scrcolour, "G");
  EXPECT_STREQ(p.colourname, "Green");
  EXPECT_STREQ(p.dfltresv1, "777");
  EXPECT_STREQ(p.dfltresv4, "333");
  EXPECT_STREQ(p.ribfirstname, "Last");
}

TEST_F(StoreFile, FindsByNameNeverTheReservedRecord) {
  write(reserved() + record("FIRST", 40.0f) + record("Second one", 42.0f) + record("THIRD", 44.0f));
  PattText text;
  ASSERT_TRUE(readpatttext(path, text));
  FindResult fr = findpattern(text, "SECOND ONE", {});
  EXPECT_EQ(fr.result, pattfound);
  EXPECT_EQ(fr.position, 2);
  PattRecord r;
  std::string why;
  ASSERT_TRUE(readfound(text, fr.position, r, why));
  EXPECT_FLOAT_EQ(r.chest, 42.0f);
  fr = findpattern(text, "FOURTH", {});
  EXPECT_EQ(fr.result, pattnotfound);
  EXPECT_EQ(fr.records, 4);
  EXPECT_EQ(findpattern(text, "RESERVED", {}).result, pattnotfound);
}

// Records are counted in an int: a file longer than any a user keeps (a
// damaged or foreign one) is searched to its end.
TEST_F(StoreFile, LoadByNameSearchesPastAnySixteenBitCount) {
  std::string text = reserved();
  const std::string other = record("OTHER", 60.0f);
  text.reserve(other.size() * 33000);
  for (int i = 0; i < 33000; ++i) text += other;
  write(text + record("FAR", 62.0f));
  Pattern out;
  std::string err;
  ASSERT_EQ(loadpatternbyname(path.c_str(), "far", out, err), pattfound) << err;
  EXPECT_FLOAT_EQ(out.chest, 62.0f);
}

TEST_F(StoreFile, LoadByNameAppliesTheRecord) {
  write(reserved() + record("FIRST", 40.0f) + record("Tobin bear", 62.0f));
  Pattern out;
  std::strcpy(out.designer, "ME");
  std::strcpy(out.scrcolour, "G");
  std::strcpy(out.colourname, "Green");
  std::string err;
  ASSERT_EQ(loadpatternbyname(path.c_str(), "tobin BEAR", out, err), pattfound);
  EXPECT_STREQ(out.pattname, "Tobin bear     ");  // the name as stored
  EXPECT_STREQ(out.designer, "ME");               // never the record's designer
  EXPECT_STREQ(out.colourname, "Green");
  EXPECT_STREQ(out.units, "M");
  EXPECT_STREQ(out.unitsname, "cms");
  EXPECT_FLOAT_EQ(out.unitfactor, 2.54f);
  EXPECT_STREQ(out.machbrand, "KM");
  EXPECT_STREQ(out.brandname, "Knitmaster");
  EXPECT_EQ(out.keyplate, 0);
  EXPECT_STREQ(out.needletypename, "American");
  EXPECT_STREQ(out.ribmethodname, "Hand");
  EXPECT_STREQ(out.sizename, "61");
  EXPECT_FLOAT_EQ(out.easeamt, 1.0f);
  EXPECT_FLOAT_EQ(out.rowsperunit, 3.0f);
  EXPECT_EQ(out.dfltmeas, 0);
}

TEST_F(StoreFile, LoadByNameReportsWhatWentWrong) {
  std::string good = record("GOOD", 40.0f);
  std::string damaged = good.substr(0, 100) + "\r\n";
  struct Case {
    const char* what;
    std::string file;  // empty: no file
    const char* name;
    int16_t want;
    const char* err;
  } cases[] = {
      {"no such name", reserved() + good, "OTHER", pattnotfound, ""},
      {"a name longer than any stored", reserved() + good, "GOOD           X", pattnotfound, ""},
      {"the reserved record is no pattern", reserved() + good, "reserved", pattnotfound, ""},
      {"an empty file", "\r\n", "GOOD", pattnotfound, ""},
      {"no file", "", "GOOD", patterror, "Pattern data file not found.  Cannot open."},
      {"damaged before the match", reserved() + damaged + good, "GOOD", patterror,
       "Pattern data file record 1: the line ends at knitting for."},
      {"old format", records::middle("R") + records::middle("R"), "OLD ONE", patterror,
       "Pattern data file is not in the correct format.  Convert it first."},
  };
  for (const Case& c : cases) {
    if (c.file.empty())
      std::remove(path.c_str());
    else
      write(c.file);
    Pattern out;
    std::string err;
    EXPECT_EQ(loadpatternbyname(path.c_str(), c.name, out, err), c.want) << c.what;
    EXPECT_EQ(err, c.err) << c.what;
    EXPECT_FLOAT_EQ(out.chest, 0.0f) << c.what;  // nothing loaded
    EXPECT_EQ(out.dfltmeas, 1) << c.what;
  }
}

// The batch list: names in file order without their trailing blanks; a
// damaged record stops it with the record and field named, also one of the
// length every written record has, which is otherwise taken as sound
// unread, whose name columns hold a line end.
TEST_F(StoreFile, ListNamesTheRecordsOrSaysWhichIsDamaged) {
  std::vector<std::string> names;
  std::string err;
  write(reserved() + record("FIRST", 40.0f) + record("Tobin bear", 62.0f));
  ASSERT_EQ(listpatternnames(path.c_str(), names, err), pattfound) << err;
  EXPECT_EQ(names, (std::vector<std::string>{"FIRST", "Tobin bear"}));

  std::string cut = record("CUT", 40.0f);
  cut.replace(4, 1, "\r");  // inside the name, the line's length unchanged
  write(reserved() + record("FIRST", 40.0f) + cut);
  EXPECT_EQ(listpatternnames(path.c_str(), names, err), patterror);
  EXPECT_EQ(err, "Pattern data file record 2: the line ends at pattern name.");
}

}  // namespace
