// Whole screens in tests: the 80 x 25 screen as plain text a reviewer can
// read, compared with an expected picture; a failure prints a unified diff
// of the two screens with their row numbers.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/screen.h"
#include "tests/support/diff.h"
#include "tests/support/files.h"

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

// The picture tests/screens/NAME.txt of a whole screen of the program, one
// the unit tests and the terminal scripts share: 25 lines of at most 80
// characters, trailing blanks left out. A field written {name} (the
// designer, pattern file name and date of the main window) takes its value
// from fields, written at the field's column and running on over the
// blanks after it; a field without a value reads as blanks.
inline std::string picture(const std::string& name,
                           const std::map<std::string, std::string>& fields = {}) {
  const std::string path = std::string(TOLVANIK_SOURCE_DIR) + "/tests/screens/" + name + ".txt";
  std::string text = files::read(path, "");
  if (text.empty()) ADD_FAILURE() << "no picture " << path;
  std::map<std::string, std::string> unused = fields;
  for (std::size_t open; (open = text.find('{')) != std::string::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) {
      ADD_FAILURE() << name << ": a field without its closing brace";
      break;
    }
    const std::string field = text.substr(open + 1, close - open - 1);
    const auto given = fields.find(field);
    std::string value = given == fields.end() ? "" : given->second;
    unused.erase(field);
    std::size_t width = close + 1 - open;
    while (value.size() > width && text[open + width] == ' ') ++width;
    if (value.size() > width)
      ADD_FAILURE() << name << ": " << field << " \"" << value << "\" too wide";
    value.resize(width, ' ');
    text.replace(open, width, value);
  }
  for (const auto& [field, value] : unused) ADD_FAILURE() << name << " has no field " << field;
  return text;
}

// The message line is the bottom row. A message shows there as a bar in
// reverse video (0x70) from the left edge, as wide as its text.

// The bottom row's text without its trailing blanks, bar or no bar.
inline std::string messageline(const Screen& s) {
  const std::string row = s.row_text(kScreenRows - 1);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// The text of the message bar, trailing blanks and all ("" when none shows).
inline std::string messagebar(const Screen& s) {
  int n = 0;
  while (n < kScreenCols && s.attr(kScreenRows - 1, n) == 0x70) ++n;
  return s.text(kScreenRows - 1, 0, n);
}

// What read gives for each screen that shows something there, in order:
// with the frames of a memory terminal, the message at each key read.
inline std::vector<std::string> eachshown(const std::vector<Screen>& frames,
                                          std::string (*read)(const Screen&)) {
  std::vector<std::string> out;
  for (const Screen& s : frames)
    if (std::string m = read(s); !m.empty()) out.push_back(m);
  return out;
}

// Each text once for each time it came up: a message standing over several
// key reads counts once.
inline std::vector<std::string> eachshowing(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts)
    if (out.empty() || out.back() != t) out.push_back(t);
  return out;
}

// The texts without the form's accept prompt and the Esc question, which
// every form shows on its way.
inline std::vector<std::string> withoutprompts(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts)
    if (t != kAcceptPrompt && t.rfind(" ESC key", 0) != 0) out.push_back(t);
  return out;
}

}  // namespace screens
