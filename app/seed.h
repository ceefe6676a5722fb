// The shipped data files: where an installed program finds them, and
// copying the ones a working folder lacks into it before the program starts.
#pragma once

#include <string>
#include <vector>

// The folder of the shipped data files for an installed program at exe:
// EXE_DIR/../share/tolvanik, or "" when that is not a folder (a program
// started from its build tree).
std::string shippeddatadir(const std::string& exe);

struct SeedResult {
  std::vector<std::string> copied;  // names of the files copied, in name order
  std::vector<std::string> errors;  // one line for each file that could not be copied
};

// Copies every data file (vns*) of shipped that the folder work lacks into
// work. A file that is there is never touched; each copy is written whole
// or not at all.
SeedResult seeddatafiles(const std::string& shipped, const std::string& work);

// The line that tells the user what was copied ("" when nothing was).
std::string seednote(const SeedResult& r, const std::string& shipped);
