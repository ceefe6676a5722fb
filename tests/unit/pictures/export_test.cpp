// The texts of the JSON export: a knitter's words come out as JSON strings
// that any reader takes, whatever bytes the stored fields hold.
#include "pictures/export.h"

#include <gtest/gtest.h>

#include "tests/support/design.h"
#include "tests/support/json.h"

namespace {

TEST(ExportJson, StoredTextsAreJsonStringsOfTheirCharacters) {
  const struct {
    const char* stored;
    const char* read;  // the string a JSON reader gets
  } cases[] = {
      {"Aran \"Tweed\" \\ 4", "Aran \"Tweed\" \\ 4"},
      // Control characters: the mark every text leaves the program with.
      {"tab\there\x01\x7f", "tab?here??"},
      {"Bl\xc3\xa5 ull \xf0\x9f\xa7\xb6", "Bl\xc3\xa5 ull \xf0\x9f\xa7\xb6"},  // UTF-8 as it is
      {"Gr\x81n", "Gr\xc3\xbcn"},  // an old file's PC characters: u with diaeresis
  };
  for (const auto& c : cases) {
    Pattern p = design::merel();
    design::pad(p.yarnname, c.stored);
    PrintRequest req;
    std::string out;
    PrintCopy copy;
    ASSERT_EQ(makeprintout(
                  p, req, [](const char* m) { ADD_FAILURE() << m; }, nullptr, out, &copy),
              1);
    const std::string doc = exportjson(p, copy, req);
    for (unsigned char b : doc) EXPECT_TRUE(b >= 0x20 || b == '\n') << c.stored;
    EXPECT_EQ(json::parse(doc).at("pattern").at("yarn").at("name").s, c.read) << c.stored;
  }
}

}  // namespace
