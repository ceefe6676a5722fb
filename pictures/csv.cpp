// The CSV export: one row a numbered step, with the counts of the JSON
// export, for a spreadsheet. Fields are quoted where they hold a comma, a
// quote or a line break (quotes doubled); lines end in CR LF.
#include "pictures/export.h"

namespace {

std::string cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string count(int n) {
  return n < 0 ? "" : std::to_string(n);
}

}  // namespace

std::string exportcsv(const Pattern& p, const PrintCopy& copy) {
  std::string out = "section,kind,step,first,last,caston,sts,eachside,text\r\n";
  for (const ExportPiece& piece : exportpieces(p, copy)) {
    for (const ExportStep& s : piece.steps) {
      out += cell(piece.name) + "," + piece.kind + "," + cell(s.number) + "," +
             std::to_string(s.first) + "," + std::to_string(s.last) + "," + count(s.caston) + "," +
             count(s.sts) + "," + (s.eachside ? "1" : "0") + "," + cell(s.text) + "\r\n";
    }
  }
  return out;
}
