// The piece plan of a pattern, with the messages calcpattern sends while it
// works, for the calculation tests.
#pragma once

#include <string>
#include <vector>

#include "calc/calc.h"

struct Result {
  int16_t result;
  PiecePlan plan;
  std::vector<std::string> messages;
};

inline Result calc(const Pattern& p) {
  Result r;
  r.result = calcpattern(p, r.plan, [&](const char* m) { r.messages.emplace_back(m); });
  return r;
}
