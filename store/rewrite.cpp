/*
 * Builds the pattern file's new text in memory for a save or a delete. A save runs inside
 * changepattfile's callback: the text just read is searched by name, the result is set against the
 * mode, and only then is the new text put together. Marks from an older list need carrymarks
 * before deletedtext, which goes by position alone.
 */
#include "store/rewrite.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "store/store.h"

namespace {

struct Number {
  const char* name;
  double value;
  int width;
  int decimals;  // -1: an integer
};

// The width counts sign and decimal point, after rounding: 99.96 at width 4 with one decimal
// prints as 100.0, five characters, and is refused. snprintf returns the full length even when buf
// cuts the text.
bool fits(const Number& n) {
  // Tested first: inf and nan print as three characters, which could pass the width, and neither
  // can be cast to int.
  if (!std::isfinite(n.value)) return false;
  char buf[64];
  int len = n.decimals < 0 ? std::snprintf(buf, sizeof buf, "%d", static_cast<int>(n.value))
                           : std::snprintf(buf, sizeof buf, "%.*f", n.decimals, n.value);
  return len <= n.width;
}

}  // namespace

bool recordfits(const PattRecord& r, std::string& why) {
  const Number numbers[] = {
      {"size", double{1.0 * r.stdsize}, 2, -1},
      {"reserved value", double{1.0 * r.resvint}, 3, -1},
      {"body needle", r.bodyneedle, 5, 2},
      {"ribbing needle", r.ribneedle, 5, 2},
      {"gauge stitches", r.gaugests, 4, 1},
      {"gauge rows", r.gaugerows, 4, 1},
      {"chest", r.chest, 5, 1},
      {"body length", r.bodylength, 5, 1},
      {"body ribbing depth", r.bodyribdepth, 5, 1},
      {"body ribbing", r.bodyrib, 5, 1},
      {"back width", r.backwidth, 5, 1},
      {"sleeve length", r.sleevelength, 5, 1},
      {"sleeve ribbing depth", r.sleeveribdepth, 5, 1},
      {"sleeve ribbing", r.sleeverib, 5, 1},
      {"armhole", r.armhole, 5, 1},
      {"sleeve top", r.sleevetop, 5, 1},
      {"sleeve bottom", r.sleevebottom, 5, 1},
      {"back neck", r.backneck, 5, 1},
      {"reserved measure", r.resvreal52, 5, 1},
      {"front neck width", r.frontneckwidth, 5, 1},
      {"reserved measure", r.resvreal54, 5, 1},
      {"front neck depth", r.frontneckdepth, 5, 1},
      {"collar length", r.collarlength, 5, 1},
      {"reserved measure", r.resvreal57, 5, 1},
      {"reserved measure", r.resvreal58, 5, 1},
      {"reserved measure", r.resvreal59, 5, 1},
  };
  for (const Number& n : numbers) {
    if (fits(n)) continue;
    char msg[80];
    std::snprintf(msg, sizeof msg, " ERROR.  Pattern is NOT saved: the %s %g does not fit.", n.name,
                  n.value);
    why = msg;
    return false;
  }
  return true;
}

bool savedtext(const PattText& text, int16_t mode, int position, const PattRecord& rec,
               std::string& out) {
  out.clear();
  out.reserve(text.bytes.size() + 512);
  // The reserved record is rec under another name, so a new save into an empty file writes two
  // records.
  if (text.records() == 0) {
    PattRecord reserved = rec;
    std::snprintf(reserved.pattname, sizeof reserved.pattname, "%-15s", "RESERVED");
    if (!appendrecord(out, reserved)) return false;
  }
  for (int i = 0; i < text.records(); ++i) {
    if (mode == saveagain && i == position) {
      if (!appendrecord(out, rec)) return false;
    } else {
      appendline(out, text.line(i));
    }
  }
  // A re-save was written in the loop already, which needs position to be one of text's records.
  return mode == saveagain || appendrecord(out, rec);
}

std::string deletedtext(const PattText& text, const int16_t (&marks)[maxrecords]) {
  std::string out;
  out.reserve(text.bytes.size());
  // The bound is tested before marks[i] is read, since a file may hold more records than marks has
  // entries.
  for (int i = 0; i < text.records(); ++i)
    if (i == 0 || i >= maxrecords || !marks[i]) appendline(out, text.line(i));
  return out;
}

SaveRefusal savedfile(const PattText& text, int16_t mode, const PattRecord& rec, std::string& out) {
  const FindResult fr = findpattern(text, rec.pattname, FormatHooks{});
  if (fr.result == patterror) return SaveRefusal::badfile;
  if (fr.result == pattfound && mode != saveagain) return SaveRefusal::namefound;
  if (fr.result != pattfound && mode == saveagain) return SaveRefusal::namegone;
  // The count includes the reserved record: 100 records refuse a new name, 99 still take one. A
  // re-save adds no record, so a full file allows it.
  if (fr.result != pattfound && fr.records - 1 >= 99) return SaveRefusal::full;
  if (!savedtext(text, mode, fr.position, rec, out)) return SaveRefusal::badfile;
  return SaveRefusal::none;
}

Change savetofile(const StorePaths& paths, int16_t mode, const PattRecord& rec,
                  const std::function<void()>& waiting, SaveRefusal& refusal, std::string& err) {
  // Set before the call, so a change that fails before the callback runs leaves no old refusal
  // behind.
  refusal = SaveRefusal::none;
  return changepattfile(
      paths,
      [&](const PattText& now, std::string& out) {
        refusal = savedfile(now, mode, rec, out);
        return refusal == SaveRefusal::none;
      },
      waiting, err, true);
}

void carrymarks(const PattText& now, const PattStore& listed, int16_t (&marks)[maxrecords]) {
  int16_t carried[maxrecords] = {};
  const int records = now.records() < maxrecords ? now.records() : maxrecords;
  auto named = [&](int position, const char* name) {
    char stored[pattnamewidth + 1];
    return recordname(now.line(position), stored) && std::strcmp(stored, name) == 0;
  };
  for (int i = 1; i < maxrecords; ++i) {
    if (!marks[i]) continue;
    if (i < records && named(i, listed.pattnames[i])) {
      carried[i] = 1;
      continue;
    }
    // Records already carried are skipped, so a second moved mark of the same name goes to the
    // next match. If an earlier record was deleted, a pattern marked at 5 is found at 4.
    for (int j = 1; j < records; ++j)
      if (!carried[j] && named(j, listed.pattnames[i])) {
        carried[j] = 1;
        break;
      }
  }
  std::memcpy(marks, carried, sizeof marks);
}
