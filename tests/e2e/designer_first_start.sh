#!/usr/bin/env bash
# The designer's identification in a real terminal. A first start with the
# shipped data files asks for the designer's name; a new name goes through
# the designer data screen and is added to the defaults file; the next start
# offers that designer and finds the record. Every screen on the way is
# compared whole with its picture in tests/screens (borders drawn as + - |,
# the full block as #, trailing blanks and blank bottom rows left out).
# Usage: designer_first_start.sh TOLVANIK_BINARY SOURCE_DIR
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
e2e_setup "$@"
e2e_seed

# ---- First start: the shipped defaults file holds only its reserved record.
start
assert_picture title
keys Space

# No designer on file: the name field offers a blank name.
assert_picture first-name date="$today"
keys merel

# Typed in lower case, shown in upper case.
assert_picture typed-name date="$today"
keys Enter

# Not on file: the designer data screen in its defaults mode, the name
# already on the main window.
assert_picture designer-defaults designer=MEREL date="$today"
keys Enter

assert_picture units-list designer=MEREL date="$today"
# "M" reaches "Metric: centimeters"; then PgDn ends the pass.
keys M Enter
keys NPage

assert_picture accept-prompt designer=MEREL date="$today"
keys Enter

assert_picture main-menu designer=MEREL date="$today"
keys Q Enter
ended "the first start's Q, Enter"

# The new designer's record follows the reserved one; the work file holds
# the same records.
want_file=$(printf '%s\n%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " \
  "MEREL               M M BO M F M M 001 1 22 333 ")
[ "$(cat "$work/vns_dflt.dat")" = "$want_file" ] ||
  fail "defaults file after the first start: $(cat -A "$work/vns_dflt.dat")"
cmp -s "$work/vns_dflt.dat" "$work/vns_dflt.bkp" || fail "the work file differs from the defaults file"
cp "$work/vns_dflt.dat" "$work/after-first.dat"

# ---- Second start: the designer is offered and found.
start
assert_picture title
keys Space

# Record 2's name offered: the screen as it stood when the name was typed.
assert_picture typed-name date="$today"
keys Enter

# Found: straight to the main menu, no designer data screen.
assert_picture main-menu designer=MEREL date="$today"
keys Q Enter
ended "the second start's Q, Enter"
cmp -s "$work/vns_dflt.dat" "$work/after-first.dat" || fail "the second start changed the defaults file"
echo "PASS"
