// The HTML printout: one self-contained page (no script, no external file)
// with the instructions of the print file, laid out from the same lines the
// page engine wrote, and the schematics of the pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pattern/pattern.h"
#include "pictures/schematic.h"
#include "print/driver.h"

// Text made safe inside HTML elements and attribute values: the markup
// characters as entities, control characters as "?" (a line end stays one),
// bytes that are not UTF-8 as U+FFFD.
std::string htmlescape(const std::string& text);
// The same appended to out.
void appendescaped(std::string& out, std::string_view text);

// The HTML document of a printout: copy is what makeprintout() recorded for
// pattern p; todaydate the date of the page-1 header. With largeprint, for
// a reader with low vision: a large sans serif face in one column, no
// italics, high contrast and the schematics larger.
std::string htmlprintout(const Pattern& p, const PrintCopy& copy, const char* todaydate,
                         bool largeprint = false);
// The same with the schematics given (a graded printout labels them for
// every size).
std::string htmlprintout(const Pattern& p, const PrintCopy& copy, const char* todaydate,
                         const std::vector<Sketch>& pieces, bool largeprint = false);
