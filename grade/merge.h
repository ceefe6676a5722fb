// The recorded lines of one design printed at several sizes, merged into the
// lines of one printout: a line every size prints with the same words is
// one line with the numbers of every size; a line whose words differ is
// kept once per group of sizes that share it.
#pragma once

#include <string>
#include <vector>

#include "print/engine.h"

// One line of the merged printout and the sizes that print it.
struct MergedLine {
  std::vector<int> sizes;               // indexes of those sizes, ascending
  std::vector<const PrintLine*> lines;  // the line of each, in that order
};

// Whether two lines have the same words: the same kind and pieces, and the
// same text but for their figures. Lines with the same words differ at most
// in their numbers.
bool samewords(const PrintLine& a, const PrintLine& b);

// Merges the lines of each size, in order (bysize[k] the lines of size k).
// Every size's lines appear in the result in their own order, each in one
// merged line; where sizes part, the lines of the earlier sizes come first.
std::vector<MergedLine> mergelines(const std::vector<const std::vector<PrintLine>*>& bysize);

// Whether the numbers of a merged line differ between its sizes.
bool figuresdiffer(const MergedLine& m);

// Whether a line is a row of a table: two of its figures stand side by side
// with only blanks between them, aligned in columns, which numbers in the
// published form would break apart.
bool tabular(const PrintLine& l);

// The numbers of one figure over the sizes of a merged line, as a published
// pattern gives them: the figure itself when every size prints the same,
// otherwise "a (b, c)" with each size's number in turn.
std::string gradedfigure(const std::vector<std::string>& values);

// The text of piece `piece` of a merged line with its figures graded;
// graded, when given, says whether any figure differs between the sizes.
// A blank that only pads a number to its width is dropped when the numbers
// differ, so that the first value stands where the number stood.
std::string gradedpiece(const MergedLine& m, std::size_t piece, bool* graded = nullptr);
