// The stitch count of every numbered step as the ledger follows it: the
// printout cut after each step and followed again, the count the ledger
// ends with being that step's. For comparing with the counts the piece
// writers give the exports.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "tests/support/ledger.h"

namespace ledger {

struct StepCount {
  std::string section;  // the section's heading before its colon
  std::string step;     // as printed: "3" or "1-2"
  int sts = -1;         // the ledger's count; -1 where it has none
};

inline std::vector<StepCount> stepcounts(const std::string& out) {
  std::vector<StepCount> counts;
  std::string section;
  const std::string linestart = "\n\r  ";
  for (std::size_t at = out.find(linestart); at != std::string::npos;
       at = out.find(linestart, at + 1)) {
    const std::size_t text = at + linestart.size();
    if (text >= out.size()) break;
    const bool heading = at > 0 && out[at - 1] == '\n';
    const bool digit = std::isdigit(static_cast<unsigned char>(out[text])) != 0;
    if (heading && !digit) {
      const std::string line = out.substr(text, out.find('\n', text) - text);
      if (!printout::endswith(line, " (continued)")) section = line.substr(0, line.find(':'));
      continue;
    }
    if (!digit) continue;
    // The step runs to the next line that starts a step or a section.
    std::size_t end = text;
    for (;;) {
      end = out.find(linestart, end);
      if (end == std::string::npos) break;
      const std::size_t from = end + linestart.size();
      const char next = out[from];
      const std::string line = out.substr(from, out.find('\n', from) - from);
      const bool nexthead = out[end - 1] == '\n' && next != ' ' &&
                            !printout::endswith(line, " (continued)");  // not a page break
      if (std::isdigit(static_cast<unsigned char>(next)) || nexthead) break;
      ++end;
    }
    Checker c;
    c.check(out.substr(0, end == std::string::npos ? out.size() : end));
    std::size_t stop = out.find(' ', text);
    std::string number = out.substr(text, stop - text);
    if (!number.empty() && number.back() == '.') number.pop_back();
    counts.push_back({section, number, c.last});
  }
  return counts;
}

}  // namespace ledger
