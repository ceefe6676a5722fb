// Keys for the memory terminal written as text: characters as typed, <Name>
// for the other keys ("ab<BS><Enter>", "<PgDn><Esc>n").
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/keys.h"
#include "kit/terminal.h"

inline std::vector<uint16_t> keyscript(const std::string& s) {
  static const std::map<std::string, uint16_t> names = {
      {"Enter", kKeyEnter}, {"Esc", kKeyEsc},   {"Tab", kKeyTab},      {"STab", kKeyShiftTab},
      {"Up", kKeyUp},       {"Down", kKeyDown}, {"Left", kKeyLeft},    {"Right", kKeyRight},
      {"Home", kKeyHome},   {"End", kKeyEnd},   {"BS", kKeyBackspace}, {"Del", kKeyDel},
      {"Ins", kKeyIns},     {"PgUp", kKeyPgUp}, {"PgDn", kKeyPgDn},    {"F1", kKeyF1},
      {"F2", kKeyF2},       {"F3", kKeyF3},     {"F4", kKeyF4},        {"F7", kKeyF7},
      {"^A", keyword(1)},
  };
  std::vector<uint16_t> out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') {
      const size_t end = s.find('>', i);
      out.push_back(names.at(s.substr(i + 1, end - i - 1)));
      i = end;
    } else {
      out.push_back(keyword(static_cast<unsigned char>(s[i])));
    }
  }
  return out;
}

// Queues the keys of the script on the terminal.
inline void press(MemoryTerminal& term, const std::string& s) {
  for (uint16_t k : keyscript(s)) term.key(k);
}
