// The graded printout: one design printed for several sizes at once, as a
// published pattern is written. A heading with a table of the finished
// measurements, a column per size; then the instructions, each step once
// with its numbers "a (b, c, d)", or once per group of sizes whose words
// differ ("Sizes 34 and 36 only: ..."). Built from the lines the page engine
// recorded for each size and from each size's piece plan.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pattern/message.h"
#include "pattern/pattern.h"
#include "pictures/schematic.h"
#include "print/driver.h"
#include "tables/size.h"

// One size of a graded printout: its pattern and what its print recorded.
struct GradedSize {
  Pattern patt;
  PrintCopy copy;
};

// The stored pattern p at each of sizes (standard sizes, ascending): the
// pattern (gradesize), then the lines and plan of its printout for req. A
// size that cannot be held to its limits, or that the style checks or the
// calculation refuse, is left out; its messages, like every warning, go to
// msg as "size N: message". table is the size table (readsizeentries).
std::vector<GradedSize> gradesizes(const Pattern& p, const std::vector<int16_t>& sizes,
                                   const PrintRequest& req, const MsgFn& msg,
                                   const std::vector<SizeEntry>& table);

// The sizes table holds for the pattern's sex, in file order.
std::vector<int16_t> sizesofsex(const Pattern& p, const std::vector<SizeEntry>& table);

// The printout bytes of the graded sizes (at least one), laid out by the
// page engine as the print file is; copy, when given, receives what the
// HTML page is made from: the lines, the header texts and the first size's
// plan. With one size this is that size's own printout, byte for byte.
std::string gradedprintout(const std::vector<GradedSize>& sizes, const char* todaydate,
                           PrintCopy* copy = nullptr);

// The sizes of a graded printout as its page header names them:
// "Woman's sizes 34 (36, 38) for Anna", or the first to the last size when
// the list does not fit the header.
std::string gradedsizedesc(const std::vector<GradedSize>& sizes);

// The schematics of the first size with every dimension labelled for all
// sizes in the published form: "17.6 (18.6, 19.6) in", "90 (96, 102) sts".
std::vector<Sketch> gradedschematics(const std::vector<GradedSize>& sizes);
