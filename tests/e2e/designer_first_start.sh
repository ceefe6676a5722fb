#!/usr/bin/env bash
# The designer's identification in a real terminal. A first start with the
# shipped data files asks for the designer's name; a new name goes through
# the designer data screen and is added to the defaults file; the next start
# offers that designer and finds the record. Every screen on the way is
# compared whole with the picture below it (borders drawn as + - |, the full
# block as #, trailing blanks and blank bottom rows left out).
# Usage: designer_first_start.sh TOLVANIK_BINARY SOURCE_DIR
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

# A UTF-8 locale where there is one: borders and blocks are then real
# characters, which plain() turns back into the pictures' ASCII.
lang=C.UTF-8
locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' || lang=C

# The pane as plain text, the line drawing of either locale as + - |.
plain() {
  tmux -L "$sock" capture-pane -p -t e2e |
    sed -e 's/┌/+/g' -e 's/┐/+/g' -e 's/└/+/g' -e 's/┘/+/g' -e 's/─/-/g' -e 's/│/|/g' \
      -e 's/█/#/g' -e 's/ *$//' |
    awk '{ line[NR] = $0; if ($0 != "") last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}

fail() {
  echo "FAIL: $1"
  echo "---- screen ----"
  plain
  echo "----------------"
  exit 1
}

# Waits (up to about 10 s) until the whole screen is the picture on stdin;
# otherwise shows how they differ.
assert_screen() {
  local want="$work/$1.want" got="$work/$1.got"
  cat >"$want"
  for _ in $(seq 100); do
    plain >"$got"
    cmp -s "$want" "$got" && return 0
    sleep 0.1
  done
  echo "FAIL: screen '$1' differs"
  diff -u "$want" "$got"
  exit 1
}

keys() { tmux -L "$sock" send-keys -t e2e "$@"; }

start() {
  tmux -L "$sock" kill-session -t e2e >/dev/null 2>&1
  rm -f "$work/exit.txt"
  tmux -L "$sock" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$work' && env TERM=xterm-256color LANG=$lang LC_ALL=$lang \
     sh -c '\"$bin\"; echo EXIT=\$? > exit.txt'; sleep 60" ||
    { echo "FAIL: tmux could not start"; exit 1; }
}

ended() {
  for _ in $(seq 100); do
    [ -s "$work/exit.txt" ] && break
    sleep 0.1
  done
  [ -s "$work/exit.txt" ] || fail "the program did not end after $1"
  status=$(cat "$work/exit.txt")
  [ "$status" = "EXIT=0" ] || fail "exit status after $1: $status"
}

today=$(LC_ALL=C date '+%B %-d, %Y')
dateline=$(printf '| Pattern file name:%41s%-18s|' '' "$today")

# ---- First start: the shipped defaults file holds only its reserved record.
start
assert_screen title <<EOF
+------------------------------------------------------------------------------+
|                                                                              |
|                                                                              |
|        #######  #####  ##      ##   ##   ###   ##   ## ####### ##   ##       |
|          ###   ##   ## ##      ##   ##  ## ##  ###  ##   ###   ##  ##        |
|          ###   ##   ## ##      ##   ## ##   ## ## # ##   ###   #####         |
|          ###   ##   ## ##       ## ##  ####### ##  ###   ###   ##  ##        |
|          ###    #####  #######   ###   ##   ## ##   ## ####### ##   ##       |
|                                                                              |
|                         S W E A T E R   D E S I G N                          |
|                                                                              |
|                                      Version 1.20                            |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                       +------------------------------+                       |
|                       |  Press any key to begin...   |                       |
|                       +------------------------------+                       |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
EOF
keys Space

# No designer on file: the name field offers a blank name.
assert_screen first-name <<EOF
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
$dateline
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                         +--DESIGNER IDENTIFICATION--+                        |
|                         |                           |                        |
|                         |                           |                        |
|                         | Name:                     |                        |
|                         |                           |                        |
|                         |  [F1] Help    [ESC] Quit  |                        |
|                         |                           |                        |
|                         +---------------------------+                        |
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
EOF
keys merel

# Typed in lower case, shown in upper case.
assert_screen typed-name <<EOF
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
$dateline
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                         +--DESIGNER IDENTIFICATION--+                        |
|                         |                           |                        |
|                         |                           |                        |
|                         | Name: MEREL               |                        |
|                         |                           |                        |
|                         |  [F1] Help    [ESC] Quit  |                        |
|                         |                           |                        |
|                         +---------------------------+                        |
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
EOF
keys Enter

# Not on file: the designer data screen in its defaults mode, the name
# already on the main window.
assert_screen designer-data <<EOF
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
$dateline
|                                                                              |
|    +-----------------------DESIGNER DEFAULT DATA------------------------+    |
|    |                                                                    |    |
|    | Values entered below will be used to change the designer defaults  |    |
|    |   on the defaults file.                                            |    |
|    |                                                                    |    |
|    |                                    -----KNITTING METHOD----        |    |
|    | Measurement units: ins             Body of garment: Machine        |    |
|    |     Screen colour: Magenta                 Ribbing: Machine        |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |                              Type of knitting machine: Bond        |    |
|    |                            Ribbing done first or last: First       |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
EOF
keys Enter

assert_screen units-list <<EOF
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
$dateline
|                                                                              |
|    +-----------------------DESIGNER DEFAULT DATA------------------------+    |
|    |                                                                    |    |
|    | Values entered below will be used t+-----------------------------+ |    |
|    |   on the defaults file.            |                             | |    |
|    |                                    |      MEASUREMENT UNITS      | |    |
|    |                                    |                             | |    |
|    | Measurement units: ins             |  No change                  | |    |
|    |     Screen colour: Magenta         |  Imperial: inches           | |    |
|    |                                    |  Metric: centimeters        | |    |
|    |                                    |                             | |    |
|    |                              Type o+-----------------------------+ |    |
|    |                            Ribbing done first or last: First       |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
EOF
# "M" reaches "Metric: centimeters"; then PgDn ends the pass.
keys M Enter
keys NPage

assert_screen accept-prompt <<EOF
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
$dateline
|                                                                              |
|    +-----------------------DESIGNER DEFAULT DATA------------------------+    |
|    |                                                                    |    |
|    | Values entered below will be used to change the designer defaults  |    |
|    |   on the defaults file.                                            |    |
|    |                                                                    |    |
|    |                                    -----KNITTING METHOD----        |    |
|    | Measurement units: cms             Body of garment: Machine        |    |
|    |     Screen colour: Magenta                 Ribbing: Machine        |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |                              Type of knitting machine: Bond        |    |
|    |                            Ribbing done first or last: First       |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
[Press ENTER to Accept, any other key to Edit]---------------------------------+
EOF
keys Enter

MAINMENU=$(cat <<EOF
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
$dateline
|                                                                              |
|                  +----------------------------------------+                  |
|                  |                                        |                  |
|                  |               MAIN MENU                |                  |
|                  |                                        |                  |
|                  |        Design new pattern              |                  |
|                  |        Change existing pattern         |                  |
|                  |        Print pattern instructions      |                  |
|                  |        Utilities                       |                  |
|                  |        Help                            |                  |
|                  |        Quit                            |                  |
|                  |                                        |                  |
|                  |   Press cursor keys or first letter    |                  |
|                  |    of command to position cursor,      |                  |
|                  |    then press [Enter] to select.       |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  +----------------------------------------+                  |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
EOF
)
assert_screen first-menu <<<"$MAINMENU"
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
assert_screen second-title <"$work/title.want"
keys Space

# Record 2's name offered: the screen as it stood when the name was typed.
assert_screen second-name <"$work/typed-name.want"
keys Enter

# Found: straight to the main menu, no designer data screen.
assert_screen second-menu <<<"$MAINMENU"
keys Q Enter
ended "the second start's Q, Enter"
cmp -s "$work/vns_dflt.dat" "$work/after-first.dat" || fail "the second start changed the defaults file"
echo "PASS"
