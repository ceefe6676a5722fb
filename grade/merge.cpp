#include "grade/merge.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

namespace {

std::string figuretext(const PrintLine& l, std::size_t n) {
  return l.text.substr(l.figures[n].at, l.figures[n].len);
}

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  std::size_t e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Where a piece starts in a line's words: after how many figures, and how
// far past the last of them.
struct PieceAt {
  std::size_t figures;
  std::size_t offset;
};

PieceAt pieceat(const PrintLine& l, std::size_t at, std::size_t& figure) {
  while (figure < l.figures.size() && l.figures[figure].at < at) ++figure;
  const std::size_t after = figure == 0 ? 0 : l.figures[figure - 1].at + l.figures[figure - 1].len;
  return {figure, at - after};
}

// The text between figure n - 1 and figure n (the last run for n = count).
std::string_view run(const PrintLine& l, std::size_t n) {
  const std::size_t from = n == 0 ? 0 : l.figures[n - 1].at + l.figures[n - 1].len;
  const std::size_t to = n < l.figures.size() ? l.figures[n].at : l.text.size();
  return std::string_view(l.text).substr(from, to - from);
}

// A hash of a line's words, so that most lines that differ are told apart
// without comparing them.
std::size_t wordshash(const PrintLine& l) {
  std::size_t h = std::hash<int>{}(l.kind);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  for (std::size_t n = 0; n <= l.figures.size(); ++n) mix(std::hash<std::string_view>{}(run(l, n)));
  std::size_t figure = 0;
  for (const LinePiece& p : l.pieces) {
    const PieceAt at = pieceat(l, p.span.at, figure);
    mix((at.figures << 16) ^ (at.offset << 4) ^ static_cast<std::size_t>(p.kind));
  }
  return h;
}

// A line's words with their hash.
struct Words {
  const PrintLine* line;
  std::size_t hash = 0;

  bool operator==(const Words& o) const { return hash == o.hash && samewords(*line, *o.line); }
};

// One line of the merge as it is built: its words and its sizes' lines.
struct Row {
  const Words* words;
  MergedLine line;
};

// Adds the lines of a new size (index k of total) to rows, matching the longest
// common run of words in order (a longest common subsequence). Unmatched
// rows come before the new size's unmatched lines where they meet.
std::vector<Row> addsize(std::vector<Row>& rows, const std::vector<PrintLine>& lines,
                         const std::vector<Words>& words, int k, std::size_t total) {
  const std::size_t r = rows.size(), n = lines.size();
  // Common lines at both ends need no table.
  std::size_t head = 0;
  while (head < r && head < n && *rows[head].words == words[head]) ++head;
  std::size_t tail = 0;
  while (tail < r - head && tail < n - head && *rows[r - 1 - tail].words == words[n - 1 - tail])
    ++tail;
  const std::size_t rr = r - head - tail, nn = n - head - tail;
  // len[i][j]: the longest common run of rows[head + i ..] and words[head + j ..].
  std::vector<uint16_t> len((rr + 1) * (nn + 1), 0);
  auto at = [&](std::size_t i, std::size_t j) -> uint16_t& { return len[i * (nn + 1) + j]; };
  for (std::size_t i = rr; i-- > 0;)
    for (std::size_t j = nn; j-- > 0;)
      at(i, j) = *rows[head + i].words == words[head + j]
                     ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                     : std::max(at(i + 1, j), at(i, j + 1));

  std::vector<Row> out;
  out.reserve(r + nn);
  auto join = [&](Row row, std::size_t line) {
    row.line.sizes.push_back(k);
    row.line.lines.push_back(&lines[line]);
    out.push_back(std::move(row));
  };
  auto alone = [&](std::size_t line) {
    Row row{&words[line], {}};
    row.line.sizes.reserve(total);  // room for every size it may come to
    row.line.lines.reserve(total);
    row.line.sizes.push_back(k);
    row.line.lines.push_back(&lines[line]);
    out.push_back(std::move(row));
  };
  for (std::size_t i = 0; i < head; ++i) join(std::move(rows[i]), i);
  std::size_t i = 0, j = 0;
  while (i < rr || j < nn) {
    if (i < rr && j < nn && *rows[head + i].words == words[head + j] &&
        at(i, j) == at(i + 1, j + 1) + 1) {
      join(std::move(rows[head + i]), head + j);
      ++i, ++j;
    } else if (i < rr && (j == nn || at(i + 1, j) >= at(i, j + 1))) {
      out.push_back(std::move(rows[head + i]));
      ++i;
    } else {
      alone(head + j);
      ++j;
    }
  }
  for (std::size_t t = 0; t < tail; ++t) join(std::move(rows[r - tail + t]), n - tail + t);
  return out;
}

}  // namespace

bool samewords(const PrintLine& a, const PrintLine& b) {
  if (a.kind != b.kind || a.pieces.size() != b.pieces.size() ||
      a.figures.size() != b.figures.size())
    return false;
  for (std::size_t n = 0; n <= a.figures.size(); ++n)
    if (run(a, n) != run(b, n)) return false;
  std::size_t fa = 0, fb = 0;
  for (std::size_t i = 0; i < a.pieces.size(); ++i) {
    const PieceAt pa = pieceat(a, a.pieces[i].span.at, fa);
    const PieceAt pb = pieceat(b, b.pieces[i].span.at, fb);
    if (a.pieces[i].kind != b.pieces[i].kind || pa.figures != pb.figures || pa.offset != pb.offset)
      return false;
  }
  return true;
}

std::vector<MergedLine> mergelines(const std::vector<const std::vector<PrintLine>*>& bysize) {
  std::vector<std::vector<Words>> words(bysize.size());
  for (std::size_t k = 0; k < bysize.size(); ++k) {
    words[k].reserve(bysize[k]->size());
    for (const PrintLine& l : *bysize[k]) words[k].push_back({&l, wordshash(l)});
  }
  std::vector<Row> rows;
  for (std::size_t k = 0; k < bysize.size(); ++k)
    rows = addsize(rows, *bysize[k], words[k], static_cast<int>(k), bysize.size());
  std::vector<MergedLine> out;
  out.reserve(rows.size());
  for (Row& row : rows) out.push_back(std::move(row.line));
  return out;
}

bool figuresdiffer(const MergedLine& m) {
  const PrintLine& first = *m.lines[0];
  for (std::size_t n = 0; n < first.figures.size(); ++n) {
    const std::string_view printed(first.text.data() + first.figures[n].at, first.figures[n].len);
    for (const PrintLine* l : m.lines)
      if (std::string_view(l->text.data() + l->figures[n].at, l->figures[n].len) != printed)
        return true;
  }
  return false;
}

bool tabular(const PrintLine& l) {
  for (std::size_t n = 1; n < l.figures.size(); ++n)
    if (run(l, n).find_first_not_of(' ') == std::string_view::npos) return true;
  return false;
}

std::string gradedfigure(const std::vector<std::string>& values) {
  if (values.empty()) return "";
  if (std::all_of(values.begin(), values.end(),
                  [&](const std::string& v) { return v == values[0]; }))
    return values[0];
  std::string out = trimmed(values[0]) + " (";
  for (std::size_t i = 1; i < values.size(); ++i) out += (i > 1 ? ", " : "") + trimmed(values[i]);
  return out + ")";
}

std::string gradedpiece(const MergedLine& m, std::size_t piece, bool* graded) {
  const PrintLine& first = *m.lines[0];
  const LineSpan span = first.pieces[piece].span;
  const std::size_t end = span.at + span.len;
  std::string out;
  out.reserve(span.len + 8 * m.lines.size());
  if (graded) *graded = false;
  std::size_t figure = 0;
  while (figure < first.figures.size() && first.figures[figure].at < span.at) ++figure;
  std::size_t i = span.at;
  for (; figure < first.figures.size() && first.figures[figure].at < end; ++figure) {
    const LineSpan f = first.figures[figure];
    out.append(first.text, i, f.at - i);
    i = f.at + f.len;
    const std::string_view printed(first.text.data() + f.at, f.len);
    bool same = true;
    for (const PrintLine* l : m.lines)
      same = same && std::string_view(l->text.data() + l->figures[figure].at,
                                      l->figures[figure].len) == printed;
    if (same) {
      out.append(printed);
      continue;
    }
    if (graded) *graded = true;
    std::vector<std::string> values;
    for (const PrintLine* l : m.lines) values.push_back(figuretext(*l, figure));
    // The number's own blanks stay, but only one, and none where a blank
    // or a bracket already stands before it.
    if (printed[0] == ' ' && !out.empty() && out.back() != ' ' && out.back() != '(') out += ' ';
    out += gradedfigure(values);
  }
  out.append(first.text, i, end - i);
  return out;
}
