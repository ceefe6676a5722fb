// Names of parameterised tests. A case prints itself in words with its own
// PrintTo; params::named, the 4th argument of INSTANTIATE_TEST_SUITE_P, makes
// the test name from those words. Without a PrintTo gtest would print the
// case's bytes, pointers included, and the names would change with every
// build; a case type without one does not compile here.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace params {

// The letters and digits of text, every other run of characters one
// underscore: "hand drop, one increase" -> "hand_drop_one_increase".
inline std::string identifier(std::string_view text) {
  std::string out;
  bool gap = false;
  for (char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!word) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += '_';
    gap = false;
    out += c;
  }
  return out;
}

template <class Case>
concept Printable = requires(const Case& c, std::ostream* os) {
  PrintTo(c, os);
};

struct Named {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    static_assert(Printable<Case>, "a parameterised case needs a PrintTo that names it");
    return identifier(testing::PrintToString(info.param));
  }
};

inline constexpr Named named{};

}  // namespace params
