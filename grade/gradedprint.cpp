#include "grade/gradedprint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/yarnband.h"
#include "grade/gradesize.h"
#include "grade/merge.h"
#include "grade/sizelist.h"
#include "pattern/styles.h"

namespace {

// A graded piece longer than this is given to the page engine in parts, so
// that no wrapped rest runs past the margin.
constexpr std::size_t kPartMax = 66;

std::string trimmed(const char* s) {
  std::string t = s;
  std::size_t e = t.find_last_not_of(' ');
  return e == std::string::npos ? "" : t.substr(0, e + 1);
}

std::string label(const GradedSize& g) {
  return sizelabel(g.patt, g.patt.stdsize);
}

// "Size 38 only:", "Sizes 34 and 36 only:", "Sizes 34, 36 and 38 only:".
std::string sizesonly(const std::vector<GradedSize>& sizes, const std::vector<int>& which) {
  std::string out = which.size() == 1 ? "Size " : "Sizes ";
  for (std::size_t i = 0; i < which.size(); ++i) {
    if (i > 0) out += i + 1 == which.size() ? " and " : ", ";
    out += label(sizes[static_cast<std::size_t>(which[i])]);
  }
  return out + " only:";
}

// Where text may be cut into two pieces that the engine joins again as they
// were: at one blank between words, or at the two after a full stop.
std::size_t cutbefore(const std::string& text, std::size_t most) {
  for (std::size_t i = std::min(most, text.size() - 1); i > 0; --i) {
    if (text[i] != ' ' || text[i - 1] == ' ') continue;
    const bool stop = text[i - 1] == '.';
    const std::size_t next = i + (stop ? 2 : 1);
    if (next >= text.size() || text[next] == ' ' || text[next] == '.' || text[next] == ',')
      continue;
    if (stop && text[i + 1] != ' ') continue;
    return i;
  }
  return 0;
}

// Prints one piece; a graded one that grew long goes in parts.
void say(PageEngine& e, int16_t kind, std::string text, bool graded) {
  const int16_t cont = (kind == kNewLine5 || kind == kCont5) ? kCont5 : kCont;
  while (graded && text.size() > kPartMax) {
    std::size_t cut = cutbefore(text, kPartMax);
    if (cut == 0) break;
    pattext(e, kind, text.substr(0, cut).c_str());
    kind = cont;
    text.erase(0, cut + (text[cut - 1] == '.' ? 2 : 1));
  }
  pattext(e, kind, text.c_str());
}

// One merged line: each piece with its numbers graded, after the sizes it
// is for when not all sizes print it.
void printmerged(PageEngine& e, const MergedLine& m, const std::vector<GradedSize>& sizes) {
  const PrintLine& first = *m.lines[0];
  bool forsome = m.sizes.size() < sizes.size();
  // A line of the ball band's table stays one for the HTML page.
  e.yarntable = first.yarntable;
  for (std::size_t i = 0; i < first.pieces.size(); ++i) {
    int16_t kind = first.pieces[i].kind;
    bool changed = false;
    std::string text = gradedpiece(m, i, &changed);
    if (i == 0 && forsome) {
      // After the line breaks and blanks a text may start with.
      std::size_t lead = 0;
      if (text.find('\n') != std::string::npos) lead = text.find_first_not_of("\n ");
      if (lead == std::string::npos) lead = text.size();
      pattext(e, kind, (text.substr(0, lead) + sizesonly(sizes, m.sizes)).c_str());
      kind = kind == kNewLine5 ? kCont5 : kCont;
      text.erase(0, lead);
    }
    say(e, kind, text, changed);
  }
  e.yarntable = false;
}

// ---- The table of finished measurements, a column per size ----

constexpr int kLabelWidth = 20;  // the label column, after the margin
constexpr int kColumn = 6;       // each size's column
constexpr int kColumns = (PageEngine::linewidth - kLabelWidth) / kColumn;

struct TableRow {
  const char* label;
  float Pattern::*value;
};

// The measurements the heading's table prints for the style, in its order
// down the body, neck and sleeve columns.
std::vector<TableRow> tablerows(const Pattern& p) {
  std::vector<TableRow> rows = {{"Chest", &Pattern::chest}, {"Ribbing width", &Pattern::bodyrib}};
  if (shapedarmhole(p)) rows.push_back({"Back width", &Pattern::backwidth});
  rows.push_back({"Body length", &Pattern::bodylength});
  rows.push_back({"  include ribbing", &Pattern::bodyribdepth});
  if (!isboatneck(p)) {
    rows.push_back({"Front neck width", &Pattern::frontneckwidth});
    rows.push_back({"Front neck depth", &Pattern::frontneckdepth});
  }
  if (!isoverlapboat(p)) rows.push_back({"Back neck width", &Pattern::backneck});
  rows.push_back({"Collar length", &Pattern::collarlength});
  rows.push_back({"Armhole", &Pattern::armhole});
  if (!isdropshoulder(p) && !nosleeves(p)) rows.push_back({"Sleeve top", &Pattern::sleevetop});
  if (isinset(p))
    rows.push_back({"Ribbing depth", &Pattern::sleeveribdepth});
  else if (!iscapsleeve(p))
    rows.push_back({"Sleeve bottom", &Pattern::sleevebottom});
  rows.push_back({"Sleeve ribbing", &Pattern::sleeverib});
  if (!isinset(p)) {
    rows.push_back({"Sleeve length", &Pattern::sleevelength});
    rows.push_back({"  include ribbing", &Pattern::sleeveribdepth});
  }
  return rows;
}

void printtable(PageEngine& e, const std::vector<GradedSize>& sizes) {
  const Pattern& p = sizes[0].patt;
  pattout(e, kHeading, "FINISHED MEASUREMENTS (%s) :    with %s fit", p.unitsname, p.easename);
  // As many blocks of columns as the sizes need.
  for (std::size_t from = 0; from < sizes.size(); from += kColumns) {
    const std::size_t to = std::min(sizes.size(), from + kColumns);
    if (from > 0) pattext(e, kNewLine, "");
    std::string line = std::string(2, ' ') + "Size";
    line.resize(kLabelWidth, ' ');
    char cell[32];
    for (std::size_t k = from; k < to; ++k) {
      std::snprintf(cell, sizeof cell, "%*s", kColumn, label(sizes[k]).c_str());
      line += cell;
    }
    pattext(e, kNewLine, line.c_str());
    for (const TableRow& r : tablerows(p)) {
      line = std::string(2, ' ') + r.label;
      line.resize(kLabelWidth, ' ');
      for (std::size_t k = from; k < to; ++k) {
        std::snprintf(cell, sizeof cell, "%*.1f", kColumn,
                      static_cast<double>(sizes[k].patt.*r.value));
        line += cell;
      }
      pattext(e, kNewLine, line.c_str());
    }
  }
}

// ---- Schematic labels ----

// The numbers of a length or count label, its first word on: "17.6 in" is
// 17.6 and "in".
struct Labelled {
  std::string number;
  std::string rest;
};

Labelled labelled(const std::string& text) {
  std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return {text, ""};
  return {text.substr(0, blank), text.substr(blank)};
}

// Graded form of one label over the sizes, part by part (" + " between).
std::string gradedlabel(const std::vector<std::string>& texts) {
  std::vector<std::vector<std::string>> parts;
  for (const std::string& t : texts) {
    std::vector<std::string> split;
    std::size_t from = 0;
    for (std::size_t at; (at = t.find(" + ", from)) != std::string::npos; from = at + 3)
      split.push_back(t.substr(from, at - from));
    split.push_back(t.substr(from));
    parts.push_back(split);
  }
  std::string out;
  for (std::size_t i = 0; i < parts[0].size(); ++i) {
    std::vector<std::string> numbers;
    const std::string rest = labelled(parts[0][i]).rest;
    bool same = true;
    for (const auto& split : parts) {
      if (i >= split.size() || labelled(split[i]).rest != rest) same = false;
      if (i < split.size()) numbers.push_back(labelled(split[i]).number);
    }
    if (!same) return texts[0];  // no shared shape: the first size's own
    out += (i > 0 ? " + " : "") + gradedfigure(numbers) + rest;
  }
  return out;
}

}  // namespace

std::vector<GradedSize> gradesizes(const Pattern& p, const std::vector<int16_t>& sizes,
                                   const PrintRequest& req, const MsgFn& msg,
                                   const std::vector<SizeEntry>& table) {
  std::vector<GradedSize> out;
  // Messages name their size.
  auto sayfor = [&](int16_t size) {
    return [&msg, name = "size " + sizelabel(p, size) + ": "](const char* text) {
      if (msg) msg((name + (text + std::strspn(text, " "))).c_str());
    };
  };
  // Without its own size's row the pattern grades to no other size.
  SizeRow own;
  const bool ownrow = findsizerow(p, table, own, sayfor(p.stdsize)) == 1;
  PrintRequest lines = req;
  lines.linesonly = true;
  lines.lastcapsteps = nullptr;
  std::string none;
  for (int16_t size : sizes) {
    GradedSize g;
    const MsgFn said = sayfor(size);
    Pattern at = p;
    at.stdsize = size;
    SizeRow row;
    if (size != p.stdsize && (!ownrow || findsizerow(at, table, row, said) != 1)) continue;
    if (!gradesize(p, own, size, row, g.patt, said)) continue;
    if (!makeprintout(g.patt, lines, said, nullptr, none, &g.copy)) continue;
    out.push_back(std::move(g));
  }
  return out;
}

std::vector<int16_t> sizesofsex(const Pattern& p, const std::vector<SizeEntry>& table) {
  std::vector<int16_t> sizes;
  for (const SizeEntry& e : table)
    if (e.sex == p.sex[0]) sizes.push_back(e.size);
  return sizes;
}

std::string gradedsizedesc(const std::vector<GradedSize>& sizes) {
  const Pattern& p = sizes[0].patt;
  std::vector<std::string> labels;
  for (const GradedSize& g : sizes) labels.push_back(label(g));
  const std::string knitfor = trimmed(p.knitfor);
  std::string desc =
      std::string(p.sexname) + "'s sizes " + gradedfigure(labels) + " for " + knitfor;
  if (desc.size() > sizeof PageEngine{}.sizedesc - 1)
    desc = std::string(p.sexname) + "'s sizes " + labels.front() + " to " + labels.back() +
           " for " + knitfor;
  return desc;
}

std::string gradedprintout(const std::vector<GradedSize>& sizes, const char* todaydate,
                           PrintCopy* copy) {
  const GradedSize& first = sizes[0];
  const bool graded = sizes.size() > 1;
  PageEngine e;
  e.units = first.patt.units[0];
  std::snprintf(e.pattname, sizeof e.pattname, "%s", first.patt.pattname);
  std::snprintf(e.todaydate, sizeof e.todaydate, "%s", todaydate ? todaydate : "");
  std::snprintf(e.garmdesc, sizeof e.garmdesc, "%s", first.copy.garmdesc.c_str());
  std::snprintf(e.sizedesc, sizeof e.sizedesc, "%s",
                graded ? gradedsizedesc(sizes).c_str() : first.copy.sizedesc.c_str());
  if (copy) {
    *copy = PrintCopy{};
    e.lines = &copy->lines;
  }

  std::vector<const std::vector<PrintLine>*> bysize;
  for (const GradedSize& g : sizes) bysize.push_back(&g.copy.lines);
  const std::vector<MergedLine> merged = mergelines(bysize);

  // The yarn of every size from the ball band, as calc/yarnband gave it to
  // that size's printout.
  std::vector<SizeYarn> yarn;
  if (graded && first.copy.band)
    for (const GradedSize& g : sizes)
      yarn.push_back({label(g), yarnneeds(g.patt, g.copy.plan, *g.copy.band)});

  pattout(e, kStartPrint, " ");
  bool table = false, yarntable = false;
  for (const MergedLine& m : merged) {
    if (graded && m.lines[0]->measures) {
      if (!table) printtable(e, sizes);
      table = true;
      continue;
    }
    if (!yarn.empty() && m.lines[0]->yarntable) {
      if (!yarntable) printgradedyarn(e, yarn, iscardigan(first.patt));
      yarntable = true;
      continue;
    }
    // A table's row keeps its columns: one row for each group of sizes
    // with the same numbers.
    if (m.sizes.size() > 1 && tabular(*m.lines[0]) && figuresdiffer(m)) {
      std::vector<MergedLine> groups;
      for (std::size_t k = 0; k < m.sizes.size(); ++k) {
        const MergedLine one{{m.sizes[k]}, {m.lines[k]}};
        auto same = [&](const MergedLine& g) { return g.lines[0]->text == m.lines[k]->text; };
        auto g = std::find_if(groups.begin(), groups.end(), same);
        if (g == groups.end()) {
          groups.push_back(one);
        } else {
          g->sizes.push_back(m.sizes[k]);
          g->lines.push_back(m.lines[k]);
        }
      }
      for (const MergedLine& g : groups) printmerged(e, g, sizes);
      continue;
    }
    printmerged(e, m, sizes);
  }
  pattout(e, kPageEject, " ");
  if (copy) {
    copy->plan = first.copy.plan;
    copy->band = first.copy.band;
    copy->sizeyarn = std::move(yarn);
    copy->byhand = first.copy.byhand;
    copy->garmdesc = e.garmdesc;
    copy->sizedesc = e.sizedesc;
    copy->sizes = static_cast<int>(sizes.size());
  }
  return std::move(e.out);
}

std::vector<Sketch> gradedschematics(const std::vector<GradedSize>& sizes) {
  std::vector<std::vector<Sketch>> all;
  for (const GradedSize& g : sizes) all.push_back(schematics(g.patt, g.copy.plan));
  std::vector<Sketch> out = all[0];
  for (std::size_t piece = 0; piece < out.size(); ++piece) {
    for (std::size_t d = 0; d < out[piece].dims.size(); ++d) {
      std::vector<std::string> lengths, counts;
      bool shared = true;
      for (const auto& pieces : all) {
        if (piece >= pieces.size() || pieces[piece].name != out[piece].name ||
            d >= pieces[piece].dims.size() ||
            pieces[piece].dims[d].what != out[piece].dims[d].what) {
          shared = false;
          break;
        }
        lengths.push_back(pieces[piece].dims[d].label);
        counts.push_back(pieces[piece].dims[d].counts);
      }
      if (!shared) continue;
      out[piece].dims[d].label = gradedlabel(lengths);
      if (!counts[0].empty()) out[piece].dims[d].counts = gradedlabel(counts);
    }
  }
  return out;
}
