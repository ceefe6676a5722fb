// Rules read over the flat text of a printout section: each pattern that
// matches calls its action, in the order the matches stand in the text; and
// the stitch account of an even-decrease phrase.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ledger {

using Match = std::smatch;

inline int num(const Match& m, int g) {
  return std::stoi(m[g].str());
}

// Calls each rule whose pattern matches, in the order the matches appear in
// the text.
struct Rule {
  const std::regex* pattern;
  std::function<void(const Match&)> apply;
};

// A pattern compiled once for the whole test program.
inline const std::regex* re(const std::string& pattern) {
  static std::map<std::string, std::regex> compiled;
  auto it = compiled.find(pattern);
  if (it == compiled.end()) it = compiled.emplace(pattern, std::regex(pattern)).first;
  return &it->second;
}

inline void follow(const std::string& text, const std::vector<Rule>& rules) {
  struct Hit {
    std::size_t at;
    std::size_t rule;
    Match m;
  };
  std::vector<Hit> hits;
  for (std::size_t r = 0; r < rules.size(); ++r)
    for (std::sregex_iterator it(text.begin(), text.end(), *rules[r].pattern), end; it != end; ++it)
      hits.push_back({static_cast<std::size_t>(it->position()), r, *it});
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.at < b.at; });
  for (const Hit& h : hits) rules[h.rule].apply(h.m);
}

// The stitches an even-decrease phrase ("K 6 K2tog *(K 7 K2tog)* 15 times,
// K 5") works and leaves: in and out. "to end" works what is left of from.
struct Worked {
  int in = 0, out = 0;
};

inline Worked evenlyphrase(std::string phrase, int from) {
  for (std::size_t i; (i = phrase.find("*(")) != std::string::npos;) phrase.replace(i, 2, " ( ");
  for (std::size_t i; (i = phrase.find(")*")) != std::string::npos;) phrase.replace(i, 2, " ) ");
  for (char& c : phrase)
    if (c == ',' || c == '.') c = ' ';
  std::vector<std::string> t;
  std::istringstream words(phrase);
  for (std::string w; words >> w;) t.push_back(w);
  std::vector<Worked> stack(1);
  auto isnum = [](const std::string& w) { return !w.empty() && std::isdigit((unsigned char)w[0]); };
  for (std::size_t i = 0; i < t.size(); ++i) {
    Worked& top = stack.back();
    const std::string& w = t[i];
    int tog = (w.size() == 5 && w.compare(2, 3, "tog") == 0) ? w[1] - '0' : 0;
    if (tog) {
      int n = 1;
      if (i + 2 < t.size() && isnum(t[i + 1]) && t[i + 2] == "times")
        n = std::stoi(t[i + 1]), i += 2;
      top.in += tog * n;
      top.out += n;
    } else if ((w == "K" || w == "P") && i + 2 < t.size() && t[i + 1] == "to" &&
               t[i + 2] == "end") {
      int rest = from - stack[0].in;
      top.in += rest;
      top.out += rest;
      i += 2;
    } else if ((w == "K" || w == "P") && i + 1 < t.size() && isnum(t[i + 1])) {
      int n = std::stoi(t[++i]);
      top.in += n;
      top.out += n;
    } else if (w.size() > 1 && (w[0] == 'K' || w[0] == 'P') && isnum(w.substr(1))) {
      int n = std::stoi(w.substr(1));
      top.in += n;
      top.out += n;
    } else if (w == "(") {
      stack.push_back({});
    } else if (w == ")" && stack.size() > 1 && i + 2 < t.size() && isnum(t[i + 1])) {
      Worked g = stack.back();
      stack.pop_back();
      int n = std::stoi(t[i + 1]);
      stack.back().in += g.in * n;
      stack.back().out += g.out * n;
      i += 2;
    }
  }
  return stack[0];
}

}  // namespace ledger
