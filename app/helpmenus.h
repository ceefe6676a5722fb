// The help menus: the help menu with its three submenus, each entry showing
// one or two topics of the help text through the kit's help viewer.
#pragma once

#include <string>

#include "app/shell.h"

// The help files: PREFIX.ndx and PREFIX.hlp in the current folder, shown
// in a window over the whole screen. Called once per run.
void helpinit(Shell& sh, const std::string& prefix = "vns");
// Shows one topic by its key ("%patt delete%") until the user leaves it.
void showhelp(Shell& sh, const std::string& key);

// The menu loops; each returns when its "Return" item or Esc is chosen.
void helpmenu(Shell& sh);
void helpgeneral(Shell& sh);
void helpdesign(Shell& sh);
void helputil(Shell& sh);
