// The size, style and measurements step of the data entry: the size and
// style screen, the size row (with the default measurements when they are to
// be rebuilt), then the measurements screen, whose PgUp comes back here.
#include "calc/plan.h"
#include "entry/screens.h"
#include "kit/msgline.h"
#include "tables/size.h"

int16_t stylemeasure(EntryContext& ec, int16_t mode) {
  Kit& kit = ec.kit;
  const MsgFn msg = [&kit](const char* text) { msgline(kit, text); };
  const PiecePlan noplan;
  for (;;) {
    if (inpstyledata(ec, mode) == 0) return 0;
    // The default measurements, worked on a copy: a stored pattern keeps
    // its own, but the limits need the size row and take the defaults. A
    // size without a row has shown its message: the style screen again.
    Pattern defaults = ec.patt;
    if (dfltmeasure(defaults, ec.lastplan ? *ec.lastplan : noplan, ec.sizerow, msg,
                    ec.sizetable.c_str()) == 0)
      continue;
    if (ec.patt.dfltmeas) ec.patt = defaults;
    ec.defaults = defaults;
    const int16_t result = inpmeasdata(ec, mode);
    if (result != 2) return result;
  }
}
