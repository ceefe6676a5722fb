// Every design the size and style checks accept, over all style combinations,
// both units and the four method combinations, either prints completely or is
// refused with one of the calculation's messages. Each style combination is
// printed in every unit and method, with a size, length, ease and gauge
// chosen in turn from a list, and every eighth printout is read through the
// stitch and row ledgers. TOLVANIK_SWEEP_ALL=1 prints every combination with
// every variant and reads them all (over a million designs: about twelve
// minutes in a release build, far longer under the sanitizers).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "entry/measlimits.h"
#include "pattern/patternops.h"
#include "pattern/stylecheck.h"
#include "pattern/styles.h"
#include "print/driver.h"
#include "store/recordcheck.h"
#include "store/recordcopy.h"
#include "tests/support/design.h"
#include "tests/support/ledger.h"
#include "tests/support/printout.h"

namespace {

struct Method {
  const char* body;
  const char* rib;
  const char* ribfirst;
};
const Method kMethods[] = {{"M", "M", "F"}, {"M", "M", "L"}, {"M", "H", "L"}, {"H", "H", "L"}};

// What varies besides the styles: sex and size, length, ease and gauge.
struct Variant {
  const char* sex;
  int16_t size;
  const char* length;
  const char* ease;
  float gaugests, gaugerows;
};

std::vector<Variant> variants() {
  const struct {
    const char* sex;
    int16_t size;
  } sizes[] = {{"W", 30}, {"W", 36}, {"W", 48}, {"M", 32}, {"M", 42},
               {"M", 52}, {"C", 20}, {"C", 26}, {"C", 32}};
  const char* lengths[] = {"R", "H"};
  const char* eases[] = {"S", "M", "O"};
  const float gauges[][2] = {{14, 20}, {20, 28}, {32, 44}};
  std::vector<Variant> v;
  for (auto& s : sizes)
    for (const char* l : lengths)
      for (const char* e : eases)
        for (auto& g : gauges) v.push_back({s.sex, s.size, l, e, g[0], g[1]});
  return v;
}

struct Styles {
  const char* shoulder;
  const char* sleeve;
  const char* neckline;
  const char* collar;
  const char* garmstyle;
};

std::vector<Styles> stylecombinations() {
  std::vector<Styles> all;
  for (const char* sh : {"D", "S", "R"})
    for (const char* sl : {"F", "T", "S", "C", "I"})
      for (const char* n : {"R", "V", "Q", "S", "B", "A"})
        for (const char* c : {"B", "D", "R", "C", "T", "S"})
          for (const char* g : {"P", "C"}) all.push_back({sh, sl, n, c, g});
  return all;
}

design::Choice choiceof(const Styles& s, const Variant& v, const Method& m, const char* units) {
  design::Choice c;
  c.sex = v.sex;
  c.size = v.size;
  c.ease = v.ease;
  c.garmlength = v.length;
  c.garmstyle = s.garmstyle;
  c.shoulder = s.shoulder;
  c.sleeve = s.sleeve;
  c.neckline = s.neckline;
  c.collar = s.collar;
  c.units = units;
  c.bodymethod = m.body;
  c.ribmethod = m.rib;
  c.ribfirst = m.ribfirst;
  c.needletype = is(units, "M") ? "M" : "A";
  c.gaugests = v.gaugests;
  c.gaugerows = v.gaugerows;
  return c;
}

std::string describe(const design::Choice& c) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%s%d ease %s length %s %s shoulder %s sleeve %s neck %s collar %s, %s, "
                "body %s rib %s %s, %g x %g",
                c.sex, c.size, c.ease, c.garmlength, c.garmstyle, c.shoulder, c.sleeve, c.neckline,
                c.collar, c.units, c.bodymethod, c.ribmethod, c.ribfirst, c.gaugests, c.gaugerows);
  return text;
}

bool startswith(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

// The headings a printed design must have, each as the start of its text.
std::vector<std::string> expectedheadings(const Pattern& p) {
  const bool boat = is(p.neckline, "A") || is(p.neckline, "B");
  const bool cardigan = is(p.garmstyle, "C");
  const bool machine = !is(p.bodymethod, "H");
  const bool nosleeves = is(p.sleeve, "I") || is(p.sleeve, "C");
  std::vector<std::string> h;
  h.push_back(boat ? "BACK AND FRONT: Work 2 pieces the same." : "BACK:");
  if (!boat) h.push_back("FRONT:");
  if (machine && is(p.ribfirst, "L")) {
    h.push_back(cardigan ? "BACK RIBBING:" : "BACK AND FRONT RIBBING:");
    if (cardigan) h.push_back("FRONT RIBBINGS:");
  }
  if (!nosleeves) h.push_back("SLEEVES:");
  if (machine && !nosleeves && (is(p.ribfirst, "L") || is(p.shoulder, "D")))
    h.push_back("SLEEVE RIBBING:");
  h.push_back(boat ? "SHOULDER SEAMS:" : "SHOULDER SEAM");
  if (!boat && !(cardigan && is(p.neckline, "V"))) h.push_back("COLLAR: by");
  if (cardigan) {
    h.push_back("BUTTON BAND:");
    h.push_back("BUTTONHOLE BAND:");
  }
  h.push_back("FINISHING:");
  h.push_back("NOTES:");
  return h;
}

// What is wrong with a whole printout: a missing section, a section with no
// numbered step, a printout that does not end with the page eject.
std::vector<std::string> incomplete(const Pattern& p, const std::string& out) {
  std::vector<std::string> faults;
  if (out.empty() || out.back() != '\f') faults.push_back("no page eject at the end");
  std::vector<printout::Section> all = printout::sections(out);
  for (const std::string& want : expectedheadings(p)) {
    bool found = false;
    for (const printout::Section& s : all) {
      found = found || startswith(s.heading, want.c_str()) ||
              (want == "SHOULDER SEAM" && contains(s.heading, want.c_str())) ||
              (want == "COLLAR: by" && contains(s.heading, want.c_str()));
    }
    if (!found) faults.push_back("no section " + want);
  }
  bool pieces = false;
  for (const printout::Section& s : all) {
    pieces = pieces || startswith(s.heading, "BACK");
    // Sections without steps of their own: the notes page, and the heading
    // lines of a grafted shoulder seam.
    bool stepless = s.heading == "NOTES:" || contains(s.heading, "SHOULDER SEAM: Graft") ||
                    contains(s.heading, "SHOULDER SEAMS: Graft") ||
                    contains(s.heading, "SHOULDER SEAM: as for");
    if (!pieces || stepless) continue;
    if (!contains(s.body, "\n\r  1.") && !contains(s.body, "\n\r  1-2"))
      faults.push_back("section " + s.heading + " has no step 1");
  }
  return faults;
}

bool knownrefusal(const std::string& m) {
  for (const char* r :
       {raglanflat, raglansteep, scooptoonarrow, necktooshallow, vnecktoowide, necktoowide,
        ragnecktoowide, armholetooshallow, bodytooshort, captooshallow})
    if (m == r) return true;
  return false;
}

struct Tally {
  int accepted = 0, printed = 0, refused = 0;
  // The stitch ledger reads every printout of a full sweep, and every
  // ledgerevery-th one otherwise (it is slow under the sanitizers).
  int ledgered = 0, ledgerevery = 1;
  std::vector<std::string> faults;
  void fault(const std::string& design, const std::string& what) {
    faults.push_back(design + ": " + what);
  }
};

// What the screen's limits start from: the size row and the design's
// default measurements, which the limits always take.
struct Basis {
  SizeRow row;
  Pattern defaults;
};

// A measurement moved to a limit of the finished measurements screen, for
// the style it applies to; the limits are the screen's own (measlimits).
struct Limit {
  const char* name;
  void (*set)(Pattern&, const Basis&);
};

float lowest(const Pattern& p, const Basis& b, int n) {
  return measlimits(p, b.row, n, false, &b.defaults).lo;
}
float highest(const Pattern& p, const Basis& b, int n) {
  return measlimits(p, b.row, n, false, &b.defaults).hi;
}

// Measurement numbers of the screen (entry/measlimits.h).
enum : int {
  kBodyRib = 2,
  kBackWidth = 3,
  kRibDepth = 5,
  kNeckWidth = 6,
  kNeckDepth = 7,
  kCollar = 9,
  kSleeveRib = 11,
  kSleeveTop = 12,
  kSleeveBottom = 13,
  kSleeveLength = 14,
  kSleeveRibDepth = 15
};

const Limit kLimits[] = {
    {"deepest front neck",
     [](Pattern& p, const Basis& r) { p.frontneckdepth = highest(p, r, kNeckDepth); }},
    {"shallowest front neck",
     [](Pattern& p, const Basis& r) { p.frontneckdepth = lowest(p, r, kNeckDepth); }},
    // A square neck's back neck follows its front, as the screen requires.
    {"widest front neck",
     [](Pattern& p, const Basis& r) {
       p.frontneckwidth = highest(p, r, kNeckWidth);
       if (is(p.neckline, "Q")) p.backneck = p.frontneckwidth;
     }},
    {"no front neck width",
     [](Pattern& p, const Basis& r) {
       p.frontneckwidth = lowest(p, r, kNeckWidth);
       if (is(p.neckline, "Q")) p.backneck = p.frontneckwidth;
     }},
    {"shortest collar", [](Pattern& p, const Basis& r) { p.collarlength = lowest(p, r, kCollar); }},
    {"longest collar", [](Pattern& p, const Basis& r) { p.collarlength = highest(p, r, kCollar); }},
    {"longest cap or shortest sleeve",
     [](Pattern& p, const Basis& r) {
       if (is(p.sleeve, "C")) p.sleevelength = highest(p, r, kSleeveLength);
       if (is(p.sleeve, "S") || is(p.sleeve, "F") || is(p.sleeve, "T"))
         p.sleevelength = lowest(p, r, kSleeveLength);
     }},
    {"no ribbing",
     [](Pattern& p, const Basis& r) {
       p.bodyribdepth = lowest(p, r, kRibDepth);
       p.sleeveribdepth = lowest(p, r, kSleeveRibDepth);
     }},
    {"narrowest ribbing",
     [](Pattern& p, const Basis& r) {
       p.bodyrib = lowest(p, r, kBodyRib);
       if (!nosleeves(p)) p.sleeverib = lowest(p, r, kSleeveRib);
     }},
    {"widest sleeve and back",
     [](Pattern& p, const Basis& r) {
       p.sleevebottom = highest(p, r, kSleeveBottom);
       p.sleevetop = highest(p, r, kSleeveTop);
       p.backwidth = highest(p, r, kBackWidth);
     }},
};

// Why the record the program writes for p would not load: empty when it
// reads back whole and passes the load checks.
std::string storedfault(const Pattern& p) {
  PattRecord r;
  patttorecord(p, r);
  std::FILE* f = std::tmpfile();
  writerecord(f, r);
  std::rewind(f);
  PattRecord back;
  RecordFault fault;
  int16_t got = readrecord(f, 1, back, {}, &fault);
  std::fclose(f);
  return got == recordread ? checkrecord(back, 1) : recordfaultmessage(1, fault);
}

void sweepone(const design::Choice& c, Tally& t, const Limit* limit = nullptr) {
  Pattern p;
  std::string name = describe(c);
  if (!design::build(c, "Sweep", p)) {
    t.fault(name, "no size table row");
    return;
  }
  if (limit) {
    // A design outside the screen's limits cannot be entered.
    Basis b{.row = {}, .defaults = p};
    if (readsizetable(p, b.row, {}, design::sizetable()) != 1) {
      t.fault(name, "no size table row");
      return;
    }
    limit->set(p, b);
    name += std::string(", ") + limit->name;
    if (measchecks(p, b.row, {}, &b.defaults) != 0) return;
  }
  if (stylecheck(p, [](const char*) {}) != 1) return;
  ++t.accepted;
  std::string stored = storedfault(p);
  if (!stored.empty()) t.fault(name, "stored record fails its load check: " + stored);
  std::vector<std::string> messages;
  std::string out;
  PrintRequest req;
  req.todaydate = "January 1, 1992   ";
  // Read for a hand-knitted shawl collar on a machine-knitted body.
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  int16_t ok = makeprintout(
      p, req, [&](const char* m) { messages.emplace_back(m); }, {}, out);
  if (!ok) {
    ++t.refused;
    if (messages.size() != 1 || !knownrefusal(messages[0]))
      t.fault(name, "refused with " + (messages.empty() ? "no message" : messages.back()));
    return;
  }
  ++t.printed;
  for (const std::string& m : messages)
    if (m != raglanwarning) t.fault(name, "printed after the message " + m);
  for (const std::string& f : incomplete(p, out)) t.fault(name, f);
  for (const std::string& line : printout::negativecounts(out))
    t.fault(name, "negative count: " + line);
  if (t.ledgered++ % t.ledgerevery == 0)
    for (const std::string& f : ledger::check(out)) t.fault(name, "counts: " + f);
}

std::string listed(const std::vector<std::string>& faults, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < faults.size() && i < most; ++i) text += "  " + faults[i] + "\n";
  if (faults.size() > most) text += "  ... " + std::to_string(faults.size() - most) + " more\n";
  return text;
}

void report(const Tally& t, bool all) {
  EXPECT_TRUE(t.faults.empty()) << t.faults.size() << " faults in " << t.accepted
                                << " accepted designs:\n"
                                << listed(t.faults, all ? t.faults.size() : 40);
  std::printf("%d accepted designs: %d printed, %d refused\n", t.accepted, t.printed, t.refused);
}

// Calls f(styles, units, method, n) for every style combination in both
// units and the four method combinations, n counting them from 1.
template <class F>
void eachcombination(F f) {
  std::size_t n = 0;
  for (const Styles& s : stylecombinations())
    for (const char* units : {"I", "M"})
      for (const Method& m : kMethods) f(s, units, m, ++n);
}

bool sweepall() {
  return std::getenv("TOLVANIK_SWEEP_ALL") != nullptr;
}

TEST(Sweep, EveryAcceptedDesignPrintsCompletelyOrIsRefused) {
  const bool all = sweepall();
  const std::vector<Variant> vs = variants();
  Tally t;
  t.ledgerevery = all ? 1 : 8;
  eachcombination([&](const Styles& s, const char* units, const Method& m, std::size_t n) {
    if (all) {
      for (const Variant& v : vs) sweepone(choiceof(s, v, m, units), t);
    } else {
      // Neighbouring combinations take variants far apart in the list.
      sweepone(choiceof(s, vs[(n * 97) % vs.size()], m, units), t);
    }
  });
  EXPECT_GT(t.printed, 1000);
  EXPECT_GT(t.refused, 0);
  report(t, all);
}

// The same designs with one measurement at a limit of the finished
// measurements screen, each combination taking the limits in turn.
TEST(Sweep, MeasurementsAtTheirLimitsPrintOrAreRefused) {
  const bool all = sweepall();
  const std::vector<Variant> vs = variants();
  const std::size_t nlimits = sizeof kLimits / sizeof kLimits[0];
  Tally t;
  t.ledgerevery = all ? 1 : 8;
  eachcombination([&](const Styles& s, const char* units, const Method& m, std::size_t n) {
    if (all) {
      for (const Limit& l : kLimits)
        for (std::size_t v = n % 5; v < vs.size(); v += 5)
          sweepone(choiceof(s, vs[v], m, units), t, &l);
    } else {
      sweepone(choiceof(s, vs[(n * 89) % vs.size()], m, units), t, &kLimits[n % nlimits]);
    }
  });
  EXPECT_GT(t.printed, 500);
  report(t, all);
}

// The checks above find what they are meant to find.
TEST(Sweep, ChecksFindTheirFaults) {
  EXPECT_EQ(printout::negativecounts("\n\r  3. Cast off -2 sts.\n\r  1-2  Follow 1.5 - 2 in"),
            std::vector<std::string>{"  3. Cast off -2 sts."});
  Pattern p;
  ASSERT_TRUE(design::build({.shoulder = "D", .sleeve = "C"}, "Check", p));
  std::vector<std::string> faults = incomplete(
      p, "\n\n\r  BACK:\n\r  =====\n\r  1. Cast on.\n\n\r  FRONT:\n\r  ======\n\n\r  NOTES:");
  EXPECT_EQ(faults,
            (std::vector<std::string>{"no page eject at the end", "no section SHOULDER SEAM",
                                      "no section COLLAR: by",
                                      "no section FINISHING:", "section FRONT: has no step 1"}));
}

}  // namespace
