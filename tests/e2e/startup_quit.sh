#!/usr/bin/env bash
# The real program in a tmux pane: title window, a key, a new designer's name
# and the designer data accepted, the main window with the main menu, "Q"
# then Enter, exit status 0.
# Usage: startup_quit.sh TOLVANIK_BINARY SOURCE_DIR
set -u

bin=$(readlink -f "$1")
src=$(readlink -f "$2")

# Exit status 77 tells ctest the test was skipped (SKIP_RETURN_CODE).
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi

work=$(mktemp -d)
sock="tolvanik-e2e-$$-$RANDOM"
cleanup() {
  tmux -L "$sock" kill-server >/dev/null 2>&1
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
  rm -rf "$work"
}
trap cleanup EXIT

cp "$src"/data/* "$work"/

screen() { tmux -L "$sock" capture-pane -p -t e2e; }

fail() {
  echo "FAIL: $1"
  echo "---- screen ----"
  screen
  echo "----------------"
  exit 1
}

# Wait (up to about 10 s) until the screen shows the text.
expect() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "screen never showed: $1"
}

# A UTF-8 locale where there is one, so borders and blocks are real characters.
lang=C.UTF-8
locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' || lang=C

tmux -L "$sock" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
  "cd '$work' && env TERM=xterm-256color LANG=$lang LC_ALL=$lang \
   sh -c '\"$bin\"; echo EXIT=\$? > exit.txt'; sleep 60" ||
  { echo "FAIL: tmux could not start"; exit 1; }

expect "Press any key to begin..."
expect "S W E A T E R   D E S I G N"
expect "Version 1.20"
tmux -L "$sock" send-keys -t e2e Space

expect "DESIGNER IDENTIFICATION"
tmux -L "$sock" send-keys -t e2e TESTER Enter
expect "DESIGNER DEFAULT DATA"
tmux -L "$sock" send-keys -t e2e NPage
expect "[Press ENTER to Accept, any other key to Edit]"
tmux -L "$sock" send-keys -t e2e Enter

expect "MAIN MENU"
expect "TOLVANIK SWEATER DESIGN"
expect "Designer:"
expect "Pattern file name:"
expect "Design new pattern"
expect "Quit"
today=$(LC_ALL=C date '+%B %-d, %Y')
expect "$today"
screen | grep -F "Version 1.20" | grep -qF "Designer:" || fail "Designer: and Version 1.20 not on one row"

tmux -L "$sock" send-keys -t e2e Q Enter

for _ in $(seq 100); do
  [ -s "$work/exit.txt" ] && break
  sleep 0.1
done
[ -s "$work/exit.txt" ] || fail "the program did not end after Q, Enter"
status=$(cat "$work/exit.txt")
[ "$status" = "EXIT=0" ] || fail "exit status: $status"
screen | grep -qF "MAIN MENU" && fail "the main menu is still on the screen after the end"
echo "PASS"
