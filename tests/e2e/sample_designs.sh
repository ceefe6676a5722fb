#!/usr/bin/env bash
# A fresh working folder as `make run` seeds it: a new designer signs in,
# "Print pattern instructions" lists the sample designs of the shipped
# pattern file, and each of them prints from the file to its print file,
# which is its reviewed printout (tests/golden/, printed there on another
# date); the last one also to its web page, asked for with F4 at the yarn
# question.
# Usage: sample_designs.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed

start
expect "Press any key to begin..."
keys Space
expect "DESIGNER IDENTIFICATION"
keys -l "ANNA"
keys Enter
# A new designer: the defaults screen as offered.
expect "DESIGNER DEFAULT DATA"
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "MAIN MENU"

keys P Enter
assert_picture print-list-samples designer=ANNA date=DATE

golden_date="March 14, 1992    "
number=0
while IFS='|' read -r name file; do
  number=$((number + 1))
  # A print from the file designs nothing: the list comes up at once.
  [ "$number" -gt 1 ] && keys P Enter
  expect "LOAD OLD PATTERN DATA"
  keys "$number" Enter
  expect "Pattern name selected: $name"
  keys Enter
  expect "Calculate amount of yarn required (Y/N): N"
  # The last one with its web page too: F4, then Y to that question.
  if [ "$number" = 6 ]; then
    keys F4
    expect "Also write a web page with schematics (Y/N): N"
    keys y Enter
  fi
  keys Enter
  expect "Check that printer is turned on"
  keys Space
  prn="${name// /_}.prn"
  expect "PRINTOUT WRITTEN TO FILE $prn"
  keys Space
  if [ "$number" = 6 ]; then
    page="${name// /_}.html"
    expect "WEB PAGE WRITTEN TO FILE $page"
    keys Space
    (cd "$work" && "$bin" print "$name" --html -) | cmp -s - "$work/$page" ||
      fail "$page is not the page of tolvanik print --html"
  fi
  expect "MAIN MENU"
  [ -s "$work/$prn" ] || fail "no print file $prn"
  golden="$src/tests/golden/$file.prn"
  [ -f "$golden" ] || fail "no reviewed printout $file.prn"
  # The reviewed printout with today's date in place of its own.
  cmp -s "$work/$prn" <(sed "s/$golden_date/$(printf '%-18s' "$today")/" "$golden") ||
    fail "$prn is not the reviewed printout $file.prn"
done <<'SAMPLES'
Merel-Nov 91|sample-hand-setin-round-pullover
Harbour raglan|sample-machine-raglan-cardigan-centimetres
Fell turtleneck|sample-hand-drop-turtleneck-man
Shawl collar V|sample-hand-setin-shawl-collar-centimetres
Child cowl|sample-machine-drop-cowl-child
Child cardigan|sample-hand-raglan-vneck-cardigan-child
SAMPLES
[ "$number" = 6 ] || fail "printed $number samples"

keys Q Enter
ended "Quit"
echo "PASS"
