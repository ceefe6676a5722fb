// One record of the pattern file: the record buffer, the readers of the three
// record versions, the writer of the current one, the format check and the
// conversion of an older record.
//
// A record is one text line of blank-separated fields. Text and code fields
// have fixed widths (a text is read as exactly that many characters, blanks
// included); numbers are read as at most their width.
//
// Placeholder rule. A reader skips the blanks before each field, so a text
// that begins with a blank could not be read back. Every character field
// whose first character is a blank is therefore written with "~" in its
// place, and every character field read with "~" first gets the blank back.
// Files written earlier used "~" only for the six optional texts when they
// were blank throughout, and nothing else there can begin with a blank, so
// they read back exactly as before; the wider rule also keeps readable a
// text with leading blanks, a blank start date, a blank designer and a name
// typed with leading blanks. A text the user began with "~" is written
// with a second mark, DEL, in its place: no text of a file written before
// holds DEL (the field editor never took it), so those files read as they
// always have, and the "~" comes back as typed.
//
// Texts are UTF-8, each field its width in bytes. A text field whose bytes
// are not well-formed UTF-8 comes from a file of DOS days, in the PC
// character set: it is read as that and converted, whole characters that
// no longer fit its bytes being left off at its end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// The record buffer. Character fields hold exactly their width of
// characters (blank-padded) plus a NUL. The reserved fields have no place in
// a Pattern: they keep what the record read last left there, so that a
// record written carries the reserved values of the one read before it.
// Their initial values are those a converted file carries.
struct PattRecord {
  char pattstatus[2] = "2";  // record version letter
  char pattname[16] = "               ";
  char designer[20] = "                   ";
  char bodymethod[2] = "M";
  char ribmethod[2] = "M";
  char needletype[2] = "M";
  char machbrand[3] = "BO";
  char ribfirst[2] = "F";
  char units[2] = "I";
  char sex[2] = "W";
  int16_t stdsize = 36;
  char ease[2] = "M";
  char garmtype[2] = "S";
  char garmstyle[2] = "P";
  char garmlength[2] = "R";
  char resvcode16[2] = "R";
  char shoulder[2] = "D";
  char resvstyle[2] = "S";
  char sleeve[2] = "F";
  char resvcode20[2] = "R";
  char neckline[2] = "R";
  char resvcode22[2] = "N";
  char collar[2] = "B";
  char ribstitch[2] = "R";
  char resvmark25[2] = "*";
  char resvmark26[2] = "*";
  char resvmark27[2] = "*";
  char knitfor[20] = "                   ";
  char startdate[19] = "                  ";
  char finishdate[19] = "                  ";
  char yarnname[30] = "                             ";
  char yarncolour[30] = "                             ";
  char yarncontent[35] = "                                  ";
  char washing[30] = "                             ";
  int16_t resvint = 0;
  float bodyneedle = 0;
  float ribneedle = 0;
  float gaugests = 20.0f;
  float gaugerows = 28.0f;
  float chest = 0;
  float bodylength = 0;
  float bodyribdepth = 0;
  float bodyrib = 0;
  float backwidth = 0;
  float sleevelength = 0;
  float sleeveribdepth = 0;
  float sleeverib = 0;
  float armhole = 0;
  float sleevetop = 0;
  float sleevebottom = 0;
  float backneck = 0;
  float resvreal52 = 0;
  float frontneckwidth = 0;
  float resvreal54 = 0;
  float frontneckdepth = 0;
  float collarlength = 0;
  float resvreal57 = 0;
  float resvreal58 = 0;
  float resvreal59 = 0;
};

// The first byte of a text as a file holds it: a blank as "~", a "~" as
// kTildeMark; and back.
inline constexpr char kTildeMark = '\x7f';
char markfirst(char c);
char unmarkfirst(char c);

// A text field as read from a file (width bytes and a NUL), put right in
// place: its first byte unmarked, then an old file's PC characters made
// UTF-8 and fitted to the width.
void textfromfile(char* field, int width);

// Reader results.
enum : int16_t {
  recordend = 0,        // the file ended before the record's first field
  recordread = 1,       // the whole record was read into the buffer
  recordbadformat = 2,  // positions 0 and -1: not the current version letter
  recorddamaged = 3,    // a field is not a number, is wider than its width,
                        // or the line or the file ends inside the record
  recordfailed = 4,     // the file could not be read (not its end)
};

// Where a record could not be read.
struct RecordFault {
  enum Why : uint8_t { none, notnumber, toowide, lineends, fileends, extratext };
  int field = 0;         // from 1, in the order of the reader's version; after the last: extra
  Why why = none;        // recordfailed leaves none
  std::string text;      // the number field's text, for notnumber and toowide
  bool current = false;  // read as a current-version record (field numbers of that layout)
};

// The screen side of the format check, connected by the shell. notice shows
// that the pattern file is in an old format (position 0 only); clearstatus
// blanks the status notice line (after every failed check). Either may be
// empty.
struct FormatHooks {
  std::function<void()> notice;
  std::function<void()> clearstatus;
};

// Reads one current-version record at the file's position. position is the
// record's number in the file: 0 gets the format check with the notice, -1
// the silent check, others none. On recordbadformat only pattstatus is
// taken (the convert operation needs the letter); on recorddamaged,
// recordfailed and recordend the buffer is unchanged, and fault (when
// given) says where the record went wrong. The file stays open either way:
// its owner closes it.
int16_t readrecord(std::FILE* f, int position, PattRecord& rec, const FormatHooks& hooks,
                   RecordFault* fault = nullptr);

// Read one middle-version (58 fields, letter "1") or oldest-version (44
// fields, no letter) record. recordend, recordread, recorddamaged or
// recordfailed; the fields the version lacks keep their values.
int16_t readrecordv1(std::FILE* f, PattRecord& rec, RecordFault* fault = nullptr);
int16_t readrecordv0(std::FILE* f, PattRecord& rec, RecordFault* fault = nullptr);

// Writes the buffer as one current-version line and flushes the file.
// A number too wide for its field is written as the nearest value that fits
// (NaN as 0), so one bad value cannot shift the rest of the file. Returns 1,
// or 0 when the file reports a write error.
int16_t writerecord(std::FILE* f, const PattRecord& rec);

// 1 when the buffer carries the current version letter "2"; otherwise, for
// position 0, shows the notice; on failure blanks the status line and gives 2.
int16_t checkformat(const PattRecord& rec, int16_t position, const FormatHooks& hooks);

// Turns a record read with an older reader into a current one. oldest is
// true for a record of the oldest version.
void convertrecord(PattRecord& rec, bool oldest);
