// The printout on the screen: the viewer's documents of a printout, F3 at
// the notice of a print, and F3 in the main menu with its source prompt or
// the list of stored patterns.
#include "app/printview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/date.h"
#include "app/menus.h"
#include "app/printpattern.h"
#include "app/startup.h"
#include "app/storescreens.h"
#include "pictures/schematic.h"
#include "print/driver.h"
#include "shell_fixture.h"
#include "tests/support/design.h"
#include "tests/support/files.h"
#include "tests/support/keyscript.h"
#include "tests/support/samples.h"

namespace {

namespace fs = std::filesystem;

class PrintView : public ShellTest {
 protected:
  void SetUp() override {
    home = fs::current_path();
    fs::current_path(dir);
    // The shipped files, the sample designs among them; not the defaults.
    for (const char* f : {"vns_patt.dat", "vns_ndl.dat", "vns_size.dat", "vns.hlp", "vns.ndx"})
      fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "data" / f, dir / f);
    sh.store.paths = pathsin(dir.string());
    openmain();
    std::snprintf(sh.todaydate, sizeof sh.todaydate, "%s", "May 3, 1992       ");
    patt = design::merel();
  }
  void TearDown() override { fs::current_path(home); }

  // The printout makeprintout gives the pattern in memory.
  std::string printout() {
    PrintRequest req;
    req.todaydate = sh.todaydate;
    std::string out;
    EXPECT_EQ(makeprintout(patt, req, nullptr, nullptr, out), 1);
    return out;
  }
  // Whether a canvas the viewer drew shows title on its top rule.
  static bool titled(const Canvas& c, const std::string& title) {
    return c.row_text(0).find(" " + title + " ") != std::string::npos;
  }

  files::Scratch dir{"view"};
  fs::path home;
};

// The printout's lines without carriage returns, a page break where a form
// feed begins a line (the eject at the end makes no line), and the
// schematics as --schematic draws them.
TEST_F(PrintView, TheDocumentsOfAPrintout) {
  LastPrintout shown{"Merel-Nov_91.prn", "  A\n\r  B\n\r\f\n\r  C\n\r  D\f", design::merel(), {}};
  PrintCopy copy;
  PrintRequest req;
  std::string out;
  ASSERT_EQ(makeprintout(shown.patt, req, nullptr, nullptr, out, &copy), 1);
  shown.plan = copy.plan;
  const std::vector<ViewDoc> docs = printoutdocs(shown);
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].title, "PRINTOUT Merel-Nov_91.prn");
  ASSERT_EQ(docs[0].lines.size(), 5u);
  EXPECT_EQ(docs[0].lines[1].text, "  B");
  EXPECT_FALSE(docs[0].lines[1].pagebreak);
  EXPECT_EQ(docs[0].lines[2].text, "");
  EXPECT_TRUE(docs[0].lines[2].pagebreak);
  EXPECT_EQ(docs[0].lines[3].text, "  C");
  EXPECT_EQ(docs[0].lines[4].text, "  D");  // the eject after it begins no page
  EXPECT_FALSE(docs[0].lines[4].pagebreak);
  EXPECT_EQ(docs[1].title, "SCHEMATICS Merel-Nov_91.prn");
  EXPECT_EQ(docs[1].name, "Schematics");
  std::string drawn;
  for (const ViewLine& l : docs[1].lines) drawn += l.text + "\n";
  EXPECT_EQ(drawn, textschematics(shown.patt, schematics(shown.patt, copy.plan)));
}

// F3 at the notice of a print: the printout just written, then Tab to its
// schematics; Esc gives back the screen, and the print has ended as after
// any other key.
TEST_F(PrintView, F3AtTheNoticeOfAPrintShowsIt) {
  press(term, "<Enter>a<F3><PgDn><Tab><Esc>");
  EXPECT_EQ(printpattern(sh, 1, nullptr), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  const std::vector<Canvas>& c = term.canvasframes();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_TRUE(titled(c[0], "PRINTOUT Merel-Nov_91.prn")) << c[0].ToString();
  EXPECT_EQ(c[0].text(3, 0, 50).find("Merel-Nov 91"), 31u);
  EXPECT_NE(c[1].text(24, 0, 40).find("rows 22 to 43"), std::string::npos) << c[1].ToString();
  EXPECT_TRUE(titled(c[2], "SCHEMATICS Merel-Nov_91.prn"));
  EXPECT_FALSE(term.showingcanvas());
  EXPECT_EQ(sh.lastprint.bytes, printout());
  EXPECT_EQ(files::read(dir / "Merel-Nov_91.prn"), printout());
}

// F3 in the main menu: with no printout yet the list of stored patterns at
// once, the one chosen worked out for the screen without a print file; the
// next time the source prompt, Enter for that printout again, F for the
// list.
TEST_F(PrintView, F3InTheMainMenu) {
  press(term, "x<Enter><F3>");      // the title, the designer offered, the main menu
  press(term, "5<Enter><Enter>");   // Child cowl, accepted
  press(term, "<End><Esc>");        // the viewer
  press(term, "<F3><Enter><Esc>");  // the last printout again
  press(term, "<F3>F<Enter>1<Enter><Enter><Esc>");  // Merel-Nov 91 from the file
  press(term, "Q<Enter>");
  EXPECT_EQ(runshell(sh, Date{1992, 5, 3}), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  const std::vector<Canvas>& c = term.canvasframes();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_TRUE(titled(c[0], "PRINTOUT Child_cowl.prn"));
  EXPECT_NE(c[1].text(24, 0, 50).find("page 2 of 3   rows 111 to 132 of 132"), std::string::npos)
      << c[1].ToString();
  EXPECT_TRUE(titled(c[2], "PRINTOUT Child_cowl.prn"));
  EXPECT_TRUE(titled(c[3], "PRINTOUT Merel-Nov_91.prn"));
  EXPECT_FALSE(fs::exists(dir / "Child_cowl.prn"));
  // The source prompt, as the print-source prompt is drawn.
  bool prompted = false;
  for (const Screen& s : term.frames())
    prompted = prompted || s.ToString().find("View last printout (L) or one from file (F): L") !=
                               std::string::npos;
  EXPECT_TRUE(prompted);
}

// A stored design that cannot be shaped: its reason on the message line,
// and no viewer.
TEST_F(PrintView, ADesignThatCannotBeShapedIsNotShown) {
  fs::copy_file(fs::path(TOLVANIK_SOURCE_DIR) / "tests/support/vns_patt.dat", dir / "vns_patt.dat",
                fs::copy_options::overwrite_existing);
  press(term, "2<Enter><Enter> ");  // Scoop Refused, accepted; the message
  EXPECT_EQ(viewprintout(sh, [this] { return loadpattern(sh); }), 0);
  EXPECT_TRUE(term.canvasframes().empty());
  EXPECT_TRUE(sh.lastprint.file.empty());
}

}  // namespace
