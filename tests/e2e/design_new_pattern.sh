#!/usr/bin/env bash
# "Design new pattern" as a user types it: the designer data (the body
# knitted by hand), yarn and gauge typed in, size and style with a collar the
# neckline cannot have, refused and put right, the default measurements, the
# name, the save, the print. Every screen on the way is compared whole. The
# print file then holds, byte for byte, the printout of the same design built
# directly in the golden tests (tests/golden/hand-setin-vneck-pullover.prn,
# which golden_test makes from design::build), with today's date where the
# golden has its fixed one; so does the batch print of the saved pattern.
# Usage: design_new_pattern.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
# One designer on file: body by machine, ribbing by hand, American needles.
printf '%s\n%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " \
  "MEREL               M H BO A L I M 001 1 22 333 " >"$work/vns_dflt.dat"
start
expect "Press any key to begin..."
keys Space
expect "DESIGNER IDENTIFICATION"
keys Enter

assert_picture main-menu designer=MEREL date=DATE
assert_colour 8 28 18 07 "the highlight on Design new pattern"
keys D Enter

assert_picture designer-data designer=MEREL date=DATE
keys Down Down Enter
assert_picture body-method-list designer=MEREL date=DATE
keys H Enter
assert_picture designer-data-hand designer=MEREL date=DATE
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
# Accepted with the body by hand: the form again, without the machine's line.
assert_picture designer-data-again designer=MEREL date=DATE
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_picture yarn-data designer=MEREL date=DATE
keys -l "Anna"
keys Enter
keys -l "March 2, 1992     "
keys Enter Enter
keys -l "Shetland 4 ply"
keys Enter
keys -l "Heather"
keys Enter
keys -l "100% wool"
keys Enter
keys -l "Hand wash"
assert_picture yarn-data-typed designer=MEREL date=DATE
assert_colour 6 34 4 50 "the typed name in the field colour"
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_picture style-data designer=MEREL date=DATE
# Shoulder: Set-in (a choice moves on to the next field), then the collar:
# Turtleneck, the last field, which ends the form.
keys Down Down Down Down Down Enter
expect "SHOULDER STYLE"
keys S Enter
keys Down Down Enter
expect "COLLAR STYLE"
keys T Enter
expect "[Press ENTER to Accept, any other key to Edit]"
# Edit again from the first field, down to the neckline: V.
keys Up
keys Down Down Down Down Down Down Down Enter
assert_picture neckline-list designer=MEREL date=DATE
assert_colour 12 11 9 07 "the highlight on No change in the pick list"
keys V Enter
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_picture style-refused designer=MEREL date=DATE
assert_colour 24 0 58 70 "the refusal on the message line"
# Put right: the collar back to a single band.
keys Space
keys Down Down Down Down Down Down Down Down Enter
expect "COLLAR STYLE"
keys S Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_picture measurements designer=MEREL date=DATE
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_picture pattern-name designer=MEREL date=DATE
keys -l "Set-in V neck"
keys Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_picture saved designer=MEREL pattern="Set-in V neck" date=DATE
keys Space
assert_picture yarn-question designer=MEREL pattern="Set-in V neck" date=DATE
keys Enter
assert_picture printer-check designer=MEREL pattern="Set-in V neck" date=DATE
keys Space
assert_picture printed designer=MEREL pattern="Set-in V neck" date=DATE
keys Space
expect "MAIN MENU"
keys Q Enter
ended "Q, Enter"

# The golden's page-1 date (18 columns) made today's.
expected="$work/expected.prn"
golden="$src/tests/golden/hand-setin-vneck-pullover.prn"
from=$(printf '%-18s' "March 14, 1992")
to=$(printf '%-18s' "$today")
LC_ALL=C sed "5s/$from/$to/" "$golden" >"$expected"
cmp -s "$golden" "$expected" && fail "the golden's date line was not found"
cmp "$expected" "$work/Set-in_V_neck.prn" || fail "the print file is not the golden printout"
(cd "$work" && "$bin" print "Set-in V neck" --output -) >"$work/batch.prn" ||
  fail "the batch print of the saved pattern failed"
cmp "$expected" "$work/batch.prn" || fail "the batch print is not the golden printout"
echo "PASS"
