/*
 * Loads a help text and its index into a HelpSystem and lets the user page through one topic in a
 * window. helpinit has to run first, as showhelp returns at once while help.kit is null. showhelp
 * looks the key up with helpfind and hands the topic's byte offset to the paging loop, which has
 * showpage write one page at a time. helpmakeindex produces the two-line entries that
 * helpparseindex reads, and all the reading of lines goes through helpreadline, so both sides cut
 * lines alike.
 */
#include "kit/help.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

bool readwhole(const std::string& path, std::string& out) {
  // Binary mode keeps positions in the string equal to the byte offsets of the index.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool startswith(const std::string& s, const char* prefix) {
  return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A line as shown: without its carriage return and line feed.
std::string shown(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The missing-index message, written on the screen over whatever it shows,
// until a key; the screen is whole again afterwards.
void noindex(Kit& kit) {
  // kHelpPressKey is 28 characters long and just fits; the cursor then rests on its last cell,
  // column 27.
  Window* w = wn_open_noborder(kit, 0, 0, 0, 28, 2, 0x07);
  if (w == nullptr) return;
  const bool cursor = kit.cursor_visible;
  wn_puts(w, 0, 0, kHelpNoIndex);
  wn_puts(w, 1, 0, kHelpPressKey);
  wn_locate(w, 1, 27);
  wn_sync(w);
  getkey(kit);
  wn_close(w);
  if (!cursor) kit_hidecursor(kit);
}

// Writes one page from pos into the window: the lines up to the next marker
// (at most as many as fit above the prompt row). pos ends past the marker;
// the result says whether the page ended the topic. The end of the file
// ends the topic too.
bool showpage(const HelpSystem& help, Window* w, size_t& pos) {
  int row = 0;
  while (pos < help.text.size()) {
    const std::string line = helpreadline(help.text, pos);
    if (startswith(line, ".cp")) return false;
    if (startswith(line, "*END*")) return true;
    // Lines that do not fit are still read, so pos gets past the marker. With height 23, rows 0 to
    // 21 are written and row 22 is left for the prompt.
    if (row < help.height - 1) wn_puts(w, row++, 0, shown(line).c_str());
  }
  return true;
}

void pages(HelpSystem& help, Window* w, size_t start) {
  // history[p] is where page p starts. Pages differ in length, so PgUp needs the recorded starts.
  std::vector<size_t> history{start};
  size_t p = 0;
  for (;;) {
    size_t pos = history[p];
    const bool end = showpage(help, w, pos);
    wn_putsa(w, help.height - 1, 0, end ? kHelpEndPrompt : kHelpMorePrompt,
             help.atrib | kAttrIntensity);
    const uint16_t key = getkey(*help.kit);
    if (isquitkey(key)) return;
    if (key == kKeyPgUp) {
      if (p == 0) return;
      --p;
    } else {
      if (end) return;
      ++p;
      // Drops the starts from page p on before adding the new one: after going back from page 2 to
      // 1, moving on cuts three entries to two and appends page 2 again.
      history.resize(p);
      history.push_back(pos);
    }
    // A shorter page would otherwise leave lines of the last one standing.
    wn_clr(w);
  }
}

}  // namespace

std::string helpreadline(const std::string& data, size_t& pos) {
  const size_t start = pos;
  // A line of 79 characters and a line feed comes as two pieces, the second only the line feed.
  // Before the end of data each call advances pos, so the callers' loops finish.
  while (pos < data.size() && pos - start < kHelpLineLen) {
    if (data[pos++] == '\n') break;
  }
  return data.substr(start, pos - start);
}

std::vector<HelpTopic> helpparseindex(const std::string& index) {
  std::vector<HelpTopic> topics;
  size_t pos = 0;
  while (pos < index.size() && topics.size() < kHelpMaxTopics) {
    std::string key = helpreadline(index, pos);
    if (!startswith(key, "%")) continue;
    if (pos >= index.size()) break;  // a key without its offset line
    const std::string offset = helpreadline(index, pos);
    if (key.size() > kHelpKeyLen) key.resize(kHelpKeyLen);
    topics.push_back({key, std::atol(offset.c_str())});
  }
  return topics;
}

std::string helpmakeindex(const std::string& text) {
  std::string index;
  bool between = true;  // outside any topic
  size_t pos = 0;
  while (pos < text.size()) {
    const std::string line = helpreadline(text, pos);
    if (between && startswith(line, "%")) {
      // pos is already past the key line: "%a%" and a line feed at the start of the text give
      // offset 4.
      index += shown(line) + "\n" + std::to_string(pos) + "\n";
      between = false;
    } else if (startswith(line, "*END*")) {
      between = true;
    }
  }
  return index;
}

void helpinit(Kit& kit, HelpSystem& help, int row, int col, int width, int height, int atrib,
              int batrib, const std::string& prefix) {
  help.kit = &kit;
  help.row = row;
  help.col = col;
  help.width = width;
  help.height = height;
  help.atrib = atrib;
  help.batrib = batrib;
  // Cleared before reading, so a missing index leaves no topics from an earlier call.
  help.topics.clear();
  help.text.clear();
  help.havetext = false;
  std::string index;
  if (!readwhole(prefix + ".ndx", index)) {
    noindex(kit);
    return;
  }
  help.topics = helpparseindex(index);
  // A failed read shows no message here; showhelp then reports that it has no information.
  help.havetext = readwhole(prefix + ".hlp", help.text);
}

const HelpTopic* helpfind(const HelpSystem& help, const std::string& key) {
  // Stored keys still carry their line end, so "%gauge data%" can match only as a prefix.
  for (const HelpTopic& t : help.topics)
    if (startswith(t.key, key.c_str())) return &t;
  return nullptr;
}

void showhelp(HelpSystem& help, const std::string& key) {
  if (help.kit == nullptr) return;
  Kit& kit = *help.kit;
  Window* w = wn_open(kit, 0, help.row, help.col, help.width, help.height, help.atrib, help.batrib);
  if (w == nullptr) return;
  const bool cursor = kit.cursor_visible;
  const int crow = kit.cursor_row, ccol = kit.cursor_col;
  kit_hidecursor(kit);
  wn_locate(w, 0, 0);
  const HelpTopic* t = helpfind(help, key);
  // An offset equal to the text's size passes and shows an empty last page.
  if (t == nullptr || !help.havetext || t->offset < 0 ||
      static_cast<size_t>(t->offset) > help.text.size()) {
    wn_puts(w, 0, 0, (" Sorry... No info on " + key).c_str());
    wn_puts(w, 1, 0, " Press any key to continue...");
    getkey(kit);
  } else {
    pages(help, w, static_cast<size_t>(t->offset));
  }
  wn_close(w);
  kit.cursor_row = crow;
  kit.cursor_col = ccol;
  kit.cursor_visible = cursor;
  kit.dirty = true;
}
