// An advisory lock on a lock file beside a data file, held for the whole of
// a read-modify-write of that file: another run of the program that wants
// to change the same file waits until this change is in place, so neither
// drops the other's change. The lock is the kernel's (flock): it ends with
// the process that holds it, so the lock of a killed program never blocks.
#pragma once

#include <functional>
#include <string>

// The lock file of a data file: its name with ".lck" in place of the
// extension (vns_patt.dat: vns_patt.lck).
std::string lockfileof(const std::string& datapath);

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();  // lets the lock go
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock on the lock file at path, made when it is missing. When
  // another program holds it, waiting is called once before the wait. False
  // with err naming the lock file and why when it cannot be opened. In a
  // folder where no file can be made at all (read-only, no permission) it
  // gives true without a lock: nothing can be changed there anyway, and the
  // change's own write says why.
  bool take(const std::string& path, const std::function<void()>& waiting, std::string& err);

 private:
  int fd_ = -1;
};
