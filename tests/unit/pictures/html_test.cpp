// Text inside the HTML printout: markup characters as entities, control
// characters as blanks, and only well-formed UTF-8.
#include "pictures/html.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlEscape, KeepsTextSafeInsideTheMarkup) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Shetland 4 ply", "Shetland 4 ply"},
      {"80% wool & <silk> \"fine\"", "80% wool &amp; &lt;silk&gt; &quot;fine&quot;"},
      // Control characters show as the mark every text leaves with.
      {"tab\there\x01\x7f\x1b[2J\xc2\x9b", "tab?here???[2J?"},
      {"two\nlines", "two\nlines"},
      {"Bl\xc3\xa5 ull \xe2\x80\x94 \xf0\x9f\xa7\xb6",
       "Bl\xc3\xa5 ull \xe2\x80\x94 \xf0\x9f\xa7\xb6"},
      {"Bl\xe5 ull", "Bl\xef\xbf\xbd ull"},                      // Latin-1, not UTF-8
      {"\xc3", "\xef\xbf\xbd"},                                  // cut short
      {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                  // overlong
      {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(htmlescape(c.in), c.out) << c.in;
}

}  // namespace
