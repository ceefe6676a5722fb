// The pattern file as the store works on it: read whole into memory, one
// record per line, and written back whole. A pass over the file reads the
// name columns of each record and decodes only the records it needs, so a
// search or a rewrite costs little more than reading and writing the bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

inline constexpr const char* pattfile = "vns_patt.dat";
inline constexpr const char* pattworkfile = "vns_patt.bkp";
inline constexpr const char* pattmissing = "Pattern data file not found.  Cannot open.";

// At most 99 patterns after the reserved record.
inline constexpr int16_t maxrecords = 100;
inline constexpr int pattnamewidth = 15;

// Where the pattern file and its work file are (the current directory in
// the program; a scratch directory in tests). The lock file of a change lies
// beside the pattern file (lockfileof).
struct StorePaths {
  std::string dat = pattfile;
  std::string bkp = pattworkfile;
};
// The two files in directory dir.
StorePaths pathsin(const std::string& dir);

// The bytes of the pattern file and where each record lies: every line
// holding more than blanks is a record, counted from 0.
struct PattText {
  std::string_view bytes;  // held below
  std::unique_ptr<char[]> held;
  struct Span {
    uint32_t begin = 0;
    uint32_t end = 0;  // just after the line's '\n', or the end of the file
  };
  // The first records, as a file the program wrote holds them all: lines
  // of the writer's length ending in CR LF, one after another from the
  // start. Record i of them lies at i * recordlinelength, so they are
  // counted, not listed.
  int uniform = 0;
  std::vector<Span> spans;  // the records after those, where each lies

  // Counted in an int: a damaged or foreign file may hold any number of lines.
  int records() const { return uniform + static_cast<int>(spans.size()); }
  Span span(int position) const {
    if (position >= 0 && position < uniform) {
      const auto begin =
          static_cast<uint32_t>(static_cast<std::size_t>(position) * recordlinelength);
      return {begin, static_cast<uint32_t>(begin + recordlinelength)};
    }
    return spans.at(static_cast<std::size_t>(position - uniform));
  }
  // The record's line, its line end included.
  std::string_view line(int position) const {
    const Span s = span(position);
    return std::string_view(bytes.data() + s.begin, s.end - s.begin);
  }
};

// Reads the whole file at path. False when it cannot be opened or read, with
// the errno code in why when given (ENOENT: there is no such file).
bool readpatttext(const std::string& path, PattText& text, int* why = nullptr);
// What the user is told of a pattern file that cannot be read, by the errno
// code readpatttext gave: the missing file's message, or the system's reason.
std::string pattreadfailure(int code);
// The text of a file already in memory.
void settext(PattText& text, std::string_view bytes);

// Whether the name columns at cols hold no character below 14 (so no NUL,
// CR or LF): the usual case, told eight characters at a time. Exact: a
// word's borrows only follow a character that is below 14.
inline bool plainname(const char* cols) {
  static_assert(pattnamewidth >= 8 && pattnamewidth <= 16);
  constexpr uint64_t ones = 0x0101010101010101u;
  constexpr uint64_t highs = 0x8080808080808080u;
  uint64_t a, b;
  std::memcpy(&a, cols, sizeof a);
  std::memcpy(&b, cols + pattnamewidth - 8, sizeof b);
  return ((((a - ones * 14) & ~a) | ((b - ones * 14) & ~b)) & highs) == 0;
}

// namecolumns for every line but the writer's form with plain names.
const char* namecolumnsslow(std::string_view line);

// The name columns of a current-version record in its line, in place:
// after the version letter and the blanks around it, the 15 characters of
// the name. Null when the line ends before them or a line end (CR or LF)
// falls among them.
inline const char* namecolumns(std::string_view line) {
  // The writer's form: the letter, one blank, the name.
  if (line.size() >= pattnamewidth + 2 && static_cast<unsigned char>(line[0]) > ' ' &&
      line[1] == ' ' && line[2] != ' ' && plainname(line.data() + 2))
    return line.data() + 2;
  return namecolumnsslow(line);
}

// The name columns at cols copied into name (pattnamewidth characters and
// a NUL) and read as every text field is (its first byte unmarked, an old
// file's PC characters made UTF-8).
void namefromcolumns(const char* cols, char* name);

// The name columns of a line copied and read as every text field is (its first byte
// unmarked, an old file's PC characters made UTF-8). False when there are
// none. name has room for pattnamewidth characters and a NUL.
bool recordname(std::string_view line, char* name);

// A line of the length the writer gives every record, with its CR LF or
// with a bare line feed.
inline bool writtenform(std::string_view line) {
  constexpr std::size_t n = recordlinelength;
  if (line.size() == n) return line.substr(n - 3) == " \r\n";
  return line.size() == n - 1 && line.substr(n - 3) == " \n";
}

// Whether the line reads whole as a current-version record.
bool decodeswhole(std::string_view line);

// Whether a record line reads as a whole current-version record. A line of
// the length the writer gives every record is taken as sound without
// decoding it (a line cut short or run together changes its length); any
// other line is decoded in full.
inline bool recordsound(std::string_view line) {
  return writtenform(line) || decodeswhole(line);
}

// Record 0 as a pass over the file checks it: a line of the written length
// whose version letter is "2" passes undecoded; any other line is decoded
// at position (0: the format check with its notice, -1: the silent check).
// recordread, recordbadformat or recorddamaged.
int16_t checkreserved(std::string_view line, int position, const FormatHooks& hooks);

// Decodes one record line with the current-version reader at position
// (0 with the format check and notice, -1 the silent check, others none),
// or with an older reader. Results as the readers give them.
int16_t decoderecord(std::string_view line, int position, PattRecord& rec, const FormatHooks& hooks,
                     RecordFault* fault = nullptr);
int16_t decoderecordv1(std::string_view line, PattRecord& rec);
int16_t decoderecordv0(std::string_view line, PattRecord& rec);

// Appends a record line as it was, with a line end when it had none.
void appendline(std::string& out, std::string_view line);
// Appends the record buffer as one current-version line (formatrecord);
// true, as formatting in memory cannot fail.
bool appendrecord(std::string& out, const PattRecord& rec);

// A change of the pattern file as one locked pass: the lock taken (waiting
// told first when another program holds it), the file read afresh under
// it, the new file made from what was read (make), and put in place as
// restorepattfile does before the lock is let go. So a change is always
// made to the file as it is, never to an older reading of it. A file that
// is not there is an empty one when missingisempty is set (a save makes
// it); otherwise it cannot be read.
enum class Change {
  done,      // the new file is in place
  declined,  // make gave false: the file as read asks for another look
  failed,    // err says why; nothing is changed
};
using MakeFn = std::function<bool(const PattText& now, std::string& out)>;
Change changepattfile(const StorePaths& paths, const MakeFn& make,
                      const std::function<void()>& waiting, std::string& err,
                      bool missingisempty = false);

// Puts the new file in place: the work file is written whole, then the
// pattern file is replaced by the same bytes at once (temporary file,
// flush, rename). On failure the pattern file is as it was, the work file
// is given back the old content (old), and err names the file and why.
bool restorepattfile(const StorePaths& paths, const std::string& bytes, std::string_view old,
                     std::string& err);
