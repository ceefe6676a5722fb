// The JSON export: the pattern's choices and measurements with their
// units, the gauge, every section with its steps and counts, the finished
// dimensions of the schematics and the yarn. Written by a small writer of
// our own, two blanks a level, one member a line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/yarnband.h"
#include "pattern/options.h"
#include "pattern/patternops.h"
#include "pattern/styles.h"
#include "pattern/version.h"
#include "pictures/export.h"
#include "pictures/schematic.h"
#include "text/utf8.h"

namespace {

// A text made a JSON string: read as the program reads stored texts (UTF-8,
// or an old file's PC characters), quotes and backslashes escaped, control
// characters as \u escapes.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char ch : asutf8(text)) {
    // Read as unsigned so that the bytes of a multi-byte UTF-8 character, 0x80 and up, don't
    // compare as negative numbers below 0x20; they pass through unchanged.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7f) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// A single-precision value with the fewest decimals that read back as it.
std::string floattext(float v) {
  // JSON has no number for infinity or NaN, so both become null.
  if (!std::isfinite(v)) return "null";
  char text[64];
  // Tries 0, 1, 2 and more decimals until strtof gives the same float again: 0.1f fails as "0" and
  // stops at "0.1". A value that no try reproduces keeps its text with eight decimals.
  for (int decimals = 0; decimals <= 8; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(v));
    if (std::strtof(text, nullptr) == v) break;
  }
  return text;
}

// For calculated amounts: the caller sets the decimals and trailing zeros stay, so 12 with one
// decimal is "12.0". A value that is not finite becomes null, as in floattext().
std::string fixed(double v, int decimals) {
  if (!std::isfinite(v)) return "null";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// A text field as the user typed it: without the blanks that pad it.
std::string field(const char* text) {
  // Blanks are taken from the end only; leading ones stay, and a field of nothing but blanks
  // becomes an empty string.
  std::string s = text;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Builds the text in memory and puts in commas, line ends and indentation by itself. Keys and
// values alike pass through before(), which looks at the innermost open container. The caller has
// to pair every open() with a close() of the matching bracket and, inside an object, call key()
// ahead of each value; neither is checked.
class Writer {
 public:
  // A container with one member a line; or, inline, all of its members on
  // the line it opens on (for small ones of plain values).
  void open(char bracket, bool inlined = false) {
    // Has to run before the pushes: the comma and line end belong to the enclosing container,
    // whose count is still the last one here.
    before();
    out_ += bracket;
    counts_.push_back(0);
    inline_.push_back(inlined);
  }
  void close(char bracket) {
    // Both are read before the pops discard them. The line end comes after the pops, so the
    // closing bracket is indented like the line that opened the container; an empty container
    // stays together as [] or {}.
    const bool empty = counts_.back() == 0;
    const bool inlined = inline_.back();
    counts_.pop_back();
    inline_.pop_back();
    if (!empty && !inlined) newline();
    out_ += bracket;
  }
  Writer& key(const char* name) {
    // The flag is set only after before(), which would otherwise clear it and leave out the comma
    // ahead of this key.
    before();
    out_ += quoted(name) + ": ";
    keyed_ = true;
    return *this;
  }
  // The value goes out as it is, so it must already be valid JSON, such as a number from
  // floattext() or the word null.
  void raw(const std::string& value) {
    before();
    out_ += value;
  }
  void text(const std::string& value) { raw(quoted(value)); }
  void number(long value) { raw(std::to_string(value)); }
  void boolean(bool value) { raw(value ? "true" : "false"); }
  // A count the instructions may leave unstated: -1 is null.
  void count(int value) { raw(value < 0 ? "null" : std::to_string(value)); }
  std::string done() { return out_ + "\n"; }

 private:
  void newline() {
    out_ += '\n';
    // Called with the container's own count still on the stack, this indents a member by two
    // blanks for each open container.
    out_.append(2 * counts_.size(), ' ');
  }
  void before() {
    // A value right after its key: key() has already written the separator and counted the member,
    // so nothing is added here.
    if (keyed_) {
      keyed_ = false;
      return;
    }
    // The outermost value has no container, hence no comma or line end before it.
    if (counts_.empty()) return;
    // The old count decides on the comma and the raised one on the blank below: the first member
    // gets neither, the second gets both, as in {"value": 40.5, "unit": "in"}.
    if (counts_.back()++ > 0) out_ += ",";
    if (inline_.back())
      out_ += counts_.back() > 1 ? " " : "";
    else
      newline();
  }
  std::string out_;
  // Members begun so far in each open container, the innermost last; inline_ is pushed and popped
  // in step with it.
  std::vector<int> counts_;
  std::vector<bool> inline_;
  // True only between a key and the value that follows it.
  bool keyed_ = false;
};

const char* unitof(const Pattern& p) {
  return isinches(p) ? "in" : "cm";
}

// A choice by its code, named from its option table.
void choice(Writer& w, const char* name, const OptionTable& table, const char* code) {
  // A code the table doesn't have gives null; the code is still written, with an empty name.
  const OptionEntry* e = findoption(table, code);
  w.key(name).open('{', true);
  w.key("code").text(code);
  w.key("name").text(e ? e->text : "");
  w.close('}');
}

void measurement(Writer& w, const char* name, float value, const char* unit) {
  w.key(name).open('{', true);
  w.key("value").raw(floattext(value));
  w.key("unit").text(unit);
  w.close('}');
}

void pattern(Writer& w, const Pattern& p) {
  w.key("pattern").open('{');
  w.key("name").text(field(p.pattname));
  w.key("designer").text(field(p.designer));
  w.key("knitfor").text(field(p.knitfor));
  w.key("started").text(field(p.startdate));
  w.key("finished").text(field(p.finishdate));
  w.key("yarn").open('{');
  w.key("name").text(field(p.yarnname));
  w.key("colour").text(field(p.yarncolour));
  w.key("content").text(field(p.yarncontent));
  w.key("washing").text(field(p.washing));
  w.close('}');
  w.key("units").text(unitof(p));
  w.key("knitting").open('{');
  choice(w, "body", methodtable, p.bodymethod);
  choice(w, "ribbing", methodtable, p.ribmethod);
  choice(w, "ribbingorder", ribfirsttable, p.ribfirst);
  choice(w, "needletype", needletypetable, p.needletype);
  choice(w, "machine", brandtable, p.machbrand);
  // Needle sizes by hand, machine settings (keyplate or dial) otherwise.
  w.key("bodyneedle").raw(floattext(p.bodyneedle));
  w.key("ribneedle").raw(floattext(p.ribneedle));
  w.close('}');
  w.key("choices").open('{');
  choice(w, "sex", sextable, p.sex);
  w.key("size").number(p.stdsize);
  choice(w, "ease", easetable, p.ease);
  choice(w, "garment", garmtypetable, p.garmtype);
  choice(w, "style", garmstyletable, p.garmstyle);
  choice(w, "length", garmlengthtable, p.garmlength);
  choice(w, "shoulder", shouldertable, p.shoulder);
  choice(w, "sleeve", sleevetable, p.sleeve);
  choice(w, "neckline", necklinetable, p.neckline);
  choice(w, "collar", collartable, p.collar);
  choice(w, "ribstitch", ribstitchtable, p.ribstitch);
  w.close('}');
  const char* u = unitof(p);
  w.key("measurements").open('{');
  measurement(w, "chest", p.chest, u);
  measurement(w, "bodylength", p.bodylength, u);
  measurement(w, "bodyribdepth", p.bodyribdepth, u);
  measurement(w, "bodyrib", p.bodyrib, u);
  measurement(w, "backwidth", p.backwidth, u);
  measurement(w, "sleevelength", p.sleevelength, u);
  measurement(w, "sleeveribdepth", p.sleeveribdepth, u);
  measurement(w, "sleeverib", p.sleeverib, u);
  measurement(w, "armhole", p.armhole, u);
  measurement(w, "sleevetop", p.sleevetop, u);
  measurement(w, "sleevebottom", p.sleevebottom, u);
  measurement(w, "backneck", p.backneck, u);
  measurement(w, "frontneckwidth", p.frontneckwidth, u);
  measurement(w, "frontneckdepth", p.frontneckdepth, u);
  measurement(w, "collarlength", p.collarlength, u);
  w.close('}');
  w.close('}');
}

void gauge(Writer& w, const Pattern& p) {
  w.key("gauge").open('{');
  w.key("stitches").raw(floattext(p.gaugests));
  w.key("rows").raw(floattext(p.gaugerows));
  measurement(w, "over", static_cast<float>(gaugesquare(p)), unitof(p));
  w.key("stitchesperunit").raw(floattext(p.stsperunit));
  w.key("rowsperunit").raw(floattext(p.rowsperunit));
  w.close('}');
}

void pieces(Writer& w, const Pattern& p, const PrintCopy& copy) {
  w.key("pieces").open('[');
  for (const ExportPiece& piece : exportpieces(p, copy)) {
    w.open('{');
    w.key("name").text(piece.name);
    w.key("heading").text(piece.heading);
    w.key("kind").text(piece.kind);
    w.key("caston").count(piece.caston);
    w.key("parts").open('[');
    for (const ExportPart& part : piece.parts) {
      w.open('{', true);
      w.key("part").text(part.part);
      w.key("rows").number(part.rows);
      w.close('}');
    }
    w.close(']');
    w.key("notes").open('[');
    // Array elements have no key, so before() sets the comma and line for each.
    for (const std::string& note : piece.notes) w.text(note);
    w.close(']');
    w.key("steps").open('[');
    for (const ExportStep& s : piece.steps) {
      w.open('{');
      w.key("step").text(s.number);
      w.key("first").number(s.first);
      w.key("last").number(s.last);
      // Goes through count(), not number(), so that a negative count comes out as null.
      w.key("caston").count(s.caston);
      w.key("sts").count(s.sts);
      w.key("eachside").boolean(s.eachside);
      w.key("text").text(s.text);
      w.close('}');
    }
    w.close(']');
    w.close('}');
  }
  w.close(']');
}

void dimensions(Writer& w, const Pattern& p, const PiecePlan& plan) {
  w.key("dimensions").open('[');
  // The sketches are flattened into one array, so each dimension repeats the name of its piece.
  for (const Sketch& sketch : schematics(p, plan)) {
    for (const Dimension& d : sketch.dims) {
      w.open('{', true);
      w.key("piece").text(sketch.name);
      w.key("measure").text(measurename(d.what));
      // The length keeps its full precision, while the label is rounded to one decimal with its
      // unit: 20.26 inches gives 20.26 here and "20.3 in" there.
      w.key("length").raw(floattext(d.length));
      w.key("unit").text(unitof(p));
      w.key("label").text(d.label);
      w.key("over").text(d.counts);
      w.close('}');
    }
  }
  w.close(']');
}

void amount(Writer& w, const char* name, const YarnAmount& a) {
  w.key(name).open('{', true);
  w.key("stitchrows").number(a.stitchrows);
  w.key("metres").raw(fixed(a.metres, 1));
  w.key("yards").raw(fixed(a.yards, 1));
  w.key("grams").raw(fixed(a.grams, 1));
  w.key("balls").number(a.balls);
  w.close('}');
}

// Writes the stitch counts first, then two independent estimates: from the knitted size of one
// ball, and from the ball band. Either one is null when the request doesn't supply it, so the
// members are the same in every export.
void yarn(Writer& w, const Pattern& p, const PiecePlan& plan, const PrintRequest& req) {
  w.key("yarnamount").open('{');
  w.key("stitchrows").open('{', true);
  w.key("body").number(plan.bodyyarn);
  w.key("ribbing").number(plan.ribyarn);
  w.key("collar").number(plan.collaryarn);
  w.key("total").number(static_cast<long>(plan.bodyyarn) + plan.ribyarn + plan.collaryarn);
  w.close('}');
  // Widened before multiplying: 200 stitches by 300 rows are 60000, more than 16 bits hold with a
  // sign.
  const int32_t perball = static_cast<int32_t>(req.ballsts) * req.ballrows;
  // A ball size with a zero in it counts as not given, which also keeps zero from reaching
  // yarnballs().
  if (req.withyarn && perball > 0) {
    const float body = yarnballs(plan.bodyyarn, static_cast<float>(perball));
    const float ribbing = yarnballs(plan.ribyarn, static_cast<float>(perball));
    const float collar = yarnballs(plan.collaryarn, static_cast<float>(perball));
    w.key("ballknits").open('{');
    w.key("stitches").number(req.ballsts);
    w.key("rows").number(req.ballrows);
    w.key("balls").open('{', true);
    w.key("body").raw(fixed(body, 1));
    w.key("ribbing").raw(fixed(ribbing, 1));
    w.key("collar").raw(fixed(collar, 1));
    // Added up before rounding, so it can differ from the sum of the printed parts: three times
    // 1.04 prints as 1.0 each but 3.1 in total.
    w.key("total").raw(fixed(body + ribbing + collar, 1));
    w.close('}');
    w.close('}');
  } else {
    w.key("ballknits").raw("null");
  }
  // The early return has to close "yarnamount" itself; past this point req.band can be
  // dereferenced.
  if (!req.band) {
    w.key("ballband").raw("null");
    w.close('}');
    return;
  }
  const YarnBand& y = *req.band;
  const YarnNeeds n = yarnneeds(p, plan, y);
  w.key("ballband").open('{');
  w.key("ball").open('{', true);
  w.key("metres").raw(fixed(y.ballmetres, 1));
  w.key("yards").raw(fixed(y.ballmetres / kMetresPerYard, 1));
  w.key("grams").raw(fixed(y.ballgrams, 1));
  w.close('}');
  w.key("swatch").open('{');
  w.key("width").raw(fixed(n.swatchwidth, 2));
  w.key("height").raw(fixed(n.swatchheight, 2));
  w.key("unit").text(unitof(p));
  w.key("stitches").raw(fixed(n.swatchsts, 2));
  w.key("rows").raw(fixed(n.swatchrows, 2));
  w.key("metres").raw(fixed(n.swatchmetres, 2));
  w.key("grams").raw(fixed(n.swatchgrams, 2));
  w.close('}');
  w.key("margin").number(y.margin);
  amount(w, "body", n.body);
  amount(w, "ribbing", n.ribbing);
  amount(w, "collar", n.collar);
  amount(w, "total", n.total);
  w.close('}');
  w.close('}');
}

}  // namespace

// One Writer passes through all the sections, so the order of these calls is the order of the
// members in the export. Each section opens and closes its own container, which leaves the
// outermost object as the only one open between calls.
std::string exportjson(const Pattern& stored, const PrintCopy& copy, const PrintRequest& req) {
  // The texts as every output shows them: control characters marked.
  const Pattern p = markedtexts(stored);
  Writer w;
  w.open('{');
  w.key("format").text("tolvanik-design");
  w.key("version").number(kExportVersion);
  w.key("program").text(std::string("TOLVANIK SWEATER DESIGN ") + kVersionText);
  pattern(w, p);
  gauge(w, p);
  w.key("method").text(copy.byhand ? "hand" : "machine");
  pieces(w, p, copy);
  dimensions(w, p, copy.plan);
  yarn(w, p, copy.plan, req);
  w.close('}');
  return w.done();
}
