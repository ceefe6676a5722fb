// The even decrease (and increase) phrase, checked by reading the printed
// row back and counting the stitches it works and the stitches it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "print/phrases.h"
#include "tests/support/printout.h"

namespace {

// What a stretch of a row takes from the needle and puts on the other one.
struct Stitches {
  int used = 0;
  int made = 0;
  bool toend = false;  // "K to end": the rest of the row, knitted plain
};

bool isnumber(const std::string& t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(c); });
}

// Reads the stitch instructions after "by:" as a knitter works them:
// "K 3" (or "K1") plain stitches, "K2tog", "K3tog", "M1", "*( ... )*" a
// repeat; "N times" after any of them repeats it. letter is K or P.
class RowReader {
 public:
  RowReader(const std::string& instructions, char letter) : letter_(letter) {
    std::string text = instructions;
    for (char& c : text)
      if (c == ',') c = ' ';
    std::istringstream in(text);
    for (std::string t; in >> t;) {
      while (!t.empty() && t.back() == '.') t.pop_back();
      if (t.rfind("*(", 0) == 0) {
        tokens_.push_back("*(");
        t.erase(0, 2);
      }
      bool closes = t.size() >= 2 && t.compare(t.size() - 2, 2, ")*") == 0;
      if (closes) t.erase(t.size() - 2);
      if (!t.empty()) tokens_.push_back(t);
      if (closes) tokens_.push_back(")*");
    }
  }

  // The whole row; any token it cannot read fails the test.
  Stitches read() {
    Stitches s = sequence();
    EXPECT_EQ(at_, tokens_.size()) << "unread: " << next();
    return s;
  }

 private:
  std::string next() const { return at_ < tokens_.size() ? tokens_[at_] : ""; }

  Stitches sequence() {
    Stitches all;
    while (at_ < tokens_.size() && next() != ")*") {
      Stitches one = item();
      all.used += one.used;
      all.made += one.made;
      all.toend = all.toend || one.toend;
    }
    return all;
  }

  Stitches item() {
    std::string t = tokens_[at_++];
    std::string plain(1, letter_);
    Stitches s;
    if (t == "*(") {
      s = sequence();
      EXPECT_EQ(next(), ")*");
      ++at_;
    } else if (t == plain && next() == "to") {
      at_ += 2;  // "to end"
      s.toend = true;
    } else if (t == plain && isnumber(next())) {
      s.used = s.made = std::stoi(tokens_[at_++]);
    } else if (t.size() > 1 && t[0] == letter_ && isnumber(t.substr(1))) {
      s.used = s.made = std::stoi(t.substr(1));
    } else if (t == plain + "2tog" || t == plain + "3tog") {
      s.used = t[1] - '0';
      s.made = 1;
    } else if (t == "M1") {
      s.made = 1;
    } else {
      ADD_FAILURE() << "cannot read '" << t << "'";
    }
    if (isnumber(next()) && at_ + 1 < tokens_.size() && tokens_[at_ + 1] == "times") {
      int times = std::stoi(tokens_[at_]);
      s.used *= times;
      s.made *= times;
      at_ += 2;
    }
    return s;
  }

  char letter_;
  std::vector<std::string> tokens_;
  std::size_t at_ = 0;
};

struct Phrase {
  std::string text;
  Stitches row;  // the row as read back, "to end" resolved against from
};

Phrase printevenly(int16_t from, int16_t to, const char* letter = "K") {
  Pattern p;
  PiecePlan plan;
  PrintJob j(p, plan);
  evenly(j, from, to, letter);
  Phrase ph{printout::flat(printout::take(j)), {}};
  std::size_t by = ph.text.find(" by: ");
  if (by == std::string::npos) return ph;
  ph.row = RowReader(ph.text.substr(by + 5), letter[0]).read();
  if (ph.row.toend) {
    int rest = from - ph.row.used;
    EXPECT_GE(rest, 0) << ph.text;
    ph.row.used += rest;
    ph.row.made += rest;
  }
  return ph;
}

// A phrase is right when it works every stitch of the row once and leaves
// the stitches asked for, and says so in its first words.
void expectaccount(int16_t from, int16_t to, const Phrase& ph) {
  std::string head = (to > from ? "Inc to " : "Dec to ") + std::to_string(to) + " by: ";
  EXPECT_EQ(ph.text.rfind(head, 0), 0u) << ph.text;
  EXPECT_EQ(ph.row.used, from) << ph.text;
  EXPECT_EQ(ph.row.made, to) << ph.text;
  EXPECT_EQ(ph.text.find('-'), std::string::npos) << ph.text;
}

TEST(Evenly, WorkedAccounts) {
  struct Case {
    int16_t from, to;
    const char* text;
  } cases[] = {
      {100, 80, "Dec to 80 by: K 2 K2tog *(K 3 K2tog)* 19 times, K 1"},
      {100, 63, "Dec to 63 by: K 4 K2tog *(K1 K2tog K2tog)* 18 times, K 4"},
      {100, 64, "Dec to 64 by: K 5 *(K1 K2tog K2tog)* 18 times, K 5"},
      {100, 55, "Dec to 55 by: K 5 K2tog *( K2tog)* 44 times, K 5"},
      {100, 40,
       "Dec to 40 by: K2tog 1 times, K3tog *(K2tog 1 times, K3tog)* 19 times, K2tog 0 times."},
      {100, 99, "Dec to 99 by: K 49 K2tog, K to end."},
  };
  for (const Case& c : cases) {
    Phrase ph = printevenly(c.from, c.to);
    EXPECT_EQ(ph.text, c.text);
    expectaccount(c.from, c.to, ph);
  }
}

TEST(Evenly, SchemeBoundaries) {
  struct Case {
    int16_t from, to;
    const char* repeat;  // the repeat that names the scheme
  } cases[] = {
      {100, 60, "K2tog *( K2tog)* 39 times"},          // r exactly 0.4: every pair
      {100, 50, "K2tog *( K2tog)* 49 times"},          // r exactly 0.5: every pair
      {99, 66, "K2tog *(K1 K2tog K2tog)* 16 times"},   // one in three, odd: scheme 2
      {100, 67, "K2tog *(K1 K2tog K2tog)* 16 times"},  // 0.33 in single precision is above 0.33
      {100, 68, "K2tog *(K 1 K2tog)* 31 times"},       // just below: one decrease per repeat
      {100, 49, "K3tog *(K2tog 24 times, K3tog)* 1 times"},  // just above one in two
  };
  for (const Case& c : cases) {
    Phrase ph = printevenly(c.from, c.to);
    EXPECT_NE(ph.text.find(c.repeat), std::string::npos) << ph.text;
    expectaccount(c.from, c.to, ph);
  }
}

TEST(Evenly, OneK3togWhenNoRepeatFits) {
  // from = 2 * to + 1: the K2tog are split around a single K3tog.
  struct Case {
    int16_t from, to;
    const char* text;
  } cases[] = {
      {61, 30, "Dec to 30 by: K2tog 15 times, K3tog, K2tog 14 times."},
      {5, 2, "Dec to 2 by: K2tog 1 times, K3tog."},
      {3, 1, "Dec to 1 by: K3tog."},
  };
  for (const Case& c : cases) {
    Phrase ph = printevenly(c.from, c.to);
    EXPECT_EQ(ph.text, c.text);
    expectaccount(c.from, c.to, ph);
  }
}

TEST(Evenly, PurlWording) {
  Phrase ph = printevenly(100, 80, "P");
  EXPECT_EQ(ph.text, "Dec to 80 by: P 2 P2tog *(P 3 P2tog)* 19 times, P 1");
  expectaccount(100, 80, ph);
  for (auto [from, to] : {std::pair<int16_t, int16_t>{100, 40}, {61, 30}, {100, 99}, {40, 50}}) {
    ph = printevenly(from, to, "P");
    EXPECT_EQ(ph.text.find('K'), std::string::npos) << ph.text;
    expectaccount(from, to, ph);
  }
}

TEST(Evenly, EveryDecreaseUpToThreeToOneUsesEveryStitch) {
  for (int16_t from = 2; from <= 240; ++from)
    for (int16_t to = static_cast<int16_t>((from + 2) / 3); to < from; ++to) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
      expectaccount(from, to, printevenly(from, to));
    }
}

TEST(Evenly, IncreasesUseEveryStitch) {
  EXPECT_EQ(printevenly(40, 44).text, "Inc to 44 by: *(K 10 M1)* 4 times.");
  EXPECT_EQ(printevenly(42, 46).text, "Inc to 46 by: K 1 *(K 10 M1)* 4 times, K 1.");
  EXPECT_EQ(printevenly(41, 42).text, "Inc to 42 by: K 21 M1, K to end.");
  for (int16_t from = 1; from <= 120; ++from)
    for (int16_t to = static_cast<int16_t>(from + 1); to <= 2 * from; ++to) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
      expectaccount(from, to, printevenly(from, to));
    }
}

TEST(Evenly, OutsideItsRangeLeavesItToTheKnitter) {
  EXPECT_EQ(printevenly(20, 50).text,
            "Use your own judgement how to increase from 20 sts to 50 sts.");
  EXPECT_EQ(printevenly(100, 30).text,
            "Use your own judgement how to decrease from 100 sts to 30 sts.");
  EXPECT_EQ(printevenly(80, 80).text, "");  // nothing to change
}

}  // namespace
