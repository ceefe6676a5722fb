// The entry screens' view of the shell.
#include "app/shell.h"

EntryContext entrycontext(Shell& sh) {
  EntryContext ec{sh.kit, sh.patt, sh.colours, "vns_size.dat", "vns_ndl.dat", [&sh] {
                    setcolours(sh);
                    setmainwindow(sh, 1);
                  }};
  return ec;
}
