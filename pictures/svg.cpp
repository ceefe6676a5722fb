// A piece schematic as inline SVG: the outline as one closed path, the
// shaping marks dashed, and each dimension line with its length and, in
// small type, the stitches or rows it is knitted over. A label goes where
// its box crosses no outline and no other label: beside its line inside
// the piece where there is room, else outside the piece, joined to its
// line by a leader.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pictures/html.h"
#include "pictures/schematic.h"

namespace {

constexpr float kGap = 14;   // from the outline to an outside dimension line
constexpr float kTier = 24;  // from one outside dimension line to the next
constexpr float kTick = 4;   // half the length of the tick at a line's end
constexpr float kPad = 2;    // kept clear round a label: the halo of its letters
constexpr float kMargin = 6;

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
    case Measure::frontwidth:
      return "frontwidth";
    case Measure::neckopening:
      return "neckopening";
    case Measure::neckedge:
      return "neckedge";
    case Measure::collardepth:
      return "collardepth";
    case Measure::collarends:
      return "collarends";
    case Measure::bandwidth:
      return "bandwidth";
    case Measure::bandlength:
      return "bandlength";
  }
  return "";
}

// The type of each kind of label, as the page's style sheet sets it.
struct Type {
  const char* cls;
  float size;  // px
};
constexpr Type kLen{"len", 11};
constexpr Type kCnt{"cnt", 8.5f};

// Advance widths of DejaVu Sans, the face the page asks for first, in
// thousandths of an em, for the characters from ' ' to '~'. The faces a
// browser falls back to are narrower, so a box from these holds the text.
constexpr short kAdvance[95] = {318,  401, 460, 838, 636, 950, 780, 275,
                                390,  390, 500, 838, 318, 361, 318, 337,  //  !"#$%&'()*+,-./
                                636,  636, 636, 636, 636, 636, 636, 636,
                                636,  636, 337, 337, 838, 838, 838, 531,  // 0-9 :;<=>?
                                1000, 684, 686, 698, 770, 632, 575, 775,
                                752,  295, 295, 656, 557, 863, 748, 787,  // @A-O
                                603,  787, 695, 635, 611, 732, 684, 989,
                                685,  611, 685, 390, 337, 390, 838, 500,  // P-Z [\]^_
                                500,  613, 635, 550, 635, 615, 352, 635,
                                634,  278, 278, 579, 278, 974, 634, 612,  // `a-o
                                635,  635, 411, 521, 392, 634, 592, 818,
                                592,  592, 525, 636, 337, 636, 838};  // p-z {|}~

// The font's ascent and descent in ems: a line's box as a browser gives it.
constexpr float kAscent = 0.93f;
constexpr float kDescent = 0.24f;

float textwidth(std::string_view t, const Type& type) {
  float em = 0;
  for (char ch : t) {
    auto c = static_cast<unsigned char>(ch);
    if ((c & 0xc0) == 0x80) continue;  // inside a UTF-8 sequence
    em += c >= 32 && c < 127 ? kAdvance[c - 32] : 1000;
  }
  return em / 1000 * type.size;
}

struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  bool inside(float x, float y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

struct Seg {
  float x0, y0, x1, y1;
};

// Whether the segment passes through the box.
bool crosses(const Seg& s, const Box& b) {
  // Most segments lie wholly to one side of the box: then no point of
  // them is inside it, and the clipping below would find so too.
  if (std::max(s.x0, s.x1) <= b.x0 || std::min(s.x0, s.x1) >= b.x1 ||
      std::max(s.y0, s.y1) <= b.y0 || std::min(s.y0, s.y1) >= b.y1)
    return false;
  if (b.inside(s.x0, s.y0) || b.inside(s.x1, s.y1)) return true;
  // Clip the segment to the box's slab in x, then in y (Liang-Barsky).
  float t0 = 0, t1 = 1;
  float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {s.x0 - b.x0, b.x1 - s.x0, s.y0 - b.y0, b.y1 - s.y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    float t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

// A line of a label: its type, its text (in the sketch's dimension) and
// its width, which the search for a spot asks for again and again.
struct Line {
  Line(const Type& t, std::string_view s) : type(t), text(s), width(textwidth(s, t)) {}
  Type type;
  std::string_view text;
  float width;
};
// A label of one or more lines.
using Block = std::span<const Line>;

// From one line of a label to the next: the line's box and a little.
float pitch(const Type& t) {
  return (kAscent + kDescent) * t.size + 0.5f;
}

// Where a block goes: x with its anchor, and the top of its first line.
struct Spot {
  float x;
  const char* anchor;  // "start", "middle" or "end"
  float top;
};

// Calls f(line, box) for each line of a block at a spot, with the box the
// line takes, while f returns true; false when f did.
template <class F>
bool eachbox(Block b, const Spot& at, F f) {
  float y = at.top;
  for (const Line& l : b) {
    if (l.text.empty()) continue;
    float w = l.width;
    float x0 = at.anchor[0] == 's' ? at.x : at.anchor[0] == 'e' ? at.x - w : at.x - w / 2;
    if (!f(l, Box{x0, y, x0 + w, y + pitch(l.type)})) return false;
    y += pitch(l.type);
  }
  return true;
}

float height(Block b) {
  float h = 0;
  for (const Line& l : b)
    if (!l.text.empty()) h += pitch(l.type);
  return h;
}

// A coordinate as "%.1f" prints it, written from p (which has room for
// 64 bytes) without printf, for a drawing has hundreds of them; returns its
// end. Ten times a float is exact in a double, and printf rounds that to a
// whole number, to even on a tie.
char* number(char* p, float v) {
  const double tens = std::fabs(static_cast<double>(v) * 10);
  if (!(tens < 1e15))  // huge, infinite or not a number: printf's own words
    return p + std::snprintf(p, 64, "%.1f", static_cast<double>(v));
  auto n = static_cast<std::uint64_t>(tens);
  const double rest = tens - static_cast<double>(n);  // exact
  if (rest > 0.5 || (rest == 0.5 && n % 2 == 1)) ++n;
  if (std::signbit(v)) *p++ = '-';  // "-0.0" too, as printf has it
  p = std::to_chars(p, p + 24, n / 10).ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + n % 10);
  return p;
}

void put(std::string& out, float v) {
  char buf[64];
  out.append(buf, static_cast<std::size_t>(number(buf, v) - buf));
}
void put(std::string& out, std::string_view text) {
  out += text;
}
void put(std::string& out, char c) {
  out += c;
}

// Appends each piece in turn: text as it is, a float as a coordinate.
template <class... Pieces>
void add(std::string& out, const Pieces&... pieces) {
  (put(out, pieces), ...);
}

// "M12.5 -40.0 ": a point of a path, appended at once.
void pt(std::string& out, char op, float x, float y) {
  char buf[2 * 64 + 3];
  char* p = buf;
  *p++ = op;
  p = number(p, x);
  *p++ = ' ';
  p = number(p, y);
  *p++ = ' ';
  out.append(buf, static_cast<std::size_t>(p - buf));
}

// The drawing in the piece's own pixels: x from the centre line, y down
// from the cast-on edge (so the piece lies at negative y). The viewBox is
// set from what was drawn.
struct Layout {
  const Sketch& k;
  float scale;
  std::vector<Seg> outline;    // a label never crosses these
  std::vector<Seg> soft;       // dimension and shaping lines: a label keeps off them if it can
  std::vector<Box> labels;     // placed so far
  std::vector<Box> verticals;  // the outside vertical dimension lines, as thin boxes
  Box extent{0, 0, 0, 0};
  std::string out;  // what is drawn, in the order it is drawn
  // The lines of the labels and the segments of the dimension being
  // drawn, kept from one dimension to the next for their room.
  std::vector<Line> lines;
  std::vector<Seg> segs;

  float px(float x) const { return x * scale; }
  float py(float y) const { return -y * scale; }

  void grow(float x, float y) {
    extent.x0 = std::min(extent.x0, x);
    extent.x1 = std::max(extent.x1, x);
    extent.y0 = std::min(extent.y0, y);
    extent.y1 = std::max(extent.y1, y);
  }

  // Whether a block at a spot is clear of the outline and the labels, and
  // with soft also of the other lines.
  bool clear(Block b, const Spot& at, bool withsoft) const {
    return eachbox(b, at, [&](const Line&, const Box& box) {
      Box padded = box.grown(kPad);
      for (const Seg& s : outline)
        if (crosses(s, padded)) return false;
      for (const Box& l : labels)
        if (l.overlaps(padded)) return false;
      if (withsoft)
        for (const Seg& s : soft)
          if (crosses(s, padded)) return false;
      return true;
    });
  }

  // The first spot that is clear of everything, else the first clear of
  // the outline and the labels; -1 when none is.
  int choose(Block b, std::span<const Spot> tries) const {
    for (bool withsoft : {true, false})
      for (std::size_t i = 0; i < tries.size(); ++i)
        if (clear(b, tries[i], withsoft)) return static_cast<int>(i);
    return -1;
  }

  // Whether a point lies inside the outline (an odd number of its sides
  // cross a ray from the point to the right).
  bool within(float x, float y) const {
    bool in = false;
    for (const Seg& s : outline)
      if ((s.y0 > y) != (s.y1 > y) && x < s.x0 + (y - s.y0) * (s.x1 - s.x0) / (s.y1 - s.y0))
        in = !in;
    return in;
  }

  void place(Block b, const Spot& at) {
    eachbox(b, at, [&](const Line& l, const Box& box) {
      float baseline = box.y0 + kAscent * l.type.size;
      // A label on the piece has its halo in the piece's colour.
      bool in = within((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
      add(out, "<text class=\"", l.type.cls, in ? " in" : "", "\" x=\"", at.x, "\" y=\"", baseline,
          "\" text-anchor=\"", at.anchor, "\">");
      appendescaped(out, l.text);
      out += "</text>\n";
      labels.push_back(box);
      grow(box.x0, box.y0);
      grow(box.x1, box.y1);
      return true;
    });
  }

  // A dimension line (with its extension lines and leader), the segments
  // in segs, as one path.
  void path() {
    out += "<path class=\"dimline\" d=\"";
    for (const Seg& s : segs) {
      pt(out, 'M', s.x0, s.y0);
      pt(out, 'L', s.x1, s.y1);
      soft.push_back(s);
      grow(s.x0, s.y0);
      grow(s.x1, s.y1);
    }
    out.pop_back();  // the blank after the last point
    out += "\"/>\n";
  }

  // The right edge of everything drawn at the height of a box, for a
  // label led out to the right.
  float rightof() const { return extent.x1; }
};

// A dimension's labels, their lines in L.lines: the length and the
// counts a line each, and the length with the counts a line for each part
// ("ribbing + 150 rows" as "ribbing", "+ 150 rows"), to keep beside the
// piece.
struct Labels {
  Block len, cnt, both, split;
};

Labels dimlabels(Layout& L, const Dimension& d) {
  std::vector<Line>& lines = L.lines;
  lines.clear();
  lines.push_back({kLen, d.label});
  lines.push_back({kCnt, d.counts});
  lines.push_back({kLen, d.label});
  std::string_view counts = d.counts;
  std::size_t from = 0;
  for (std::size_t at; (at = counts.find(" + ", from)) != std::string_view::npos; from = at + 1)
    lines.push_back({kCnt, counts.substr(from, at - from)});
  lines.push_back({kCnt, counts.substr(from)});
  Block all(lines);
  return {all.first(1), all.subspan(1, 1), all.first(2), all.subspan(2)};
}

Seg hseg(float x0, float x1, float y) {
  return {x0, y, x1, y};
}
Seg vseg(float x, float y0, float y1) {
  return {x, y0, x, y1};
}

// A label led out to the right of everything drawn, at the height of y,
// with a leader from (fromx, y).
void leadright(Layout& L, Block b, float fromx, float y) {
  float x = L.rightof() + kGap;
  Spot at{x, "start", y - height(b) / 2};
  while (!L.clear(b, at, false)) at.top += kTier / 2;
  L.segs.push_back(hseg(fromx, x - 3, at.top + height(b) / 2));
  L.path();
  L.place(b, at);
}

void horizontal(Layout& L, const Dimension& d) {
  float x1 = L.px(d.a.x), x2 = L.px(d.b.x), y = L.py(d.a.y), mid = (x1 + x2) / 2;
  const Labels text = dimlabels(L, d);
  const Block label = text.len, counts = text.cnt, both = text.both;
  std::vector<Seg>& segs = L.segs;
  segs.clear();
  auto ticks = [&](float at) {
    segs.push_back(hseg(x1, x2, at));
    segs.push_back(vseg(x1, at - kTick, at + kTick));
    segs.push_back(vseg(x2, at - kTick, at + kTick));
  };
  if (d.outside) {
    // Outward from the piece, a line further for each label in the way.
    float at = 0;
    Spot spot{};
    for (int tier = 0; tier < 12; ++tier) {
      at = d.above ? L.py(L.k.top) - kGap - tier * kTier : L.py(0) + kGap + tier * kTier;
      spot = d.above ? Spot{mid, "middle", at - 2 - height(both)} : Spot{mid, "middle", at + 2};
      if (L.clear(both, spot, false)) break;
    }
    segs.push_back(vseg(x1, y, at));
    segs.push_back(vseg(x2, y, at));
    ticks(at);
    L.path();
    L.place(both, spot);
    return;
  }
  float at = L.py(d.drawat);
  ticks(at);
  Spot above{mid, "middle", at - 2 - pitch(kLen)}, below{mid, "middle", at + 2};
  Spot bothabove{mid, "middle", at - 2 - height(both)};
  // The length above the line and the counts below it; or both on one side.
  struct Try {
    Spot len, cnt;
  };
  std::array<Try, 3> tries{{{above, below},
                            {bothabove, {mid, "middle", at - 2 - pitch(kCnt)}},
                            {below, {mid, "middle", at + 2 + pitch(kLen)}}}};
  if (d.textbelow) std::rotate(tries.begin(), tries.begin() + 2, tries.end());
  for (bool withsoft : {true, false}) {
    for (const Try& t : tries) {
      if (L.clear(label, t.len, withsoft) && L.clear(counts, t.cnt, withsoft)) {
        L.path();
        L.place(label, t.len);
        L.place(counts, t.cnt);
        return;
      }
    }
  }
  leadright(L, both, x2, at);
}

void vertical(Layout& L, const Dimension& d) {
  float y1 = L.py(d.a.y), y2 = L.py(d.b.y), mid = (y1 + y2) / 2;
  const Labels text = dimlabels(L, d);
  const Block b = text.split;
  std::vector<Seg>& segs = L.segs;
  segs.clear();
  auto line = [&](float at, float from, float to) {
    segs.push_back(vseg(at, from, to));
    segs.push_back(hseg(at - kTick, at + kTick, y1));
    segs.push_back(hseg(at - kTick, at + kTick, y2));
  };
  if (d.outside) {
    // Beside the piece, a line further out for each line already there.
    float at = 0;
    bool left = !d.right;
    for (int tier = 0;; ++tier) {
      at = left ? L.px(L.k.left) - kGap - tier * kTier * 2
                : L.px(L.k.right) + kGap + tier * kTier * 2;
      Box here{at - 1, std::min(y1, y2), at + 1, std::max(y1, y2)};
      bool taken = false;
      for (const Box& v : L.verticals) taken = taken || v.overlaps(here);
      Spot spot{left ? at - 5 : at + 5, left ? "end" : "start", mid - height(b) / 2};
      if ((!taken && L.clear(b, spot, false)) || tier == 8) {
        L.verticals.push_back(here);
        float xa = L.px(d.a.x), xb = L.px(d.b.x);
        if (xa != at) segs.push_back(hseg(xa, at, y1));
        if (xb != at) segs.push_back(hseg(xb, at, y2));
        line(at, y1, y2);
        L.path();
        L.place(b, spot);
        return;
      }
    }
  }
  // Inside the piece (the front neck depth, in the neck opening): beside
  // the line where the label clears the outline, else above the piece at
  // the end of the line drawn on as a leader.
  float at = L.px(d.drawat);
  const Spot tries[] = {
      {at + 5, "start", mid - height(b) / 2},
      {at - 5, "end", mid - height(b) / 2},
  };
  int pick = L.choose(b, tries);
  if (pick >= 0) {
    line(at, y1, y2);
    L.path();
    L.place(b, tries[pick]);
    return;
  }
  const Block one = text.both;
  float top = std::min(y1, y2);
  Spot spot{};
  for (int tier = 0;; ++tier) {
    float end = L.py(L.k.top) - kGap - tier * kTier;
    spot = {at, "middle", end - 2 - height(one)};
    if (L.clear(one, spot, false) || tier == 12) break;
  }
  line(at, y1, y2);
  segs.push_back(vseg(at, top, spot.top + height(one) + 2));
  L.path();
  L.place(one, spot);
}

}  // namespace

void sketchsvg(std::string& page, const Sketch& k, float scale, const std::string& id, float zoom) {
  // The viewBox, which comes first, is known only when everything is
  // drawn: the outline, the shaping and each dimension's group are drawn
  // into L.out first, and the page takes them from there.
  Layout L{k, scale, {}, {}, {}, {}, {0, 0, 0, 0}, {}, {}, {}};
  // Room for all of it at once: a dimension has at most six segments,
  // and its labels a few lines.
  L.out.reserve(1024 + 640 * k.dims.size());
  L.outline.reserve(k.outline.size());
  L.soft.reserve(k.lines.size() * 4 + k.dims.size() * 6);
  L.labels.reserve(k.dims.size() * 4);
  L.lines.reserve(8);
  L.segs.reserve(8);
  L.out += "<path class=\"outline\" d=\"";
  for (std::size_t i = 0; i < k.outline.size(); ++i) {
    const SketchPoint& a = k.outline[i];
    const SketchPoint& b = k.outline[(i + 1) % k.outline.size()];
    pt(L.out, i == 0 ? 'M' : 'L', L.px(a.x), L.py(a.y));
    L.outline.push_back({L.px(a.x), L.py(a.y), L.px(b.x), L.py(b.y)});
    L.grow(L.px(a.x), L.py(a.y));
  }
  L.out += "Z\"/>\n";
  for (const std::vector<SketchPoint>& l : k.lines) {
    L.out += "<path class=\"shaping\" d=\"";
    for (std::size_t i = 0; i < l.size(); ++i) {
      pt(L.out, i == 0 ? 'M' : 'L', L.px(l[i].x), L.py(l[i].y));
      if (i > 0) L.soft.push_back({L.px(l[i - 1].x), L.py(l[i - 1].y), L.px(l[i].x), L.py(l[i].y)});
    }
    L.out.pop_back();  // the blank after the last point
    L.out += "\"/>\n";
  }
  const std::size_t shapes = L.out.size();
  // Inside dimensions first, while the room outside is free for leaders;
  // each group's place in L.out noted, for the page has them in k.dims' order.
  std::vector<const Dimension*> order;
  for (const Dimension& d : k.dims)
    if (!d.outside) order.push_back(&d);
  for (const Dimension& d : k.dims)
    if (d.outside) order.push_back(&d);
  std::vector<std::pair<std::size_t, std::size_t>> groups(k.dims.size());
  for (const Dimension* d : order) {
    std::size_t from = L.out.size();
    if (d->vertical)
      vertical(L, *d);
    else
      horizontal(L, *d);
    groups[static_cast<std::size_t>(d - k.dims.data())] = {from, L.out.size() - from};
  }

  // Room below every piece for a dimension there, so that the cast-on
  // edges of figures side by side line up.
  L.grow(0, kGap + 2 + pitch(kLen) + pitch(kCnt));
  Box e = L.extent.grown(kMargin);
  float w = e.x1 - e.x0, h = e.y1 - e.y0;
  add(page, "<svg class=\"piece\" viewBox=\"", e.x0, ' ', e.y0, ' ', w, ' ', h, "\" width=\"",
      w * zoom, "\" height=\"", h * zoom, "\" role=\"img\" aria-labelledby=\"", id, "-title ", id,
      "-desc\">\n<title id=\"", id, "-title\">");
  appendescaped(page, k.name);
  std::string name = k.name;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  add(page, "</title>\n<desc id=\"", id, "-desc\">The outline of the ");
  appendescaped(page, name);
  add(page, ", drawn to scale, with ", std::to_string(k.dims.size()),
      " dimension lines; the table below gives each length and what it is knitted over.</desc>\n");
  page.append(L.out, 0, shapes);
  for (std::size_t i = 0; i < k.dims.size(); ++i) {
    add(page, "<g class=\"dim\" data-measure=\"", measurekey(k.dims[i].what), "\">\n<title>",
        measurename(k.dims[i].what), "</title>\n");
    page.append(L.out, groups[i].first, groups[i].second);
    page += "</g>\n";
  }
  page += "</svg>\n";
}

std::string sketchsvg(const Sketch& k, float scale, const std::string& id, float zoom) {
  std::string svg;
  sketchsvg(svg, k, scale, id, zoom);
  return svg;
}
