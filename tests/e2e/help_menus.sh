#!/usr/bin/env bash
# The real program in a tmux pane: the help menu, each submenu, one topic
# paged forward and back, Esc back to the main menu. Whole screens are
# compared, borders read as + - |, today's date (18 columns) as DATE.
# Usage: help_menus.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
start

expect "Press any key to begin..."
keys Space
# The blank name offered is a new designer: the designer data accepted as
# they stand, the main window then names nobody.
expect "DESIGNER IDENTIFICATION"
keys Enter
expect "DESIGNER DEFAULT DATA"
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "MAIN MENU"
keys H Enter

assert_picture help-menu date=DATE

keys G Enter
assert_picture general-menu date=DATE

# Data Entry Notes: two pages, forward, back, forward, then out.
keys D Down Down Enter
assert_picture topic-page-1
keys Space
assert_picture topic-page-2
keys PageUp
assert_picture topic-page-1
keys Escape
expect "GENERAL INFORMATION HELP MENU"
keys Escape

keys D Enter
assert_picture design-menu date=DATE
keys Escape

keys U Enter
assert_picture utilities-menu date=DATE
keys Escape
expect "HELP MENU"
keys Escape

assert_picture main-menu date=DATE

keys Q Enter
ended "Q, Enter"
echo "PASS"
