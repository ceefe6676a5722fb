// The yarn section of the ball band on the HTML page: its lines about the
// ball and the swatch as paragraphs, the amounts as a table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "print/driver.h"

// Whether the section of lines[from] (its heading) to lines[to] is the yarn
// section a ball band gave (copy.band set).
bool isyarnband(const PrintCopy& copy, const std::vector<PrintLine>& lines, std::size_t from,
                std::size_t to);

// That section as HTML.
std::string yarnbandsection(const Pattern& p, const PrintCopy& copy,
                            const std::vector<PrintLine>& lines, std::size_t from, std::size_t to);

// The style the section's table needs, for the page's style sheet where
// the page has the section: on a screen too narrow for its columns it
// scrolls across in a box of its own; on paper it is whole.
extern const char* const kYarnTableStyle;
