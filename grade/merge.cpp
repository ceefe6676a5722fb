#include "grade/merge.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char kFigure = '\x01';  // a figure's place in a line's words
constexpr char kPiece = '\x02';   // a piece starts, its kind follows

std::string figuretext(const PrintLine& l, std::size_t n) {
  return l.text.substr(l.figures[n].at, l.figures[n].len);
}

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  std::size_t e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// One line of the merge as it is built: its words and its sizes' lines.
struct Row {
  const std::string* words;
  MergedLine line;
};

// Adds the lines of a new size (index k) to rows, matching the longest
// common run of words in order (a longest common subsequence). Unmatched
// rows come before the new size's unmatched lines where they meet.
std::vector<Row> addsize(std::vector<Row>& rows, const std::vector<PrintLine>& lines,
                         const std::vector<std::string>& words, int k) {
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
  auto alone = [&](std::size_t line) { out.push_back({&words[line], {{k}, {&lines[line]}}}); };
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

std::string linewords(const PrintLine& l) {
  std::string w(1, static_cast<char>('0' + l.kind));
  std::size_t piece = 0, figure = 0;
  for (std::size_t i = 0; i <= l.text.size();) {
    if (piece < l.pieces.size() && l.pieces[piece].span.at == i) {
      w += kPiece;
      w += static_cast<char>('0' + l.pieces[piece++].kind);
      continue;
    }
    if (figure < l.figures.size() && l.figures[figure].at == i) {
      w += kFigure;
      i += l.figures[figure++].len;
      continue;
    }
    if (i == l.text.size()) break;
    w += l.text[i++];
  }
  return w;
}

std::vector<MergedLine> mergelines(const std::vector<const std::vector<PrintLine>*>& bysize) {
  std::vector<std::vector<std::string>> words(bysize.size());
  for (std::size_t k = 0; k < bysize.size(); ++k)
    for (const PrintLine& l : *bysize[k]) words[k].push_back(linewords(l));
  std::vector<Row> rows;
  for (std::size_t k = 0; k < bysize.size(); ++k)
    rows = addsize(rows, *bysize[k], words[k], static_cast<int>(k));
  std::vector<MergedLine> out;
  out.reserve(rows.size());
  for (Row& row : rows) out.push_back(std::move(row.line));
  return out;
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

std::string gradedpiece(const MergedLine& m, std::size_t piece) {
  const PrintLine& first = *m.lines[0];
  const LineSpan span = first.pieces[piece].span;
  const std::size_t end = span.at + span.len;
  std::string out;
  std::size_t figure = 0;
  while (figure < first.figures.size() && first.figures[figure].at < span.at) ++figure;
  for (std::size_t i = span.at; i < end;) {
    if (figure < first.figures.size() && first.figures[figure].at == i) {
      std::vector<std::string> values;
      for (const PrintLine* l : m.lines) values.push_back(figuretext(*l, figure));
      std::string g = gradedfigure(values);
      // The number's own blanks stay, but only one, and none where a blank
      // or a bracket already stands before it.
      if (g != values[0] && values[0][0] == ' ' && !out.empty() && out.back() != ' ' &&
          out.back() != '(')
        out += ' ';
      out += g;
      i += first.figures[figure++].len;
      continue;
    }
    out += first.text[i++];
  }
  return out;
}
