// The checks a stored record passes before it is used: one damaged record
// per kind of bad value, each reported by its record number and field.
#include "store/recordcheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "pattern/patternops.h"
#include "store/recordcopy.h"
#include "store/store.h"
#include "tests/support/records.h"

namespace {

// A sound record named BAD ONE, then changed.
std::string line(const std::function<void(PattRecord&)>& change) {
  PattRecord r;
  patttorecord(records::sound(), r);
  std::snprintf(r.pattname, sizeof r.pattname, "%-15s", "BAD ONE");
  // Runs last, so that a case can override any field, the name included.
  change(r);
  return records::line(r);
}

// The line with the number text from replaced by to (same width).
std::string edited(std::string text, const char* from, const char* to) {
  // Only the first match is replaced. Both texts must be equally long, or the line would be
  // reported for its layout and not for the value.
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // A failed EXPECT goes on, and replace at npos would throw, hence the second test.
  if (at != std::string::npos) text.replace(at, std::strlen(from), to);
  return text;
}

TEST(RecordCheck, EachKindOfBadValueIsReportedByRecordAndField) {
  const std::string good = line([](PattRecord&) {});
  // Overwrites the first four characters, so "BAD ONE" becomes "GOODONE" and a search for "bad
  // one" passes this record by.
  const std::string before = line([](PattRecord& r) { std::memcpy(r.pattname, "GOOD", 4); });
  struct Case {
    const char* what;
    std::string record;
    const char* err;
  } cases[] = {
      {"zero gauge", line([](PattRecord& r) { r.gaugests = 0; }),
       "record 2: gauge stitches 0.0 is outside 8 - 99"},
      {"negative measurement", line([](PattRecord& r) { r.chest = -39.5f; }),
       "record 2: chest -39.5 is outside 0 - 171.7"},
      {"huge measurement", line([](PattRecord& r) { r.bodylength = 999.9f; }),
       "record 2: body length 999.9 is outside 0 - 246.1"},
      {"needle too thick", line([](PattRecord& r) { r.ribneedle = 150; }),
       "record 2: ribbing needle 99.99 is outside 0 - 99"},
      {"code outside its table", line([](PattRecord& r) { std::strcpy(r.shoulder, "Z"); }),
       "record 2: shoulder \"Z\" is not one of D, S, R"},
      {"machine outside its table", line([](PattRecord& r) { std::strcpy(r.machbrand, "XX"); }),
       "record 2: machine \"XX\" is not one of its codes"},
      {"size outside its sex's range", line([](PattRecord& r) { r.stdsize = 36; }),
       "record 2: size 36 is outside 20 - 32"},
      {"NaN text", edited(good, " 30.0 ", "  nan "),
       "record 2: gauge rows \"nan\" is not a number"},
      {"infinity text", edited(good, " 22.5 ", " -inf "),
       "record 2: gauge stitches \"-inf\" is not a number"},
      {"two signs", edited(good, " 62.0 ", "  +-5 "), "record 2: chest \"+-5\" is not a number"},
      // What the file holds is quoted marked, never as terminal control.
      {"a code that is terminal control",
       line([](PattRecord& r) { std::strcpy(r.shoulder, "\x7f"); }),
       "record 2: shoulder \"?\" is not one of D, S, R"},
      {"a number that is terminal control", edited(good, " 62.0 ", " \x1b[2J "),
       "record 2: chest \"?[2J\" is not a number"},
  };
  const files::Scratch dir("recordcheck");
  const std::string path = (dir / "vns_patt.dat").string();
  PattRecord reserved;
  for (const Case& c : cases) {
    // The reserved record is number 0, the good one 1 and the bad one 2, which is why the messages
    // say record 2. The needle of 150 is reported as 99.99 because writing the line already cut it
    // to its width.
    files::write(path, records::line(reserved) + before + c.record);
    Pattern out;
    std::string err;
    // The name is asked for in small letters and without padding, and still has to find "BAD ONE"
    // as stored.
    EXPECT_EQ(loadpatternbyname(path.c_str(), "bad one", out, err), patterror) << c.what;
    EXPECT_EQ(err, std::string("Pattern data file ") + c.err + ".") << c.what;
    EXPECT_FLOAT_EQ(out.chest, 0.0f) << c.what;  // nothing loaded
  }
}

TEST(RecordCheck, SoundRecordsPassAtTheLimitsTheScreensAllow) {
  PattRecord r;
  patttorecord(records::sound(), r);
  // The unchanged record must pass first, so that a later failure can only come from the values
  // set below.
  EXPECT_EQ(checkrecord(r, 1), "");
  // The limits themselves are allowed: gauge runs from 8 to 99 and needles from 0 to 99, and here
  // both ends are used.
  r.gaugests = 8;
  r.gaugerows = 99;
  r.bodyneedle = 0;
  r.ribneedle = 99;
  r.frontneckwidth = 0;  // a V-neck cardigan's
  r.sleevelength = 0;    // sleeveless
  // 25 inches are 63.5 centimetres, exactly the upper limit named in the message below.
  r.collarlength = 25 * 2.54f;
  EXPECT_EQ(checkrecord(r, 1), "");
  // NaN compares false with both limits, so a plain test for too low or too high would let it
  // through.
  r.collarlength = std::nanf("");
  EXPECT_EQ(checkrecord(r, 7), "record 7: collar length nan is outside 0 - 63.5");
}

}  // namespace
