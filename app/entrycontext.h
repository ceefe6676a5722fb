// What the shell hands to every entry screen.
#pragma once

#include "app/shell.h"
#include "entry/screens.h"

// The entry screens' view of the shell: its kit, the current pattern, the
// colours in force and the run's lasting answers.
EntryContext entrycontext(Shell& sh);
