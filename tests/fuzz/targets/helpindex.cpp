// Fuzz target: the help index and the help text. The input is the index,
// then a NUL byte, then the help text (without a NUL the input is the index
// alone and there is no help text). The help system starts from the two
// files and shows every topic the program asks for, paging forward and
// back through it, on the memory terminal; the index made from the text is
// read as an index too.
//
// Beyond "no crash, no sanitizer report, no leak": the index keeps at most
// 255 topics of at most 24 bytes each, and a topic shown ends within the
// keys given to it (a help page never waits for ever).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "kit/kit.h"
#include "tests/fuzz/memfile.h"

namespace {

constexpr const char* kKeys[] = {
    "%intro%",      "%intro sweaters%", "%design notes%", "%caution%",       "%data entry%",
    "%history%",    "%wa graphics%",    "%design intro%", "%designer data%", "%gauge data%",
    "%style data%", "%style sweaters%", "%meas data%",    "%meas sweaters%", "%change%",
    "%print%",      "%problems%",       "%qrt%",          "%util change%",   "%util delete%",
    "%util list%",  "%util convert%",   "%patt delete%",  "%not a topic%",   "%",
};

// A folder of its own for the two help files, made once per process.
const std::string& folder() {
  static const std::string dir = [] {
    char tmpl[] = "/tmp/tolvanik-fuzzhelp-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    return std::string(tmpl);
  }();
  return dir;
}

void write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) std::abort();
}

void checkindex(const std::vector<HelpTopic>& topics) {
  if (topics.size() > kHelpMaxTopics) fuzz::fail("more than 255 help topics kept");
  for (const HelpTopic& t : topics)
    if (t.key.size() > kHelpKeyLen) fuzz::fail("a help key longer than 24 bytes kept");
}

// Shows one topic: forward, back, forward to its end, then Esc. Every key
// read after those ends the display too, so running out of keys means a
// page that waits for ever.
void show(HelpSystem& help, const std::string& key) {
  MemoryTerminal term;
  Kit kit{term};
  kit_clear(kit);
  help.kit = &kit;
  term.keys({kKeySpace, kKeySpace, kKeyPgUp, kKeyEnter, 'x', kKeyPgUp, kKeyPgUp, kKeyPgUp});
  for (int i = 0; i < 40; ++i) term.key(kKeyEnter);
  term.key(kKeyEsc);
  try {
    showhelp(help, key);
  } catch (const OutOfKeys&) {
    fuzz::fail("a help topic is still shown after Esc");
  }
  help.kit = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string index = input.substr(0, nul);
  const bool withtext = nul != std::string::npos;
  const std::string text = withtext ? input.substr(nul + 1) : std::string();

  const std::string prefix = folder() + "/vns";
  write(prefix + ".ndx", index);
  if (withtext)
    write(prefix + ".hlp", text);
  else
    unlink((prefix + ".hlp").c_str());

  checkindex(helpparseindex(index));
  checkindex(helpparseindex(helpmakeindex(text)));

  MemoryTerminal term;
  Kit kit{term};
  kit_clear(kit);
  HelpSystem help;
  helpinit(kit, help, 0, 0, 78, 23, 0x70, 0x07, prefix);
  checkindex(help.topics);
  // Every key is looked up; a few of the topics found are shown (one shows
  // as much of the viewer as many do), and one key that is not there.
  int shown = 0;
  for (const char* key : kKeys)
    if (helpfind(help, key) != nullptr && shown++ < 4) show(help, key);
  show(help, "%not a topic%");
  return 0;
}
