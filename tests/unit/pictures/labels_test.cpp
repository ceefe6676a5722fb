// Labels longer than a single size's (a graded pattern's "a (b, c) in"):
// the SVG makes room for them beside the piece, and the terminal drawing
// leaves one out that has no room, the list below it giving it whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "pictures/schematic.h"

namespace {

// A 20 x 25 in piece with one length outside on its left.
Sketch piece(const std::string& label, const std::string& counts) {
  Sketch k;
  k.name = "BACK";
  k.outline = {{-10, 0}, {10, 0}, {10, 25}, {-10, 25}};
  k.left = -10, k.right = 10, k.top = 25;
  Dimension d;
  d.what = Measure::bodylength;
  d.a = {-10, 0}, d.b = {-10, 25};
  d.vertical = d.outside = true;
  d.label = label;
  d.counts = counts;
  k.dims.push_back(d);
  return k;
}

// The width of the viewBox, its third number.
float svgwidth(const std::string& svg) {
  std::istringstream box(svg.substr(svg.find("viewBox=\"") + 9));
  float x, y, w;
  box >> x >> y >> w;
  return w;
}

TEST(LongLabels, TheSvgMakesRoomBesideThePiece) {
  const float piecewidth = 20 * 8;
  const float plain = svgwidth(sketchsvg(piece("25.0 in", "175 rows + ribbing"), 8, "p"));
  EXPECT_GT(plain, piecewidth + 60);  // room for the dimension beside the piece
  const float graded =
      svgwidth(sketchsvg(piece("23.8 (24.2, 24.5, 24.9) in", "128 (130, 132, 134) rows"), 8, "p"));
  EXPECT_GT(graded, plain + 60);
  // A label wider than the piece, on a line across it, widens the figure.
  Sketch k = piece("1 in", "");
  k.dims[0].vertical = k.dims[0].outside = false;
  k.dims[0].a = {-1, 0}, k.dims[0].b = {1, 0};
  k.dims[0].label = std::string(60, '8');
  EXPECT_GT(svgwidth(sketchsvg(k, 8, "p")), 60 * 6.6f);
}

TEST(LongLabels, TheDrawingLeavesToTheListWhatHasNoRoom) {
  Pattern p;
  const std::string wide = "23.8 (24.2, 24.5, 24.9, 25.3, 25.6) in";
  const std::string out = textschematics(p, {piece(wide, "128 rows + ribbing")});
  // Only in the list: "  length" then the label and the counts.
  EXPECT_EQ(out.find(wide), out.rfind(wide));
  EXPECT_NE(out.find("  length               " + wide + "  128 rows + ribbing\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("+ ribbing │"), std::string::npos) << "no part of it beside the piece";
  const std::string fits = textschematics(p, {piece("25.0 in", "175 rows + ribbing")});
  EXPECT_NE(fits.find("25.0 in │"), std::string::npos) << fits;
}

}  // namespace
