// Piece outlines from the piece plan: stitches across become widths and rows
// become heights through the gauge, so a count rounded in the plan shows in
// the drawing and in its dimension labels.
#include "pictures/schematic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "calc/calc.h"
#include "pattern/styles.h"
#include "print/bands.h"
#include "print/format.h"

namespace {

struct Gauge {
  const Pattern& p;
  const PiecePlan& s;

  float X(float sts) const { return sts / p.stsperunit; }
  float Y(float rows) const { return rows / p.rowsperunit; }
  // Half the width of n stitches between the seams of both edges.
  float half(int n) const { return X((n - 2) / 2.0f); }
  // Ribbing knitted by hand is worked to its printed length; by machine
  // over its printed rows, which are 1.17 times as many per unit.
  float rib(int16_t rows, float depth) const {
    return ribbingbyhand(p) ? depth : rows / (p.rowsperunit * 1.17f);
  }
};

std::string counted(int n, const char* what) {
  return std::to_string(n) + " " + what;
}

// The right half of a piece, from the centre of the cast-on edge round to
// the centre line again, and the heights on the way.
struct Half {
  std::vector<SketchPoint> pts;
  float ribtop = 0, xrib = 0, xbody = 0;
  float yarm = 0;       // armhole start
  float yshoulder = 0;  // armhole end, where the shoulder begins
  float xarm = 0;       // half width across the shoulders
  float ytop = 0;       // top of the shoulder (below a boat neck's band)
  float xneck = 0;      // shoulder's inner end, at ytop
  float bandtop = 0;    // boat neck: top of the band, else ytop

  void to(float x, float y) {
    if (!pts.empty() && pts.back().x == x && pts.back().y == y) return;
    pts.push_back({x, y});
  }
};

// Raglan decreases from (x, y): every 3rd row, then every 2nd, then every
// row, one stitch each time.
void raglanline(const Gauge& g, Half& h, float x, float y) {
  const PiecePlan& s = g.s;
  x -= g.X(s.ragevery3), y += g.Y(3 * s.ragevery3);
  h.to(x, y);
  x -= g.X(s.ragevery2), y += g.Y(2 * s.ragevery2);
  h.to(x, y);
  x -= g.X(s.ragevery1), y += g.Y(s.ragevery1);
  h.to(x, y);
}

// Shoulder steps from (xarm, yshoulder) up to (xneck, ytop): two rows, then
// a cast-off, for every step.
void shouldersteps(const Gauge& g, Half& h) {
  const PiecePlan& s = g.s;
  float x = h.xarm, y = h.yshoulder;
  int total = s.shouldersts > 0 ? s.shouldersts : 1;
  int done = 0;
  for (int k = 0; k < s.shldsteps1 + s.shldsteps2; ++k) {
    done += k < s.shldsteps1 ? s.shldoff1 : s.shldoff2;
    y += g.Y(2);
    h.to(x, y);
    x = h.xarm - (h.xarm - h.xneck) * std::min(done, total) / total;
    h.to(x, y);
  }
  h.to(h.xneck, h.ytop);
}

// The side of the back or front: cast-on edge, ribbing, side seam, armhole
// and shoulder, ending at the shoulder's inner end.
Half bodyside(const Gauge& g) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  Half h;
  h.ribtop = g.rib(s.bodyribrows, p.bodyribdepth);
  h.xrib = g.half(s.backribsts);
  h.xbody = g.half(s.backsts);
  h.yarm = h.ribtop + g.Y(s.rowstoarmhole);
  h.yshoulder = h.yarm + g.Y(s.armholerows);
  h.ytop = h.ribtop + g.Y(s.bodyrows);
  h.xarm = g.half(s.armholests);
  h.xneck = g.X(s.backnecksts / 2.0f);
  h.to(0, 0);
  h.to(h.xrib, 0);
  h.to(h.xrib, h.ribtop);
  h.to(h.xbody, h.ribtop);
  h.to(h.xbody, h.yarm);
  if (israglan(p)) {
    float x = h.xbody - g.X(s.armholeoff);
    h.to(x, h.yarm);
    h.to(x, h.yarm + g.Y(2));
    raglanline(g, h, x, h.yarm + g.Y(2));
    h.xarm = h.xneck = h.pts.back().x;
    h.ytop = h.yshoulder = h.pts.back().y;
  } else if (iscapsleeve(p)) {
    int first = s.capcaston - s.capsteps;
    h.to(h.xbody + g.X(first), h.yarm);
    h.to(h.xarm, h.yarm + g.Y(2 + 2 * s.capsteps));
  } else if (!droparmhole(p)) {
    h.to(h.xbody - g.X(s.armholeoff), h.yarm);
    h.to(h.xarm, h.yarm + g.Y(2 + 2 * s.armholedecs));
  }
  h.to(h.xarm, h.yshoulder);
  if (s.shldsteps > 0) shouldersteps(g, h);
  h.to(h.xneck, h.ytop);
  h.bandtop = h.ytop;
  if (isboatneck(p)) {
    h.bandtop = h.ytop + g.Y(s.collarrows);
    h.pts.pop_back();  // the band is as wide as the top of the piece
    h.to(h.xarm, h.bandtop);
  }
  return h;
}

// The front neck edge from its centre at the neck's start up to the
// shoulder's inner end (xend, ytop).
std::vector<SketchPoint> neckedge(const Gauge& g, float xc, float ystart, float xend, float ytop) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  std::vector<SketchPoint> e{{xc, ystart}};
  float w = xend - xc;
  if (isvneck(p)) {
    int rows = s.neckdecs > 0 ? (s.neckdecs - 1) * s.vneckevery + 1 : 0;
    e.push_back({xend, ystart + g.Y(rows)});
  } else if (isscoopneck(p)) {
    int d = s.scoopdecs1 + s.scoopdecs2;
    float x1 = d > 0 ? xc + w * s.scoopdecs1 / d : xend;
    e.push_back({x1, ystart + g.Y(s.scoopdecs1)});
    e.push_back({xend, ystart + g.Y(s.scoopdecs1 + 2 * s.scoopdecs2)});
  } else if (!issquareneck(p)) {
    e.push_back({xend, ystart + g.Y(s.neckdecs)});
  }
  e.push_back({xend, ytop});
  return e;
}

// The whole outline from a right half that starts and ends on the centre
// line (x = 0), shifted right by gap / 2 and mirrored.
std::vector<SketchPoint> mirrored(const std::vector<SketchPoint>& half, float gap) {
  std::vector<SketchPoint> all;
  for (const SketchPoint& q : half) all.push_back({q.x + gap / 2, q.y});
  std::size_t n = half.size();
  for (std::size_t i = n; i-- > 0;) {
    if (gap == 0 && (i == 0 || i == n - 1)) continue;  // on the centre line: shared
    all.push_back({-(half[i].x + gap / 2), half[i].y});
  }
  return all;
}

void extent(Sketch& k) {
  k.left = k.right = k.top = 0;
  for (const SketchPoint& q : k.outline) {
    k.left = std::min(k.left, q.x);
    k.right = std::max(k.right, q.x);
    k.top = std::max(k.top, q.y);
  }
}

struct Dims {
  const Pattern& p;
  Sketch& k;
  void across(Measure m, float x, float y, const std::string& counts, bool outside = false,
              float drawat = -1, bool above = false) {
    from(m, -x, x, y, counts, outside, above);
    k.dims.back().drawat = drawat < 0 ? y : drawat;
  }
  // From x0 to x1 at height y.
  void from(Measure m, float x0, float x1, float y, const std::string& counts, bool outside = false,
            bool above = false) {
    Dimension d;
    d.what = m;
    d.a = {x0, y};
    d.b = {x1, y};
    d.outside = outside;
    d.above = above;
    d.drawat = y;
    d.length = x1 - x0;
    d.label = lengthlabel(p, d.length);
    d.counts = counts;
    k.dims.push_back(std::move(d));
  }
  void up(Measure m, SketchPoint a, SketchPoint b, const std::string& counts, bool right,
          bool outside = true) {
    Dimension d;
    d.what = m;
    d.a = a;
    d.b = b;
    d.vertical = true;
    d.outside = outside;
    d.right = right;
    d.drawat = a.x;
    d.length = b.y - a.y;
    d.label = lengthlabel(p, d.length);
    d.counts = counts;
    k.dims.push_back(std::move(d));
  }
};

Sketch back(const Gauge& g) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  Half h = bodyside(g);
  if (!isboatneck(p)) h.to(0, h.ytop);
  Sketch k;
  k.name = isboatneck(p) ? "BACK AND FRONT" : "BACK";
  std::vector<SketchPoint> half = h.pts;
  if (isboatneck(p)) half.push_back({0, h.bandtop});
  k.outline = mirrored(half, 0);
  k.lines.push_back({{-h.xrib, h.ribtop}, {h.xrib, h.ribtop}});
  if (isboatneck(p)) k.lines.push_back({{-h.xarm, h.ytop}, {h.xarm, h.ytop}});
  bool marked = droparmhole(p) && !iscapsleeve(p);
  if (marked || (iscapsleeve(p) && s.capcaston == 0)) {
    float tick = 0.4f * p.unitfactor;
    k.lines.push_back({{h.xbody, h.yarm}, {h.xbody - tick, h.yarm}});
    k.lines.push_back({{-h.xbody, h.yarm}, {-h.xbody + tick, h.yarm}});
  }
  extent(k);

  Dims d{p, k};
  d.across(Measure::hem, h.xrib, 0, counted(s.backribsts, "sts"), true);
  d.across(Measure::chest, h.xbody, (h.ribtop + h.yarm) / 2, counted(s.backsts, "sts"));
  if (!israglan(p) && h.xarm != h.xbody) {
    // Anywhere on the straight part of the armhole.
    float shaped = h.yarm + g.Y(2 + 2 * (iscapsleeve(p) ? s.capsteps : s.armholedecs));
    float y = (shaped + h.yshoulder) / 2;
    d.across(Measure::shoulders, h.xarm, y, counted(s.armholests, "sts"));
  }
  if (isbuttedboat(p)) {
    d.across(Measure::neckwidth, p.backneck / 2, h.bandtop, "", true, -1, true);
  } else if (isoverlapboat(p)) {
    // The bands overlap, sewn together only at their side edges.
    d.across(Measure::neckopening, h.xarm, h.bandtop, counted(s.armholests, "sts"), true, -1, true);
  } else {
    int top = israglan(p) ? s.armholests - 2 * s.capdecs : s.backnecksts;
    d.across(Measure::neckwidth, h.xneck, h.ytop, counted(top, "sts"), true, -1, true);
  }
  float armtop = isboatneck(p) ? h.bandtop : h.yshoulder;
  std::string band = isboatneck(p) ? " + band" : "";
  d.up(Measure::armholedepth, {h.xbody, h.yarm}, {h.xarm, armtop},
       counted(s.armholerows, "rows") + band, true);
  d.up(Measure::bodylength, {-h.xrib, 0}, {-h.xneck, h.bandtop},
       "ribbing + " + counted(s.bodyrows, "rows") + band, false);
  return k;
}

Sketch front(const Gauge& g) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  bool cardigan = iscardigan(p);
  Half h = bodyside(g);
  float yneck = h.ytop - g.Y(s.neckrows);
  float xc = cardigan ? g.X(s.frontcentrests > 0 ? s.frontcentrests - 1 : 0)
                      : g.X(s.frontcentrests / 2.0f);
  float xend = h.xneck;
  if (israglan(p)) {
    // The neck ends two stitches in from the raglan line.
    xend = std::max(xc, std::min(xc + g.X(s.neckdecs), h.xneck - g.X(2)));
    h.to(xend, h.ytop);
  }
  std::vector<SketchPoint> edge = neckedge(g, xc, yneck, xend, h.ytop);
  for (std::size_t i = edge.size(); i-- > 0;) h.to(edge[i].x, edge[i].y);
  h.to(0, yneck);

  float band = cardigan ? g.X(s.bandsts - 1) : 0;
  Sketch k;
  k.name = cardigan ? "FRONTS AND BAND" : "FRONT";
  k.outline = mirrored(h.pts, band);
  float ribx = h.xrib + band / 2;
  k.lines.push_back({{-ribx, h.ribtop}, {ribx, h.ribtop}});
  if (cardigan) {
    k.lines.push_back({{band / 2, 0}, {band / 2, yneck}});
    k.lines.push_back({{-band / 2, 0}, {-band / 2, yneck}});
  }
  extent(k);

  Dims d{p, k};
  if (cardigan) {
    std::string counts =
        "2 x " + counted(s.frontribsts, "sts") + " + band " + counted(s.bandsts, "sts");
    d.across(Measure::hem, ribx, 0, counts, true);
    // One front, from the band to the side seam.
    d.from(Measure::frontwidth, band / 2, band / 2 + h.xbody, (h.ribtop + h.yarm) / 2,
           counted(s.frontsts, "sts"));
  }
  if (xc > 0) {
    // Below the neck edge, clear of the neck depth in the opening; a
    // cardigan's with the band between the fronts.
    std::string counts = cardigan ? "2 x " + counted(s.frontcentrests, "sts") + " + band"
                                  : counted(s.frontcentrests, "sts");
    d.across(Measure::neckwidth, xc + band / 2, yneck, counts);
    k.dims.back().textbelow = true;
  }
  d.up(Measure::neckdepth, {0, yneck}, {xend + band / 2, h.ytop}, counted(s.neckrows, "rows"), true,
       false);
  k.dims.back().drawat = 0;
  return k;
}

Sketch sleeve(const Gauge& g) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  Half h;
  float ribtop = g.rib(s.sleeveribrows, p.sleeveribdepth);
  float xr = g.half(s.sleeveribsts), xb = g.half(s.sleevebotsts), xt = g.half(s.sleevetopsts);
  float yinc = ribtop + g.Y(s.sleevestartrows);
  float yfull = ribtop + g.Y(s.sleeverows - s.sleevetoprows);
  float yarm = ribtop + g.Y(s.sleeverows);
  h.to(0, 0);
  h.to(xr, 0);
  h.to(xr, ribtop);
  h.to(xb, ribtop);
  if (s.sleeveincs > 0) {
    h.to(xb, yinc);
    h.to(xt, yfull);
  }
  h.to(xt, yarm);
  float ytop = yarm;
  float xtop = xt;
  if (!isdropshoulder(p)) {
    float x = xt - g.X(s.armholeoff);
    h.to(x, yarm);
    ytop = yarm + g.Y(s.caprows);
    xtop = g.half(s.captopsts);
    if (israglan(p)) {
      h.to(x, yarm + g.Y(2));
      raglanline(g, h, x, yarm + g.Y(2));
    }
    h.to(xtop, ytop);
  }
  h.to(0, ytop);

  Sketch k;
  k.name = "SLEEVE";
  k.outline = mirrored(h.pts, 0);
  k.lines.push_back({{-xr, ribtop}, {xr, ribtop}});
  extent(k);
  Dims d{p, k};
  d.across(Measure::cuff, xr, 0, counted(s.sleeveribsts, "sts"), true);
  d.across(Measure::upperarm, xt, yarm, counted(s.sleevetopsts, "sts"));
  d.up(Measure::sleevelength, {-xr, 0}, {-xt, yarm}, "ribbing + " + counted(s.sleeverows, "rows"),
       false);
  if (!isdropshoulder(p))
    d.up(Measure::capheight, {xt, yarm}, {xtop, ytop}, counted(s.caprows, "rows"), true);
  return k;
}

// A strip of width w and depth h, standing on its lower edge.
std::vector<SketchPoint> strip(float w, float h) {
  return {{-w / 2, 0}, {w / 2, 0}, {w / 2, h}, {-w / 2, h}};
}

const char* collarname(const Pattern& p) {
  if (isdoubleband(p)) return "DOUBLE NECK BAND";
  if (isrollededge(p)) return "ROLLED EDGE";
  if (iscowl(p)) return "COWL COLLAR";
  if (isturtleneck(p)) return "TURTLENECK";
  if (isshawl(p)) return "SHAWL COLLAR";
  return "NECK BAND";
}

// The collar or neck band as knitted, opened out flat: its picked-up edge
// below, its depth up. A shawl collar is deeper at the back than at its
// front ends, where the short rows bring in the neckline stitches.
Sketch collar(const Gauge& g) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  bool plain = collarlikebody(p) || isshawl(p);
  // A shawl collar is worked on fewer stitches than are picked up: by hand
  // decreased evenly, by machine doubled onto fewer needles.
  int16_t sts = isshawl(p) ? roundeven(s.collarsts / 1.17f) : s.collarsts;
  float w = g.X(sts);
  float h =
      ribbingbyhand(p) ? p.collarlength : s.collarrows / (p.rowsperunit * (plain ? 1 : 1.17f));
  Sketch k;
  k.name = collarname(p);
  if (s.collar2pieces) k.name += ", EACH OF 2 PIECES";
  k.outline = strip(w, h);
  float ends = isshawl(p) && p.frontneckwidth < p.collarlength
                   ? std::min(h, g.Y(roundeven(p.frontneckwidth * p.rowsperunit)))
                   : h;
  float back = std::min(w, g.X(s.backnecksts));
  if (ends < h && !s.collar2pieces) {
    k.outline = {{-w / 2, 0},   {w / 2, 0},     {w / 2, ends},
                 {back / 2, h}, {-back / 2, h}, {-w / 2, ends}};
  }
  extent(k);
  Dims d{p, k};
  d.across(Measure::neckedge, w / 2, 0, counted(sts, "sts"), true);
  d.up(Measure::collardepth, {w / 2, 0}, {back / 2, h}, counted(s.collarrows, "rows"), true);
  if (ends < h && !s.collar2pieces)
    d.up(Measure::collarends, {-w / 2, 0}, {-w / 2, ends}, "", false);
  return k;
}

// The button band and the buttonhole band, knitted alike to the length
// the printout gives.
Sketch bands(const Gauge& g) {
  const Pattern& p = g.p;
  const PiecePlan& s = g.s;
  float w = g.X(s.bandsts - 1), h = buttonplan(p, s).bandlen;
  Sketch k;
  k.name = "BUTTON BAND AND BUTTONHOLE BAND";
  k.outline = strip(w, h);
  extent(k);
  Dims d{p, k};
  d.across(Measure::bandwidth, w / 2, 0, counted(s.bandsts, "sts"), true);
  d.up(Measure::bandlength, {w / 2, 0}, {w / 2, h}, "", true);
  return k;
}

}  // namespace

const char* measurename(Measure m) {
  switch (m) {
    case Measure::hem:
      return "width at hem";
    case Measure::chest:
      return "width at chest";
    case Measure::shoulders:
      return "across shoulders";
    case Measure::neckwidth:
      return "neck width";
    case Measure::neckdepth:
      return "neck depth";
    case Measure::armholedepth:
      return "armhole depth";
    case Measure::bodylength:
      return "length";
    case Measure::cuff:
      return "width at cuff";
    case Measure::upperarm:
      return "width at upper arm";
    case Measure::sleevelength:
      return "sleeve length";
    case Measure::capheight:
      return "cap height";
    case Measure::frontwidth:
      return "front width";
    case Measure::neckopening:
      return "neck opening";
    case Measure::neckedge:
      return "neck edge";
    case Measure::collardepth:
      return "collar length";
    case Measure::collarends:
      return "at the front ends";
    case Measure::bandwidth:
      return "band width";
    case Measure::bandlength:
      return "band length";
  }
  return "";
}

std::string lengthlabel(const Pattern& p, float length) {
  const char* unit = isinches(p) ? " in" : " cm";
  char text[64 + 4];
  if (std::isfinite(length)) {
    // fixedtext gives printf's digits without its cost, twice for each piece.
    std::strcpy(fixedtext(text, static_cast<double>(length), 1), unit);
  } else {
    std::snprintf(text, sizeof text, "%.1f%s", static_cast<double>(length), unit);
  }
  // At most 31 bytes, as the label has always been cut.
  return std::string(text, std::min<std::size_t>(std::strlen(text), 31));
}
std::vector<Sketch> schematics(const Pattern& p, const PiecePlan& plan) {
  Gauge g{p, plan};
  std::vector<Sketch> pieces;
  pieces.push_back(back(g));
  if (!isboatneck(p)) pieces.push_back(front(g));
  if (!nosleeves(p)) pieces.push_back(sleeve(g));
  // A boat neck's band is knitted on the pieces, and a cardigan's V neck
  // is edged by the front bands.
  if (!isboatneck(p) && !isvneckcardigan(p)) pieces.push_back(collar(g));
  if (iscardigan(p)) pieces.push_back(bands(g));
  return pieces;
}
