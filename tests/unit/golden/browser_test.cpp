// The HTML printout of every golden design in a real browser: headless
// Chromium prints it to PDF on Letter and on A4 paper and takes a
// screenshot, without an error; and tests/browser/pagecheck.mjs, driving
// Chromium with puppeteer-core, checks the layout at phone, tablet and
// desktop widths, the schematic labels as the browser sets them, the
// printed pages and the accessibility (axe-core), of the page and of the
// design's graded page. Skipped, saying why,
// where Chromium, Node.js or the npm modules of tests/browser are not
// installed (make browserdeps installs them).
// TOLVANIK_SCREENSHOTS=DIR keeps the screenshots there (docs/ holds the
// reviewed ones).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/html.h"
#include "print/driver.h"
#include "tests/support/files.h"
#include "tests/support/goldens.h"
#include "tests/support/graded.h"
#include "tests/support/params.h"

namespace {

namespace fs = std::filesystem;

// A program on PATH, or "".
std::string onpath(const char* name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    fs::path p = fs::path(dir) / name;
    if (!dir.empty() && access(p.c_str(), X_OK) == 0) return p.string();
  }
  return "";
}

std::string chromium() {
  return onpath("chromium");
}

struct BrowserRun {
  int status = -1;
  std::string log;
};

// One headless run in a profile of its own, with nothing fetched or synced.
BrowserRun browse(const std::string& browser, const fs::path& dir, const std::string& what,
                  const fs::path& page) {
  fs::path profile = dir / ("profile-" + fs::path(what).stem().string());
  fs::create_directory(profile);
  std::string cmd = "'" + browser +
                    "' --headless --disable-gpu --disable-quic --no-first-run"
                    " --disable-background-networking --disable-component-update --disable-sync"
                    " --user-data-dir='" +
                    profile.string() + "'" + (geteuid() == 0 ? " --no-sandbox" : "") +
                    " --enable-logging=stderr --v=0 --no-pdf-header-footer --hide-scrollbars " +
                    what + " 'file://" + page.string() + "' > '" + (dir / "log.txt").string() +
                    "' 2>&1 < /dev/null";
  int status = std::system(cmd.c_str());
  BrowserRun r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.log = files::read(dir / "log.txt");
  return r;
}

// What the page itself would have reported: script errors, console lines,
// resources that failed to load.
std::string pageerrors(const std::string& log) {
  std::string found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("CONSOLE") != std::string::npos || line.find("net::ERR") != std::string::npos ||
        line.find("Uncaught") != std::string::npos)
      found += line + "\n";
  }
  return found;
}

int pages(const std::string& pdf) {
  int n = 0;
  for (std::size_t at = 0; (at = pdf.find("/Type /Page", at)) != std::string::npos; ++at)
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
  return n;
}

// The print request of the pages here, with the ball band's yarn table
// where band is given.
PrintRequest request(const YarnBand* band = nullptr) {
  PrintRequest req;
  req.todaydate = "March 14, 1992    ";
  req.needlepath = TOLVANIK_SOURCE_DIR "/data/vns_ndl.dat";
  req.band = band;
  return req;
}

// The HTML printout of a golden design, in large print or not, with the
// ball band's yarn table where band is given.
std::string page(const golden::Golden& g, bool largeprint = false, const YarnBand* band = nullptr) {
  Pattern p = golden::patternof(g);
  const PrintRequest req = request(band);
  std::string out;
  PrintCopy copy;
  EXPECT_EQ(makeprintout(p, req, nullptr, nullptr, out, &copy), 1);
  return htmlprintout(p, copy, req.todaydate, largeprint);
}

class InBrowser : public testing::TestWithParam<golden::Golden> {};

TEST_P(InBrowser, PrintsToPdfAndTakesAScreenshot) {
  std::string browser = chromium();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (Debian package chromium)";
  const golden::Golden& g = GetParam();
  std::string html = page(g);

  const files::Scratch dir("browser");
  files::write(dir / "letter.html", html);
  std::string a4 = html;
  a4.insert(a4.find("</head>"), "<style>@page { size: A4; }</style>\n");
  files::write(dir / "a4.html", a4);

  struct Paper {
    const char* page;
    const char* pdf;
    const char* mediabox;
  } papers[] = {{"letter.html", "letter.pdf", "/MediaBox [0 0 612 792]"},
                {"a4.html", "a4.pdf", "/MediaBox [0 0 594.9"}};
  for (const Paper& paper : papers) {
    BrowserRun r =
        browse(browser, dir, std::string("--print-to-pdf='") + (dir / paper.pdf).string() + "'",
               dir / paper.page);
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(pageerrors(r.log), "");
    std::string pdf = files::read(dir / paper.pdf);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u) << paper.pdf;
    EXPECT_GE(pages(pdf), 2) << paper.pdf;
    EXPECT_NE(pdf.find(paper.mediabox), std::string::npos) << paper.pdf;
  }

  BrowserRun r = browse(browser, dir,
                        "--window-size=900,1300 --screenshot='" + (dir / "page.png").string() + "'",
                        dir / "letter.html");
  EXPECT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(pageerrors(r.log), "");
  std::string png = files::read(dir / "page.png");
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_GT(png.size(), 20000u);  // a page with text and figures, not a blank one
  if (const char* keep = std::getenv("TOLVANIK_SCREENSHOTS"))
    fs::copy_file(dir / "page.png", fs::path(keep) / (std::string(g.file) + ".png"),
                  fs::copy_options::overwrite_existing);
}

// What is missing for the checks of tests/browser, or "".
std::string missingforchecks() {
  if (chromium().empty()) return "chromium is not installed (Debian package chromium)";
  if (onpath("node").empty()) return "node is not installed (Debian package nodejs)";
  fs::path modules = fs::path(TOLVANIK_SOURCE_DIR) / "tests/browser/node_modules";
  for (const char* m : {"puppeteer-core", "axe-core", "pdfjs-dist"})
    if (!fs::exists(modules / m / "package.json"))
      return std::string("the npm module ") + m + " is not installed: make browserdeps";
  return "";
}

// What tests/browser/pagecheck.mjs finds on the pages written to dir (each
// name a file there): its faults, a line each, or "" with exit status 0.
std::string pagecheck(const fs::path& dir, const std::vector<std::string>& names) {
  std::string shots;
  if (const char* keep = std::getenv("TOLVANIK_SCREENSHOTS"))
    shots = std::string(" --shots '") + keep + "'";
  std::string cmd =
      "node '" TOLVANIK_SOURCE_DIR "/tests/browser/pagecheck.mjs' '" + chromium() + "'" + shots;
  for (const std::string& name : names) cmd += " '" + (dir / name).string() + "'";
  cmd += " > '" + (dir / "faults.txt").string() + "' 2>&1 < /dev/null";
  int status = std::system(cmd.c_str());
  std::string faults = files::read(dir / "faults.txt");
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0) && faults.empty())
    faults = "pagecheck.mjs failed";
  return faults;
}

TEST_P(InBrowser, FitsEveryWidthPrintsWholePagesAndPassesTheAccessibilityCheck) {
  std::string missing = missingforchecks();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const golden::Golden& g = GetParam();
  const files::Scratch dir("pagecheck");
  // The page as it is and in large print.
  const std::string name = g.file;
  files::write(dir / (name + ".html"), page(g));
  files::write(dir / (name + "-large-print.html"), page(g, true));
  EXPECT_EQ(pagecheck(dir, {name + ".html", name + "-large-print.html"}), "");
}

// The same for the design graded over the sizes around its own, as
// `--sizes LIST --html` writes it: the table of the finished measurements
// with a column per size, the figures labelled for every size, the lines
// for some sizes only.
TEST_P(InBrowser, GradedPageFitsEveryWidthPrintsWholePagesAndPassesTheAccessibilityCheck) {
  std::string missing = missingforchecks();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const golden::Golden& g = GetParam();
  const Pattern p = golden::patternof(g);
  const PrintRequest req = request();
  std::string messages;
  const std::vector<GradedSize> sizes = graded::sizes(p, graded::around(p), req, messages);
  ASSERT_GE(sizes.size(), 3u) << messages;
  const files::Scratch dir("pagecheck");
  const std::string name = std::string("graded-") + g.file;
  files::write(dir / (name + ".html"), graded::htmlpage(sizes, req.todaydate));
  files::write(dir / (name + "-large-print.html"), graded::htmlpage(sizes, req.todaydate, true));
  EXPECT_EQ(pagecheck(dir, {name + ".html", name + "-large-print.html"}), "");
}

// The ball band's yarn table, the widest table of figures a page has (a
// cardigan's note, a column of sizes), on a phone, in large print too: it
// scrolls across in a box of its own, the page does not.
TEST(InBrowserYarnTable, FitsAPhoneInLargePrintAndGraded) {
  std::string missing = missingforchecks();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const std::vector<golden::Golden> all = golden::designs();
  const auto g = std::find_if(all.begin(), all.end(), [](const golden::Golden& d) {
    return std::string(d.file) == "hand-setin-vneck-cardigan";
  });
  ASSERT_NE(g, all.end());
  const YarnBand band{.ballmetres = 125, .ballgrams = 50, .swatchgrams = 4.5};
  const files::Scratch dir("pagecheck");
  files::write(dir / "ball.html", page(*g, false, &band));
  files::write(dir / "ball-large-print.html", page(*g, true, &band));
  const PrintRequest req = request(&band);
  const Pattern p = golden::patternof(*g);
  std::string messages;
  const std::vector<GradedSize> sizes = graded::sizes(p, graded::around(p), req, messages);
  ASSERT_GE(sizes.size(), 3u) << messages;
  files::write(dir / "graded-ball.html", graded::htmlpage(sizes, req.todaydate));
  EXPECT_EQ(pagecheck(dir, {"ball.html", "ball-large-print.html", "graded-ball.html"}), "");
}

INSTANTIATE_TEST_SUITE_P(Designs, InBrowser, testing::ValuesIn(golden::designs()), params::named);

}  // namespace
