// Files in tests: a scratch folder of a test's own, removed with all it
// holds when the test ends; whole files read and written as bytes; the
// regular files of a folder; and scratch stdio files for the readers that
// take a FILE*.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

// The bytes of a file; "" when it cannot be read.
inline std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a file; missing when there is no file to read, so that one
// comparison tells a missing file from an empty one.
inline std::string read(const fs::path& path, const std::string& missing) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return missing;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes or replaces a file holding exactly bytes; a failure fails the test.
inline void write(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// Every regular file of a folder (hidden ones too), name to content.
using Files = std::map<std::string, std::string>;
inline Files in(const fs::path& dir) {
  Files found;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) found[e.path().filename().string()] = read(e.path());
  return found;
}

// How many entries a folder holds.
inline std::size_t entries(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

// A folder of the test's own under the test temporary folder, named after
// what it is for (kept short: some messages show the whole path); it goes
// with everything in it, folders the test made read-only included.
class Scratch {
 public:
  explicit Scratch(std::string_view what = "scratch") {
    std::string tmpl = ::testing::TempDir() + std::string(what) + "-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make " + tmpl);
    dir_ = tmpl;
  }
  ~Scratch() {
    std::error_code ec;
    if (fs::remove_all(dir_, ec) != static_cast<std::uintmax_t>(-1)) return;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
      if (e.is_directory())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const fs::path& path() const { return dir_; }
  std::string string() const { return dir_.string(); }
  fs::path operator/(const fs::path& name) const { return dir_ / name; }
  operator const fs::path&() const { return dir_; }

 private:
  fs::path dir_;
};

// A scratch stdio file holding text, rewound for reading; the caller closes it.
inline std::FILE* with(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

// The whole text of a stdio file, from its start.
inline std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::getc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

}  // namespace files
