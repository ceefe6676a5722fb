#!/usr/bin/env bash
# The real program in a tmux pane: title window, a key, a new designer's name
# and the designer data accepted, the main window with the main menu, "Q"
# then Enter, exit status 0.
# Usage: startup_quit.sh TOLVANIK_BINARY SOURCE_DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
e2e_setup "$@"
e2e_seed
start

expect "Press any key to begin..."
expect "S W E A T E R   D E S I G N"
expect "Version 1.20"
keys Space

expect "DESIGNER IDENTIFICATION"
keys TESTER Enter
expect "DESIGNER DEFAULT DATA"
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

expect "MAIN MENU"
expect "TOLVANIK SWEATER DESIGN"
expect "Designer:"
expect "Pattern file name:"
expect "Design new pattern"
expect "Quit"
expect "$today"
plain | grep -F "Version 1.20" | grep -qF "Designer:" || fail "Designer: and Version 1.20 not on one row"

keys Q Enter
ended "Q, Enter"
plain | grep -qF "MAIN MENU" && fail "the main menu is still on the screen after the end"
echo "PASS"
