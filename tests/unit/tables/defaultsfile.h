// The scratch folder of the defaults file tests: the two files there, record
// lines made by hand, and the messages given.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tables/defaults.h"

// A record with the initial defaults but for the name and the scheme.
inline std::string line(const std::string& name, const char* colour) {
  char text[80];
  std::snprintf(text, sizeof text, "%-19s M M BO M F I %s 001 1 22 333 \n", name.c_str(), colour);
  return text;
}

class DefaultsFile : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tolvanik-dflt-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    store.datapath = data();
    store.workpath = work();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string data() const { return (dir / "vns_dflt.dat").string(); }
  std::string work() const { return (dir / "vns_dflt.bkp").string(); }

  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Files other than the two and the lock file, such as a temporary file
  // left behind.
  int leftovers() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      n += name != "vns_dflt.dat" && name != "vns_dflt.bkp" && name != "vns_dflt.lck";
    }
    return n;
  }
  MsgFn msg() {
    return [this](const char* text) { messages.push_back(text); };
  }

  std::filesystem::path dir;
  DefaultsStore store;
  std::vector<std::string> messages;
};
