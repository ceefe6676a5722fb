// Schematics of the pieces: the outline of the back, the front (a
// cardigan's two fronts drawn as one with the band) and the sleeve, drawn to
// scale from the piece plan, with the shaping where it is worked and the
// finished measurements as dimension lines. Pure geometry: the SVG and the
// text drawing only render it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/plan.h"
#include "pattern/pattern.h"

// A point in the pattern's unit: x across the piece from its centre line, y
// up from the cast-on edge.
struct SketchPoint {
  float x = 0;
  float y = 0;
};

// What a dimension line measures.
enum class Measure : int16_t {
  hem,           // width at the cast-on edge (the ribbing)
  chest,         // width above the ribbing, up to the armhole
  shoulders,     // across the shoulders (set-in, drop and cap sleeves)
  neckwidth,     // back neck, or the front neck's centre
  neckdepth,     // front neck depth, from the shoulder top
  armholedepth,  // from the armhole to the top of the shoulder
  bodylength,    // from the cast-on edge to the top of the shoulder
  cuff,          // sleeve width at the cuff (the ribbing)
  upperarm,      // sleeve width at the armhole
  sleevelength,  // from the cast-on edge to the armhole
  capheight,     // sleeve cap or raglan top
  frontwidth,    // a cardigan front, from the band to the side seam
  neckopening,   // an overlapped boat neck: between the seams of the bands
  neckedge,      // collar or neck band: the edge picked up round the neck
  collardepth,   // collar or neck band: how far it stands up (at the back)
  collarends,    // shawl collar: its depth at the front ends
  bandwidth,     // cardigan front bands: across
  bandlength,    // and along, from the hem to the back neck or collar top
};

// A dimension line between two points of the outline, a left of (or below)
// b. Outside ones are drawn below the piece (horizontal) or beside it on the
// side named (vertical); inside ones at drawat: the height of a horizontal
// line, the x of a vertical one.
struct Dimension {
  Measure what = Measure::hem;
  SketchPoint a, b;
  bool vertical = false;
  bool outside = false;
  bool right = false;      // vertical and outside: right of the piece (else left)
  bool above = false;      // horizontal and outside: above the piece (else below)
  bool textbelow = false;  // horizontal and inside: label below the line
  float drawat = 0;
  float length = 0;    // the finished length, in the pattern's unit
  std::string label;   // the length as the schematic prints it: "17.6 in"
  std::string counts;  // the stitches or rows it is knitted over: "90 sts",
                       // "ribbing + 150 rows"
};

struct Sketch {
  std::string name;                             // "BACK", "FRONT", "SLEEVE", ...
  std::vector<SketchPoint> outline;             // closed: the last point joins the first
  std::vector<std::vector<SketchPoint>> lines;  // shaping marks inside: ribbing top, band
  std::vector<Dimension> dims;
  float left = 0, right = 0, top = 0;  // extent: x from left to right, y from 0 to top
};

// The schematics of the pieces a printout describes: the back (for a boat
// neck the back and front, which are the same), the front, the sleeve
// unless the garment has cap or inset sleeves, the collar or neck band
// unless it is knitted on the pieces (a boat neck) or the bands go round
// the neck (a cardigan's V neck), and a cardigan's front bands. Widths are
// the fabric between the seams: the edge stitch at each seamed edge goes
// into the seam.
std::vector<Sketch> schematics(const Pattern& p, const PiecePlan& plan);

// What a dimension measures, as the schematic names it: "width at hem".
const char* measurename(Measure m);

// A length as the schematic labels it: one decimal and the unit, "17.6 in"
// or "44.5 cm".
std::string lengthlabel(const Pattern& p, float length);

// Renders: an inline SVG figure of one piece, at scale pixels per unit
// and shown zoom times as large, labels and all, its title and description
// with ids made from id (svg.cpp); the pieces as a line drawing 80 columns
// wide, in box-drawing characters or, with ascii, in plain ASCII
// (textschematic.cpp).
std::string sketchsvg(const Sketch& s, float scale, const std::string& id, float zoom = 1);
// The same figure appended to page.
void sketchsvg(std::string& page, const Sketch& s, float scale, const std::string& id,
               float zoom = 1);
std::string textschematics(const Pattern& p, const std::vector<Sketch>& pieces, bool ascii = false);
