#include "pattern/textnumber.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Takes the one optional sign off word; false when what follows cannot
// start a number (a second sign, a letter, nothing at all).
bool unsign(std::string_view& word, bool& negative) {
  negative = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  return !word.empty() && ((word[0] >= '0' && word[0] <= '9') || word[0] == '.');
}

}  // namespace

bool readinteger(std::string_view word, int& out) {
  bool negative = false;
  if (!unsign(word, negative)) return false;
  long long v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  if (ec != std::errc() || p != end) return false;
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool readreal(std::string_view word, float& out) {
  bool negative = false;
  if (!unsign(word, negative)) return false;
  float v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v)) return false;
  out = negative ? -v : v;
  return true;
}
