// A pattern file of N stored patterns made from the golden designs, for
// measuring the batch commands on files of realistic records:
//
//   benchpatt FILE N POS NAME
//
// writes the reserved record and N patterns to FILE. Record POS is the
// golden design called NAME under its own name; every other record is the
// next golden design in turn, named "Filler K" after its place K.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/pattfile.h"
#include "store/recordcopy.h"
#include "tests/support/goldens.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: benchpatt FILE N POS NAME\n");
    return 2;
  }
  const int n = std::atoi(argv[2]);
  const int pos = std::atoi(argv[3]);
  const std::vector<golden::Golden> designs = golden::designs();
  const golden::Golden* chosen = nullptr;
  for (const golden::Golden& g : designs)
    if (std::strcmp(g.pattname, argv[4]) == 0) chosen = &g;
  if (!chosen || n < 1 || pos < 1 || pos > n) {
    std::fprintf(stderr, "benchpatt: no golden design \"%s\", or POS not in 1 to N\n", argv[4]);
    return 2;
  }

  std::vector<Pattern> patterns;
  for (const golden::Golden& g : designs) patterns.push_back(golden::patternof(g));
  PattRecord rec;
  std::snprintf(rec.pattname, sizeof rec.pattname, "%-15s", "RESERVED");
  std::snprintf(rec.designer, sizeof rec.designer, "%-19s", "RESERVED");
  std::string out;
  appendrecord(out, rec);
  for (int k = 1; k <= n; ++k) {
    Pattern p;
    if (k == pos) {
      p = golden::patternof(*chosen);
    } else {
      p = patterns[static_cast<std::size_t>(k) % patterns.size()];
      std::snprintf(p.pattname, sizeof p.pattname, "%-15s",
                    ("Filler " + std::to_string(k)).c_str());
    }
    patttorecord(p, rec);
    appendrecord(out, rec);
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "benchpatt: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
