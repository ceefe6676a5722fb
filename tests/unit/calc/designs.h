// Test designs for the piece plan: a plain pullover whose every count has
// been worked out by hand, and a recorder for the messages calcpattern sends.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "calc/calc.h"

// Woman's 36, inches, 20 sts and 28 rows over 4 in (5 and 7 per inch),
// pullover, drop shoulder, full sleeve, round neck, single band collar.
inline Pattern pullover() {
  Pattern p;
  p.stsperunit = 5.0f;
  p.rowsperunit = 7.0f;
  p.unitfactor = 1.0f;
  p.chest = 38.0f;
  p.bodylength = 24.0f;
  p.bodyribdepth = 2.5f;
  p.bodyrib = 36.0f;
  p.backwidth = 15.0f;
  p.sleevelength = 18.0f;
  p.sleeveribdepth = 2.0f;
  p.sleeverib = 8.0f;
  p.armhole = 18.0f;
  p.sleevetop = 14.0f;
  p.sleevebottom = 9.0f;
  p.backneck = 6.5f;
  p.frontneckwidth = 3.0f;
  p.frontneckdepth = 3.0f;
  p.collarlength = 1.0f;
  return p;
}

// Centimetres: 20 sts and 28 rows over 10 cm.
inline Pattern metric(Pattern p) {
  std::strcpy(p.units, "M");
  p.unitfactor = 2.54f;
  p.stsperunit = 2.0f;
  p.rowsperunit = 2.8f;
  return p;
}

inline void set(char* field, const char* code) {
  std::strcpy(field, code);
}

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
