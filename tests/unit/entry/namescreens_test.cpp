// The pattern name and yarn quantity screens on the memory terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "tests/support/design.h"
#include "tests/support/screen.h"

namespace {

using Messages = std::vector<std::string>;

constexpr const char* kBlankName = " ERROR.  Pattern name cannot be blank.";

using PattName = EntryTest;

TEST_F(PattName, SaveNewPatternRefusesABlankName) {
  // An empty name, then one typed: accepted as typed, blank-padded.
  press("<Enter><Enter>a");
  press("Merel-Nov 91<Enter><Enter>");
  EXPECT_EQ(inppattname(ec, NameMode::newpattern), NameAnswer::named);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(p.pattname, "Merel-Nov 91   ");
  EXPECT_EQ(messagelines(), Messages{kBlankName});
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("save-name-form")));
  for (int c = 41; c < 56; ++c) EXPECT_EQ(frame(0).attr(11, c), 0x50) << c;
  EXPECT_TRUE(screens::plain(kit_screen(kit)).empty());  // the window closed
}

TEST_F(PattName, NamesBlankOrNot) {
  struct Case {
    const char* shown;  // the current name the field starts with
    const char* keys;
    NameAnswer result;
    const char* stored;
    size_t blankerrors;
  } cases[] = {
      {"Tobin bear     ", "<Enter><Enter>", NameAnswer::named, "Tobin bear     ", 0},
      {"", "  Tobin<Enter><Enter>", NameAnswer::named, "  Tobin        ",
       0},  // leading blanks kept
      {"Tobin bear     ",
       "<Del><Del><Del><Del><Del><Del><Del><Del><Del><Del><Enter><Enter>a<Esc><Enter>",
       NameAnswer::quit, "               ", 1},
      {"", "<Esc><Enter>", NameAnswer::quit, "               ", 0},  // the field kept, blank-padded
      {"", "<Enter><Esc><Enter>", NameAnswer::quit, "               ",
       0},  // Esc at the accept prompt
  };
  for (const Case& c : cases) {
    term = MemoryTerminal();
    design::set(p.pattname, c.shown);
    press(c.keys);
    EXPECT_EQ(inppattname(ec, NameMode::newname), c.result) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_STREQ(p.pattname, c.stored) << c.keys;
    EXPECT_EQ(messagelines(), Messages(c.blankerrors, kBlankName)) << c.keys;
    EXPECT_EQ(frame(0).text(7, 17, 47), "+-----------RESAVE OLD PATTERN DATA-----------+");
  }
}

TEST_F(PattName, ResaveQuestion) {
  design::set(p.pattname, "Merel-Nov 91   ");
  press("<Enter><Enter>");
  EXPECT_EQ(inppattname(ec, NameMode::resave), NameAnswer::oldname);
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("resave-form")));
  for (int c = 48; c < 63; ++c) EXPECT_EQ(frame(0).attr(10, c), 0x50) << c;  // the name
  EXPECT_EQ(frame(0).attr(13, 49), 0x50);                                    // the answer
  EXPECT_EQ(frame(0).attr(13, 48), 0x70);
}

TEST_F(PattName, ResaveAnswersAndTheirMemory) {
  struct Case {
    const char* keys;
    NameAnswer result;
    const char* stored;  // and shown by the next question
  } cases[] = {
      {"o<Enter><Enter>", NameAnswer::oldname, "O"}, {"N<Enter><Enter>", NameAnswer::newname, "N"},
      {"<Enter><Enter>", NameAnswer::newname, "N"},  // the last answer stands
      {"X<Enter><Enter>", NameAnswer::newname, "X"}, {" <Enter><Enter>", NameAnswer::newname, " "},
      {"O<Esc><Enter>", NameAnswer::quit, "O"},  // quit: the answer typed stays
      {"<Enter><Enter>", NameAnswer::oldname, "O"},
  };
  std::string shown = "O";
  for (const Case& c : cases) {
    term = MemoryTerminal();
    press(c.keys);
    EXPECT_EQ(inppattname(ec, NameMode::resave), c.result) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_STREQ(answers.resave, c.stored) << c.keys;
    EXPECT_EQ(frame(0).text(13, 49, 1), shown) << c.keys;
    shown = c.stored;
  }
}

using PrintBalls = EntryTest;

TEST_F(PrintBalls, YarnQuestionThenTheCounts) {
  press("y<Enter>");
  press("300<Enter>0<Enter><Enter>");
  EXPECT_EQ(inpprintballs(ec), 1);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(answers.yarn, "Y");
  EXPECT_EQ(answers.ballsts, 300);
  EXPECT_EQ(answers.ballrows, 0);
  EXPECT_TRUE(screens::shows(frame(0), screens::picture("yarn-question-form")));
  // The counts start empty, in the field colour.
  const Screen& counts = frame(2);
  EXPECT_TRUE(screens::shows(counts, screens::picture("yarn-counts-form")));
  for (int c = 35; c < 38; ++c) EXPECT_EQ(counts.attr(9, c), 0x50) << c;
  EXPECT_EQ(counts.attr(9, 38), 0x70);
}

TEST_F(PrintBalls, CountsFromZeroToThreeHundred) {
  struct Case {
    const char* keys;
    int16_t result;
    int16_t sts, rows;
    Messages errors;
  } cases[] = {
      {"Y<Enter>25<Enter>40<Enter><Enter>", 1, 25, 40, {}},
      {"Y<Enter><Enter><Enter><Enter>", 1, 0, 0, {}},  // empty counts read as 0
      {"Y<Enter>301<Enter>a<BS><BS><BS>300<Enter>301<Enter>a<Esc><Enter>",
       0,
       300,
       0,
       {" Unreasonable number of stitches. Check and re-enter.",
        " Unreasonable number of rows.  Check and re-enter."}},
      {"Y<Enter>-1<Enter>a<Esc><Enter>",
       0,
       0,
       0,
       {" Unreasonable number of stitches. Check and re-enter."}},
      {"N<Enter>", 0, 0, 0, {}},
      {"<Esc>", 0, 0, 0, {}},  // no Esc question here
      {"X<Enter>", 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    term = MemoryTerminal();
    answers = EntryAnswers();
    press(c.keys);
    EXPECT_EQ(inpprintballs(ec), c.result) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_EQ(answers.ballsts, c.sts) << c.keys;
    EXPECT_EQ(answers.ballrows, c.rows) << c.keys;
    EXPECT_EQ(messagelines(), c.errors) << c.keys;
  }
}

TEST_F(PrintBalls, TheAnswerIsKeptAndTheCountsStartEmpty) {
  press("y<Enter>25<Enter>40<Enter><Enter>");
  ASSERT_EQ(inpprintballs(ec), 1);
  term = MemoryTerminal();
  press("<Enter><Enter><Enter><Enter>");
  EXPECT_EQ(inpprintballs(ec), 1);
  EXPECT_EQ(frame(0).text(7, 57, 1), "Y");
  EXPECT_EQ(frame(1).text(9, 35, 3), "   ");
  EXPECT_EQ(answers.ballsts, 0);
  // Answering N is kept too.
  term = MemoryTerminal();
  press("n<Enter>");
  EXPECT_EQ(inpprintballs(ec), 0);
  term = MemoryTerminal();
  press("<Enter>");
  EXPECT_EQ(inpprintballs(ec), 0);
  EXPECT_EQ(frame(0).text(7, 57, 1), "N");
}

// F4 at the yarn question asks for the web page below it, then the yarn
// question again; an answer Y is kept and shown with the next print's
// question, N hides it again the time after. Esc there leaves the answer as
// typed and goes back to the yarn question.
TEST_F(PrintBalls, F4AsksForTheWebPageToo) {
  press("<F4>y<Enter>n<Enter>");
  EXPECT_EQ(inpprintballs(ec), 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(answers.html, "Y");
  EXPECT_STREQ(answers.yarn, "N");
  EXPECT_EQ(frame(0).row_text(8), std::string(10, ' ') + "|" + std::string(57, ' ') + "|" +
                                      std::string(11, ' '));  // not asked yet
  EXPECT_TRUE(
      screens::shows(frame(1),
                     "\n\n\n\n\n"
                     "          +------------------PRINT SWEATER PATTERN------------------+\n"
                     "          |                                                         |\n"
                     "          |     Calculate amount of yarn required (Y/N): N          |\n"
                     "          |     Also write a web page with schematics (Y/N): N      |\n"
                     "          |                                                         |\n"
                     "          |                                                         |\n"
                     "          |                                                         |\n"
                     "          |        [F1] Help    [ESC] Quit this screen              |\n"
                     "          |                                                         |\n"
                     "          +---------------------------------------------------------+\n"));
  EXPECT_EQ(frame(1).attr(8, 61), 0x50);  // the answer in the field colour

  term = MemoryTerminal();
  press("<F1> <F4>n<Esc><Enter>");
  EXPECT_EQ(inpprintballs(ec), 0);
  EXPECT_EQ(frame(0).text(8, 16, 46), "Also write a web page with schematics (Y/N): Y");
  EXPECT_EQ(messagelines(),
            std::vector<std::string>{
                " Y: you know what one ball knits (sts by rows).  B: from ball band and swatch."});
  EXPECT_STREQ(answers.html, "N");

  term = MemoryTerminal();
  press("<F4><F1> <Enter>y<Enter>1<Enter>2<Enter><Enter>");
  EXPECT_EQ(inpprintballs(ec), 1);
  EXPECT_EQ(frame(0).text(8, 16, 46), std::string(46, ' '));
  EXPECT_EQ(messagelines(),
            std::vector<std::string>{
                " NAME.html beside NAME.prn: the instructions and schematics, for a browser."});
  EXPECT_EQ(answers.ballsts, 1);
  EXPECT_EQ(answers.ballrows, 2);
}

// B asks for the ball band and the swatch instead of the counts: in their
// own window, the swatch starting as the gauge square of the pattern's unit.
TEST_F(PrintBalls, BallBandAndSwatch) {
  press("b<Enter>");
  press("200<Enter>m<Enter>50<Enter><Enter><Enter>5<Enter><Enter><Enter><Enter>");
  EXPECT_EQ(inpprintballs(ec), 2);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_STREQ(answers.yarn, "B");
  EXPECT_EQ(answers.balllength, 200);
  EXPECT_STREQ(answers.ballunit, "M");
  EXPECT_EQ(answers.ballgrams, 50);
  EXPECT_EQ(answers.swatchwidth, 4.0f);
  EXPECT_EQ(answers.swatchheight, 4.0f);
  EXPECT_EQ(answers.swatchgrams, 5.0f);
  EXPECT_EQ(answers.swatchlength, 0.0f);
  EXPECT_EQ(answers.margin, 10);
  EXPECT_TRUE(messagelines().empty()) << messagelines()[0];
  // At the accept prompt, with every value in its field.
  EXPECT_TRUE(screens::shows(lastframe(), screens::picture("yarn-ball-band-form")));
  for (int c = 21; c < 25; ++c) EXPECT_EQ(lastframe().attr(7, c), 0x50) << c;  // the length
  EXPECT_EQ(lastframe().attr(7, 25), 0x70);
  EXPECT_TRUE(screens::plain(kit_screen(kit)).empty());  // the window closed

  // Next time the fields start with what was stored.
  term = MemoryTerminal();
  press("<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>");
  EXPECT_EQ(inpprintballs(ec), 2);
  EXPECT_EQ(frame(1).text(7, 21, 4), " 200");
  EXPECT_EQ(frame(1).text(12, 21, 5), "  5  ");
  // A pattern in centimetres starts with the 10 cm square.
  answers = EntryAnswers();
  p = design::metricgauge(p);
  term = MemoryTerminal();
  press("B<Enter><Esc><Enter>");
  EXPECT_EQ(inpprintballs(ec), 0);
  EXPECT_EQ(frame(2).text(11, 21, 5), " 10  ");
  EXPECT_EQ(frame(2).text(11, 46, 2), "cm");
}

TEST_F(PrintBalls, BallBandFaultsAndQuit) {
  struct Case {
    const char* keys;  // after "B<Enter>"
    int16_t result;
    Messages errors;
  } cases[] = {
      // A unit other than M or Y, then Y typed over it.
      {"220<Enter>x<Enter>100<Enter><Enter><Enter>5<Enter><Enter><Enter><Enter>"
       "a<Enter>y<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>",
       2,
       {" ERROR. Length must be in M (metres) or Y (yards)."}},
      // Both the weight and the yarn of the swatch, then the yarn cleared.
      {"200<Enter>m<Enter>50<Enter><Enter><Enter>5<Enter>12<Enter><Enter><Enter>"
       "a<Enter><Enter><Enter><Enter><Enter><Enter><Del><Del><Del><Del><Del><Enter><Enter><Enter>",
       2,
       {" ERROR. Give the swatch's weight or the yarn it took, one of the two."}},
      // Neither; then Esc.
      {"200<Enter>m<Enter>50<Enter><Enter><Enter><Enter><Enter><Enter><Enter>a<Esc><Enter>",
       0,
       {" ERROR. Give the swatch's weight or the yarn it took, one of the two."}},
      // Out of range: no ball length, a heavy ball, a margin over 100.
      {"<Enter>a<BS>0<Enter>a<Esc><Enter>",
       0,
       {" Unreasonable length of a ball.  Check and re-enter.",
        " Unreasonable length of a ball.  Check and re-enter."}},
      {"200<Enter>m<Enter>1001<Enter>a<Esc><Enter>",
       0,
       {" Unreasonable weight of a ball.  Check and re-enter."}},
      {"200<Enter>m<Enter>50<Enter><Enter><Enter>5<Enter><Enter><Del><Del><Del>101<Enter>a<Esc>"
       "<Enter>",
       0,
       {" Unreasonable margin.  Check and re-enter."}},
      {"<Esc><Enter>", 0, {}},
  };
  for (const Case& c : cases) {
    term = MemoryTerminal();
    answers = EntryAnswers();
    press(std::string("B<Enter>") + c.keys);
    EXPECT_EQ(inpprintballs(ec), c.result) << c.keys;
    EXPECT_EQ(term.keys_left(), 0u) << c.keys;
    EXPECT_EQ(messagelines(), c.errors) << c.keys;
  }
}

}  // namespace
