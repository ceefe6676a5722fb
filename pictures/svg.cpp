// A piece schematic as inline SVG: the outline as one closed path, the
// shaping marks dashed, and each dimension line with its length and, in
// small type, the stitches or rows it is knitted over.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "pictures/html.h"
#include "pictures/schematic.h"

namespace {

constexpr float kSide = 80;    // room for a vertical dimension and its label
constexpr float kTop = 54;     // room for the piece's name and a dimension above
constexpr float kBottom = 44;  // room for the hem dimension and its label
constexpr float kGap = 14;     // from the outline to an outside dimension line
constexpr float kTick = 4;     // half the length of the tick at a line's end

// The measure as a word for the dim group's data-measure attribute.
const char* measurekey(Measure m) {
  switch (m) {
    case Measure::hem:
      return "hem";
    case Measure::chest:
      return "chest";
    case Measure::shoulders:
      return "shoulders";
    case Measure::neckwidth:
      return "neckwidth";
    case Measure::neckdepth:
      return "neckdepth";
    case Measure::armholedepth:
      return "armholedepth";
    case Measure::bodylength:
      return "bodylength";
    case Measure::cuff:
      return "cuff";
    case Measure::upperarm:
      return "upperarm";
    case Measure::sleevelength:
      return "sleevelength";
    case Measure::capheight:
      return "capheight";
  }
  return "";
}

struct Canvas {
  const Sketch& k;
  float scale;
  float left, width, height;
  std::string out;

  float px(float x) const { return left + (x - k.left) * scale; }
  float py(float y) const { return kTop + (k.top - y) * scale; }

  void add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char buf[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    out += buf;
  }
  void path(const char* cls, const std::string& d) {
    out += "<path class=\"" + std::string(cls) + "\" d=\"" + d + "\"/>\n";
  }
  static std::string move(float x, float y) { return pt('M', x, y); }
  static std::string line(float x, float y) { return pt('L', x, y); }
  static std::string pt(char op, float x, float y) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%c%.1f %.1f ", op, static_cast<double>(x),
                  static_cast<double>(y));
    return buf;
  }
  void text(const char* cls, float x, float y, const char* anchor, const std::string& t) {
    if (t.empty()) return;
    add("<text class=\"%s\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"%s\">", cls, static_cast<double>(x),
        static_cast<double>(y), anchor);
    out += htmlescape(t) + "</text>\n";
  }
};

void horizontal(Canvas& c, const Dimension& d) {
  float x1 = c.px(d.a.x), x2 = c.px(d.b.x), y = c.py(d.a.y);
  float at = !d.outside ? c.py(d.drawat) : d.above ? c.py(c.k.top) - kGap : c.py(0) + kGap;
  std::string p;
  if (at != y)
    p += Canvas::move(x1, y) + Canvas::line(x1, at) + Canvas::move(x2, y) + Canvas::line(x2, at);
  p += Canvas::move(x1, at) + Canvas::line(x2, at);
  p += Canvas::move(x1, at - kTick) + Canvas::line(x1, at + kTick);
  p += Canvas::move(x2, at - kTick) + Canvas::line(x2, at + kTick);
  c.path("dimline", p);
  float mid = (x1 + x2) / 2;
  if (d.outside && d.above) {
    c.text("len", mid, at - 14, "middle", d.label);
    c.text("cnt", mid, at - 4, "middle", d.counts);
  } else if (d.outside) {
    c.text("len", mid, at + 13, "middle", d.label);
    c.text("cnt", mid, at + 24, "middle", d.counts);
  } else if (d.textbelow) {
    c.text("len", mid, at + 12, "middle", d.label);
    c.text("cnt", mid, at + 22, "middle", d.counts);
  } else {
    c.text("len", mid, at - 4, "middle", d.label);
    c.text("cnt", mid, at + 10, "middle", d.counts);
  }
}

void vertical(Canvas& c, const Dimension& d) {
  float y1 = c.py(d.a.y), y2 = c.py(d.b.y);
  float at;
  if (!d.outside)
    at = c.px(d.drawat);
  else if (d.right)
    at = c.px(c.k.right) + kGap;
  else
    at = c.px(c.k.left) - kGap;
  std::string p;
  float xa = c.px(d.a.x), xb = c.px(d.b.x);
  if (xa != at) p += Canvas::move(xa, y1) + Canvas::line(at, y1);
  if (xb != at) p += Canvas::move(xb, y2) + Canvas::line(at, y2);
  p += Canvas::move(at, y1) + Canvas::line(at, y2);
  p += Canvas::move(at - kTick, y1) + Canvas::line(at + kTick, y1);
  p += Canvas::move(at - kTick, y2) + Canvas::line(at + kTick, y2);
  c.path("dimline", p);
  float mid = (y1 + y2) / 2;
  bool leftside = d.outside && !d.right;
  float tx = leftside ? at - 5 : at + 5;
  const char* anchor = leftside ? "end" : "start";
  c.text("len", tx, mid - 2, anchor, d.label);
  // "150 rows + ribbing" on two lines, to keep beside the piece.
  std::string counts = d.counts;
  float y = mid + 10;
  for (std::size_t at2; (at2 = counts.find(" + ")) != std::string::npos; y += 10) {
    c.text("cnt", tx, y, anchor, counts.substr(0, at2));
    counts = counts.substr(at2 + 1);
  }
  c.text("cnt", tx, y, anchor, counts);
}

// About how wide a label is drawn: its characters at the width of a digit
// of the length (11 px) or count (8.5 px) type.
float textwidth(const std::string& t, bool count) {
  return static_cast<float>(t.size()) * (count ? 5.2f : 6.6f);
}

// The widest line of a dimension's label and counts.
float labelwidth(const Dimension& d) {
  float w = textwidth(d.label, false);
  std::string counts = d.counts;
  for (std::size_t at; (at = counts.find(" + ")) != std::string::npos; counts.erase(0, at + 1))
    w = std::max(w, textwidth(counts.substr(0, at), true));
  return std::max(w, textwidth(counts, true));
}

// The room left and right of the piece: enough for a vertical dimension
// outside it, and more where a label (a graded one runs long) would reach
// past the picture's edge.
void sideroom(const Sketch& k, float scale, float& left, float& right) {
  const float piece = (k.right - k.left) * scale;
  for (const Dimension& d : k.dims) {
    const float w = labelwidth(d);
    if (d.vertical && d.outside) {
      float& room = d.right ? right : left;
      room = std::max({room, kSide, kGap + 5 + w + 4});
    } else if (d.vertical) {
      right = std::max(right, (d.drawat - k.left) * scale + 5 + w + 4 - piece);
    } else {
      const float mid = ((d.a.x + d.b.x) / 2 - k.left) * scale;
      left = std::max(left, w / 2 - mid + 4);
      right = std::max(right, mid + w / 2 - piece + 4);
    }
  }
}

}  // namespace

std::string sketchsvg(const Sketch& k, float scale) {
  float left = 12, right = 12;
  sideroom(k, scale, left, right);
  float w = left + (k.right - k.left) * scale + right;
  float h = kTop + k.top * scale + kBottom;
  Canvas c{k, scale, left, w, h, {}};
  c.add(
      "<svg class=\"piece\" viewBox=\"0 0 %.0f %.0f\" "
      "width=\"%.0f\" height=\"%.0f\" role=\"img\">\n",
      static_cast<double>(w), static_cast<double>(h), static_cast<double>(w),
      static_cast<double>(h));
  c.out += "<title>" + htmlescape(k.name) + "</title>\n";
  c.text("name", c.px((k.left + k.right) / 2), 14, "middle", k.name);

  std::string outline;
  for (std::size_t i = 0; i < k.outline.size(); ++i)
    outline += Canvas::pt(i == 0 ? 'M' : 'L', c.px(k.outline[i].x), c.py(k.outline[i].y));
  outline += "Z";
  c.path("outline", outline);
  for (const std::vector<SketchPoint>& l : k.lines) {
    std::string p;
    for (std::size_t i = 0; i < l.size(); ++i)
      p += Canvas::pt(i == 0 ? 'M' : 'L', c.px(l[i].x), c.py(l[i].y));
    c.path("shaping", p);
  }
  for (const Dimension& d : k.dims) {
    c.add("<g class=\"dim\" data-measure=\"%s\">\n<title>%s</title>\n", measurekey(d.what),
          measurename(d.what));
    if (d.vertical)
      vertical(c, d);
    else
      horizontal(c, d);
    c.out += "</g>\n";
  }
  c.out += "</svg>\n";
  return c.out;
}
