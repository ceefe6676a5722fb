// The printed-page engine: every byte of a printout passes through pattout(),
// which joins short pieces of text into wrapped, left-aligned paragraphs,
// counts lines and starts new pages with their header.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

// Line kinds.
enum : int16_t {
  kHeading = 0,     // starts a section; the text becomes the section name
  kNewLine = 1,     // new printed line, wrapped parts indented 3
  kNewLine5 = 2,    // new printed line, wrapped parts indented 5
  kCont = 3,        // continuation of the current line, wrapped parts indented 3
  kCont5 = 4,       // continuation, wrapped parts indented 5
  kPageEject = 98,  // form feed, once at the very end
  kStartPrint = 99  // first page header, once at the start
};

// A stretch of a recorded line's text: from at, len characters.
struct LineSpan {
  uint16_t at = 0;
  uint16_t len = 0;
};

// One pattout() call of a recorded line: its kind and where its text lies
// in the line, after the blanks the engine put before it.
struct LinePiece {
  int16_t kind = kNewLine;
  LineSpan span;
};

// One line of a printout as laid out before wrapping and paging: its kind
// (kHeading, kNewLine or kNewLine5) and its whole text, the continuations
// joined to it with the blanks the engine put between them. Page headers and
// "(continued)" lines are not lines of the printout.
//
// A numbered step's line also carries what the writer knows of the stitches
// (for the exports, which give the counts as numbers): sts, the stitches of
// the piece when the step is done (a step that casts off the last ones:
// the stitches cast off), of one side when eachside is set (a front divided
// at the neck); caston, the stitches the piece or section starts with in
// this step (cast on, picked up or hung). -1 where the step has none.
struct PrintLine {
  int16_t kind = kNewLine;
  std::string text;
  int16_t sts = -1;
  int16_t caston = -1;
  bool eachside = false;
  // The pieces it was printed from, in order, and the numbers in them: the
  // text of every numeric conversion of a format (a width's blanks
  // included) and of the number, length and row phrases.
  std::vector<LinePiece> pieces;
  std::vector<LineSpan> figures;
  // A line of the heading's finished measurements section.
  bool measures = false;
  // A line of the ball band's table of yarn: its column heads or a row.
  bool yarntable = false;
};

struct PageEngine {
  static constexpr int16_t pagelen = 59;    // lines counted on a page
  static constexpr int16_t linewidth = 75;  // text columns after the 2-blank margin
  static constexpr int16_t headwidth = 75;  // longest garment description line

  int16_t lineno = 0;
  int16_t pageno = 0;
  int16_t column = 0;  // characters, not bytes
  char lastchar = 0;
  char sectname[81] = "";
  int16_t sectopen = 0;

  // Texts of the page header.
  char pattname[16] = "";
  char todaydate[19] = "";
  char garmdesc[140] = "";
  char sizedesc[50] = "";

  // Unit of phraselen(): 'I' inches, anything else centimetres.
  char units = 'I';

  // The printout bytes: "\n\r" line breaks, "\f" page ejects.
  std::string out;

  // When set, every line is also recorded here as it is written (for the
  // HTML printout and the graded printout, which lay the same lines out
  // their own way).
  std::vector<PrintLine>* lines = nullptr;
  // Only the lines are recorded: no bytes are written, no page is counted.
  // With no lines to record either (a printout worked through only for its
  // plan and its errors), pattout() formats nothing and returns 0.
  bool linesonly = false;
  // Set while the heading prints its finished measurements; the lines
  // recorded meanwhile are marked as such.
  bool measures = false;
  // Set while the ball band's table of yarn prints, likewise.
  bool yarntable = false;
};

// Formats with printf conversions and lays the text out by kind; returns the
// formatted length in bytes. A formatted piece holds at most 81 characters;
// widths and wrapping count characters, so a letter beyond ASCII (its UTF-8
// bytes) takes one column.
int pattout(PageEngine& e, int16_t kind, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int vpattout(PageEngine& e, int16_t kind, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

// Lays out a text as it is, without formatting (a percent sign is a
// percent sign), as pattout() lays out a formatted one.
void pattext(PageEngine& e, int16_t kind, const char* text);

// Writes formatted text unchanged (used by the engine itself).
void prtraw(PageEngine& e, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Whether the next new line (kNewLine or kNewLine5) starts a new page: a
// table can give its column heads again at the top of the page.
bool newpagenext(const PageEngine& e);

// Continuations: a number, a length in the pattern's unit, a row ordinal.
void phrasenum(PageEngine& e, int16_t n);
void phraselen(PageEngine& e, float x);
void phraserow(PageEngine& e, int16_t n);
