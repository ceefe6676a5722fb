// tolvanik print NAME --sizes LIST: the stored pattern graded over the sizes
// of LIST, as the print file, the HTML page or the terminal schematics.
#pragma once

#include <string>

#include "pattern/message.h"
#include "pattern/pattern.h"
#include "print/driver.h"

enum class GradedForm { text, html, schematic };

// The graded printout of p over the sizes list (the command line's text) for
// req, in out: 0. A list that names no size of the size table gives 2 with
// why saying what is wrong; 3 when every size was refused. Each refusal and
// warning has gone to msg, naming its size. A missing size table throws
// FatalError. The HTML page in large print with largeprint, the terminal
// schematics in plain ASCII with ascii.
int printgraded(const Pattern& p, const char* list, const PrintRequest& req, GradedForm form,
                const MsgFn& msg, std::string& out, std::string& why, bool largeprint = false,
                bool ascii = false);
