// The layer order, read from the source tree: every include of another
// folder's header ("folder/name.h") goes down the layers, never across or up,
// and the README's layer diagram states the same order as the table here.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TOLVANIK_SOURCE_DIR;

using Folders = std::set<std::string>;

// The libraries of the program, and the rest of the tree, which may include
// every one of them.
const Folders kLibraries = {"text",     "pattern", "calc",  "store", "tables", "print",
                            "pictures", "kit",     "entry", "grade", "app"};
Folders everything() {
  Folders all = kLibraries;
  all.insert("tests");
  return all;
}

// The layer order: for each folder with sources, the other folders its files
// may include. The library rows are the README's diagram: within one line of
// it a folder may include every folder to its left, and no more.
const std::map<std::string, Folders> kLayers = {
    {"text", {}},
    {"pattern", {"text"}},
    {"calc", {"pattern", "text"}},
    {"store", {"pattern", "text"}},
    {"tables", {"calc", "store", "pattern", "text"}},
    {"print", {"tables", "calc", "store", "pattern", "text"}},
    {"pictures", {"print", "tables", "calc", "pattern", "text"}},
    {"kit", {"text"}},
    {"entry", {"kit", "tables", "pattern", "text"}},
    {"grade", {"pictures", "print", "tables", "calc", "pattern", "text", "entry"}},
    {"app",
     {"grade", "pictures", "print", "tables", "calc", "store", "pattern", "entry", "kit", "text"}},
    // Outside the program: the help index maker of the build, and the
    // benchmarks and tests, which reach into every library.
    {"tools", {"kit", "store", "pattern"}},
    {"bench", everything()},
    {"tests", everything()},
};

std::string readfile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string joined(const Folders& folders) {
  std::string out;
  for (const std::string& f : folders) out += (out.empty() ? "" : ", ") + f;
  return out.empty() ? "none" : out;
}

bool issource(const fs::path& p) {
  return p.extension() == ".cpp" || p.extension() == ".h";
}

// The folders .gitignore names ("build/"): build trees and scratch, not
// the project's sources.
Folders ignoredfolders() {
  Folders out;
  std::istringstream lines(readfile(kSource / ".gitignore"));
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 1 && line.back() == '/' && line.front() != '!')
      out.insert(line.substr(0, line.size() - 1));
  return out;
}

// The folders at the top of the tree that hold sources, less the ignored
// ones and any other build tree (it has a CMakeCache.txt).
std::vector<std::string> sourcefolders() {
  const Folders ignored = ignoredfolders();
  std::vector<std::string> out;
  for (const fs::directory_entry& d : fs::directory_iterator(kSource)) {
    const std::string name = d.path().filename().string();
    if (!d.is_directory() || name.front() == '.' || ignored.count(name) ||
        fs::exists(d.path() / "CMakeCache.txt"))
      continue;
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(d.path()))
      if (f.is_regular_file() && issource(f.path())) {
        out.push_back(name);
        break;
      }
  }
  return out;
}

TEST(Layers, EveryIncludeGoesDownTheOrder) {
  const std::regex include(R"re(^[ \t]*#[ \t]*include[ \t]*"(([^"/]+)/[^"]*)")re");
  int seen = 0;
  for (const std::string& folder : sourcefolders()) {
    const auto row = kLayers.find(folder);
    if (row == kLayers.end()) {
      ADD_FAILURE() << folder << "/ holds sources but has no row in the layer table";
      continue;
    }
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(kSource / folder)) {
      if (!f.is_regular_file() || !issource(f.path())) continue;
      const std::string file = fs::relative(f.path(), kSource).string();
      std::istringstream lines(readfile(f.path()));
      std::string line;
      for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch m;
        if (line.find("include") == std::string::npos || !std::regex_search(line, m, include))
          continue;
        ++seen;
        const std::string target = m[2];
        if (target == folder || row->second.count(target)) continue;
        ADD_FAILURE() << file << ":" << number << ": #include \"" << m[1]
                      << "\" is outside the layer order: " << folder << "/ may include "
                      << joined(row->second);
      }
    }
  }
  EXPECT_GT(seen, 100) << "the sources were not found under " << kSource;
}

// The README's layer diagram, read with the rule the table's comment gives,
// and its folder table, which has a row for every folder of the layer table.
TEST(Layers, TheReadmeStatesTheSameOrder) {
  const std::string readme = readfile(kSource / "README.md");
  const std::size_t intro = readme.find("Each folder is one library");
  ASSERT_NE(intro, std::string::npos) << "README.md: the layer diagram's introduction is gone";

  std::map<std::string, Folders> stated;
  std::istringstream lines(readme.substr(intro));
  std::string line;
  bool indiagram = false;
  while (std::getline(lines, line)) {
    const bool indented = line.rfind("    ", 0) == 0;
    if (!indented && indiagram) break;
    if (!indented) continue;
    indiagram = true;
    line = line.substr(0, line.find('('));  // a note in brackets
    // "a <- b, c <- d": the groups from left to right.
    std::vector<Folders> groups;
    std::size_t from = 0;
    for (;;) {
      const std::size_t arrow = line.find("<-", from);
      const std::string group = line.substr(from, arrow - from);
      Folders names;
      std::istringstream words(std::regex_replace(group, std::regex(","), " "));
      for (std::string w; words >> w;) names.insert(w);
      groups.push_back(names);
      if (arrow == std::string::npos) break;
      from = arrow + 2;
    }
    for (std::size_t right = 0; right < groups.size(); ++right)
      for (const std::string& folder : groups[right]) {
        Folders& below = stated[folder];
        for (std::size_t left = 0; left < right; ++left)
          below.insert(groups[left].begin(), groups[left].end());
      }
  }
  ASSERT_FALSE(stated.empty()) << "README.md: no layer diagram after its introduction";

  for (const auto& [folder, below] : stated) {
    EXPECT_TRUE(kLibraries.count(folder))
        << "the README's diagram names " << folder << ", which is no library of the layer table";
  }
  for (const std::string& folder : kLibraries) {
    const auto it = stated.find(folder);
    ASSERT_NE(it, stated.end()) << "the README's diagram leaves out " << folder;
    EXPECT_EQ(joined(it->second), joined(kLayers.at(folder)))
        << folder << ": the README's diagram (left) and the layer table (right) differ";
  }
  for (const auto& [folder, below] : kLayers)
    EXPECT_NE(readme.find("| `" + folder + "/` |"), std::string::npos)
        << "README.md: the folder table has no row for " << folder << "/";
}

}  // namespace
