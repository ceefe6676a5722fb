/*
 * Checks that patterns survive being written as fixed-width text lines and read back, and that
 * lines of two older layouts can still be read and converted. A pattern goes through patttorecord
 * into a PattRecord, records::line turns that into text, files::with puts the text in an open
 * file, and a reader fills a PattRecord from it. readrecord takes the current layout, readrecordv1
 * and readrecordv0 the older ones, whose records then go through convertrecord. A buffer keeps
 * what a step does not set, so some tests plant values in it first to see whether they stay or are
 * replaced.
 */
#include "store/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "pattern/patternops.h"
#include "store/pattfile.h"
#include "store/recordcopy.h"
#include "store/store.h"
#include "tests/support/design.h"
#include "tests/support/records.h"

namespace {

// Writes p as a record and loads it back into a fresh pattern.
Pattern roundtrip(const Pattern& p, std::string* line = nullptr) {
  PattRecord out;
  patttorecord(p, out);
  std::string text = records::line(out);
  if (line) *line = text;
  std::FILE* f = files::with(text);
  // A second buffer, so that what is compared came from the text and not from the buffer that was
  // written.
  PattRecord in;
  // Position 1 reads without the format check that positions 0 and -1 ask for. EXPECT, not ASSERT:
  // a fatal assertion returns no value and does not compile in a function that returns a Pattern.
  EXPECT_EQ(readrecord(f, 1, in, {}), recordread);
  std::fclose(f);
  Pattern q;
  loadrecord(in, extrasof(q), q);
  // Name and designer are copied over separately; the full array sizes take in the closing zero,
  // so both stay proper strings.
  std::memcpy(q.pattname, in.pattname, sizeof q.pattname);
  std::memcpy(q.designer, in.designer, sizeof q.designer);
  return q;
}

// Every written line has the same length: 59 fields of fixed width, 58
// separating blanks, a blank and CR LF.
constexpr std::size_t linelength = 358 + 58 + 3;

TEST(Record, CurrentVersionRoundTrip) {
  Pattern p = design::everyfield();
  std::string line;
  Pattern q = roundtrip(p, &line);
  EXPECT_EQ(line.size(), linelength);
  // The version digit and a blank make 2, the name padded to 15 makes 17, another blank 18, and
  // the designer padded to 19 makes 37.
  EXPECT_EQ(line.substr(0, 37), "2 ARAN WINTER     MEREL TOBIN        ");
  EXPECT_EQ(line.substr(line.size() - 3), " \r\n");

  EXPECT_EQ(std::string(q.pattname), records::pad("ARAN WINTER", 15));
  EXPECT_EQ(std::string(q.designer), records::pad("MEREL TOBIN", 19));
  EXPECT_EQ(q.stdsize, 24);
  // Size 24 times 2.54 is 60.96, which shows rounded as 61.
  EXPECT_STREQ(q.sizename, "61");  // shown in centimetres
  for (auto [got, want] : {std::pair{q.sex, "C"},
                           {q.ease, "T"},
                           {q.garmtype, "V"},
                           {q.garmstyle, "C"},
                           {q.garmlength, "H"},
                           {q.shoulder, "R"},
                           {q.resvstyle, "Q"},
                           {q.sleeve, "T"},
                           {q.neckline, "V"},
                           {q.collar, "S"},
                           {q.ribstitch, "2"}})
    EXPECT_STREQ(got, want);
  EXPECT_STREQ(q.sexname, "Child");
  EXPECT_STREQ(q.ribstitchname, "K2P2 Ribbing");
  EXPECT_EQ(std::string(q.yarnname), records::pad("Fisherman 100% wool", 29));
  EXPECT_EQ(std::string(q.washing), records::pad("Hand wash cold", 29));
  EXPECT_EQ(q.resvint, 7);
  EXPECT_FLOAT_EQ(q.ribneedle, 3.75f);
  EXPECT_FLOAT_EQ(q.gaugests, 22.5f);
  // 22.5 stitches over 10 centimetres are 2.25 for one.
  EXPECT_FLOAT_EQ(q.stsperunit, 2.25f);
  EXPECT_FLOAT_EQ(q.chest, 57.0f);
  EXPECT_FLOAT_EQ(q.collarlength, 8.0f);
  // Ease is the chest less the rounded size on show: 57.0 - 61 = -4.0.
  EXPECT_FLOAT_EQ(q.easeamt, 57.0f - 61);
}

// Blank texts, texts with leading blanks and the "~" placeholder.
TEST(Record, BlankAndLeadingBlankTextsReadBackExactly) {
  struct Case {
    const char* typed;
    std::string loaded;
  } cases[] = {
      {"", records::pad("", 29)},
      {"   ", records::pad("", 29)},
      {" Red and blue", records::pad(" Red and blue", 29)},
      {"  x", records::pad("  x", 29)},
      {"~Red", records::pad("~Red", 29)},  // a typed leading "~" reads back as typed
      {"~", records::pad("~", 29)},
      {" ~", records::pad(" ~", 29)},
  };
  // One text goes into four fields of widths 29, 18, 19 and 15. The longest has 13 characters, so
  // it fits them all, and cutting the expected text from 29 to a narrower width drops only blanks.
  for (const Case& c : cases) {
    Pattern p = design::everyfield();
    std::strcpy(p.yarnname, c.typed);
    std::strcpy(p.startdate, c.typed);
    std::strcpy(p.designer, c.typed);
    std::strcpy(p.pattname, c.typed);
    Pattern q = roundtrip(p);
    EXPECT_EQ(std::string(q.yarnname), c.loaded) << c.typed;
    EXPECT_EQ(std::string(q.startdate), c.loaded.substr(0, 18)) << c.typed;
    EXPECT_EQ(std::string(q.designer), c.loaded.substr(0, 19)) << c.typed;
    EXPECT_EQ(std::string(q.pattname), c.loaded.substr(0, 15)) << c.typed;
    EXPECT_EQ(std::string(q.washing),
              records::pad("Hand wash cold", 29));  // the next fields stay put
  }
}

// A typed "~" first is written as DEL, a blank first as "~" (as every file
// written before has it): an old file's "~" still reads as a blank.
TEST(Record, ATypedTildeHasItsOwnMarkAndOldFilesReadAsBefore) {
  Pattern p = design::everyfield();
  std::strcpy(p.pattname, "~Tilde");
  std::strcpy(p.knitfor, " Tilde");
  std::string line;
  Pattern q = roundtrip(p, &line);
  EXPECT_EQ(line.substr(0, 18), "2 " + records::pad("\x7fTilde", 15) + " ");
  // This can only match the knitfor field: its leading blank became "~", while the typed "~" of
  // the pattern name stands in the line as DEL.
  EXPECT_NE(line.find(" ~Tilde             "), std::string::npos) << line;
  EXPECT_EQ(std::string(q.pattname), records::pad("~Tilde", 15));
  EXPECT_EQ(std::string(q.knitfor), records::pad(" Tilde", 19));

  // The first 17 characters, version, blank and 15-byte name, are replaced by as many, so the
  // fields behind them stay in their columns.
  const std::string old = "2 ~Tilde         " + line.substr(17);  // as a file of before
  std::FILE* f = files::with(old);
  PattRecord in;
  ASSERT_EQ(readrecord(f, 1, in, {}), recordread);
  std::fclose(f);
  EXPECT_STREQ(in.pattname, records::pad(" Tilde", 15).c_str());
  char name[16];
  ASSERT_TRUE(recordname(line, name));
  // recordname takes the name straight from the line, without a full read, and has to decode both
  // marks just as readrecord does.
  EXPECT_STREQ(name, records::pad("~Tilde", 15).c_str());
  ASSERT_TRUE(recordname(old, name));
  EXPECT_STREQ(name, records::pad(" Tilde", 15).c_str());
}

// Texts are UTF-8, each field its width in bytes; a text whose bytes are not
// UTF-8 is an old file's PC characters, read as those and fitted to its
// bytes. The line keeps its length whatever the texts hold.
TEST(Record, TextsAreUtf8AndAnOldFilesPcCharactersAreConverted) {
  Pattern p = design::everyfield();
  std::strcpy(p.pattname, "S\u00f8ren \u00c6r\u00f8");       // 12 bytes
  std::strcpy(p.knitfor, "\u0395\u03bb\u03ad\u03bd\u03b7");  // 10 bytes
  std::strcpy(p.yarnname, "L\u00e9ttlopi");
  std::string line;
  Pattern q = roundtrip(p, &line);
  EXPECT_EQ(line.size(), linelength);
  // Padding counts bytes, not characters: 12 bytes of name get 3 blanks to reach 15, and the 10
  // bytes of the Greek name below get 9 to reach 19.
  EXPECT_EQ(std::string(q.pattname), "S\u00f8ren \u00c6r\u00f8   ");
  EXPECT_EQ(std::string(q.knitfor), "\u0395\u03bb\u03ad\u03bd\u03b7         ");
  EXPECT_EQ(std::string(q.yarnname), records::pad("L\u00e9ttlopi", 29));

  // The same record as DOS wrote it: "Léttlopi" and "Müller" in code page
  // 437, and a name that fills its 15 bytes, one of them beyond ASCII.
  std::string old = line;
  // Found by its UTF-8 bytes, so this search has to come before the replacement. The old spelling
  // is one byte shorter, 8 instead of 9, and gets a blank to keep the columns.
  const std::size_t yarn = old.find("L\u00e9ttlopi");
  old.replace(yarn, 9, "L\x82ttlopi ");
  old.replace(2, 15, "M\x81ller-Strick15");
  old.replace(old.find("\u0395"), 19, records::pad("Zo\x89", 19));
  EXPECT_EQ(old.size(), linelength);
  std::FILE* f = files::with(old);
  PattRecord in;
  ASSERT_EQ(readrecord(f, 1, in, {}), recordread);
  std::fclose(f);
  EXPECT_STREQ(in.yarnname, records::pad("L\u00e9ttlopi", 29).c_str());
  EXPECT_STREQ(in.knitfor, records::pad("Zo\u00eb", 19).c_str());
  // In UTF-8 the u with dots takes two bytes, so the 15 old bytes become 16 and the final "5" is
  // dropped.
  EXPECT_STREQ(in.pattname, "M\u00fcller-Strick1");  // the last character no longer fits
  char name[16];
  ASSERT_TRUE(recordname(old, name));
  EXPECT_STREQ(name, "M\u00fcller-Strick1");
}

TEST(Record, EmptyYarnNameIsWrittenAsPlaceholder) {
  Pattern p = design::everyfield();
  p.yarnname[0] = '\0';
  PattRecord r;
  patttorecord(p, r);
  std::string line = records::line(r);
  // The separating blank, then "~" and 28 blanks filling the width of 29, then the separator and
  // the next field.
  EXPECT_NE(line.find(" ~" + std::string(28, ' ') + " Natural "), std::string::npos) << line;
  // The initial designer (one blank) and an empty pattern name stay readable.
  Pattern fresh;
  Pattern q = roundtrip(fresh, &line);
  EXPECT_EQ(line.substr(0, 37), "2 " + records::pad("~", 15) + " " + records::pad("~", 19));
  EXPECT_EQ(std::string(q.designer), records::pad("", 19));
}

// A pattern saved from a buffer that was read into before must not wipe the reserved fields, which
// patttorecord leaves as they are.
TEST(Record, ReservedFieldsCarryOverFromTheRecordReadLast) {
  std::FILE* f = files::with(records::middle("R"));
  PattRecord r;
  ASSERT_EQ(readrecordv1(f, r), recordread);
  std::fclose(f);
  patttorecord(design::everyfield(), r);  // save another pattern from the same buffer
  f = files::with(records::line(r));
  // Read into a new buffer, which shows that the reserved values reached the line and did not
  // merely stay in r.
  PattRecord back;
  ASSERT_EQ(readrecord(f, 1, back, {}), recordread);
  std::fclose(f);
  EXPECT_STREQ(back.pattname, "ARAN WINTER    ");
  EXPECT_STREQ(back.resvcode16, "X");
  EXPECT_STREQ(back.resvcode22, "Y");
  EXPECT_STREQ(back.resvcode20, "Z");
  EXPECT_STREQ(back.resvmark26, "#");
  EXPECT_FLOAT_EQ(back.resvreal52, 52.5f);
  EXPECT_FLOAT_EQ(back.resvreal59, 59.5f);
}

// The old neckline code is split in two on conversion: "O" becomes neckline "R" with collar "C",
// "C" becomes "R" with "B", and "V" stays "V" with "B".
TEST(Record, MiddleVersionReadsAndConverts) {
  struct Case {
    const char* neckline;
    const char* wantneck;
    const char* wantcollar;
  } cases[] = {{"O", "R", "C"}, {"C", "R", "B"}, {"V", "V", "B"}};
  for (const Case& c : cases) {
    // The second record is there to show that the first read stops exactly at the end of its line:
    // one more read succeeds and the next reports the end.
    std::FILE* f = files::with(records::middle(c.neckline) + records::middle("R"));
    PattRecord r;
    // Planted before the read; the "S" expected after the conversion shows that the old value does
    // not linger.
    std::strcpy(r.garmtype, "T");
    ASSERT_EQ(readrecordv1(f, r), recordread);
    EXPECT_STREQ(r.pattstatus, "1");
    // false converts from the middle version; the test of the oldest one passes true.
    convertrecord(r, false);
    EXPECT_STREQ(r.pattstatus, "2");
    EXPECT_STREQ(r.garmtype, "S");
    EXPECT_STREQ(r.neckline, c.wantneck);
    EXPECT_STREQ(r.collar, c.wantcollar);
    // Fields both versions have keep their values, reserved ones included.
    EXPECT_STREQ(r.ribstitch, "M");
    EXPECT_STREQ(r.shoulder, "S");
    EXPECT_STREQ(r.resvcode22, "Y");
    EXPECT_STREQ(r.resvmark25, "#");
    EXPECT_FLOAT_EQ(r.resvreal54, 54.5f);
    EXPECT_FLOAT_EQ(r.collarlength, 1.0f);
    EXPECT_STREQ(r.finishdate, records::pad("", 18).c_str());  // "~" placeholder cleared
    ASSERT_EQ(readrecordv1(f, r), recordread);
    EXPECT_EQ(readrecordv1(f, r), recordend);
    std::fclose(f);
  }
}

TEST(Record, OldestVersionReadsAndConverts) {
  std::FILE* f = files::with(records::oldest("O"));
  PattRecord r;
  // Leftovers in the buffer: the conversion has to replace this mark with "*" and the 5.0 below
  // with 0, or a record read earlier would leak into this one.
  std::strcpy(r.resvmark25, "#");
  r.resvreal57 = 5.0f;
  ASSERT_EQ(readrecordv0(f, r), recordread);
  EXPECT_EQ(readrecordv0(f, r), recordend);
  std::fclose(f);
  convertrecord(r, true);
  EXPECT_STREQ(r.pattstatus, "2");
  EXPECT_STREQ(r.pattname, "OLDEST         ");
  EXPECT_STREQ(r.machbrand, "OT");
  EXPECT_EQ(r.stdsize, 42);
  EXPECT_STREQ(r.garmstyle, "C");
  EXPECT_STREQ(r.neckline, "R");
  EXPECT_STREQ(r.collar, "C");
  EXPECT_STREQ(r.garmtype, "S");
  for (const char* code : {r.resvcode16, r.resvcode20, r.ribstitch}) EXPECT_STREQ(code, "R");
  EXPECT_STREQ(r.resvcode22, "N");
  for (const char* m : {r.resvmark25, r.resvmark26, r.resvmark27}) EXPECT_STREQ(m, "*");
  EXPECT_FLOAT_EQ(r.resvreal57, 0.0f);
  EXPECT_FLOAT_EQ(r.backneck, 7.0f);
  EXPECT_FLOAT_EQ(r.frontneckwidth, 3.5f);
  EXPECT_FLOAT_EQ(r.collarlength, 1.0f);
  // The converted record writes as a current one and reads back.
  f = files::with(records::line(r));
  PattRecord back;
  // Position -1 runs the format check, so this also shows that the converted line carries the
  // current version digit.
  EXPECT_EQ(readrecord(f, -1, back, {}), recordread);
  EXPECT_STREQ(back.resvmark27, "*");
  std::fclose(f);
}

// The position decides about the check: 0 checks and gives notice of a bad format, -1 checks
// silently, and others such as 5 take the record as it comes.
TEST(Record, FormatCheckOnRecordZero) {
  int notices = 0, clears = 0;
  FormatHooks hooks{[&] { ++notices; }, [&] { ++clears; }};
  struct Case {
    std::string file;
    int16_t position;
    int16_t want;
    const char* letter;
    int notices;
  } cases[] = {
      {records::middle("R"), 0, recordbadformat, "1", 1},
      {records::middle("R"), -1, recordbadformat, "1", 0},  // the convert operation's silent check
      {records::oldest("R"), 0, recordbadformat, "O", 1},   // no letter: the name's first character
  };
  for (const Case& c : cases) {
    notices = clears = 0;
    std::FILE* f = files::with(c.file);
    PattRecord r;
    EXPECT_EQ(readrecord(f, c.position, r, hooks), c.want);
    // The letter that failed the check stays in the buffer, so a caller can see what stood there.
    EXPECT_STREQ(r.pattstatus, c.letter);
    EXPECT_EQ(notices, c.notices);
    // The second hook runs once in the silent check too; only the notice is left out.
    EXPECT_EQ(clears, 1);
    std::fclose(f);
  }
  // A current record passes without a notice; other positions are not checked.
  PattRecord r;
  std::strcpy(r.pattstatus, "7");
  // Two equal lines, because each read moves on by one: the position does not seek, it only
  // selects the check. The same "7" passes at 5 and is refused at 0.
  std::FILE* f = files::with(records::line(r) + records::line(r));
  EXPECT_EQ(readrecord(f, 5, r, hooks), recordread);
  EXPECT_EQ(readrecord(f, 0, r, hooks), recordbadformat);
  std::fclose(f);
}

// A record that cannot be read is reported, and the buffer keeps what it had.
TEST(Record, DamagedRecordsAreReportedNotLoaded) {
  Pattern p = design::everyfield();
  PattRecord good;
  patttorecord(p, good);
  std::string line = records::line(good);
  std::string chest = " 57.0 ";
  std::size_t at = line.find(chest);
  // If the chest were not found, at would be npos and at + 6 would wrap round to 5, so the cases
  // would be built from the wrong places.
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"a letter in a number", line.substr(0, at) + " 5x7.0 " + line.substr(at + chest.size())},
      {"a number too wide", line.substr(0, at) + " 1057.0 " + line.substr(at + chest.size())},
      {"line ends early", line.substr(0, 200) + "\r\n" + line},
      {"line ends inside a text", line.substr(0, 30) + "\r\n" + line},
      {"last field on the next line",
       line.substr(0, line.size() - 9) + "\r\n" + line.substr(line.size() - 8)},
      {"end of file inside", line.substr(0, line.size() - 12)},
      {"one field too many", line.substr(0, line.size() - 3) + " 1.0 \r\n"},
  };
  // Where a line ends early, more text follows it, so a reader that ran on past the line end would
  // find enough to fill its fields and miss the damage.
  for (const Case& c : cases) {
    std::FILE* f = files::with(c.file);
    PattRecord r;
    EXPECT_EQ(readrecord(f, 1, r, {}), recorddamaged) << c.what;
    // Fifteen blanks are the name of a new buffer. The name stands before the damage in the line,
    // so a reader that filled the buffer as it went would have changed it.
    EXPECT_STREQ(r.pattname, "               ") << c.what;
    std::fclose(f);
  }
  std::FILE* f = files::with(line.substr(0, 150));
  PattRecord r;
  EXPECT_EQ(readrecordv1(f, r), recorddamaged);
  std::fclose(f);
  f = files::with(records::oldest("R").substr(0, 100));
  EXPECT_EQ(readrecordv0(f, r), recorddamaged);
  std::fclose(f);
}

// An empty file and one of blank lines alone both count as a plain end, not as damage.
TEST(Record, EndOfFileBeforeARecord) {
  for (const char* text : {"", "\r\n\r\n  \n"}) {
    std::FILE* f = files::with(text);
    PattRecord r;
    EXPECT_EQ(readrecord(f, 0, r, {}), recordend);
    EXPECT_EQ(readrecordv0(f, r), recordend);
    std::fclose(f);
  }
}

// Values too wide for their field are cut to the nearest that fits, because one extra character
// would shift the fields behind it.
TEST(Record, OutOfRangeValuesKeepTheLineReadable) {
  Pattern p = design::everyfield();
  p.stdsize = 123;
  p.resvint = -5000;
  p.bodyneedle = 150.0f;
  // With one decimal this would print as 100.0, five characters in a field of four, so 99.9 is
  // written. The limit has to be applied to the rounded value.
  p.gaugests = 99.97f;  // rounds up past the width
  p.chest = 1234.5f;
  // The sign takes one of the five places, so the lowest value that fits is -99.9 while the
  // highest is 999.9.
  p.bodylength = -500.0f;
  p.backwidth = std::nanf("");
  p.armhole = -std::numeric_limits<float>::infinity();
  // An empty code is written as one blank, which keeps its column filled.
  std::strcpy(p.sex, "");
  std::string line;
  Pattern q = roundtrip(p, &line);
  EXPECT_EQ(line.size(), linelength);
  EXPECT_EQ(q.stdsize, 99);
  EXPECT_EQ(q.resvint, -99);
  EXPECT_FLOAT_EQ(q.bodyneedle, 99.99f);
  EXPECT_FLOAT_EQ(q.gaugests, 99.9f);
  EXPECT_FLOAT_EQ(q.chest, 999.9f);
  EXPECT_FLOAT_EQ(q.bodylength, -99.9f);
  EXPECT_FLOAT_EQ(q.backwidth, 0.0f);
  EXPECT_FLOAT_EQ(q.armhole, -99.9f);
  EXPECT_STREQ(q.sex, " ");
  // An untouched field behind the altered ones still reads right, so nothing has shifted.
  EXPECT_FLOAT_EQ(q.collarlength, 8.0f);
}

}  // namespace
