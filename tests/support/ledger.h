// Follows the stitch counts of a whole printout the way a knitter would:
// every piece from its cast-on through its increases, cast-offs and
// decreases, checking each count the text states, and the counts that one
// section takes from another (the front's shoulders against the back's, the
// collar's pick-up against the holders, a ribbing's hook-up against its
// piece). Returns what does not add up.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/printout.h"
#include "tests/support/rows.h"
#include "tests/support/textrules.h"

namespace ledger {

struct Checker {
  std::vector<std::string> faults;
  // What the back leaves for the other pieces.
  int backbody = 0;      // stitches above the ribbing
  int backtop = 0;       // stitches above the armhole shaping
  int backneck = -1;     // stitches left for the back of the neck
  int shoulder = -1;     // stitches of each shoulder
  int raglandecs = 0;    // raglan decreases at each edge
  int armholeoff = 0;    // stitches cast off at each underarm
  int frontbody = 0;     // front (cardigan: one front) stitches above the ribbing
  int frontcentre = -1;  // front neck stitches set aside
  int sleevebottom = 0, sleevetopcastoff = -1;
  int bandsts = 0;
  // What the last section followed ends with, -1 when it gives no count:
  // its stitches when its text is done (of one side for a front divided at
  // the neck). Read on a printout cut after a step, it is that step's count
  // (tests/support/steptrace.h).
  int last = -1;

  void expect(bool ok, const std::string& what) {
    if (!ok) faults.push_back(what);
  }
  void same(int printed, int counted, const std::string& where) {
    expect(printed == counted,
           where + ": printed " + std::to_string(printed) + ", counted " + std::to_string(counted));
  }

  // Cast-on, increases, cast-offs and armhole decreases of a piece worked
  // from the bottom up; sts is the running count.
  std::vector<Rule> piecerules(int& sts, int& body, const std::string& piece) {
    return {
        {re("Cast on (\\d+) sts (on|in) "), [&](const Match& m) { sts = body = num(m, 1); }},
        {re("Inc (\\d+) sts? evenly across the row to (\\d+) sts? total"),
         [&, piece](const Match& m) {
           same(num(m, 2), sts + num(m, 1), piece + " increase");
           sts = body = num(m, 2);
         }},
        {re("[Cc]ast (on|off) (\\d+) sts at beg of next (\\d+) rows"),
         [&](const Match& m) { sts += (m[1] == "on" ? 1 : -1) * num(m, 2) * num(m, 3); }},
        {re("Knit (\\d+) rows, while (dec|inc) one st at each end"),
         [&](const Match& m) { sts += (m[2] == "inc" ? 1 : -1) * num(m, 1); }},
        {re("(\\d+) sts remaining|Total (\\d+) sts\\.|rows with (\\d+) sts\\."),
         [&, piece](const Match& m) {
           for (int g : {1, 2, 3})
             if (m[g].matched) same(num(m, g), sts, piece + " \"" + m.str() + "\"");
         }},
    };
  }

  void back(const std::string& text) {
    int sts = 0;
    std::vector<Rule> rules = piecerules(sts, backbody, "back");
    auto top = [&] {
      if (backtop == 0) backtop = sts;
    };
    rules.push_back({re("Shoulder shaping|Back neck\\.|Boat neck ribbing|\\d+\\. Total"),
                     [&](const Match&) { top(); }});
    rules.push_back({re("Armhole shaping\\. +Cast off (\\d+) sts"),
                     [&](const Match& m) { armholeoff = num(m, 1); }});
    rules.push_back({re("every (3rd |2nd |)row +(\\d+) times"), [&](const Match& m) {
                       sts -= 2 * num(m, 2);
                       raglandecs += num(m, 2);
                     }});
    rules.push_back({re("Shoulder shaping\\. +Cast off (\\d+) sts at beg of next (\\d+) "
                        "rows(?:, then cast off (\\d+) sts at beg of next (\\d+) rows)?"),
                     [&](const Match& m) {
                       shoulder = num(m, 1) * num(m, 2) / 2;
                       if (m[3].matched) shoulder += num(m, 3) * num(m, 4) / 2;
                     }});
    rules.push_back({re("Back neck\\. Cast off (\\d+) sts at beg of next 2 rows"),
                     [&](const Match& m) { shoulder = num(m, 1); }});
    rules.push_back(
        {re("(?:Thread|Cast off) centre (\\d+) sts(?: onto WY)?\\. (\\d+) sts each side"),
         [&](const Match& m) {
           same(num(m, 1) + 2 * num(m, 2), sts, "back neck and shoulders");
           backneck = num(m, 1);
           shoulder = num(m, 2);
           if (m.str().rfind("Cast off", 0) == 0) sts -= backneck;
         }});
    rules.push_back({re("(?:Place|Cast off) remaining (\\d+) sts|with (\\d+) sts remaining "
                        "for back of neck"),
                     [&](const Match& m) {
                       int n = m[1].matched ? num(m, 1) : num(m, 2);
                       same(n, sts, "back neck");
                       backneck = n;
                     }});
    follow(text, rules);
    last = sts;
  }

  void front(const std::string& text, bool cardigan, bool raglan) {
    int sts = 0;
    frontbody = cardigan ? 0 : backbody;
    // A cardigan front's cast-on and increases; its armhole is "as for back".
    std::vector<Rule> rules;
    if (cardigan) {
      std::vector<Rule> piece = piecerules(sts, frontbody, "front");
      rules.assign(piece.begin(), piece.begin() + 2);
    }
    int side = -1, divided = -1, decs = 0, until = -1;
    auto divide = [&](int each, int centre) {
      side = each;
      frontcentre = centre;
      divided = cardigan ? each + centre : 2 * each + centre;
    };
    rules.push_back(
        {re("Work both sides at the same time\\. +Work (\\d+) sts\\. With a second "
            "ball of yarn, (?:cast off center +(\\d+) sts, and )?work remaining (\\d+) sts"),
         [&](const Match& m) {
           same(num(m, 3), num(m, 1), "front neck sides");
           divide(num(m, 1), m[2].matched ? num(m, 2) : 0);
         }});
    rules.push_back({re("Work (\\d+) sts\\. Slip the next (\\d+) sts to a holder\\. With a "
                        "second ball of yarn, work remaining (\\d+) sts"),
                     [&](const Match& m) {
                       same(num(m, 3), num(m, 1), "front neck sides");
                       divide(num(m, 1), num(m, 2));
                     }});
    rules.push_back({re("Work (\\d+) sts\\. Slip last (\\d+) sts to holder"),
                     [&](const Match& m) { divide(num(m, 1), num(m, 2)); }});
    rules.push_back({re("(?:Cast off center (\\d+) sts\\. )?(\\d+) sts each side\\. Place LH"),
                     [&](const Match& m) { divide(num(m, 2), m[1].matched ? num(m, 1) : 0); }});
    rules.push_back({re("Thread (centre|left) (\\d+) sts to WY\\.(?: (\\d+) sts each side)?"),
                     [&](const Match& m) {
                       if (m[3].matched)
                         divide(num(m, 3), num(m, 2));
                       else
                         frontcentre = num(m, 2);  // the side count follows from the armhole step
                     }});
    int remaining = -1;
    rules.push_back(
        {re("with (\\d+) sts remaining"), [&](const Match& m) { remaining = num(m, 1); }});
    rules.push_back({re("Dec 1 st at neck edge (?:\\((?:right|left) end\\) )?every row (\\d+) "
                        "times(?:, then dec 1 st at neck edge every other row (\\d+))?"),
                     [&](const Match& m) { decs = num(m, 1) + (m[2].matched ? num(m, 2) : 0); }});
    rules.push_back({re("next and every following (?:\\d+\\w\\w )?row (\\d+) times more"),
                     [&](const Match& m) { decs = num(m, 1) + 1; }});
    rules.push_back({re("until (\\d+) sts remain"), [&](const Match& m) { until = num(m, 1); }});
    follow(text, rules);

    const int body = cardigan ? frontbody : backbody;
    const int top = cardigan ? backtop / 2 + 1 : backtop;
    last = remaining >= 0 ? remaining : cardigan ? sts : frontbody;  // before the neck
    // A machine neck threads its centre off without a count of the sides,
    // and a cardigan V neck is not divided at all: the sides hold what the
    // armhole step left, or the width above the armhole.
    const bool stated = side >= 0;  // the division as the text gives it
    if (side < 0 && (frontcentre >= 0 || cardigan)) {
      if (frontcentre < 0) frontcentre = 0;
      int onneedle = remaining >= 0 ? remaining : top;
      divide(cardigan ? onneedle - frontcentre : (onneedle - frontcentre) / 2, frontcentre);
    }
    if (side < 0) {
      faults.push_back("front: no neck division found");
      return;
    }
    if (stated) last = side;
    if (remaining >= 0) same(remaining, divided, "front stitches at the neck");
    expect(divided <= std::max(body, top), "front: more stitches at the neck than the piece has");
    if (raglan) {
      // What each neck side still loses after the division (the underarm
      // cast-off too when the neck is divided below the armhole, the raglan
      // decreases not yet made); 2 sts are left at the top.
      int tocome = cardigan ? divided - (body - armholeoff - raglandecs)
                            : (divided - (body - 2 * armholeoff - 2 * raglandecs)) / 2;
      expect(tocome >= 0 && tocome <= armholeoff + raglandecs,
             "front: raglan decreases at the neck out of range");
      same(side - decs - tocome, 2, "front raglan neck side");
      if (decs > 0) last = -1;  // the raglan goes on beside the neck
      return;
    }
    // Armhole shaping still to come at each side, then the neck decreases.
    int pending = cardigan ? divided - top : (divided - top) / 2;
    int end = side - pending - decs;
    if (decs > 0 || until >= 0) last = end;
    if (until >= 0) same(until, end, "front neck shaping");
    if (shoulder >= 0) same(end, shoulder, "front shoulder against the back's");
  }

  void sleeves(const std::string& text) {
    int sts = 0, body = 0;
    std::vector<Rule> rules = piecerules(sts, body, "sleeve");
    int startrows = -1, incrows = -1;
    rules.push_back({re("\\( *(\\d+) rows\\), excluding ribbing|2\\. Knit (\\d+) rows even"),
                     [&](const Match& m) {
                       if (startrows < 0) startrows = m[1].matched ? num(m, 1) : num(m, 2);
                     }});
    rules.push_back(
        {re("Inc one st at each end of next row(?:, then every following "
            "(?:(\\d+)\\w\\w )?row (\\d+) times to (\\d+) sts \\( *(\\d+) rows total\\))?"),
         [&](const Match& m) {
           sleevebottom = body;
           if (!m[3].matched) {
             sts += 2;
             incrows = startrows + 1;
             return;
           }
           int every = m[1].matched ? num(m, 1) : 1;
           sts += 2 * (num(m, 2) + 1);
           same(num(m, 3), sts, "sleeve increases");
           incrows = num(m, 4);
           same(incrows, startrows + 1 + num(m, 2) * every, "sleeve increase rows");
         }});
    rules.push_back({re("Knit a further (\\d+) rows even\\. +Total (\\d+) rows\\. +COR"),
                     [&](const Match& m) { same(num(m, 2), incrows + num(m, 1), "sleeve rows"); }});
    rules.push_back({re("Dec as for back raglan armhole shaping"),
                     [&](const Match&) { sts -= 2 * raglandecs; }});
    rules.push_back({re("Cast off remaining (\\d+) sts"), [&](const Match& m) {
                       same(num(m, 1), sts, "sleeve top");
                       sleevetopcastoff = num(m, 1);
                     }});
    // A sleeve grafted onto the body and worked down.
    int toprows = 0, decrows = 0;
    bool grafted = false;
    rules.push_back({re("armhole markers on (\\d+) needles"), [&](const Match& m) {
                       sts = num(m, 1);
                       grafted = true;
                     }});
    rules.push_back({re("Knit (\\d+) more rows\\."), [&](const Match& m) { toprows = num(m, 1); }});
    rules.push_back(
        {re("Dec 1 st each end of next row(?:, then every following (?:(\\d+)\\w\\w )?row "
            "(\\d+) times, until (\\d+) sts remain)?"),
         [&](const Match& m) {
           int n = m[2].matched ? num(m, 2) : 0;
           sts -= 2 * (n + 1);
           if (m[3].matched) same(num(m, 3), sts, "grafted sleeve decreases");
           decrows = 1 + n * (m[1].matched ? num(m, 1) : 1);
         }});
    rules.push_back(
        {re("Knit (\\d+) more rows without decreases\\. +Total (\\d+) rows"), [&](const Match& m) {
           same(num(m, 2), toprows + decrows + num(m, 1), "grafted sleeve rows");
           sleevebottom = sts;
         }});
    follow(text, rules);
    last = sts;
    if (sleevebottom == 0) sleevebottom = grafted ? sts : body;  // no increases or decreases
  }

  // A ribbing section: its stitches hooked up or picked up from the piece
  // edge of edge stitches.
  void ribbing(const std::string& text, int edge, const std::string& what) {
    follow(text, {
                     {re("hook up first row onto (\\d+) needles, putting 2 sts onto (\\d+) needles "
                         "evenly spaced across the row, and (one st|3 sts) on all other needles"),
                      [&](const Match& m) {
                        int r = num(m, 1), x = num(m, 2), k = m[3] == "one st" ? 1 : 3;
                        same(2 * x + k * (r - x), edge, what + " hook-up");
                        last = r;
                      }},
                     {re("Pick up (\\d+) sts\\. Dec to (\\d+) by: (.*?)(?= \\d+\\. |$)"),
                      [&](const Match& m) {
                        same(num(m, 1), edge, what + " pick-up");
                        Worked w = evenlyphrase(m[3], num(m, 1));
                        same(w.in, num(m, 1), what + " decrease phrase, stitches worked");
                        same(w.out, num(m, 2), what + " decrease phrase, stitches left");
                        last = num(m, 2);
                      }},
                     {re("Pick up and knit (\\d+) sts\\."),
                      [&](const Match& m) {
                        same(num(m, 1), edge, what);
                        last = num(m, 1);
                      }},
                 });
  }

  void collar(const std::string& text) {
    int sum = 0, decto = 0, needles = 0;
    follow(text,
           {
               {re("Bring out +(\\d+) needles"), [&](const Match& m) { needles = num(m, 1); }},
               {re("(\\d+) sts from ([a-z ]+?)(?=,|\\.| and)"),
                [&](const Match& m) {
                  int n = num(m, 1);
                  sum += n;
                  std::string from = m[2];
                  if (from == "back neck holder") same(n, backneck, "collar: back neck");
                  if (from == "back neck edge to center")
                    same(n, backneck / 2, "collar: half back neck");
                  if (from.find("front neck holder") != std::string::npos)
                    same(n, frontcentre, "collar: front holder");
                  if (from.find("sleeve") != std::string::npos)
                    same(n, sleevetopcastoff - 2, "collar: sleeve top");
                }},
               {re("Total (\\d+) sts\\."),
                [&](const Match& m) { same(num(m, 1), sum, "collar pick-up total"); }},
               {re("Dec to (\\d+) by: (.*?)(?= MOSS|$)"),
                [&](const Match& m) {
                  decto = num(m, 1);
                  Worked w = evenlyphrase(m[2], sum);
                  same(w.in, sum, "collar decrease phrase, stitches worked");
                  same(w.out, num(m, 1), "collar decrease phrase, stitches left");
                }},
               // Short rows of a shawl collar by hand: the back part first, then
               // the neckline stitches of both sides a few at each turn.
               {re("slip the first (\\d+) sts of the right neckline onto the right needle\\. "
                   "Join the yarn and work the next (\\d+) sts .*? a further (\\d+) sts\\.\\)\\* "
                   "Repeat (\\d+) times(?:\\. Repeat this procedure, adding (\\d+) sts at the "
                   "end of the row (\\d+) times)?"),
                [&](const Match& m) {
                  int side = num(m, 1);
                  same(2 * side + num(m, 2), decto, "shawl collar short rows, stitches");
                  int added =
                      num(m, 3) * (num(m, 4) + 1) + (m[5].matched ? num(m, 5) * num(m, 6) : 0);
                  same(added, 2 * side, "shawl collar short rows, stitches added");
                }},
           });
    // Rehung onto fewer needles than stitches (every 7th doubled).
    last = decto > 0 ? decto : needles > 0 && needles < sum ? needles : sum > 0 ? sum : -1;
  }

  void check(const std::string& out) {
    bool cardigan = false, raglan = false;
    for (const printout::Section& s : printout::sections(out)) {
      last = -1;
      std::string text = printout::flat(s.body);
      const std::string& h = s.heading;
      auto starts = [&](const char* p) { return h.rfind(p, 0) == 0; };
      if (starts("BACK:") || starts("BACK AND FRONT: Work")) {
        back(text);
        raglan = raglandecs > 0;
      } else if (starts("FRONT:")) {
        cardigan = h.find("Cardigan") != std::string::npos;
        front(text, cardigan, raglan);
      } else if (starts("SLEEVES:")) {
        sleeves(text);
      } else if (starts("BACK AND FRONT RIBBING:") || starts("BACK RIBBING:")) {
        ribbing(text, backbody, "back ribbing");
      } else if (starts("FRONT RIBBINGS:")) {
        ribbing(text, frontbody, "front ribbing");
      } else if (starts("SLEEVE RIBBING:")) {
        ribbing(text, sleevebottom, "sleeve ribbing");
      } else if (h.find("COLLAR: by") != std::string::npos) {
        collar(text);
      } else if (h.find("Graft shoulder seam") != std::string::npos) {
        std::smatch m;
        if (std::regex_search(h, m, std::regex("on +(\\d+) sts")))
          same(num(m, 1), shoulder, "graft");
      }
    }
  }
};

// The stitch faults, then the row faults of a printout.
inline std::vector<std::string> check(const std::string& out) {
  Checker c;
  c.check(out);
  std::vector<std::string> rows = rowcheck(out);
  c.faults.insert(c.faults.end(), rows.begin(), rows.end());
  return c.faults;
}

}  // namespace ledger
