// Signals to the program in its terminal: at the main menu, in the middle
// of a pass over a file and at its end. After each, the terminal has its
// modes back and has been told to leave full-screen mode, and every data
// file is either untouched or wholly replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace {

using namespace ptyprogram;

constexpr const char* kPrintFile = "Merel-Nov_91.prn";

// What the batch print writes for the pattern the interactive print picks:
// the same bytes, as both print today's date.
std::string reference_printout(const Program& p) {
  const std::string out = (p.scratch / "reference.prn").string();
  const std::string cmd = "cd '" + p.dir.string() +
                          "' && '" TOLVANIK_BINARY "' print 'Merel-Nov 91' --output - >'" + out +
                          "' 2>/dev/null";
  return std::system(cmd.c_str()) == 0 ? files::read(out) : "(batch print failed)";
}

// Data files and the print file as expected; the work file (.bkp) may hold
// either content, and nothing else matters.
void expect_files(const Program& p, const Files& want) {
  const Files now = files::in(p.dir);
  for (const auto& [name, bytes] : want) {
    const auto it = now.find(name);
    if (it == now.end()) {
      ADD_FAILURE() << name << " is missing";
      continue;
    }
    EXPECT_TRUE(it->second == bytes) << name << " is neither as it was nor wholly replaced";
  }
  for (const auto& [name, bytes] : now) {
    const bool data = name.rfind("vns_", 0) == 0 && name.size() > 4 &&
                      name.compare(name.size() - 4, 4, ".dat") == 0;
    const bool print = name.size() > 4 && name.compare(name.size() - 4, 4, ".prn") == 0;
    if ((data || print) && want.count(name) == 0) ADD_FAILURE() << name << " should not be there";
  }
}

// The pattern file without its second pattern (lines are kept byte for
// byte by a delete).
std::string withoutsecond(const std::string& file) {
  size_t start = 0;
  for (int line = 0; line < 2; ++line) start = file.find('\n', start) + 1;
  const size_t end = file.find('\n', start) + 1;
  return file.substr(0, start) + file.substr(end);
}

struct Step {
  const char* wait;  // text the screen shows
  const char* keys;  // then typed
};

// A moment of the program at which a signal comes. The steps lead there
// from the title window; the last waits for the moment itself. holdat
// names the file whose replacement the program is stopped at; after is
// what the files are at the moment, from the files at the start.
struct Moment {
  const char* name;
  std::vector<Step> steps;
  const char* holdat;
  std::function<void(Files&, const Program&)> after;
};

const std::vector<Step> kTitle = {{"Press any key", " "}, {"DESIGNER IDENTIFICATION", "\r"}};
const std::vector<Step> kToMenu = {
    {"Press any key", " "}, {"DESIGNER IDENTIFICATION", "\r"}, {"MAIN MENU", ""}};

std::vector<Step> path(std::vector<Step> rest) {
  std::vector<Step> s = kTitle;
  s.insert(s.end(), rest.begin(), rest.end());
  return s;
}

const std::vector<Step> kPrint = path({{"MAIN MENU", "P\r"},
                                       {"LOAD OLD PATTERN DATA", "1\r"},
                                       {"Accept (Yes or No):", "\r"},
                                       {"amount of yarn required", "N\r"},
                                       {"Check that printer is turned on", " "}});
const std::vector<Step> kDelete = path({{"MAIN MENU", "U\r"},
                                        {"UTILITIES MENU", "D\r"},
                                        {"DELETING PATTERNS", " "},  // its help page
                                        {"DELETE OLD PATTERN DATA", "2\r"},
                                        {"Accept (Yes or No):", "\r\x1bOQ"}});

// "Change existing pattern" through every screen unchanged (PgDn, then
// Enter at the accept prompt), saved under a new name.
constexpr const char* kPgDn = "\x1b[6~";
const std::vector<Step> kSave = path({{"MAIN MENU", "C\r"},
                                      {"LOAD OLD PATTERN DATA", "1\r"},
                                      {"Accept (Yes or No):", "\r"},
                                      {"DESIGNER DATA: CHANGE PATTERN", kPgDn},
                                      {"Press ENTER to Accept", "\r"},
                                      {"TEST SWATCH GAUGE", kPgDn},
                                      {"Press ENTER to Accept", "\r"},
                                      {"Garment length:", kPgDn},
                                      {"Press ENTER to Accept", "\r"},
                                      {"Front neck depth", kPgDn},
                                      {"Press ENTER to Accept", "\r"},
                                      {"Current pattern name is", "N\r"},
                                      {"Press ENTER to Accept", "\r"},
                                      {"Enter pattern name:", "Signal Test    \r"},
                                      {"Press ENTER to Accept", "\r"}});

std::vector<Step> then(std::vector<Step> s, const char* wait) {
  s.push_back({wait, ""});
  return s;
}

void unchanged(Files&, const Program&) {}

// Each pass over a file twice: held just before its new file takes the old
// one's place, and finished (at its completion notice).
const Moment kMoments[] = {
    {"idle", kToMenu, nullptr, unchanged},
    {"printing", then(kPrint, "PATTERN IS PRINTING"), kPrintFile, unchanged},
    {"printed", then(kPrint, "PRINTOUT WRITTEN TO FILE"), nullptr,
     [](Files& f, const Program& p) { f[kPrintFile] = reference_printout(p); }},
    {"deleting", then(kDelete, "DO NOT DISTURB"), "vns_patt.dat", unchanged},
    {"deleted", then(kDelete, "DELETIONS COMPLETED"), nullptr,
     [](Files& f, const Program&) { f["vns_patt.dat"] = withoutsecond(f["vns_patt.dat"]); }},
    {"saving", then(kSave, "DO NOT DISTURB"), "vns_patt.dat", unchanged},
};

struct Case {
  int sig;
  const char* signame;
  const Moment* moment;
};

std::vector<Case> cases() {
  const std::pair<int, const char*> sigs[] = {
      {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};
  std::vector<Case> all;
  for (const Moment& m : kMoments)
    for (const auto& [sig, name] : sigs) all.push_back({sig, name, &m});
  return all;
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.signame << " " << c.moment->name;
}

class Signals : public ::testing::TestWithParam<Case> {};

// The signal ends the program as that signal, with the terminal given
// back; a pass cut short leaves its file as it was, a finished one leaves
// it replaced whole.
TEST_P(Signals, EndTheProgramWithTheTerminalRestoredAndTheFilesWhole) {
  const Case& c = GetParam();
  if (c.moment->holdat != nullptr && !preloadable())
    GTEST_SKIP() << "the program is linked statically: nothing can hold it mid-pass";
  Program p;
  Files want = datafiles(p.dir);
  Launch s;
  if (c.moment->holdat != nullptr) s.holdat = c.moment->holdat;
  ASSERT_TRUE(p.start(s));
  size_t at = 0;
  for (const Step& step : c.moment->steps) {
    ASSERT_TRUE(p.wait_for(step.wait, at)) << "never showed: " << step.wait << "\n"
                                           << p.stderr_text();
    at = p.output().size();
    if (*step.keys) p.send(step.keys);
  }
  if (c.moment->holdat != nullptr) {
    ASSERT_TRUE(p.wait_held()) << "the pass was not held";
  }
  c.moment->after(want, p);
  const size_t from = p.output().size();
  p.signal(c.sig);
  ASSERT_TRUE(p.wait_end()) << "the program did not end";
  EXPECT_TRUE(WIFSIGNALED(p.status) && WTERMSIG(p.status) == c.sig)
      << "wait status " << p.status << "\n"
      << p.stderr_text();
  expect_restored(p, from);
  expect_files(p, want);
}

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, Signals, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.moment->name) + "_" + i.param.signame;
                         });

}  // namespace
