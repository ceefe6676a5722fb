#!/usr/bin/env bash
# The pattern store as a user meets it: a new pattern designed, saved and
# printed (the print file written); changed and saved again under a new
# name; the names listed; one deleted; quit. Started again, the other one is
# loaded to be changed. The screens of the store are compared whole, the
# delete mark's field colour checked, and the pattern file read back.
# Usage: store_flows.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
# An empty pattern file: the shipped reserved record without the samples.
head -n 1 "$src/data/vns_patt.dat" >"$work/vns_patt.dat"
printf '%s\n%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " \
  "MEREL               M H BO A L I M 001 1 22 333 " >"$work/vns_dflt.dat"

accept() {
  keys NPage
  expect "[Press ENTER to Accept, any other key to Edit]"
  keys Enter
}
# The four entry screens accepted as they stand, each waited for by title.
everyscreen() {
  for title in "DESIGNER DATA" "YARN AND GAUGE DATA" "SWEATER STYLE DATA" "FINISHED MEASUREMENT DATA"; do
    expect "$title"
    accept
  done
}
# The print at the end of a flow: no yarn amount, the printer ready.
print_it() {
  expect "Calculate amount of yarn required (Y/N): N"
  keys Enter
  expect "Check that printer is turned on"
  keys Space
}
signin() {
  expect "Press any key to begin..."
  keys Space
  expect "DESIGNER IDENTIFICATION"
  keys Enter
  expect "MAIN MENU"
}
records() { grep -c '' "$work/vns_patt.dat"; }

start
signin

# ---- Design new pattern: every screen as offered, named "Winter".
keys D Enter
everyscreen
expect "SAVE NEW PATTERN DATA"
keys -l "Winter"
keys Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "PATTERN FILE SAVE COMPLETED"
keys Space
print_it
assert_screen printed-winter <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter                                  DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|           +---------------------------------------------------+              |
|           |                                                   |              |
|           | * * * PRINTOUT WRITTEN TO FILE Winter.prn * * *   |              |
|           |                                                   |              |
|           |     Press any key to continue.                    |              |
|           |                                                   |              |
|           +---------------------------------------------------+              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Space
[ -s "$work/Winter.prn" ] || fail "no print file Winter.prn"
(cd "$work" && "$bin" print Winter --output -) | cmp - "$work/Winter.prn" ||
  fail "the print file is not the printout of the saved pattern"
[ "$(records)" = 2 ] || fail "the pattern file does not hold the reserved record and Winter"

# ---- Change existing pattern: Winter loaded, saved again as "Winter long".
expect "MAIN MENU"
keys C Enter
assert_screen load-list <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter                                  DATE              |
|                                                                              |
| +--------------------------LOAD OLD PATTERN DATA--------------------------+  |
| |                                                                         |  |
| |                    PATTERN NAMES CURRENTLY ON FILE                      |  |
| |                                                                         |  |
| |    1 Winter                                                             |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| | Type number for pattern name,                                           |  |
| | [ESC] to quit, [PGDN] or [PGUP] to scroll:                              |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| +-------------------------------------------------------------------------+  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys 1 Enter
assert_screen load-accept <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter                                  DATE              |
|                                                                              |
| +--------------------------LOAD OLD PATTERN DATA--------------------------+  |
| |                                                                         |  |
| |                    PATTERN NAMES CURRENTLY ON FILE                      |  |
| |                                                                         |  |
| |    1 Winter                                                             |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| | Type number for pattern name,                                           |  |
| | [ESC] to quit, [PGDN] or [PGUP] to scroll: 1                            |  |
| |                                                                         |  |
| | Pattern name selected: Winter                                           |  |
| | Accept (Yes or No): Y                                                   |  |
| |                                                                         |  |
| |                                                                         |  |
| +-------------------------------------------------------------------------+  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
assert_colour 17 27 6 50 "the name chosen in the field colour"
keys Enter
everyscreen
assert_screen resave-question <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter                                  DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                +-----------RESAVE OLD PATTERN DATA-----------+               |
|                |                                             |               |
|                |                                             |               |
|                |     Current pattern name is: Winter         |               |
|                |                                             |               |
|                |     Re-save pattern under old name (O)      |               |
|                |       or with a new name (N): O             |               |
|                |                                             |               |
|                |                                             |               |
|                |     [F1] Help   [ESC] Quit without saving   |               |
|                |                                             |               |
|                +---------------------------------------------+               |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys N Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_screen new-name <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter                                  DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                +-----------RESAVE OLD PATTERN DATA-----------+               |
|                |                                             |               |
|                |                                             |               |
|                |                                             |               |
|                |   Enter pattern name: Winter                |               |
|                |                                             |               |
|                |     [F1] Help   [ESC] Quit without saving   |               |
|                |                                             |               |
|                +---------------------------------------------+               |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys -l "Winter long"
keys Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "PATTERN FILE SAVE COMPLETED"
keys Space
print_it
expect "PRINTOUT WRITTEN TO FILE Winter_long.prn"
keys Space
[ "$(records)" = 3 ] || fail "saving under a new name did not add a record"

# ---- Utilities: list the names, delete Winter.
expect "MAIN MENU"
keys U Enter
expect "UTILITIES MENU"
keys L Enter
assert_screen list-names <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter long                             DATE              |
|                                                                              |
| +---------------------------LIST PATTERN NAMES----------------------------+  |
| |                                                                         |  |
| |                    PATTERN NAMES CURRENTLY ON FILE                      |  |
| |                                                                         |  |
| |    1 Winter                                                             |  |
| |    2 Winter long                                                        |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| | [ESC] to quit, [PGDN] or [PGUP] to scroll:                              |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| +-------------------------------------------------------------------------+  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Escape
expect "ESC key pressed."
keys Enter
expect "UTILITIES MENU"
keys D Enter
# The help topic on deleting comes first.
assert_screen delete-help <<'SCREEN'
+------------------------------------------------------------------------------+
|                                                                              |
|                               DELETING PATTERNS                              |
|                                                                              |
| The next screen lists the patterns on file.                                  |
|                                                                              |
|   1. Type the number of a pattern to delete and press Enter.                 |
|   2. Press Enter or Y to mark it (its number changes colour), or any         |
|      other key to leave it unmarked.                                         |
|   3. Repeat for every pattern to delete; PgDn and PgUp show more names.      |
|   4. Press F2 when all the deletes have been selected.                       |
|                                                                              |
| Marked patterns are removed from the file when you press F2, and cannot      |
| be brought back except from a backup copy of vns_patt.dat.                   |
|                                                                              |
| Press Esc, then Enter, to leave the list without deleting anything.          |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
| End of help, PgUp for previous screen, any other key to continue...          |
+------------------------------------------------------------------------------+
SCREEN
keys Escape
assert_screen delete-list <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter long                             DATE              |
|                                                                              |
| +-------------------------DELETE OLD PATTERN DATA-------------------------+  |
| |                                                                         |  |
| |                    PATTERN NAMES CURRENTLY ON FILE                      |  |
| |                                                                         |  |
| |    1 Winter                                                             |  |
| |    2 Winter long                                                        |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| | Type number for pattern name, [F2] when all deletes have been selected, |  |
| | [ESC] to quit, [PGDN] or [PGUP] to scroll:                              |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| +-------------------------------------------------------------------------+  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys 1 Enter
expect "Accept (Yes or No):"
keys Enter
assert_screen delete-marked <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter long                             DATE              |
|                                                                              |
| +-------------------------DELETE OLD PATTERN DATA-------------------------+  |
| |                                                                         |  |
| |                    PATTERN NAMES CURRENTLY ON FILE                      |  |
| |                                                                         |  |
| |    1 Winter                                                             |  |
| |    2 Winter long                                                        |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| | Type number for pattern name, [F2] when all deletes have been selected, |  |
| | [ESC] to quit, [PGDN] or [PGUP] to scroll:                              |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| +-------------------------------------------------------------------------+  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
assert_colour 8 6 2 50 "the number marked for deletion in the field colour"
assert_colour 9 6 2 70 "the number not marked"
keys F2
assert_screen deleted <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter long                             DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|             +------------------------------------------------+               |
|             |                                                |               |
|             | * * * PATTERN FILE DELETIONS COMPLETED * * *   |               |
|             |                                                |               |
|             |     Press any key to continue.                 |               |
|             |                                                |               |
|             +------------------------------------------------+               |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Space
expect "UTILITIES MENU"
keys R Enter
expect "MAIN MENU"
keys Q Enter
ended "Q, Enter"
[ "$(records)" = 2 ] || fail "the pattern file does not hold the reserved record and Winter long"
cmp -s "$work/vns_patt.dat" "$work/vns_patt.bkp" || fail "the work file differs from the pattern file"

# ---- Started again: the other pattern loaded for a change.
start
signin
keys C Enter
assert_screen load-list-again <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
| +--------------------------LOAD OLD PATTERN DATA--------------------------+  |
| |                                                                         |  |
| |                    PATTERN NAMES CURRENTLY ON FILE                      |  |
| |                                                                         |  |
| |    1 Winter long                                                        |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| | Type number for pattern name,                                           |  |
| | [ESC] to quit, [PGDN] or [PGUP] to scroll:                              |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| |                                                                         |  |
| +-------------------------------------------------------------------------+  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys 1 Enter
expect "Accept (Yes or No):"
keys Enter
assert_screen loaded <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Winter long                             DATE              |
|                                                                              |
|    +-------------------DESIGNER DATA: CHANGE PATTERN--------------------+    |
|    |                                                                    |    |
|    | Check the data below, changing them as required for the            |    |
|    |   current pattern.                                                 |    |
|    |                                                                    |    |
|    |                                    -----KNITTING METHOD----        |    |
|    | Measurement units: ins             Body of garment: Machine        |    |
|    |     Screen colour: Magenta                 Ribbing: Hand           |    |
|    |                                                                    |    |
|    |                              Type of knitting needles: American    |    |
|    |                              Type of knitting machine: Bond        |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Escape
expect "ESC key pressed."
keys Enter
expect "MAIN MENU"
keys Q Enter
ended "the second Q, Enter"
echo "PASS"
