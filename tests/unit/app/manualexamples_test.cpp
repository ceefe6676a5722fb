// The examples of the manual: every indented block that starts with
// "$ tolvanik" is run in a folder holding the shipped pattern file, and its
// standard output must show the lines the manual shows ("..." stands for
// any lines), carriage returns and form feeds aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_fixture.h"

namespace {

struct Example {
  std::string command;             // after "$ tolvanik "
  std::vector<std::string> shown;  // the output lines, "..." for any
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    out.push_back(text.substr(start, at - start));
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

std::string rtrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\f')) s.pop_back();
  return s;
}

std::vector<Example> examples(const std::string& manual) {
  std::vector<Example> found;
  const std::vector<std::string> all = lines(manual);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string start = "    $ tolvanik ";
    if (all[i].rfind(start, 0) != 0) continue;
    Example e{all[i].substr(start.size()), {}};
    // The output runs to the end of the block or the next command.
    for (++i; i < all.size() && (all[i].rfind("    ", 0) == 0 || all[i].empty()) &&
              all[i].rfind("    $ ", 0) != 0;
         ++i)
      e.shown.push_back(all[i].empty() ? "" : rtrim(all[i].substr(4)));
    while (!e.shown.empty() && e.shown.back().empty()) e.shown.pop_back();
    --i;
    found.push_back(e);
  }
  return found;
}

// Whether the output shows the lines in order, each run between "..." marks
// on consecutive lines, from the first line and to the last unless a "..."
// stands there.
bool shows(const std::vector<std::string>& out, const std::vector<std::string>& shown,
           std::size_t from = 0, std::size_t at = 0) {
  if (from == shown.size()) return at == out.size();
  if (shown[from] == "...") {
    for (std::size_t k = at; k <= out.size(); ++k)
      if (shows(out, shown, from + 1, k)) return true;
    return false;
  }
  return at < out.size() && out[at] == shown[from] && shows(out, shown, from + 1, at + 1);
}

// In a folder as a new one is seeded: the shipped pattern file with its
// sample designs.
class ManualExample : public BatchFolder {
 protected:
  void SetUp() override {
    BatchFolder::SetUp();
    std::filesystem::copy_file(std::filesystem::path(TOLVANIK_SOURCE_DIR) / "data/vns_patt.dat",
                               dir / "vns_patt.dat",
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(ManualExample, EveryExampleShowsWhatTheManualShows) {
  const std::vector<Example> all =
      examples(slurp(std::filesystem::path(TOLVANIK_SOURCE_DIR) / "docs/manual.md"));
  ASSERT_GE(all.size(), 4u);
  for (const Example& e : all) {
    ASSERT_EQ(tolvanik(e.command), 0) << e.command << ": " << err;
    std::string text;
    for (char c : out)
      if (c != '\r' && c != '\f') text += c;
    std::vector<std::string> got;
    for (const std::string& l : lines(text)) got.push_back(rtrim(l));
    EXPECT_TRUE(shows(got, e.shown)) << "$ tolvanik " << e.command << "\nshows:\n" << text;
  }
}

}  // namespace
