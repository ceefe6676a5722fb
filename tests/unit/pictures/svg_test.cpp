// The coordinates of an SVG figure: written without printf, and byte for
// byte as "%.1f" prints them, ties, signs and huge values too.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pictures/schematic.h"

namespace {

std::string printed(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

TEST(SketchSvg, CoordinatesAsPrintfWritesThem) {
  Sketch k;
  k.name = "BACK";
  // At scale 1 a point (x, y) is drawn at (x, -y).
  k.outline = {{0.25f, 0},           {0.75f, 0.04f},    {-2.45f, 1.05f}, {0.05f, -17.25f},
               {123456.7f, 999.95f}, {-1e-3f, 2.5e20f}, {8.5f, 1e30f}};
  std::string want = "class=\"outline\" d=\"";
  for (std::size_t i = 0; i < k.outline.size(); ++i)
    want += std::string(i == 0 ? "M" : "L") + printed(k.outline[i].x) + " " +
            printed(-k.outline[i].y) + " ";
  want += "Z\"";
  EXPECT_NE(sketchsvg(k, 1, "p").find(want), std::string::npos) << want;
}

}  // namespace
