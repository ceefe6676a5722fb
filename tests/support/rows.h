// Follows the rows of the back, the front and the sleeves through a
// printout: each step's rows added to the piece, checked against every row
// total the text states, and the front's length against the back's.
#pragma once

#include <string>
#include <vector>

#include "tests/support/printout.h"
#include "tests/support/textrules.h"

namespace ledger {

// Recounts the knitting rows of each piece from the printed instructions and records a fault
// wherever a stated total disagrees with the count. Each piece method keeps a running row count,
// builds a list of patterns with actions that change or check that count, and hands both the text
// and the list to follow. The back must be taken first: it leaves its armhole row, shoulder row,
// total and raglan rows in the members, which the front and the sleeves then read. One object
// therefore serves one printout.
struct Rows {
  std::vector<std::string> faults;
  // The -1 in these three means not reached yet. No printed row number equals it, so a front total
  // compared with a mark the back never set comes out as a fault.
  int armholestart = -1;   // back rows from the ribbing to the armhole
  int shoulderstart = -1;  // back rows to the shoulder shaping
  int backtotal = -1;      // back rows to the shoulders (or neck ribbing)
  int raglanrows = 0;      // rows of the back's raglan decreases

  // A mismatch is only recorded; the callers carry on from their own count and not from the
  // printed figure, so one wrong step can show up again at later totals.
  void same(int printed, int counted, const std::string& where) {
    if (printed != counted)
      faults.push_back(where + ": printed " + std::to_string(printed) + ", counted " +
                       std::to_string(counted) + " rows");
  }

  // The rows every piece shares: cast-on and cast-off steps, decreases or
  // increases over a number of rows, and stated totals.
  static std::vector<Rule> common(int& rows, Rows& r, const std::string& piece) {
    // The actions hold references to the caller's rows and to r, so the returned rules must not
    // outlive the method that asked for them. The piece name is copied into those that report it.
    return {
        {re("[Cc]ast (?:on|off) \\d+ sts at beg of next (\\d+) rows"),
         [&rows](const Match& m) { rows += num(m, 1); }},
        {re("Knit (\\d+) rows, while (?:dec|inc) one st"),
         [&rows](const Match& m) { rows += num(m, 1); }},
        {re("Total +(\\d+) rows with"),
         [&rows, &r, piece](const Match& m) { r.same(num(m, 1), rows, piece + " total"); }},
        {re("Knit a further (\\d+) rows even\\. +(?:COR\\. +)?Total +(\\d+) rows"),
         [&rows, &r, piece](const Match& m) {
           // The step's own rows go in first because the printed total includes them: at 100 rows,
           // "Knit a further 20 rows even. Total 120 rows" agrees.
           rows += num(m, 1);
           r.same(num(m, 2), rows, piece + " straight part");
         }},
    };
  }

  // Counts the back from the ribbing up and sets the marks that the other pieces are measured
  // against.
  void back(const std::string& text) {
    int rows = 0;
    std::vector<Rule> rules = common(rows, *this, "back");
    auto start = [&](int n) {
      if (armholestart < 0) rows = armholestart = n;
    };
    // Three wordings give the rows to the armhole, each with its own group, so only the group that
    // matched is read. The first such figure sets both the count and armholestart; later ones are
    // ignored, which keeps the mark from moving.
    rules.push_back({re("\\( *(\\d+) rows\\), excluding ribbing|^2\\. Knit +(\\d+) rows\\.| 2\\. "
                        "Knit +(\\d+) rows\\."),
                     [&](const Match& m) {
                       for (int g : {1, 2, 3})
                         if (m[g].matched) start(num(m, g));
                     }});
    // The rows of a cap sleeve cast on without increases.
    rules.push_back({re("Cap sleeves\\..*? Knit (\\d+) rows even\\."),
                     [&](const Match& m) { rows += num(m, 1); }});
    // This figure is measured from the armhole, so it is added to armholestart and replaces the
    // count: with the armhole at 100, "( 40 rows)" gives 140.
    rules.push_back({re("Knit even until armhole measures [^(]*\\( *(\\d+) rows\\)"),
                     [&](const Match& m) { rows = armholestart + num(m, 1); }});
    // A figure marked as a total replaces the count and is not checked against it.
    rules.push_back({re("Knit even for [^(]* more \\( *(\\d+) rows total\\)"),
                     [&](const Match& m) { rows = num(m, 1); }});
    rules.push_back({re("Knit (\\d+) more rows\\. +Total +(\\d+) rows"), [&](const Match& m) {
                       rows += num(m, 1);
                       same(num(m, 2), rows, "back to the shoulders");
                     }});
    // Decreases every 3rd row 10 times take 30 rows; with no ordinal the first group is empty and
    // each time is one row. The same rows are summed in raglanrows because the sleeve text refers
    // back to them without repeating the numbers.
    rules.push_back({re("every (3rd |2nd |)row +(\\d+) times"), [&](const Match& m) {
                       int every = m[1] == "3rd " ? 3 : m[1] == "2nd " ? 2 : 1;
                       rows += every * num(m, 2);
                       raglanrows += every * num(m, 2);
                     }});
    // Taken where the shaping begins, before its cast-off rows are added, since the front states
    // its total at that same point.
    rules.push_back({re("Shoulder shaping\\."), [&](const Match&) { shoulderstart = rows; }});
    rules.push_back(
        {re("Back neck\\.|Boat neck ribbing"), [&](const Match&) { backtotal = rows; }});
    // The mark comes from the counted rows, not from the number printed here.
    rules.push_back({re("Total +(\\d+) rows with \\d+ sts remaining for back of neck"),
                     [&](const Match&) { backtotal = rows; }});
    follow(text, rules);
  }

  void front(const std::string& text, bool cardigan) {
    // A pullover front starts at the back's armhole row, while a cardigan front starts at zero and
    // takes its rows to the armhole from its own text.
    int rows = cardigan ? 0 : armholestart;
    std::vector<Rule> rules;
    if (cardigan) {
      rules.push_back({re("\\( *(\\d+) rows\\), excluding ribbing|2\\. Knit +(\\d+) rows\\."),
                       [&](const Match& m) { rows = m[1].matched ? num(m, 1) : num(m, 2); }});
    }
    // One of the two groups matches, depending on whether the length is given as a measurement
    // with rows in brackets or as rows alone. Either one replaces the starting count.
    rules.push_back(
        {re("Follow steps 1, 2 as for back for (?:[^(]*\\( *(\\d+) rows\\) from ribbing| *(\\d+) "
            "rows)"),
         [&](const Match& m) { rows = m[1].matched ? num(m, 1) : num(m, 2); }});
    // Only a check; the count stays as it was.
    rules.push_back({re("\\(At row +(\\d+)\\)"),
                     [&](const Match& m) { same(num(m, 1), armholestart, "front armhole row"); }});
    rules.push_back({re("Continue until armhole measures [^(]*\\( *(\\d+) rows\\)"),
                     [&](const Match& m) { rows = armholestart + num(m, 1); }});
    // The count must stand exactly at the armhole before this step's rows are added. With the
    // armhole at 100, "Work 20 rows (120 rows total)" passes both checks.
    rules.push_back({re("Work +(\\d+) rows \\( *(\\d+) rows total\\)"), [&](const Match& m) {
                       same(rows, armholestart, "front rows at the armhole");
                       rows += num(m, 1);
                       same(num(m, 2), rows, "front rows to the neck");
                     }});
    rules.push_back(
        {re("Continue until +(\\d+) rows total"), [&](const Match& m) { rows = num(m, 1); }});
    // Every other row costs two rows a time: 6 times every row, then 4 times every other row, is 6
    // + 2 * 4 = 14. The second part may be absent and then adds nothing.
    rules.push_back(
        {re("Dec 1 st at neck edge (?:\\((?:right|left) end\\) )?every row (\\d+) "
            "times(?:, then dec 1 st at neck edge every other row (\\d+))?"),
         [&](const Match& m) { rows += num(m, 1) + (m[2].matched ? 2 * num(m, 2) : 0); }});
    // The "next" row counts as one before the repeats: every following 4th row 10 times more is 1
    // + 10 * 4 = 41. Without an ordinal the step is one row.
    rules.push_back(
        {re("next and every following (?:(\\d+)\\w\\w )?row (\\d+) times more"),
         [&](const Match& m) { rows += 1 + num(m, 2) * (m[1].matched ? num(m, 1) : 1); }});
    // The printed total is held against two figures, the front's own count and the back's full
    // length, so both pieces must meet at the shoulders.
    rules.push_back({re("Knit +(\\d+) rows even\\. +Total +(\\d+) rows"), [&](const Match& m) {
                       rows += num(m, 1);
                       same(num(m, 2), rows, "front to the shoulders");
                       same(num(m, 2), backtotal, "front length against the back's");
                     }});
    // This total comes before the shoulder shaping, so it is compared with shoulderstart and not
    // with backtotal.
    rules.push_back(
        {re("Then knit (\\d+) row\\(s\\) even\\. +Total +(\\d+) rows"), [&](const Match& m) {
           rows += num(m, 1);
           same(num(m, 2), rows, "front to the shoulder shaping");
           same(num(m, 2), shoulderstart, "front shoulder shaping against the back's");
         }});
    rules.push_back(
        {re("Knit (\\d+) rows even at neckline, .*?\\(Total +(\\d+) rows\\)"), [&](const Match& m) {
           rows += num(m, 1);
           same(num(m, 2), rows, "front raglan to the neck");
           same(num(m, 2), backtotal, "front length against the back's");
         }});
    follow(text, rules);
  }

  // Starts from zero and uses the shared rules as the back does, adding the sleeve's own wordings.
  void sleeves(const std::string& text) {
    int rows = 0;
    std::vector<Rule> rules = common(rows, *this, "sleeve");
    rules.push_back({re("2\\. Knit (\\d+) rows even"), [&](const Match& m) { rows = num(m, 1); }});
    // Replaces the count with the printed total, so rows added before it are not checked here.
    rules.push_back({re("\\( *(\\d+) rows total\\)"), [&](const Match& m) { rows = num(m, 1); }});
    rules.push_back({re("Inc one st at each end of next row\\."), [&](const Match&) { ++rows; }});
    // The sleeve text gives no numbers for these decreases, so the back's summed raglan rows stand
    // in. They are zero if the back had none.
    rules.push_back(
        {re("Dec as for back raglan armhole shaping"), [&](const Match&) { rows += raglanrows; }});
    rules.push_back({re("Total +(\\d+) rows\\. +COR\\. +Cast off remaining"),
                     [&](const Match& m) { same(num(m, 1), rows, "sleeve cap"); }});
    follow(text, rules);
  }
};

// The row faults of a printout.
inline std::vector<std::string> rowcheck(const std::string& out) {
  // A single object for all sections, because the marks set by the back must still be there when
  // the front and sleeves are read.
  Rows r;
  for (const printout::Section& s : printout::sections(out)) {
    std::string text = printout::flat(s.body);
    const std::string& h = s.heading;
    // A section for back and front together is counted as a back.
    if (h.rfind("BACK:", 0) == 0 || h.rfind("BACK AND FRONT: Work", 0) == 0) r.back(text);
    if (h.rfind("FRONT:", 0) == 0) r.front(text, h.find("Cardigan") != std::string::npos);
    if (h.rfind("SLEEVES:", 0) == 0) r.sleeves(text);
  }
  // Empty when no stated total that was checked disagreed.
  return r.faults;
}

}  // namespace ledger
