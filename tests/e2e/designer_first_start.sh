#!/usr/bin/env bash
# The designer's identification in a real terminal. A first start with the
# shipped data files asks for the designer's name; a new name goes through
# the designer data screen and is added to the defaults file; the next start
# offers that designer and finds the record. Every screen on the way is
# compared whole with the picture below it (borders drawn as + - |, the full
# block as #, trailing blanks and blank bottom rows left out).
# Usage: designer_first_start.sh TOLVANIK_BINARY SOURCE_DIR
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
e2e_setup "$@"
e2e_seed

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
assert_screen second-title <"$pics/title.want"
keys Space

# Record 2's name offered: the screen as it stood when the name was typed.
assert_screen second-name <"$pics/typed-name.want"
keys Enter

# Found: straight to the main menu, no designer data screen.
assert_screen second-menu <<<"$MAINMENU"
keys Q Enter
ended "the second start's Q, Enter"
cmp -s "$work/vns_dflt.dat" "$work/after-first.dat" || fail "the second start changed the defaults file"
echo "PASS"
