/*
 * Turns the text of a size list into standard sizes, and names sizes in the pattern's own unit.
 * The sizes that may be named are worked out first and every number is looked up among them, so
 * both ends of a range are standard sizes before they are compared or expanded. The first fault
 * ends the parse with error set, and sizes may then still hold earlier items.
 */
#include "grade/sizelist.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "pattern/patternops.h"
#include "pattern/stylecheck.h"
#include "pattern/styles.h"

namespace {

// The sizes a list may name: those of the table within the sex's range,
// ascending.
std::vector<int16_t> offered(const Pattern& p, const std::vector<int16_t>& table) {
  std::vector<int16_t> out;
  Pattern q = p;
  for (int16_t s : table) {
    // sizevalid takes a whole pattern, so a copy of p tries each size.
    q.stdsize = s;
    if (sizevalid(q)) out.push_back(s);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::string rangetext(const Pattern& p, const std::vector<int16_t>& sizes) {
  if (sizes.empty()) return "none";
  return sizelabel(p, sizes.front()) + " to " + sizelabel(p, sizes.back());
}

}  // namespace

std::string sizelabel(const Pattern& p, int16_t size) {
  return std::to_string(ismetric(p) ? metricsize(size) : size);
}

bool parsesizes(const char* text, const Pattern& p, const std::vector<int16_t>& table,
                std::vector<int16_t>& sizes, std::string& error) {
  sizes.clear();
  const std::vector<int16_t> known = offered(p, table);
  const std::string sex = std::string(p.sexname) + "'s";
  // The standard size a number names, or -1.
  auto lookup = [&](long n) -> int {
    // Standard sizes go first: a number that could be read both ways is the standard one.
    for (int16_t s : known)
      if (s == n) return s;
    if (ismetric(p))
      for (int16_t s : known)
        if (metricsize(s) == n) return s;
    return -1;
  };
  // One number of the list at s; false with error set.
  auto number = [&](const char*& s, int& size) {
    // strtol reports overflow only through errno, which it never clears itself.
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(s, &end, 10);
    std::string digits(s, static_cast<std::size_t>(end - s));
    s = end;
    size = errno == 0 ? lookup(n) : -1;
    if (size < 0) {
      error = "--sizes: " + digits + " is not a " + sex + " size of the size table (" +
              rangetext(p, known) + ")";
      return false;
    }
    return true;
  };

  std::string all = text;
  std::size_t from = 0;
  for (;;) {
    std::size_t comma = all.find(',', from);
    std::string item = all.substr(from, comma == std::string::npos ? comma : comma - from);
    if (item.empty()) {
      error = "--sizes: an empty size in \"" + all + "\"";
      return false;
    }
    // Digits, or digits, a dash and digits.
    std::size_t digits = item.find_first_not_of("0123456789");
    // digits is npos for "34", 2 for "32-44" and 0 for "-44", which is refused; strtol would
    // otherwise take a sign or leading blanks.
    bool shaped = digits != 0;
    if (shaped && digits != std::string::npos)
      shaped = item[digits] == '-' && digits + 1 < item.size() &&
               item.find_first_not_of("0123456789", digits + 1) == std::string::npos;
    if (!shaped) {
      error = "--sizes: \"" + item + "\" is not a size";
      return false;
    }
    const char* s = item.c_str();
    int lo = 0, hi = 0;
    if (!number(s, lo)) return false;
    hi = lo;
    if (*s == '-') {
      ++s;
      if (!number(s, hi)) return false;
      if (hi < lo) {
        error = "--sizes: the range " + item + " runs backwards";
        return false;
      }
    }
    // A single size is a range with lo equal to hi. Overlaps are refused: "34-38,36" fails at 36.
    for (int16_t k : known) {
      if (k < lo || k > hi) continue;
      if (std::find(sizes.begin(), sizes.end(), k) != sizes.end()) {
        error = "--sizes: size " + sizelabel(p, k) + " is given twice";
        return false;
      }
      sizes.push_back(k);
    }
    if (comma == std::string::npos) break;
    // After a trailing comma from equals the length, so the next item is empty and refused.
    from = comma + 1;
  }
  std::sort(sizes.begin(), sizes.end());
  return true;
}
