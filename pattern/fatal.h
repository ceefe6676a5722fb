// A condition that ends the program: a data file that cannot be opened, a
// window or form that cannot be opened. Any layer throws it with the message
// the user is to see; the shell shows the fatal-error notice and exits 1, the
// batch print writes the message to standard error and exits 1.
#pragma once

#include <stdexcept>

class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data file that cannot be opened or read. Before the main menu runs (and
// in the commands without screens) it ends the program as any FatalError
// does; once the menu runs the shell reports it on the message line instead
// and goes back to the menu, so that a design in memory is never lost for a
// file problem the user can put right.
class FileError : public FatalError {
 public:
  using FatalError::FatalError;
};
