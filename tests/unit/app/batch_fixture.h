// A scratch folder holding the test pattern file, the needle and size tables, and
// the program run there as a process: its exit status, standard output and
// standard error.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class BatchFolder : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = testing::TempDir() + "tolvanik-batch-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    const std::filesystem::path src = TOLVANIK_SOURCE_DIR;
    std::filesystem::copy_file(src / "tests/support/vns_patt.dat", dir / "vns_patt.dat");
    std::filesystem::copy_file(src / "data/vns_ndl.dat", dir / "vns_ndl.dat");
    std::filesystem::copy_file(src / "data/vns_size.dat", dir / "vns_size.dat");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  static std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs "tolvanik ARGS" in the folder; returns the exit status.
  int tolvanik(const std::string& args) {
    std::string cmd = "cd '" + dir.string() + "' && '" + TOLVANIK_BINARY + "' " + args +
                      " > stdout.txt 2> stderr.txt";
    int status = std::system(cmd.c_str());
    out = slurp(dir / "stdout.txt");
    err = slurp(dir / "stderr.txt");
    std::filesystem::remove(dir / "stdout.txt");
    std::filesystem::remove(dir / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir;
  std::string out, err;
};
