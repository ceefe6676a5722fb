// Keys for the memory terminal written as text: characters as typed (UTF-8),
// <Name> for the other keys ("ab<BS><Enter>", "<PgDn><Esc>n").
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/terminal.h"

inline const std::map<std::string, uint16_t>& keynames() {
  static const std::map<std::string, uint16_t> names = {
      {"Enter", kKeyEnter}, {"Esc", kKeyEsc},   {"Tab", kKeyTab},      {"STab", kKeyShiftTab},
      {"Up", kKeyUp},       {"Down", kKeyDown}, {"Left", kKeyLeft},    {"Right", kKeyRight},
      {"Home", kKeyHome},   {"End", kKeyEnd},   {"BS", kKeyBackspace}, {"Del", kKeyDel},
      {"Ins", kKeyIns},     {"PgUp", kKeyPgUp}, {"PgDn", kKeyPgDn},    {"F1", kKeyF1},
      {"F2", kKeyF2},       {"F3", kKeyF3},     {"F4", kKeyF4},        {"F7", kKeyF7},
      {"^A", keyword(1)},   {"^C", kKeyCtrlC},
  };
  return names;
}

// Runs each piece of the script: typed text (UTF-8) and named keys in turn.
template <typename Text, typename Named>
void eachkey(const std::string& s, Text text, Named named) {
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      const size_t end = s.find('>', i);
      named(keynames().at(s.substr(i + 1, end - i - 1)));
      i = end + 1;
    } else {
      const size_t end = std::min(s.find('<', i), s.size());
      text(s.substr(i, end - i));
      i = end;
    }
  }
}

// The key words of a script (a character beyond ASCII is kKeyUnicode).
inline std::vector<uint16_t> keyscript(const std::string& s) {
  MemoryTerminal t;
  std::vector<uint16_t> out;
  eachkey(
      s, [&t](const std::string& text) { t.type(text); }, [&t](uint16_t k) { t.key(k); });
  while (t.keys_left() > 0) out.push_back(t.readkey());
  return out;
}

// Queues the keys of the script on the terminal.
inline void press(MemoryTerminal& term, const std::string& s) {
  eachkey(
      s, [&term](const std::string& text) { term.type(text); },
      [&term](uint16_t k) { term.key(k); });
}
