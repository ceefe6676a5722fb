// Writing a file the user named: written where the name points. A regular
// file, or a name that is not taken yet, is replaced whole (replacefile); a
// symbolic link is followed and its target written by the same rule;
// anything else (a device, a FIFO) is opened and written in place, and a name
// of one of the program's open streams (/dev/stdout) is that stream. A regular
// file the user may write in a folder the user may not is written in place
// too, since no file can be made beside it.
#pragma once

#include <string>

// Writes bytes to path as above. On failure returns false with err set to a
// one-line reason naming path ("Cannot write NAME: REASON.").
bool writenamedfile(const std::string& path, const std::string& bytes, std::string& err);

// True when path names one of the program's own data files (vns_*.dat,
// vns_*.bkp, vns_*.lck, vns.hlp, vns.ndx), by its own name or through a
// symbolic link, or when it is one of the data files in folder dir under
// any other name: the same device and inode, as another case of the name
// gives on a file system that ignores case, or a hard link.
bool isdatafile(const std::string& path, const std::string& dir = ".");
