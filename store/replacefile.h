// Writing a file whole or not at all: the new content goes to a temporary
// file beside the target, is flushed to disk, and is renamed over the
// target; the directory is flushed too, so after a crash, a kill or a full
// disk the target holds either its old content or the new, never part.
#pragma once

#include <string>
#include <string_view>

// Replaces path with bytes as described above. On failure path is left as
// it was, the temporary file is removed, and err is set to a one-line
// reason naming the file ("Cannot write NAME: REASON.").
bool replacefile(const std::string& path, const std::string& bytes, std::string& err);

// Puts new content in place of a data file through its work file: the work
// file is replaced with bytes, then the data file is. On failure the data
// file is as it was, the work file holds the data file's content (old)
// again (or, when the disk has no room even for that, is removed, to be
// made anew by the next change), and err names the file that could not be
// written and why.
bool replacethroughwork(const std::string& work, const std::string& data, const std::string& bytes,
                        std::string_view old, std::string& err);

// Reads the whole file at path into bytes. False when it cannot be opened
// or read, with the errno code in why when given (ENOENT: no such file).
bool readwholefile(const std::string& path, std::string& bytes, int* why = nullptr);

// Writes a new file at path whole or not at all, as replacefile does, but
// never over a file that is there: then path is left alone and err says so.
bool createfile(const std::string& path, const std::string& bytes, std::string& err);

// Whether a file can be created beside path (a temporary file is made and
// removed again); the file at path, if any, is left alone. False with err
// set as above when it cannot, or when path is a folder.
bool canreplacefile(const std::string& path, std::string& err);

// Writes bytes to an open file descriptor, retrying short and interrupted
// writes. True when every byte was written.
bool writeall(int fd, const std::string& bytes);

// The one-line reason for a failed write of path with errno code.
std::string writefailure(const std::string& path, int code);
