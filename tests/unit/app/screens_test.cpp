// The pictures of tests/screens, which the unit tests and the terminal
// scripts share: each is a whole screen of 25 lines of at most 80
// characters with no trailing blanks, its only fields are those of the main
// window, and some test reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/support/diff.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TOLVANIK_SOURCE_DIR;

// Every name a test source asks for: picture("NAME" in C++, assert_picture
// NAME or picture NAME in a script.
std::set<std::string> namesread() {
  static const std::regex asked(R"re((?:picture\("|assert_picture |picture )([a-z0-9-]+))re");
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(kSource / "tests")) {
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h" && ext != ".sh") continue;
    const std::string text = files::read(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it)
      names.insert((*it)[1].str());
  }
  return names;
}

// Characters of a UTF-8 line (a letter beyond ASCII is one screen cell).
std::size_t characters(const std::string& line) {
  std::size_t n = 0;
  for (char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(Pictures, AreWholeScreensAndEachIsRead) {
  static const std::regex field(R"(\{([a-z]+)\})");
  const std::set<std::string> fields = {"designer", "pattern", "date"};
  const std::set<std::string> read = namesread();
  int count = 0;
  for (const auto& e : fs::directory_iterator(kSource / "tests/screens")) {
    const std::string name = e.path().stem().string();
    ++count;
    EXPECT_EQ(e.path().extension(), ".txt") << name;
    const std::string text = files::read(e.path());
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << name << ": the last line has no end";
    const std::vector<std::string> lines = diff::splitlines(text);
    EXPECT_EQ(lines.size(), 25u) << name;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(characters(lines[i]), 80u) << name << " line " << i + 1;
      EXPECT_TRUE(lines[i].empty() || lines[i].back() != ' ') << name << " line " << i + 1;
      for (std::sregex_iterator it(lines[i].begin(), lines[i].end(), field), end; it != end; ++it)
        EXPECT_TRUE(fields.count((*it)[1].str())) << name << ": field " << (*it)[0].str();
    }
    EXPECT_TRUE(read.count(name)) << name << " is read by no test";
  }
  EXPECT_GT(count, 0);
}

}  // namespace
