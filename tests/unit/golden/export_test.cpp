// The JSON and CSV exports of every golden design: the JSON is valid
// against the shipped schema, its step counts are those the stitch ledger
// follows through the golden printout, and the CSV holds the same steps.
#include "pictures/export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/goldens.h"
#include "tests/support/json.h"
#include "tests/support/steptrace.h"

namespace {

// Takes one golden design through the printout driver and both exporters, then holds the results
// against each other. exported() does the whole run and returns the three texts; the parameterised
// tests parse them back and compare them with the schema, with the stitch ledger's reading of the
// printed text, and cell by cell between CSV and JSON. The schema is parsed once and shared by the
// tests that validate. The last test works on altered copies of one valid export, to show that the
// validator and the parser do refuse bad input.
const char* kDate = "March 14, 1992    ";

std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The static local is parsed on the first call and lives until the program ends, so the returned
// reference stays good and the file is read only once for all designs.
const json::Value& schema() {
  static const json::Value s =
      json::parse(readfile(TOLVANIK_SOURCE_DIR "/docs/export.schema.json"));
  return s;
}

struct Exported {
  std::string prn, json, csv;
};

// makeprintout has to run first, because it fills the PrintCopy that both exporters read. Any
// message it gives is turned into a test failure at once, and so is a return value other than 1. A
// null band leaves the ball band out of the request.
Exported exported(const golden::Golden& g, const YarnBand* band = nullptr) {
  Pattern p = golden::patternof(g);
  PrintRequest req;
  req.todaydate = kDate;
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  req.band = band;
  Exported e;
  PrintCopy copy;
  EXPECT_EQ(makeprintout(
                p, req, [](const char* m) { ADD_FAILURE() << m; }, {}, e.prn, &copy),
            1);
  e.json = exportjson(p, copy, req);
  e.csv = exportcsv(p, copy);
  return e;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += "\n  " + l;
  return all;
}

class GoldenExport : public testing::TestWithParam<golden::Golden> {};

TEST_P(GoldenExport, ValidatesAgainstTheShippedSchema) {
  const YarnBand band{.ballmetres = 180, .ballgrams = 50, .swatchgrams = 4.5};
  // The cast gives both list entries one type; a bare nullptr beside &band would leave the loop's
  // list without a deducible type.
  for (const YarnBand* b : {static_cast<const YarnBand*>(nullptr), &band}) {
    json::Value doc = json::parse(exported(GetParam(), b).json);
    std::vector<std::string> faults = json::Validator(schema()).check(doc);
    EXPECT_TRUE(faults.empty()) << joined(faults);
    // Checked both ways: the member is null without a band and something other than null with one.
    EXPECT_EQ(doc.at("yarnamount").at("ballband").kind == json::Value::null, b == nullptr);
  }
}

// Every step the ledger follows to a count has that count in the JSON; the
// back's and the sleeves' steps all have one.
TEST_P(GoldenExport, StepCountsAreTheLedgers) {
  const Exported e = exported(GetParam());
  const json::Value doc = json::parse(e.json);
  const json::Value& pieces = doc.at("pieces");
  int compared = 0;
  for (const ledger::StepCount& c : ledger::stepcounts(e.prn)) {
    // The printout and the JSON are matched by section name and step label together, since a step
    // label alone need not be unique across pieces.
    const json::Value* step = nullptr;
    for (const json::Value& piece : pieces.items)
      if (piece.at("name").s == c.section)
        for (const json::Value& s : piece.at("steps").items)
          if (s.at("step").s == c.step) step = &s;
    ASSERT_NE(step, nullptr) << c.section << " step " << c.step << " is not in the JSON";
    // A negative count from the ledger or a null in the JSON means there is nothing to compare for
    // this step, though the step itself must still exist.
    if (c.sts < 0 || step->at("sts").kind == json::Value::null) continue;
    EXPECT_EQ(step->at("sts").n, c.sts) << c.section << " step " << c.step;
    ++compared;
  }
  // Keeps the test from passing on skipped steps alone: at least eight counts must really have
  // been compared.
  EXPECT_GE(compared, 8);
  for (const json::Value& piece : pieces.items) {
    const std::string kind = piece.at("kind").s;
    if (kind != "back" && kind != "sleeves") continue;
    for (const json::Value& s : piece.at("steps").items)
      EXPECT_NE(s.at("sts").kind, json::Value::null)
          << piece.at("name").s << " step " << s.at("step").s;
  }
}

// The cells of a CSV line, quotes undone.
std::vector<std::string> cells(const std::string& line) {
  // Starts with one empty cell and opens another at each comma outside quotes, so a line with n
  // such commas gives n + 1 cells, and a trailing comma gives an empty last one. For example, a,"b
  // ""c"", d", becomes the three cells a, then b "c", d, then an empty one.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // The doubled quote must be tested before the single one; otherwise the pair would switch
    // quoting off and on again and the quote character would be lost from the cell.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      out.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// A null count is an empty cell, which keeps it apart from a count of 0. The cast drops the
// decimals std::to_string would print for a double, so 36.0 gives 36.
std::string countcell(const json::Value& v) {
  return v.kind == json::Value::null ? "" : std::to_string(static_cast<int>(v.n));
}

TEST_P(GoldenExport, TheCsvHoldsTheStepsOfTheJson) {
  const Exported e = exported(GetParam());
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  // Lines are split at CR LF only, so a lone line feed in a step's text stays within its cell.
  // After the loop, start stands just past the last CR LF; it equals the size of the text only if
  // nothing unterminated follows.
  for (std::size_t at; (at = e.csv.find("\r\n", start)) != std::string::npos; start = at + 2)
    rows.push_back(cells(e.csv.substr(start, at - start)));
  ASSERT_EQ(start, e.csv.size()) << "the last line ends in CR LF";
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], (std::vector<std::string>{"section", "kind", "step", "first", "last", "caston",
                                               "sts", "eachside", "text"}));
  // Row 0 is the heading, so the steps begin at 1. The counter runs on across the pieces, which
  // makes the order of pieces and steps part of the comparison.
  std::size_t row = 1;
  const json::Value doc = json::parse(e.json);
  for (const json::Value& piece : doc.at("pieces").items) {
    for (const json::Value& s : piece.at("steps").items) {
      ASSERT_LT(row, rows.size());
      EXPECT_EQ(rows[row],
                (std::vector<std::string>{piece.at("name").s, piece.at("kind").s, s.at("step").s,
                                          countcell(s.at("first")), countcell(s.at("last")),
                                          countcell(s.at("caston")), countcell(s.at("sts")),
                                          s.at("eachside").b ? "1" : "0", s.at("text").s}));
      ++row;
    }
  }
  // With the bound checked before each row, this catches the opposite case: rows left over in the
  // CSV that the JSON has no step for.
  EXPECT_EQ(row, rows.size());
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenExport, testing::ValuesIn(golden::designs()),
                         [](const testing::TestParamInfo<golden::Golden>& param) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so hand-setin-round-cowl becomes hand_setin_round_cowl.
                           std::string n;
                           for (const char* c = param.param.file; *c; ++c)
                             n += (*c == '-') ? '_' : *c;
                           return n;
                         });

// The schema check catches what a reader would trip over: each edit below
// breaks a valid export in one place.
TEST(ExportSchema, FindsWhatDoesNotFit) {
  const std::string valid = exported(golden::designs()[0]).json;
  // The export must be valid before it is edited, so that a fault found below can only come from
  // the edit.
  ASSERT_TRUE(json::Validator(schema()).check(json::parse(valid)).empty());
  const struct {
    const char* from;
    const char* to;
    const char* fault;
  } edits[] = {
      {"\"version\": 1", "\"version\": 2", "/version: not the constant"},
      {"\"units\": \"in\"", "\"units\": \"inch\"", "/pattern/units: not one of the values"},
      {"\"size\": 36", "\"size\": \"36\"", "/pattern/choices/size: not of the type"},
      {"\"first\": 1,", "", "lacks first"},
      {"\"method\": \"hand\",", "\"method\": \"hand\", \"colour\": 1,",
       "/: has a member the schema does not name: colour"},
      {"\"ballband\": null", "\"ballband\": 7", "/yarnamount/ballband: matches 0 of oneOf"},
  };
  for (const auto& e : edits) {
    std::string doc = valid;
    // Only the first occurrence is changed. An edit whose text is no longer in the export stops
    // the test here instead of checking an unchanged document.
    const std::size_t at = doc.find(e.from);
    ASSERT_NE(at, std::string::npos) << e.from;
    doc.replace(at, std::strlen(e.from), e.to);
    std::vector<std::string> faults = json::Validator(schema()).check(json::parse(doc));
    ASSERT_FALSE(faults.empty()) << e.from;
    // Only the first fault is compared, and as a substring, so an expected text may leave out the
    // path, as "lacks first" does.
    EXPECT_NE(faults[0].find(e.fault), std::string::npos) << joined(faults);
  }
  // Not JSON at all.
  EXPECT_THROW(json::parse("{\"a\": 1,}"), std::runtime_error);
  // A raw control character within a string and a key given twice in one object must be refused as
  // well, not just broken punctuation.
  EXPECT_THROW(json::parse("{\"a\": \"\x01\"}"), std::runtime_error);
  EXPECT_THROW(json::parse("{\"a\": 1, \"a\": 2}"), std::runtime_error);
}

}  // namespace
