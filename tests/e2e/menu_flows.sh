#!/usr/bin/env bash
# The flows of the main and utilities menus not met in the other terminal
# tests: "Print pattern instructions" straight from the file (a refused
# design, then one printed with the yarn amount), after a design left at its
# first screen the source prompt; "Change designer defaults" to another
# colour scheme, the utilities menu then drawn in it; "Convert pattern data
# file" on a file that needs none, Esc and "Return to main menu"; started
# again on a file of an older format, the backup reminder left with Esc back
# to the main menu. Each step waits for its screen and compares it whole;
# the colours are checked where they carry meaning.
# Usage: menu_flows.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
# Four stored patterns, among them one the calculation refuses.
cp "$src/tests/support/vns_patt.dat" "$work/vns_patt.dat"
printf '%s\n%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " \
  "MEREL               M H BO A L I M 001 1 22 333 " >"$work/vns_dflt.dat"

signin() {
  expect "Press any key to begin..."
  keys Space
  expect "DESIGNER IDENTIFICATION"
  keys Enter
  expect "MAIN MENU"
}
pick() {  # a pattern by its number in the load list, accepted
  expect "LOAD OLD PATTERN DATA"
  keys "$1" Enter
  expect "Accept (Yes or No):"
  keys Enter
}

start
signin

# ---- Print before any design: the list at once; a refused design prints
# nothing and says why on the message line.
keys P Enter
assert_picture print-list designer=MEREL date=DATE
pick 2
expect "Calculate amount of yarn required (Y/N): N"
keys Enter
assert_picture print-refused designer=MEREL pattern="Scoop Refused" date=DATE
keys Space
expect "MAIN MENU"
[ -e "$work/Scoop_Refused.prn" ] && fail "a refused design was printed"

# ---- Printed with the yarn amount.
keys P Enter
pick 1
expect "Calculate amount of yarn required (Y/N): N"
keys y Enter
keys 25 Enter 40 Enter
expect "[Press ENTER to Accept, any other key to Edit]"
assert_picture yarn-counts designer=MEREL pattern="Merel-Nov 91" date=DATE
keys Enter
expect "Check that printer is turned on"
keys Space
expect "PRINTOUT WRITTEN TO FILE Merel-Nov_91.prn"
keys Space
grep -qF "One ball knits  25 stitches by  40 rows." "$work/Merel-Nov_91.prn" ||
  fail "the printout lacks the yarn amount"

# ---- A design left at its first screen: the print asks for its source.
expect "MAIN MENU"
keys D Enter
expect "DESIGNER DATA: NEW PATTERN"
keys Escape
expect "ESC key pressed."
keys Enter
expect "MAIN MENU"
keys P Enter
assert_picture print-source designer=MEREL date=DATE
assert_colour 8 61 1 50 "the source answer in the field colour"
keys F Enter
expect "LOAD OLD PATTERN DATA"
keys Escape
expect "ESC key pressed."
keys Enter
expect "MAIN MENU"

# ---- Change designer defaults: the scheme Green.
keys U Enter
assert_picture utilities designer=MEREL date=DATE
assert_colour 8 28 24 07 "the highlight on Change designer defaults"
keys C Enter
expect "DESIGNER DEFAULT DATA"
keys Down Enter
assert_picture colour-list designer=MEREL date=DATE
keys G Enter
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_picture utilities designer=MEREL date=DATE
assert_colour 0 0 28 21 "the main window's border in Green"
assert_colour 1 2 9 02 "the main window's text in Green"
assert_colour 4 19 40 21 "the menu's border in Green"
assert_colour 9 28 26 70 "a menu item"
grep -qF "MEREL               M H BO A L I G " "$work/vns_dflt.dat" ||
  fail "the defaults file does not hold the scheme Green: $(cat "$work/vns_dflt.dat")"

# ---- Convert a file in the current format: nothing to do.
keys Up Up Enter
assert_picture no-convert designer=MEREL date=DATE
cp "$work/vns_patt.dat" "$work/before.dat"
keys Space
expect "UTILITIES MENU"
keys Escape
expect "UTILITIES MENU"
keys R Enter
expect "MAIN MENU"
keys Q Enter
ended "Q, Enter"
cmp -s "$work/vns_patt.dat" "$work/before.dat" || fail "the convert changed a current file"

# ---- A file of an older format: Esc at the backup reminder, back to the
# main menu with the file as it was.
sed -i '1s/^2/1/' "$work/vns_patt.dat"
cp "$work/vns_patt.dat" "$work/old.dat"
start
signin
keys U Enter
expect "UTILITIES MENU"
keys Up Up Enter
assert_picture backup-reminder designer=MEREL date=DATE
keys Escape
expect "MAIN MENU"
keys Q Enter
ended "the second Q, Enter"
cmp -s "$work/vns_patt.dat" "$work/old.dat" || fail "Esc at the backup reminder changed the file"
echo "PASS"
