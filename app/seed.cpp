/*
 * Finds the data files shipped with an installed program and copies those the working folder
 * lacks. seeddatafiles takes the folder that shippeddatadir finds and records each file as copied
 * or failed, so one failure does not stop the rest; seednote words the copies for the user.
 */
#include "app/seed.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "store/replacefile.h"

namespace fs = std::filesystem;

std::string shippeddatadir(const std::string& exe) {
  std::error_code ec;
  // An empty path would otherwise give ../share/tolvanik, looked up from the current folder.
  if (exe.empty()) return "";
  const fs::path beside = fs::path(exe).parent_path() / ".." / "share" / "tolvanik";
  if (!fs::is_directory(beside, ec)) return "";
  return fs::weakly_canonical(beside, ec).string();
}

SeedResult seeddatafiles(const std::string& shipped, const std::string& work) {
  SeedResult r;
  std::error_code ec;
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(shipped, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("vns", 0) == 0 && e.is_regular_file(ec)) names.push_back(name);
  }
  // Directory order is unspecified; sorting keeps the copies and the note in name order.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const fs::path target = fs::path(work) / name;
    // The link itself is tested, so even a dangling link counts as present and is left alone.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    std::ifstream in(fs::path(shipped) / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string err;
    // A failed open sets failbit without eofbit and lands here; an empty file passes and is copied
    // empty.
    if (!in.good() && !in.eof()) {
      r.errors.push_back("Cannot read " + (fs::path(shipped) / name).string() + ".");
    } else if (createfile(target.string(), bytes, err)) {
      r.copied.push_back(name);
    } else {
      r.errors.push_back(err);
    }
  }
  return r;
}

std::string seednote(const SeedResult& r, const std::string& shipped) {
  if (r.copied.empty()) return "";
  std::string names;
  for (size_t i = 0; i < r.copied.size(); ++i) {
    // Three names read "a, b and c".
    if (i > 0) names += i + 1 == r.copied.size() ? " and " : ", ";
    names += r.copied[i];
  }
  return "tolvanik: this folder lacked " + names + "; copied from " + shipped + ".";
}
