// The help viewer: topics of a help text file, found through an index of
// topic keys and byte offsets, shown page by page in a window.
//
// The index (PREFIX.ndx) is a run of two-line entries: a key line beginning
// with "%" ("%gauge data%"), then the decimal byte offset in PREFIX.hlp of
// the topic's first line. A topic's lines run from its offset; a line
// beginning with ".cp" ends a page, one beginning with "*END*" the topic.
// Neither marker is shown. A page holds at most 22 lines; the row below them
// carries the prompt.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/window.h"

inline constexpr int kHelpMaxTopics = 255;
inline constexpr int kHelpKeyLen = 24;   // a key as kept, its line end included
inline constexpr int kHelpLineLen = 79;  // a file line is read in pieces of 79 bytes
inline constexpr int kHelpPageLines = 22;

inline constexpr const char* kHelpNoIndex = "Can't find index file";
inline constexpr const char* kHelpPressKey = "Press any key to continue...";
inline constexpr const char* kHelpMorePrompt =
    " Esc to quit help, PgUp for previous screen, any other key to continue...";
inline constexpr const char* kHelpEndPrompt =
    " End of help, PgUp for previous screen, any other key to continue...";

struct HelpTopic {
  std::string key;  // the key line as read, at most 24 bytes
  long offset = 0;
};

struct HelpSystem {
  Kit* kit = nullptr;
  int row = 0;  // the help window, as for wn_open
  int col = 0;
  int width = 78;
  int height = 23;
  int atrib = 0x70;
  int batrib = 0x70;
  std::vector<HelpTopic> topics;  // in index order, at most 255
  // The help text: its path, read whole the first time a topic is shown
  // (most runs of the program never show one).
  std::string textpath;
  bool textread = false;  // the reading was tried
  bool havetext = false;  // and it gave the text
  std::string text;
};

// One piece of a file line from pos, as a line buffer of 80 bytes reads it:
// up to 79 bytes, or through the line feed when that comes first. pos moves
// past the piece.
std::string helpreadline(const std::string& data, size_t& pos);

// The topics of an index file's content.
std::vector<HelpTopic> helpparseindex(const std::string& index);

// The index of a help text: for every key line between topics (at the start
// of the file or after a "*END*" line), the key and the offset of the line
// after it. Other lines between topics are ignored.
std::string helpmakeindex(const std::string& text);

// Records the window, reads PREFIX.ndx and notes PREFIX.hlp, which is
// read when a topic is first shown. Without an index the message "Can't
// find index file" is shown on the screen until a key, and no topic is
// known afterwards.
void helpinit(Kit& kit, HelpSystem& help, int row, int col, int width, int height, int atrib,
              int batrib, const std::string& prefix);

// The first topic whose key begins with the whole of key, or nullptr.
const HelpTopic* helpfind(const HelpSystem& help, const std::string& key);

// Shows the topic of key (the "%" signs included) until the user leaves
// it, or the message that there is no information on it.
void showhelp(HelpSystem& help, const std::string& key);
