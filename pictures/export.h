// The design and its computed plan for other programs: a JSON document (its
// schema is docs/export.schema.json) and a CSV table of the numbered steps,
// one row a step, for a spreadsheet. Built from the piece plan and the lines
// the page engine recorded, with the counts the piece writers noted on each
// step's line: never by reading the printout's text for its numbers.
#pragma once

#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "print/driver.h"

// The version of the JSON document's layout, its "version" field: raised
// whenever a field changes its meaning or goes away.
inline constexpr int kExportVersion = 1;

// One numbered step of a section.
struct ExportStep {
  std::string number;  // as printed: "3" or "1-2"
  int first = 0, last = 0;
  std::string text;  // its line and the unnumbered lines that follow it, blanks squeezed
  int caston = -1;   // stitches cast on, picked up or hung in this step, or -1
  int sts = -1;      // stitches when the step is done, or -1 where it states none
  bool eachside = false;
};

// A section of the instructions with numbered steps: a piece, a ribbing,
// the seams, the collar, a band or the finishing.
struct ExportPart {
  const char* part;  // "ribbing", "to armhole", ...
  int rows;
};
struct ExportPiece {
  std::string heading;  // the whole heading line
  std::string name;     // before its colon: "BACK", "SLEEVE RIBBING"
  const char* kind =
      "other";      // back, front, sleeves, ribbing, seams, collar, band, finishing, other
  int caston = -1;  // the first step's cast-on
  std::vector<ExportPart> parts;   // rows of each part, from the piece plan
  std::vector<std::string> notes;  // unnumbered lines before the first step
  std::vector<ExportStep> steps;
};

// The sections after the heading that have numbered steps, in printed order.
std::vector<ExportPiece> exportpieces(const Pattern& p, const PrintCopy& copy);

// The JSON document: p, the plan and lines of copy, and the yarn of req (the
// stitch-rows a ball knits when withyarn, the ball band when band is set).
std::string exportjson(const Pattern& p, const PrintCopy& copy, const PrintRequest& req);

// The CSV table: a header line, then one line a step: the section, its
// kind, the step as printed, its first and last number, cast-on, stitches,
// each side (1 or 0) and the text. Lines end in CR LF; empty cells for
// counts not stated.
std::string exportcsv(const Pattern& p, const PrintCopy& copy);
