// The sections of a printout as the exports give them: every section with
// numbered steps, each step with the counts its writer noted on its line,
// and the rows of each part of the piece from the piece plan.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "pattern/styles.h"
#include "pictures/export.h"

namespace {

// Runs of blanks and line feeds as one blank, none at either end.
std::string squeezed(const std::string& s) {
  std::string r;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (blank && (r.empty() || r.back() == ' ')) continue;
    r += blank ? ' ' : c;
  }
  if (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

bool isstep(const PrintLine& l) {
  return l.kind != kHeading && !l.text.empty() &&
         std::isdigit(static_cast<unsigned char>(l.text[0]));
}

// The underline of a heading: equals signs only.
bool isrule(const std::string& text) {
  return !text.empty() && text.find_first_not_of('=') == std::string::npos;
}

const char* kindof(const std::string& name) {
  auto has = [&](const char* w) { return name.find(w) != std::string::npos; };
  if (has("RIBBING")) return "ribbing";
  if (has("SHOULDER SEAM")) return "seams";
  if (has("COLLAR")) return "collar";
  if (has("BAND")) return "band";
  if (name == "BACK" || name == "BACK AND FRONT") return "back";
  if (name == "FRONT") return "front";
  if (name == "SLEEVES") return "sleeves";
  if (name == "FINISHING") return "finishing";
  return "other";
}

// The rows of each part of a piece. A piece cast on in waste yarn has its
// ribbing in a section of its own, after the pieces.
std::vector<ExportPart> partsof(const Pattern& p, const PiecePlan& plan, const char* kind,
                                const std::string& name) {
  const bool machine = !bodybyhand(p);
  const bool bodyrib = !(machine && ribbingdonelast(p));
  const bool sleeverib = bodyrib && !(machine && isdropshoulder(p));
  std::vector<ExportPart> parts;
  auto add = [&](const char* part, int rows) { parts.push_back({part, rows}); };
  const std::string k = kind;
  if (k == "back" || k == "front") {
    if (bodyrib) add("ribbing", plan.bodyribrows);
    if (k == "front") {
      add("to neck", plan.rowstoneck);
      add("neck", plan.neckrows);
    }
    add("to armhole", plan.rowstoarmhole);
    add("armhole", plan.armholerows);
    if (plan.shldsteps > 0) add("shoulder", 2 * plan.shldsteps);
    add("above ribbing", plan.bodyrows);
  } else if (k == "sleeves") {
    if (sleeverib) add("ribbing", plan.sleeveribrows);
    add("to underarm", plan.sleeverows);
    if (plan.caprows > 0) add("cap", plan.caprows);
  } else if (k == "ribbing") {
    add("ribbing",
        name.find("SLEEVE") != std::string::npos ? plan.sleeveribrows : plan.bodyribrows);
  } else if (k == "collar") {
    add("collar", plan.collarrows);
  }
  return parts;
}

ExportStep stepof(const PrintLine& l) {
  ExportStep s;
  const std::size_t end = l.text.find(' ');
  s.number = l.text.substr(0, end);
  if (!s.number.empty() && s.number.back() == '.') s.number.pop_back();
  s.first = std::atoi(s.number.c_str());
  const std::size_t dash = s.number.find('-');
  s.last = dash == std::string::npos ? s.first : std::atoi(s.number.c_str() + dash + 1);
  s.text = squeezed(end == std::string::npos ? "" : l.text.substr(end));
  s.caston = l.caston;
  s.sts = l.sts;
  s.eachside = l.eachside;
  return s;
}

}  // namespace

std::vector<ExportPiece> exportpieces(const Pattern& p, const PrintCopy& copy) {
  std::vector<ExportPiece> pieces;
  const std::vector<PrintLine>& lines = copy.lines;
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != kHeading) ++end;
    ExportPiece piece;
    piece.heading = squeezed(lines[i].text);
    piece.name = piece.heading.substr(0, piece.heading.find(':'));
    piece.kind = kindof(piece.name);
    for (std::size_t k = i + 1; k < end; ++k) {
      const std::string text = squeezed(lines[k].text);
      if (isstep(lines[k])) {
        piece.steps.push_back(stepof(lines[k]));
      } else if (text.empty() || isrule(text)) {
        continue;
      } else if (piece.steps.empty()) {
        piece.notes.push_back(text);
      } else {
        piece.steps.back().text += " " + text;
      }
    }
    if (lines[i].kind == kHeading && !piece.steps.empty()) {
      piece.caston = piece.steps.front().caston;
      piece.parts = partsof(p, copy.plan, piece.kind, piece.name);
      pieces.push_back(std::move(piece));
    }
    i = end;
  }
  return pieces;
}
