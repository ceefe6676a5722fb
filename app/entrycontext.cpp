// What the shell hands to every entry screen.
#include "app/entrycontext.h"

#include "app/startup.h"

EntryContext entrycontext(Shell& sh) {
  return EntryContext{.kit = sh.kit,
                      .patt = sh.patt,
                      .colours = sh.colours,
                      // A new colour scheme: the colours again, the main window redrawn in them.
                      .schemechanged =
                          [&sh] {
                            setcolours(sh);
                            setmainwindow(sh, 1);
                          },
                      .answers = &sh.answers,
                      .lastcapsteps = &sh.lastcapsteps};
}
