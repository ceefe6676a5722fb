#include "tables/needles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pattern/fatal.h"
#include "pattern/styles.h"
#include "pattern/textnumber.h"

namespace {

struct NeedleRow {
  int mark = 0;  // 0: not a standard size
  float metric = 0;
  float canadian = 0;
  float american = 0;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool blankchar(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The blank-separated words of one line.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && blankchar(line[i])) ++i;
    std::size_t from = i;
    while (i < line.size() && !blankchar(line[i])) ++i;
    if (i > from) w.push_back(line.substr(from, i - from));
  }
  return w;
}

[[noreturn]] void damaged(int lineno, const std::string& why) {
  throw FileError("Needle size file line " + std::to_string(lineno) + " is damaged: " + why + ".");
}

// A needle size of one system: a finite number, 0 to 99 as the screens take it.
float needlesize(const std::string& word, int lineno) {
  float v = 0;
  if (!readreal(word, v) || v < 0 || v > 99)
    damaged(lineno, "\"" + word + "\" is not a needle size from 0 to 99");
  return v;
}

// One line: a mark and the metric, Canadian and American sizes.
NeedleRow parserow(const std::string& line, int lineno) {
  std::vector<std::string> w = words(line);
  if (w.size() != 4) damaged(lineno, "it holds " + std::to_string(w.size()) + " fields, not 4");
  NeedleRow row;
  if (!readinteger(w[0], row.mark)) damaged(lineno, "\"" + w[0] + "\" is not a whole number");
  row.metric = needlesize(w[1], lineno);
  row.canadian = needlesize(w[2], lineno);
  row.american = needlesize(w[3], lineno);
  return row;
}

// The whole table, every row checked; blank lines are skipped. A file that
// cannot be opened or read, an empty table and a damaged row throw
// FileError: nothing is guessed in their place.
std::vector<NeedleRow> readneedles(const char* path) {
  File f(std::fopen(path, "r"), &std::fclose);
  if (!f) throw FileError(needlemissing);
  std::vector<NeedleRow> rows;
  std::string line;
  int lineno = 0;
  for (int c = std::getc(f.get());; c = std::getc(f.get())) {
    if (c != EOF && c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (c == EOF && std::ferror(f.get()))
      throw FileError(std::string("Needle size file cannot be read: ") + std::strerror(errno) +
                      ".");
    if (c == EOF && line.empty()) break;
    ++lineno;
    if (!words(line).empty()) rows.push_back(parserow(line, lineno));
    line.clear();
    if (c == EOF) break;
  }
  if (rows.empty()) throw FileError("Needle size file holds no needle sizes.");
  return rows;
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
  const std::vector<NeedleRow> rows = readneedles(path);
  p.bodyneedle = column(rows[0], p.needletype);
  if (rows.size() > 1) p.ribneedle = column(rows[1], p.needletype);
  return 1;
}

int16_t isstdneedle(const Pattern& p, float size, const char* path) {
  for (const NeedleRow& row : readneedles(path))
    if (row.mark != 0 && column(row, p.needletype) == size) return 1;
  return 0;
}

float largerneedle(const Pattern& p, const char* path) {
  const bool canadian = canadianneedles(p);  // Canadian numbers grow as needles thin
  std::vector<float> inuse;
  std::size_t found = 0;  // the end of the file first counts as row 0
  for (const NeedleRow& row : readneedles(path)) {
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
