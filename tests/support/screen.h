// Whole screens in tests: the 80 x 25 screen as plain text a reviewer can
// read, compared with an expected picture; a failure prints a unified diff
// of the two screens with their row numbers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/screen.h"
#include "tests/support/diff.h"

namespace screens {

// Text rows without their trailing blanks, each ending in '\n', and
// without the blank rows at the bottom.
inline std::string trimmed(const std::string& text) {
  std::string out;
  for (const std::string& row : diff::splitlines(text)) {
    std::size_t end = row.find_last_not_of(' ');
    out += (end == std::string::npos ? "" : row.substr(0, end + 1)) + "\n";
  }
  while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0) out.pop_back();
  if (out == "\n") out.clear();
  return out;
}

// The screen as plain text, trimmed as above.
inline std::string plain(const Screen& s) {
  return trimmed(s.ToString());
}

// Every cell of the screen against want, a picture of the screen one row a
// line (trailing blanks and blank bottom rows may be left out).
inline testing::AssertionResult shows(const Screen& s, const std::string& want) {
  const std::string got = plain(s);
  const std::string d = diff::unified(trimmed(want), got, "expected screen", "screen");
  if (d.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\n" << d;
}

}  // namespace screens
