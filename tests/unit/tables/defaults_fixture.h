// The scratch folder of the defaults file tests: the two files there and
// the messages given.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tables/defaults.h"
#include "tests/support/files.h"
#include "tests/support/records.h"

class DefaultsFile : public testing::Test {
 protected:
  DefaultsFile() {
    store.datapath = data();
    store.workpath = work();
  }

  std::string data() const { return (dir / "vns_dflt.dat").string(); }
  std::string work() const { return (dir / "vns_dflt.bkp").string(); }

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

  files::Scratch dir{"dflt"};
  DefaultsStore store;
  std::vector<std::string> messages;
};
