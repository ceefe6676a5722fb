// The pattern store: patterns kept by name in the pattern file, one record
// each after a reserved first record whose version letter stands for the
// whole file. This part searches the file by name and loads a found record;
// saving, deleting, listing and converting build on the same search.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "store/pattfile.h"
#include "store/record.h"

// Search results.
enum : int16_t { pattnotfound = 0, pattfound = 1, patterror = 2 };

// Two pattern names match when their first 15 bytes, read as texts are
// (UTF-8, or an old file's PC characters), are the same characters but for
// the case of letters and the blanks at their ends. Names come as typed or
// as recordname reads them (with a stored first blank or "~" given back).
bool namesmatch(const char* a, const char* b);

// What a search of the pattern file came to.
struct FindResult {
  int16_t result = pattnotfound;    // pattfound, pattnotfound or patterror
  int position = 0;                 // record of the match, or the record that stopped the search
  int records = 0;                  // records in the file (the reserved one included)
  int16_t readresult = recordread;  // on patterror: recordbadformat or recorddamaged
  int damaged = 0;                  // the first record that is not sound (0: none)
};

// Searches the file for a pattern called name. Record 0 is decoded for the
// format check (with the notice) and is never a match; every other record
// is looked at by its name columns only, and is also checked to be sound
// when check is set (a rewrite is to follow). The match is not decoded.
FindResult findpattern(const PattText& text, const char* name, const FormatHooks& hooks,
                       bool check = false);

// The values of the designer-defaults record read last that a pattern
// record does not hold: a load applies them with the record's designer
// fields, as applying a designer's defaults does.
struct DefaultsExtras {
  char scrcolour[2] = "M";
  char dfltresv1[4] = "001";
  char dfltresv2[2] = "1";
  char dfltresv3[3] = "22";
  char dfltresv4[4] = "333";
};
// The extras a pattern or a designer-defaults record holds now (of a
// pattern: a load that is to leave them unchanged).
template <class Holder>
DefaultsExtras extrasof(const Holder& h) {
  DefaultsExtras x;
  std::snprintf(x.scrcolour, sizeof x.scrcolour, "%s", h.scrcolour);
  std::snprintf(x.dfltresv1, sizeof x.dfltresv1, "%s", h.dfltresv1);
  std::snprintf(x.dfltresv2, sizeof x.dfltresv2, "%s", h.dfltresv2);
  std::snprintf(x.dfltresv3, sizeof x.dfltresv3, "%s", h.dfltresv3);
  std::snprintf(x.dfltresv4, sizeof x.dfltresv4, "%s", h.dfltresv4);
  return x;
}

// Loads a found record into p: the record's designer fields (never its
// designer name) and the extras applied with their display texts,
// unitfactor and keyplate, then recordtopatt. The reader has already given
// the placeholder texts back their blanks.
void loadrecord(const PattRecord& rec, const DefaultsExtras& extras, Pattern& p);

// Decodes the found record at position into rec and checks what it holds
// before anything of it is used. False with why set to a message for the
// user when it cannot be loaded; rec is then unchanged.
// The message names the record and its first failing field
// ("Pattern data file record 3: gauge stitches 0.0 is outside 8 - 99.").
bool readfound(const PattText& text, int position, PattRecord& rec, std::string& why);

// Loads the pattern called name from the pattern file at path into out,
// without any screen, for the batch print: pattfound (out loaded, its name
// as stored, dfltmeas 0), pattnotfound, or patterror with err saying why
// (no file, a file that cannot be read, a damaged record or one that fails
// its checks, a file in an old format). out is changed only when the
// pattern is found and sound.
int16_t loadpatternbyname(const char* path, const char* name, Pattern& out, std::string& err);

// The names of the patterns stored in the pattern file at path, in file
// order, with their trailing blanks removed, for the batch list: pattfound
// (names filled), or patterror with err saying why (no file, a file that
// cannot be read, one in an old format, a damaged record).
int16_t listpatternnames(const char* path, std::vector<std::string>& names, std::string& err);
