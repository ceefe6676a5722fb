// The user manual names every message the program can show: the bottom-line
// errors and warnings and the fatal-error texts found in the sources, read
// at test time so that screens added later are covered too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TOLVANIK_SOURCE_DIR;

std::string readfile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The string literals of a C++ source, comments skipped, adjacent literals
// joined as the compiler joins them. Escapes other than \" and \\ are kept
// as written.
std::vector<std::string> literals(const std::string& src) {
  std::vector<std::string> out;
  bool joining = false;  // only blanks since the last literal
  for (size_t i = 0; i < src.size(); ++i) {
    const char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
      continue;
    }
    if (c == '\'') {  // a character literal: skip it ('"' included)
      i = src.find('\'', i + (src[i + 1] == '\\' ? 3 : 2));
      if (i == std::string::npos) break;
      joining = false;
      continue;
    }
    if (c == '"') {
      std::string s;
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        if (src[i] == '\\' && i + 1 < src.size()) {
          const char e = src[++i];
          if (e == '"' || e == '\\')
            s += e;
          else
            s += std::string("\\") + e;
        } else {
          s += src[i];
        }
      }
      if (joining && !out.empty())
        out.back() += s;
      else
        out.push_back(s);
      joining = true;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) joining = false;
  }
  return out;
}

// Whether a literal is a message the user can see: an error or warning of
// the bottom line or a notice, or a fatal-error text.
bool ismessage(const std::string& s) {
  static const std::regex message(R"(^\s*(\*+\s*)?(ERROR|WARNING)\.?\s*(\*+)?\s+\S.*)"
                                  R"(|^\s*(WN_OPEN|WN_FRMOPN) failed in \w+\.$)"
                                  R"(|^.*\S.*Cannot open\.$)"
                                  R"(|^\w+ not equal .* in \w+\.$)");
  return std::regex_match(s, message);
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::set<std::string> sourcemessages() {
  std::set<std::string> found;
  for (const char* dir : {"app", "kit", "pattern", "tables", "calc", "print", "entry"}) {
    if (!fs::is_directory(kSource / dir)) continue;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kSource / dir)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      for (const std::string& s : literals(readfile(e.path())))
        if (ismessage(s)) found.insert(trim(s));
    }
  }
  return found;
}

TEST(Manual, NamesEveryMessageOfTheSources) {
  const std::string manual = readfile(kSource / "docs" / "manual.md");
  ASSERT_FALSE(manual.empty());
  const std::set<std::string> messages = sourcemessages();
  // The scan finds the messages of every layer (a scan that finds nothing
  // would pass any manual).
  for (const char* known : {"ERROR. Armhole decreases too flat for raglan shaping.",
                            "Needle size file not found.  Cannot open.",
                            "WN_OPEN failed in helpmenu.", "Nsig not equal 4 or 5 in copyn."})
    EXPECT_EQ(messages.count(known), 1u) << known;
  // A message built with printf conversions ("record %d") is named by its
  // fixed pieces: the manual writes a word such as N in the number's place.
  static const std::regex conversion(R"(%[-+ #0-9.]*[diouxXeEfgGsc])");
  for (const std::string& m : messages)
    for (std::sregex_token_iterator piece(m.begin(), m.end(), conversion, -1), end; piece != end;
         ++piece) {
      const std::string fixed = trim(piece->str());
      if (fixed.empty()) continue;
      EXPECT_NE(manual.find(fixed), std::string::npos)
          << "the manual does not name: \"" << m << "\" (missing \"" << fixed << "\")";
    }
}

TEST(Manual, MessageScanReadsLiteralsAsTheCompilerDoes) {
  const std::string src =
      "// \" ERROR. in a comment\"\n"
      "const char* a = \" ERROR. Joined \"\n"
      "                \"over two lines.\";\n"
      "char q = '\"'; /* \" WARNING. in a block comment\" */\n"
      "f(\"WN_OPEN failed in inpyarndata.\", \" ERROR.  \" + err);\n"
      "g(\"Designer defaults file not found.  Cannot open.\");\n";
  std::vector<std::string> msgs;
  for (const std::string& s : literals(src))
    if (ismessage(s)) msgs.push_back(trim(s));
  EXPECT_EQ(msgs, (std::vector<std::string>{"ERROR. Joined over two lines.",
                                            "WN_OPEN failed in inpyarndata.",
                                            "Designer defaults file not found.  Cannot open."}));
}

}  // namespace
