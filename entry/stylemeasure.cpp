// The size, style and measurements step of the data entry: the size and
// style screen, the size row (with the default measurements when they are to
// be rebuilt), then the measurements screen, whose PgUp comes back here.
#include "entry/screens.h"
#include "kit/msgline.h"
#include "tables/size.h"

ScreenResult stylemeasure(EntryContext& ec, EntryMode mode) {
  Kit& kit = ec.kit;
  const MsgFn msg = [&kit](const char* text) { msgline(kit, text); };
  for (;;) {
    if (inpstyledata(ec, mode) == ScreenResult::quit) return ScreenResult::quit;
    // A stored pattern keeps its measurements, but their limits need the
    // size row. A size without a row has shown its message: the style
    // screen again.
    const int16_t found = ec.patt.dfltmeas
                              ? dfltmeasure(ec.patt, ec.lastcapsteps ? *ec.lastcapsteps : 0,
                                            ec.sizerow, msg, ec.sizetable.c_str())
                              : readsizetable(ec.patt, ec.sizerow, msg, ec.sizetable.c_str());
    if (found == 0) continue;
    const ScreenResult result = inpmeasdata(ec, mode);
    if (result != ScreenResult::back) return result;
  }
}
