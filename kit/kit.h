// The window kit: screen, windows, menus, keys and terminals.
#pragma once

#include "kit/help.h"
#include "kit/keys.h"
#include "kit/menu.h"
#include "kit/screen.h"
#include "kit/terminal.h"
#include "kit/window.h"
