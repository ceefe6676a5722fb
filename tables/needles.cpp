#include "tables/needles.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "pattern/fatal.h"

namespace {

struct NeedleRow {
  int mark = 0;  // 0: not a standard size
  float metric = 0;
  float canadian = 0;
  float american = 0;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openneedles(const char* path) {
  File f(std::fopen(path, "r"), &std::fclose);
  if (!f) throw FatalError(needlemissing);
  return f;
}

bool readrow(std::FILE* f, NeedleRow& row) {
  return std::fscanf(f, "%d %f %f %f", &row.mark, &row.metric, &row.canadian, &row.american) == 4;
}

// The column chosen by the needle sizing system: "M" metric, "C" Canadian,
// anything else American.
float column(const NeedleRow& row, const char* needletype) {
  if (is(needletype, "M")) return row.metric;
  if (is(needletype, "C")) return row.canadian;
  return row.american;
}

}  // namespace

int16_t dfltneedles(Pattern& p, const char* path) {
  File f = openneedles(path);
  NeedleRow row;
  if (readrow(f.get(), row)) {
    p.bodyneedle = column(row, p.needletype);
    if (readrow(f.get(), row)) p.ribneedle = column(row, p.needletype);
  }
  return 1;
}

int16_t isstdneedle(const Pattern& p, float size, const char* path) {
  File f = openneedles(path);
  NeedleRow row;
  while (readrow(f.get(), row)) {
    if (row.mark != 0 && column(row, p.needletype) == size) return 1;
  }
  return 0;
}

float largerneedle(const Pattern& p, const char* path) {
  File f = openneedles(path);
  const bool canadian = is(p.needletype, "C");  // Canadian numbers grow as needles thin
  std::vector<float> inuse;
  std::size_t found = 0;  // the end of the file first counts as row 0
  NeedleRow row;
  while (readrow(f.get(), row)) {
    if (row.mark == 0) continue;
    const float v = column(row, p.needletype);
    inuse.push_back(v);
    if (v == p.ribneedle || (canadian ? v > p.ribneedle : v < p.ribneedle)) {
      found = inuse.size() - 1;
      break;
    }
  }
  if (inuse.empty()) return p.ribneedle;
  return inuse[found < 2 ? found : found - 2];
}
