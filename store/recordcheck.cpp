/*
 * Judges a record already read into its buffer and words what is wrong with it, as one line
 * starting with the record's number. The checks run in field order, codes with the size among
 * them, then needles, gauge and measurements, and stop at the first failure; an empty string means
 * no fault was found. Tables of names and limits, keyed by the current version's field numbers,
 * drive both the checks and the wording. A second entry point words the faults the reader met
 * before there was a record to check. Nothing here changes the record or keeps state between
 * calls.
 */
#include "store/recordcheck.h"

#include <cstdio>
#include <cstring>

#include "pattern/options.h"
#include "text/utf8.h"

namespace {

// Entry n - 1 names field n, in the order PattRecord declares its members, so an entry put in or
// taken out shifts the name of each field after it. The fixed size of 59 does not guard against
// one too few: the last entry would be a null pointer and still compile.
const char* const fieldnames[59] = {"version letter",
                                    "pattern name",
                                    "designer",
                                    "body method",
                                    "ribbing method",
                                    "needle type",
                                    "machine",
                                    "ribbing order",
                                    "units",
                                    "sex",
                                    "size",
                                    "ease",
                                    "garment type",
                                    "garment style",
                                    "garment length",
                                    "reserved code 16",
                                    "shoulder",
                                    "reserved style",
                                    "sleeve",
                                    "reserved code 20",
                                    "neckline",
                                    "reserved code 22",
                                    "collar",
                                    "rib stitch",
                                    "reserved mark 25",
                                    "reserved mark 26",
                                    "reserved mark 27",
                                    "knitting for",
                                    "start date",
                                    "finish date",
                                    "yarn name",
                                    "yarn colour",
                                    "yarn content",
                                    "washing",
                                    "reserved number",
                                    "body needle",
                                    "ribbing needle",
                                    "gauge stitches",
                                    "gauge rows",
                                    "chest",
                                    "body length",
                                    "body ribbing depth",
                                    "body ribbing",
                                    "back width",
                                    "sleeve length",
                                    "sleeve ribbing depth",
                                    "sleeve ribbing",
                                    "armhole",
                                    "sleeve top",
                                    "sleeve bottom",
                                    "back neck width",
                                    "reserved real 52",
                                    "front neck width",
                                    "reserved real 54",
                                    "front neck depth",
                                    "collar length",
                                    "reserved real 57",
                                    "reserved real 58",
                                    "reserved real 59"};

// The widest the finished measurements screen lets a measurement be, in
// inches (times the unit factor for centimetres). Limits that follow other
// values are taken at their widest: the chest at the largest standard size,
// the back at half of that chest, a back waist length longer than any
// standard size has, ribbing at its own fixed limit.
constexpr float chestmost = 1.3f * 52;  // the largest size, 52 in
// Half of 67.6 in, so 33.8 in.
constexpr float backmost = 0.5f * chestmost;
constexpr float waistlenmost = 25.0f;  // back waist length
constexpr float ribmost = 10.0f;       // a ribbing's depth
constexpr float armholemost = 2.0f * waistlenmost;
// 75 + 5 + 16.9, so 96.9 in.
constexpr float bodylenmost = 3.0f * waistlenmost + 0.5f * ribmost + chestmost / 4;
// 50 in: the sleeve itself up to 40, and its ribbing.
constexpr float sleevelenmost = 40.0f + ribmost;

// One measurement's upper limit, with the field number that names it in a message. The limit stays
// in inches here; checkrecord scales it to the record's units.
struct Measure {
  int field;
  float PattRecord::*value;
  float most;
};

// In field order, since the first entry that fails is the one reported. The reserved numbers 52,
// 54 and 57 to 59 have no entry, so whatever they hold passes.
const Measure measures[] = {
    {40, &PattRecord::chest, chestmost},
    {41, &PattRecord::bodylength, bodylenmost},
    {42, &PattRecord::bodyribdepth, ribmost},
    {43, &PattRecord::bodyrib, chestmost},
    {44, &PattRecord::backwidth, backmost},
    {45, &PattRecord::sleevelength, sleevelenmost},
    {46, &PattRecord::sleeveribdepth, sleevelenmost},
    {47, &PattRecord::sleeverib, 1.5f * armholemost},
    {48, &PattRecord::armhole, armholemost},
    {49, &PattRecord::sleevetop, armholemost},
    {50, &PattRecord::sleevebottom, armholemost},
    {51, &PattRecord::backneck, 0.9f * backmost},
    {53, &PattRecord::frontneckwidth, 0.9f * backmost},
    {55, &PattRecord::frontneckdepth, 0.8f * bodylenmost},
    {56, &PattRecord::collarlength, 25.0f},  // a cowl's
};

struct Code {
  int field;
  const char* PattRecord::*code;
  const OptionTable* table;
};

// Every message of the record checks is put together here. One longer than 199 characters is cut,
// not overrun.
std::string said(int recordno, int field, const char* what) {
  char text[200];
  std::snprintf(text, sizeof text, "record %d: %s %s", recordno, recordfieldname(field), what);
  return text;
}

// A code's fault: "shoulder \"Z\" is not one of D, S, R"; a long table is
// not listed, so the message fits the screen's message line.
std::string badcode(int recordno, int field, const char* stored, const OptionTable& t) {
  const std::string shown = markcontrols(stored);  // the file's bytes, never terminal control
  const char* code = shown.c_str();
  char what[120];
  if (t.count > 7) {
    std::snprintf(what, sizeof what, "\"%s\" is not one of its codes", code);
    return said(recordno, field, what);
  }
  int n = std::snprintf(what, sizeof what, "\"%s\" is not one of ", code);
  // snprintf returns the length it wanted, not what it wrote, so n can pass the buffer's size once
  // the list is cut. Testing n before each round keeps the room left, sizeof what - n, from
  // wrapping round to a huge unsigned number.
  for (int i = 0; i < t.count && n > 0 && n < static_cast<int>(sizeof what); ++i)
    n += std::snprintf(what + n, sizeof what - static_cast<std::size_t>(n), "%s%s", i ? ", " : "",
                       t.entries[i].code);
  return said(recordno, field, what);
}

// A number's fault when it is outside lo - hi (NaN included).
std::string outside(int recordno, int field, double v, const char* format, double lo, double hi) {
  // Asked as "inside" rather than "below or above": each comparison with NaN is false, so NaN
  // falls through to the message.
  if (v >= lo && v <= hi) return {};
  char what[120];
  // Room for the largest float in full: with "%.2f" it takes 39 digits, a point, two decimals and
  // perhaps a sign.
  char value[64];
  std::snprintf(value, sizeof value, format, v);
  std::snprintf(what, sizeof what, "%s is outside %.4g - %.4g", value, lo, hi);
  return said(recordno, field, what);
}

// Goes through the codes in field order and returns the first fault. Texts, the version letter and
// the reserved fields are not looked at.
std::string checkcodes(const PattRecord& r, int recordno) {
  // Record fields are arrays; a pointer to member of each would need one
  // type per width, so the codes are listed as values.
  const struct {
    int field;
    const char* code;
    const OptionTable& table;
  } codes[] = {
      {4, r.bodymethod, methodtable},
      {5, r.ribmethod, methodtable},
      {6, r.needletype, needletypetable},
      {7, r.machbrand, brandtable},
      {8, r.ribfirst, ribfirsttable},
      {9, r.units, unitstable},
      {10, r.sex, sextable},
      {12, r.ease, easetable},
      {13, r.garmtype, garmtypetable},
      {14, r.garmstyle, garmstyletable},
      {15, r.garmlength, garmlengthtable},
      {17, r.shoulder, shouldertable},
      {19, r.sleeve, sleevetable},
      {21, r.neckline, necklinetable},
      {23, r.collar, collartable},
      {24, r.ribstitch, ribstitchtable},
  };
  for (const auto& c : codes) {
    if (!findoption(c.table, c.code)) return badcode(recordno, c.field, c.code, c.table);
    // Field 11 is checked here, between 10 and 12, because its range needs a sex code the table
    // has just accepted; any accepted code other than W or M gets the children's range. Size 50
    // passes with M (32-52) but with W is reported as outside 30 - 48.
    if (c.field == 10) {  // the size follows its sex: women 30-48, men 32-52, children 20-32
      const int lo = c.code[0] == 'W' ? 30 : c.code[0] == 'M' ? 32 : 20;
      const int hi = c.code[0] == 'W' ? 48 : c.code[0] == 'M' ? 52 : 32;
      std::string bad = outside(recordno, 11, r.stdsize, "%.0f", lo, hi);
      if (!bad.empty()) return bad;
    }
  }
  return {};
}

}  // namespace

const char* recordfieldname(int n) {
  // Numbers out of range, such as the 0 of a fault never filled in, get a plain word instead of a
  // read outside the table.
  return n >= 1 && n <= 59 ? fieldnames[n - 1] : "field";
}

// Each step runs only while bad is still empty, so the earliest fault is kept.
std::string checkrecord(const PattRecord& r, int recordno) {
  std::string bad = checkcodes(r, recordno);
  if (bad.empty()) bad = outside(recordno, 36, r.bodyneedle, "%.2f", 0, 99);
  if (bad.empty()) bad = outside(recordno, 37, r.ribneedle, "%.2f", 0, 99);
  // A gauge must be at least 8, so a zero one fails, while a needle of 0, the buffer's initial
  // value, passes.
  if (bad.empty()) bad = outside(recordno, 38, r.gaugests, "%.1f", 8, 99);
  if (bad.empty()) bad = outside(recordno, 39, r.gaugerows, "%.1f", 8, 99);
  // By the time a limit is used, checkcodes has accepted the units code. Only the measurements
  // scale with it: an armhole of 60 passes in centimetres, where the limit is 50 * 2.54 = 127, but
  // fails in inches.
  const float u = std::strcmp(r.units, "M") == 0 ? 2.54f : 1.0f;
  for (const Measure& m : measures) {
    if (!bad.empty()) break;
    bad = outside(recordno, m.field, r.*m.value, "%.1f", 0, m.most * u);
  }
  return bad;
}

std::string recordfaultmessage(int recordno, const RecordFault& fault) {
  char name[40];
  // The names fit only the current layout. Older records have fewer fields, so the same number can
  // mean another field there, and the bare number is given instead.
  if (fault.current)
    std::snprintf(name, sizeof name, "%s", recordfieldname(fault.field));
  else
    std::snprintf(name, sizeof name, "field %d", fault.field);
  char text[200];
  switch (fault.why) {
    case RecordFault::notnumber:
      // The text comes straight from the file, so its control characters are marked before it
      // reaches a screen.
      std::snprintf(text, sizeof text, "record %d: %s \"%s\" is not a number", recordno, name,
                    markcontrols(fault.text).c_str());
      break;
    case RecordFault::toowide:
      std::snprintf(text, sizeof text, "record %d: %s \"%s...\" is wider than its field", recordno,
                    name, markcontrols(fault.text).c_str());
      break;
    case RecordFault::lineends:
      std::snprintf(text, sizeof text, "record %d: the line ends at %s", recordno, name);
      break;
    case RecordFault::fileends:
      std::snprintf(text, sizeof text, "record %d: the file ends at %s", recordno, name);
      break;
    // The field number is one past the last here, so no field is named.
    case RecordFault::extratext:
      std::snprintf(text, sizeof text, "record %d: more on the line after its last field",
                    recordno);
      break;
    // Reached when the file itself could not be read, which leaves why at none.
    default:
      std::snprintf(text, sizeof text, "record %d cannot be read", recordno);
  }
  return text;
}
