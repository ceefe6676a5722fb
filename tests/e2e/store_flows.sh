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
assert_picture printed-winter designer=MEREL pattern=Winter date=DATE
keys Space
[ -s "$work/Winter.prn" ] || fail "no print file Winter.prn"
(cd "$work" && "$bin" print Winter --output -) | cmp - "$work/Winter.prn" ||
  fail "the print file is not the printout of the saved pattern"
[ "$(records)" = 2 ] || fail "the pattern file does not hold the reserved record and Winter"

# ---- Change existing pattern: Winter loaded, saved again as "Winter long".
expect "MAIN MENU"
keys C Enter
assert_picture load-list designer=MEREL pattern=Winter date=DATE
keys 1 Enter
assert_picture load-accept designer=MEREL pattern=Winter date=DATE
assert_colour 17 27 6 50 "the name chosen in the field colour"
keys Enter
everyscreen
assert_picture resave-question designer=MEREL pattern=Winter date=DATE
keys N Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_picture new-name designer=MEREL pattern=Winter date=DATE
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
assert_picture list-names designer=MEREL pattern="Winter long" date=DATE
keys Escape
expect "ESC key pressed."
keys Enter
expect "UTILITIES MENU"
keys D Enter
# The help topic on deleting comes first.
assert_picture delete-help
keys Escape
assert_picture delete-marked designer=MEREL pattern="Winter long" date=DATE
keys 1 Enter
expect "Accept (Yes or No):"
keys Enter
assert_picture delete-marked designer=MEREL pattern="Winter long" date=DATE
assert_colour 8 6 2 50 "the number marked for deletion in the field colour"
assert_colour 9 6 2 70 "the number not marked"
keys F2
assert_picture deleted designer=MEREL pattern="Winter long" date=DATE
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
assert_picture load-list-again designer=MEREL date=DATE
keys 1 Enter
expect "Accept (Yes or No):"
keys Enter
assert_picture loaded designer=MEREL pattern="Winter long" date=DATE
keys Escape
expect "ESC key pressed."
keys Enter
expect "MAIN MENU"
keys Q Enter
ended "the second Q, Enter"
echo "PASS"
