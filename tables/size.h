// The size table: standard body measurements for each sex and size, and the
// default finished measurements computed from them with the ease and the
// style choices.
#pragma once

#include <cstdint>
#include <vector>

#include "pattern/message.h"
#include "pattern/pattern.h"

inline constexpr const char* sizefile = "vns_size.dat";
inline constexpr const char* sizemissing = "Size table not found.  Cannot open.";
inline constexpr const char* sizenotfound =
    "ERROR.  Sex, size combination not found on size table.";

// One row of body measurements, in the pattern's unit once read.
struct SizeRow {
  float szwaist = 0;      // waist circumference
  float szhip = 0;        // hip circumference
  float szwaistlen = 0;   // back waist length
  float szbackwidth = 0;  // back width across the shoulders
  float szsleeve = 0;     // sleeve length before the ease allowance
  float szwrist = 0;      // wrist circumference
  float szupperarm = 0;   // upper arm circumference
  float szarmdepth = 0;   // armhole depth
  float szeasescale = 0;  // multiplier of the ease amount
  float szbackneck = 0;   // back neck width
  float szneckdepth = 0;  // front neck depth
  float szsleeveadd = 0;  // sleeve length allowance, scaled by the ease
  float szribdepth = 0;   // ribbing depth
  float szbanddepth = 0;  // depth of narrow bands
};

// Finds the row of p.sex and p.stdsize in the size table at path and puts
// it in row, converted to centimetres for a centimetre pattern: 1. When no
// row matches, or a row cannot be read as a whole (which ends the search),
// sends sizenotfound to msg, leaves row as it was and gives 0. A file that
// cannot be opened throws FileError with sizemissing; one that cannot be
// read throws FileError saying why.
int16_t readsizetable(const Pattern& p, SizeRow& row, const MsgFn& msg,
                      const char* path = sizefile);

// One row of the size table as the file holds it, in inches.
struct SizeEntry {
  char sex = 0;
  int16_t size = 0;
  SizeRow row;
};

// Every row of the size table at path, in file order, up to the first that
// cannot be read: for work over many sizes, which reads the file once. A
// file that cannot be opened or read throws FatalError, as readsizetable.
std::vector<SizeEntry> readsizeentries(const char* path = sizefile);

// The row of p.sex and p.stdsize among entries, in the pattern's unit as
// readsizetable gives it: 1. 0 when there is none (sizenotfound has gone
// to msg).
int16_t findsizerow(const Pattern& p, const std::vector<SizeEntry>& entries, SizeRow& row,
                    const MsgFn& msg);

// The default finished measurements of p for its size row: p with easeamt
// and the fifteen finished measurements set from row, the ease style and the
// style choices. lastcapsteps is the capsteps of the last calculation's
// piece plan (0 when there was none): after one with cap steps a cap
// sleeve's band is narrower.
Pattern defaultmeasurements(const Pattern& p, const SizeRow& row, int16_t lastcapsteps);

// Reads the size row into row and sets p to its default measurements: 1. On
// 0 (the row was not found, the message has gone to msg) nothing is changed.
int16_t dfltmeasure(Pattern& p, int16_t lastcapsteps, SizeRow& row, const MsgFn& msg,
                    const char* path = sizefile);
