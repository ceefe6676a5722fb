// The page engine byte for byte: separators, wrapping, page breaks with
// their headers, and the number, length and row phrases.
#include "print/engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pattern/version.h"

namespace {

std::string sp(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// An engine on page 1 with a header's texts, as the heading leaves it.
PageEngine onpage(int16_t lineno) {
  PageEngine e;
  std::snprintf(e.pattname, sizeof e.pattname, "TEST SWEATER");
  std::snprintf(e.sizedesc, sizeof e.sizedesc, "Woman's size 36 for Anna");
  std::snprintf(e.sectname, sizeof e.sectname, "BACK:");
  e.sectopen = 1;
  e.pageno = 1;
  e.lineno = lineno;
  return e;
}

// The bytes that end page n - 1 and print the header of page n (n > 1).
std::string laterhead(int n) {
  char page[24];
  std::snprintf(page, sizeof page, "page: %d", n);
  return "\n\r\f\n\r\n\r" + sp(31) + "TEST SWEATER\n\r\n\r  " + "Woman's size 36 for Anna" +
         sp(26) + sp(15) + page;
}

TEST(PageEngine, BlanksBetweenPieces) {
  PageEngine e;
  pattout(e, kNewLine, "1. Cast on");
  pattout(e, kCont, "80");
  pattout(e, kCont, "sts.");
  pattout(e, kCont, "Work");
  pattout(e, kCont, ",");
  pattout(e, kCont, "then");
  pattout(e, kCont, ".  Knit");
  EXPECT_EQ(e.out, "\n\r  1. Cast on 80 sts.  Work, then.  Knit");
  EXPECT_EQ(e.column, 37);
  EXPECT_EQ(e.lastchar, 't');
  EXPECT_EQ(e.lineno, 1);
}

TEST(PageEngine, HeadingKeepsTheLastCharacter) {
  PageEngine e;
  pattout(e, kNewLine, "Sew in all ends.");
  pattout(e, kHeading, "NOTES:");
  pattout(e, kCont, "none");
  EXPECT_EQ(e.out, "\n\r  Sew in all ends.\n\n\r  NOTES:  none");
  EXPECT_STREQ(e.sectname, "NOTES:");
  EXPECT_EQ(e.lineno, 3);
}

TEST(PageEngine, StartPrintWritesThePageOneHeader) {
  PageEngine e;
  e.lineno = 40;  // left over from an earlier printout
  std::snprintf(e.pattname, sizeof e.pattname, "TEST SWEATER");
  std::snprintf(e.todaydate, sizeof e.todaydate, "December 20, 2026");
  std::snprintf(e.garmdesc, sizeof e.garmdesc, "Round neck Regular length Pullover");
  std::snprintf(e.sizedesc, sizeof e.sizedesc, "Woman's size 36 for Anna");
  pattout(e, kStartPrint, " ");
  EXPECT_EQ(e.out, "\n\r\n\r" + sp(31) + "TEST SWEATER\n\r\n\r" + "  TOLVANIK SWEATER DESIGN " +
                       kVersionText + sp(18) + "  December 20, 2026 \n\r" +
                       "  Round neck Regular length Pullover \n\r\n\r" +
                       "  Woman's size 36 for Anna" + sp(26) + sp(15) + "page: 1");
  EXPECT_EQ(e.pageno, 1);
  EXPECT_EQ(e.lineno, 8);
}

TEST(PageEngine, LongGarmentDescriptionIsSplitAtAWord) {
  const std::string first =
      "Round neck Regular length Pullover with Drop shoulder Full length sleeves";  // 73
  struct Case {
    std::string desc;
    std::string printed;
    int lineno;
  } cases[] = {
      {first + " and Single Band collar.",
       "  " + first + "\n\r     and Single Band collar.\n\r\n\r", 9},
      {first + " x", "  " + first + " x \n\r\n\r", 8},  // 75: one line
      {first + " xy", "  " + first + "\n\r     xy\n\r\n\r", 9},
  };
  for (const Case& c : cases) {
    PageEngine e;
    std::snprintf(e.garmdesc, sizeof e.garmdesc, "%s", c.desc.c_str());
    pattout(e, kStartPrint, " ");
    std::size_t at = e.out.find("  Round");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(e.out.substr(at, c.printed.size()), c.printed) << c.desc;
    EXPECT_EQ(e.lineno, c.lineno) << c.desc;
  }
}

TEST(PageEngine, HeadingNearThePageEnd) {
  PageEngine e = onpage(54);
  pattout(e, kHeading, "FRONT:");
  EXPECT_EQ(e.out, "\n\n\r  FRONT:");
  EXPECT_EQ(e.lineno, 56);

  // In the last five lines: a new page, without a "(continued)" line.
  e = onpage(55);
  pattout(e, kHeading, "FRONT:");
  EXPECT_EQ(e.out, laterhead(2) + "\n\n\r  FRONT:");
  EXPECT_EQ(e.lineno, 8);
  EXPECT_EQ(e.sectopen, 1);
  EXPECT_STREQ(e.sectname, "FRONT:");
}

TEST(PageEngine, NewLineOnAFullPageContinuesTheSection) {
  PageEngine e = onpage(57);
  pattout(e, kNewLine, "2. Knit");
  EXPECT_EQ(e.out, "\n\r  2. Knit");
  EXPECT_EQ(e.lineno, 58);

  e = onpage(58);
  pattout(e, kNewLine, "2. Knit");
  EXPECT_EQ(e.out, laterhead(2) + "\n\n\r  BACK: (continued)\n\r  2. Knit");
  EXPECT_EQ(e.lineno, 8);
  EXPECT_EQ(e.pageno, 2);
}

TEST(PageEngine, WrapsBeforeTheWordsThatDoNotFit) {
  PageEngine e;
  pattout(e, kNewLine, "%s", std::string(60, 'a').c_str());
  pattout(e, kCont, "alpha beta gamma delta");
  EXPECT_EQ(e.out, "\n\r  " + std::string(60, 'a') + " alpha beta\n\r" + sp(5) + "gamma delta");
  EXPECT_EQ(e.column, 14);
  EXPECT_EQ(e.lineno, 2);

  // Indent 5, and a word that fits nowhere on the line moves whole.
  e = PageEngine{};
  pattout(e, kNewLine5, "%s", std::string(70, 'a').c_str());
  pattout(e, kCont5, "abcdefghij");
  EXPECT_EQ(e.out, "\n\r  " + std::string(70, 'a') + " \n\r" + sp(7) + "abcdefghij");
  EXPECT_EQ(e.column, 15);
}

TEST(PageEngine, OneCharacterIsAppendedPastTheMargin) {
  PageEngine e;
  pattout(e, kNewLine, "%s", std::string(75, 'a').c_str());
  pattout(e, kCont, ".");
  pattout(e, kCont, "b");
  EXPECT_EQ(e.out, "\n\r  " + std::string(75, 'a') + ".  b");
  EXPECT_EQ(e.lineno, 1);
}

TEST(PageEngine, WrapThatFillsThePage) {
  PageEngine e = onpage(58);
  e.column = 60;
  pattout(e, kCont, "alpha beta gamma delta");
  EXPECT_EQ(e.out, " alpha beta\n\r" + laterhead(2) + "\n\n\r  BACK: (continued)\n\r" + sp(5) +
                       "gamma delta");
  EXPECT_EQ(e.lineno, 8);
}

TEST(PageEngine, PercentSignsArePrintedAsTheyAre) {
  PageEngine e = onpage(50);
  std::snprintf(e.pattname, sizeof e.pattname, "100%%s WOOL");
  pattout(e, kHeading, "%s", "YARN 80%d WOOL:");
  pattout(e, kNewLine, "  %-35s %-30s", "80% wool, 20% nylon", "Hand wash 30%");
  EXPECT_EQ(e.out, "\n\n\r  YARN 80%d WOOL:\n\r    80% wool, 20% nylon" + sp(16) +
                       " Hand wash 30%" + sp(17));
  e.out.clear();
  e.lineno = 58;
  pattout(e, kNewLine, "more");  // a new page repeats the heading
  EXPECT_NE(e.out.find(sp(31) + "100%s WOOL\n\r"), std::string::npos);
  EXPECT_NE(e.out.find("\n\n\r  YARN 80%d WOOL: (continued)\n\r  more"), std::string::npos);
}

TEST(PageEngine, OverlongPiecesAreCut) {
  PageEngine e;
  std::string longtext(90, 'x');
  EXPECT_EQ(pattout(e, kHeading, "%s", longtext.c_str()), 81);
  EXPECT_EQ(e.out, "\n\n\r  " + std::string(81, 'x'));
  EXPECT_EQ(std::strlen(e.sectname), 80u);

  e = PageEngine{};
  std::string full(81, 'y');  // the longest piece is printed whole
  pattout(e, kNewLine, "%s", full.c_str());
  EXPECT_EQ(e.out, "\n\r  \n\r     " + full);
}

// A letter beyond ASCII is one column whatever its UTF-8 bytes: widths,
// wrapping, the cut of an overlong piece and the page header count it once.
TEST(PageEngine, LettersBeyondAsciiTakeOneColumnEach) {
  std::string e60;
  for (int i = 0; i < 60; ++i) e60 += "\u00e9";
  PageEngine e;
  pattout(e, kNewLine, "%s", e60.c_str());
  pattout(e, kCont, "alpha beta gamma delta");
  EXPECT_EQ(e.out, "\n\r  " + e60 + " alpha beta\n\r" + sp(5) + "gamma delta");
  EXPECT_EQ(e.column, 14);

  e = PageEngine{};
  std::string u90, u81;
  for (int i = 0; i < 90; ++i) u90 += "\u00fc";
  for (int i = 0; i < 81; ++i) u81 += "\u00fc";
  EXPECT_EQ(pattout(e, kHeading, "%s", u90.c_str()), 162);
  EXPECT_EQ(e.out, "\n\n\r  " + u81);
  EXPECT_EQ(std::string(e.sectname), u81.substr(0, 80));  // 40 whole letters

  e = onpage(58);
  std::snprintf(e.sizedesc, sizeof e.sizedesc, "Woman's size 36 for J\u00fcrgen");
  pattout(e, kNewLine, "more");
  EXPECT_NE(e.out.find("  Woman's size 36 for J\u00fcrgen" + sp(24) + sp(15) + "page: 2"),
            std::string::npos)
      << e.out;
}

TEST(PageEngine, PageEjectAndUnknownKinds) {
  PageEngine e;
  pattout(e, kPageEject, " ");
  pattout(e, 7, "not printed");
  EXPECT_EQ(e.out, "\f");
  EXPECT_EQ(e.lineno, 0);
}

// A phrase printed as a continuation on a fresh line, without its blank.
template <typename Fn>
std::string phrase(char units, Fn fn) {
  PageEngine e;
  e.units = units;
  pattout(e, kNewLine, "x");
  fn(e);
  return e.out.substr(std::strlen("\n\r  x "));
}

TEST(PhraseNum, AllDigitsWithoutBlanks) {
  EXPECT_EQ(phrase('I', [](PageEngine& e) { phrasenum(e, 7); }), "7");
  EXPECT_EQ(phrase('I', [](PageEngine& e) { phrasenum(e, 42); }), "42");
  EXPECT_EQ(phrase('I', [](PageEngine& e) { phrasenum(e, 1234); }), "1234");
}

TEST(PhraseLen, FormatFollowsTheUnitAndTheUnroundedValue) {
  struct Case {
    char units;
    float x;
    const char* printed;
  } cases[] = {
      {'I', 2.5f, "2.5 in"},   {'I', 14.0f, "14.0 in"}, {'I', 9.96f, "10.0 in"},
      {'I', 0.0f, "0.0 in"},   {'M', 6.0f, "6 cm"},     {'M', 38.0f, "38 cm"},
      {'M', 152.4f, "152 cm"}, {'M', 9.6f, "10 cm"},    {'M', 99.6f, "100 cm"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(phrase(c.units, [&](PageEngine& e) { phraselen(e, c.x); }), c.printed) << c.x;
}

TEST(PhraseRow, EnglishOrdinals) {
  struct Case {
    int16_t n;
    const char* printed;
  } cases[] = {
      {1, "row"},         {2, "2nd row"},     {3, "3rd row"},       {4, "4th row"},
      {11, "11th row"},   {12, "12th row"},   {13, "13th row"},     {20, "20th row"},
      {21, "21st row"},   {22, "22nd row"},   {23, "23rd row"},     {106, "106th row"},
      {111, "111th row"}, {112, "112th row"}, {113, "113th row"},   {121, "121st row"},
      {122, "122nd row"}, {123, "123rd row"}, {1001, "1001st row"}, {1012, "1012th row"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(phrase('I', [&](PageEngine& e) { phraserow(e, c.n); }), c.printed) << c.n;
}

}  // namespace

namespace {

// The texts of a recorded line's figures, in order.
std::vector<std::string> figuretexts(const PrintLine& l) {
  std::vector<std::string> out;
  for (const LineSpan& f : l.figures) out.push_back(l.text.substr(f.at, f.len));
  return out;
}

// The same pieces, laid out once in full and once for the line record alone.
void somepieces(PageEngine& e) {
  pattout(e, kHeading, "BACK:");
  pattout(e, kNewLine, "%1d. Cast on", 1);
  phrasenum(e, 96);
  pattout(e, kCont, "sts.  Knit %3d rows (%s) to %5.1f %c.", 56, "even", 12.25, 'x');
  phraserow(e, 22);
  pattout(e, kCont, "%*s%-4s|%.*s|%ld|%%d", 3, "", "ab", 2, "xyz", 70000L);
  pattout(e, kNewLine5, "K1P1 ribbing for");
  phraselen(e, 2.5f);
  pattout(e, kCont, ".");
}

}  // namespace

// Each line records the pieces it was printed from and, as figures, the
// text of every number: numeric conversions with their width's blanks, the
// number and length phrases and a row ordinal with its suffix; text
// conversions and numbers written into the format itself are words.
TEST(LineRecord, PiecesAndFiguresOfEachLine) {
  std::vector<PrintLine> lines;
  PageEngine e;
  e.lines = &lines;
  somepieces(e);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text,
            "1. Cast on 96 sts.  Knit  56 rows (even) to  12.2 x.  22nd row    ab  |xy|70000|%d");
  EXPECT_EQ(figuretexts(lines[1]),
            (std::vector<std::string>{"1", "96", " 56", " 12.2", "22nd", "70000"}));
  ASSERT_EQ(lines[1].pieces.size(), 5u);
  EXPECT_EQ(lines[1].pieces[2].kind, kCont);
  EXPECT_EQ(lines[1].text.substr(lines[1].pieces[2].span.at, 4), "sts.");
  EXPECT_EQ(lines[1].text.substr(lines[1].pieces[3].span.at, lines[1].pieces[3].span.len),
            "22nd row");
  EXPECT_EQ(lines[2].kind, kNewLine5);
  EXPECT_EQ(lines[2].text, "K1P1 ribbing for 2.5 in.");
  EXPECT_EQ(figuretexts(lines[2]), std::vector<std::string>{"2.5"});
  EXPECT_TRUE(figuretexts(lines[0]).empty());

  // The text is the one vsnprintf gives, the figures cut with it.
  lines.clear();
  e = PageEngine{};
  e.lines = &lines;
  std::string longtext(78, 'x');
  pattout(e, kNewLine, "%s %d %d", longtext.c_str(), 123, 45);
  EXPECT_EQ(lines[0].text, longtext + " 12");
  EXPECT_EQ(figuretexts(lines[0]), std::vector<std::string>{"12"});
}

// Recording the lines alone gives the lines a full layout records, with
// no byte written and no page counted.
TEST(LineRecord, LinesOnlyRecordsTheSameLines) {
  std::vector<PrintLine> full, alone;
  PageEngine a, b;
  a.lines = &full;
  b.lines = &alone;
  b.linesonly = true;
  for (PageEngine* e : {&a, &b}) {
    pattout(*e, kStartPrint, " ");
    for (int i = 0; i < 40; ++i) somepieces(*e);
    pattout(*e, kPageEject, " ");
  }
  EXPECT_TRUE(b.out.empty());
  EXPECT_EQ(b.pageno, 0);
  EXPECT_GT(a.pageno, 1);
  ASSERT_EQ(full.size(), alone.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    EXPECT_EQ(full[i].kind, alone[i].kind) << i;
    EXPECT_EQ(full[i].text, alone[i].text) << i;
    EXPECT_EQ(figuretexts(full[i]), figuretexts(alone[i])) << i;
    EXPECT_EQ(full[i].pieces.size(), alone[i].pieces.size()) << i;
  }
}
