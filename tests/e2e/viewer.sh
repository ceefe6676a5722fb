#!/usr/bin/env bash
# The printout on the screen in a real terminal. A sample design printed
# from the file, then F3 at the notice: the viewer on its first page, paged
# to the end and back, a word found (in the field colour) and one not, the
# key help, the schematics, a resize to a larger terminal drawn again at
# its size, Esc back to the main menu. Then F3 in the main menu: the source
# prompt, another pattern from the file, Esc. Whole screens compared.
# Usage: viewer.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
printf '%s\n%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " \
  "MEREL               M H BO A L I M 001 1 22 333 " >"$work/vns_dflt.dat"

# The bottom row of the pane.
status_shows() { raw | tail -n 1 | grep -qF -- "$1"; }
status() { poll status_shows "$1" || fail "the bottom row never showed: $1"; }

start
expect "Press any key to begin..."
keys Space
expect "DESIGNER IDENTIFICATION"
keys Enter
expect "MAIN MENU"

# ---- A print from the file, F3 at its notice.
keys P Enter
expect "LOAD OLD PATTERN DATA"
keys 1 Enter
expect "Pattern name selected: Merel-Nov 91"
keys Enter
expect "Calculate amount of yarn required (Y/N): N"
keys Enter
expect "Check that printer is turned on"
keys Space
expect "PRINTOUT WRITTEN TO FILE Merel-Nov_91.prn"
keys F3
assert_picture viewer-first-page date=DATE
assert_colour 3 0 31 70 "the printout in the pop-up colours"
assert_colour 0 0 80 52 "the title rule in the border colours"

# ---- Paged to the end and back.
for _ in 1 2 3 4 5 6; do keys NPage; done
status "rows 80 to 101 of 101"
assert_picture viewer-last-page
for _ in 1 2 3 4 5 6; do keys PPage; done
status "rows 1 to 22 of 101"
assert_picture viewer-first-page date=DATE
keys End
status "rows 80 to 101 of 101"
keys Home
status "rows 1 to 22 of 101"

# ---- A word found, then one that is not there.
keys F7
keys -l "shoulder seam"
status "Find: shoulder seam_"
keys Enter
status "page 2 of 2"
assert_picture viewer-found
assert_colour 3 7 13 50 "the words found in the field colour"
keys F7
keys -l "purl"
keys Enter
status "Not found: purl"
assert_colour 24 0 16 70 "the message in the message line's colours"

# ---- The keys, then the schematics.
keys F1
expect "VIEWER KEYS"
keys Space
keys Tab
status "Schematics   rows 1 to 22"
assert_picture viewer-schematics

# ---- A larger terminal: more rows and columns, drawn again at once.
tmux -L "$sock" resize-window -t e2e -x 100 -y 30
status "Schematics   rows 1 to 27 of"
[ "$(raw | head -n 1 | tr -d '\n' | wc -m)" -ge 100 ] || fail "the title rule does not span 100 columns"
keys Tab
status "Printout   page 2 of 2   rows 75 to 101 of 101"
# The found words' row in the middle of the wider rows.
raw | grep -qF "  1. Use backstitch to sew front to back along left shoulder seam." ||
  fail "the larger pane does not show the printout's rows whole"
tmux -L "$sock" resize-window -t e2e -x 80 -y 25
status "Printout   page 2 of 2   rows 75 to 96 of 101"

# ---- Esc: where it was opened, the print ended as after any key.
keys Escape
assert_picture main-menu designer=MEREL "pattern=Merel-Nov 91" date=DATE

# ---- F3 in the main menu: the last printout, or one from the file.
keys F3
expect "View last printout (L) or one from file (F): L"
assert_picture view-source designer=MEREL "pattern=Merel-Nov 91" date=DATE
keys F Enter
expect "LOAD OLD PATTERN DATA"
keys 5 Enter
expect "Pattern name selected: Child cowl"
keys Enter
status "Printout   page 1 of 3"
expect "PRINTOUT Child_cowl.prn"
keys Escape
expect "MAIN MENU"
[ -e "$work/Child_cowl.prn" ] && fail "viewing wrote a print file"

keys Q Enter
ended "Quit"
echo "PASS"
