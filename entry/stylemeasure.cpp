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
    // The size row, and the default measurements of the design: a stored
    // pattern keeps its own, but the limits take the defaults. A size
    // without a row has shown its message: the style screen again.
    if (readsizetable(ec.patt, ec.sizerow, msg, ec.sizetable.c_str()) == 0) continue;
    ec.defaults = defaultmeasurements(ec.patt, ec.sizerow, ec.lastcapsteps ? *ec.lastcapsteps : 0);
    if (ec.patt.dfltmeas) ec.patt = *ec.defaults;
    const ScreenResult result = inpmeasdata(ec, mode);
    if (result != ScreenResult::back) return result;
  }
}
