/*
 * Turns a size list into graded copies of one pattern and renders them in the requested form. The
 * same size table serves the parsing and the grading, and both failures return before out is
 * written.
 */
#include "app/gradedbatch.h"

#include <cstdint>
#include <vector>

#include "grade/gradedprint.h"
#include "grade/sizelist.h"
#include "pictures/html.h"
#include "pictures/schematic.h"
#include "tables/size.h"

int printgraded(const Pattern& p, const char* list, const PrintRequest& req, GradedForm form,
                const MsgFn& msg, std::string& out, std::string& why, bool largeprint, bool ascii) {
  const std::vector<SizeEntry> table = readsizeentries(sizefile);
  std::vector<int16_t> sizes;
  if (!parsesizes(list, p, sizesofsex(p, table), sizes, why)) return 2;
  const std::vector<GradedSize> graded = gradesizes(p, sizes, req, msg, table);
  if (graded.empty()) return 3;
  PrintCopy copy;
  // The copy is collected for the HTML page alone, which is built from it.
  out = gradedprintout(graded, req.todaydate, form == GradedForm::html ? &copy : nullptr);
  if (form == GradedForm::html)
    out = htmlprintout(graded[0].patt, copy, req.todaydate, gradedschematics(graded), largeprint);
  // Replaces the text printout made above; graded[0] exists because an empty result has already
  // returned.
  if (form == GradedForm::schematic)
    out = textschematics(graded[0].patt, gradedschematics(graded), ascii);
  return 0;
}
