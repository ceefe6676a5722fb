// A unified diff of two texts, line by line, for test failures: what a
// reviewer reads when a golden printout or a whole screen no longer matches.
// Lines are split at line feeds; carriage returns and form feeds are shown
// as \r and \f, the way tests/support/prn-textconv shows a print file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace diff {

// A line as a reader of the failure sees it.
inline std::string visible(const std::string& line) {
  std::string v;
  for (char c : line) {
    if (c == '\r')
      v += "\\r";
    else if (c == '\f')
      v += "\\f";
    else
      v += c;
  }
  return v;
}

inline std::vector<std::string> splitlines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = s.find('\n', start)) != std::string::npos; start = at + 1)
    out.push_back(s.substr(start, at - start));
  if (start < s.size()) out.push_back(s.substr(start));
  return out;
}

// Empty when want and got are the same bytes; otherwise the lines that
// differ with `context` lines around them, in hunks headed
// "@@ -first,count +first,count @@" (lines numbered from 1).
inline std::string unified(const std::string& want, const std::string& got,
                           const std::string& wantname, const std::string& gotname,
                           std::size_t context = 3) {
  if (want == got) return "";
  const std::vector<std::string> a = splitlines(want), b = splitlines(got);
  const std::size_t n = a.size(), m = b.size();
  // lcs[i][j]: the longest common run of lines of a[i..] and b[j..].
  std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  struct Op {
    char kind;  // ' ' both, '-' want only, '+' got only
    std::size_t ai, bi;
  };
  std::vector<Op> ops;
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      ops.push_back({' ', i++, j++});
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      ops.push_back({'-', i++, j});
    } else {
      ops.push_back({'+', i, j++});
    }
  }
  std::string out = "--- " + wantname + "\n+++ " + gotname + "\n";
  if (std::none_of(ops.begin(), ops.end(), [](const Op& o) { return o.kind != ' '; }))
    return out + "(the texts differ only in a line feed at the end)\n";
  for (std::size_t k = 0; k < ops.size();) {
    if (ops[k].kind == ' ') {
      ++k;
      continue;
    }
    // A hunk: from `context` lines before this change to `context` lines
    // after the last change that lies within 2 * context of the next.
    std::size_t first = k >= context ? k - context : 0, last = k;
    for (std::size_t q = k; q < ops.size(); ++q) {
      if (ops[q].kind != ' ') {
        last = q;
      } else if (q - last > 2 * context) {
        break;
      }
    }
    std::size_t end = std::min(ops.size(), last + context + 1);
    std::size_t acount = 0, bcount = 0;
    for (std::size_t q = first; q < end; ++q) {
      if (ops[q].kind != '+') ++acount;
      if (ops[q].kind != '-') ++bcount;
    }
    auto start = [](std::size_t at, std::size_t count) {
      return std::to_string(count ? at + 1 : at) + "," + std::to_string(count);
    };
    out += "@@ -" + start(ops[first].ai, acount) + " +" + start(ops[first].bi, bcount) + " @@\n";
    for (std::size_t q = first; q < end; ++q) {
      const std::string& line = ops[q].kind == '+' ? b[ops[q].bi] : a[ops[q].ai];
      out += ops[q].kind + visible(line) + "\n";
    }
    k = end;
  }
  return out;
}

}  // namespace diff
