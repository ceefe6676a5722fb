#!/usr/bin/env bash
# Names as knitters write them, under a UTF-8 locale: "Jürgen" typed as the
# designer, "Søren Ærø & Zoë" (its field's 19 bytes exactly; a letter a
# byte too long refused), "Léttlopi" and "Ελένη" as the yarn, an emoji refused; saved as
# "Zoë", printed, listed, loaded and saved again as "~Tilde", which keeps its
# "~". On the way: the message of a gauge left with Esc shows with the
# cursor in the gauge field, and after a change of scheme the help window
# opens in the new one and a load keeps it. Last, the same files under LC_ALL=C: the screen
# whole, each letter beyond ASCII a "?".
# Usage: letters_beyond_ascii.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
# An empty pattern file: the shipped reserved record without the samples.
head -n 1 "$src/data/vns_patt.dat" >"$work/vns_patt.dat"
# tmux's own commands send and read back UTF-8.
export LC_ALL=C.UTF-8
printf '%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " >"$work/vns_dflt.dat"

tm() { tmux -L "$sock" "$@"; }
# A refused key rings the bell: tmux marks the window, and the mark is
# cleared by making another window current for a moment.
clearbell() {
  tm has-session -t e2e:9 2>/dev/null || tm new-window -d -t e2e:9 "sleep 3600"
  tm select-window -t e2e:9
  tm select-window -t e2e:0
}
rang() {
  # shellcheck disable=SC2317  # called through poll
  belled() { [ "$(tm display -p -t e2e:0 '#{window_bell_flag}')" = 1 ]; }
  poll belled || fail "no bell for $1"
  clearbell
}
# A key that the field refuses: the bell, and nothing typed.
refused() {
  clearbell
  keys -l "$1"
  rang "$2"
}
cursor() { tm display -p -t e2e:0 '#{cursor_x},#{cursor_y}'; }
accept() {
  keys NPage
  expect "[Press ENTER to Accept, any other key to Edit]"
  keys Enter
}

start
expect "Press any key to begin..."
keys Space
expect "DESIGNER IDENTIFICATION"
keys -l "Jürgen"
expect "Name: JÜRGEN"
keys Enter
expect "DESIGNER DEFAULT DATA"
accept
expect "MAIN MENU"
# The name is its 19 bytes, blank-padded: "Ü" takes two of them.
grep -qF "JÜRGEN$(printf '%13s' '')M M BO M F I M " "$work/vns_dflt.dat" ||
  fail "the defaults file does not hold JÜRGEN: $(cat "$work/vns_dflt.dat")"

# ---- Design new pattern: the texts typed in the yarn and gauge screen.
keys D Enter
expect "DESIGNER DATA: NEW PATTERN"
accept
expect "YARN AND GAUGE DATA: NEW PATTERN"
# 18 bytes typed: "ë" would take two, a byte too many. Typed over, the
# name fills the 19 bytes exactly, and no letter more goes in.
keys -l "Søren Ærø og Zo"
refused "ë" "a letter a byte too long for the field"
keys Home
keys -l "Søren Ærø & Zoë"
expect "Knitting garment for whom: Søren Ærø & Zoë"
refused x "a letter past the 19 bytes of the field"
keys Enter Enter Enter
keys -l "Léttlopi"
keys Enter
refused "🧶" "an emoji"
keys -l "Ελένη"
keys Enter
keys -l "100% ull"
keys Enter Enter
# The gauge out of range, left with Esc and the quit not confirmed: the
# form goes on; PgDn then refuses it, the cursor in the gauge field.
keys 5 DC
keys Escape
expect "ESC key pressed."
keys x
keys NPage
expect "ERROR. Gauge must be in range 8 - 99"
# shellcheck disable=SC2317  # called through poll
ingauge() { [ "$(cursor)" = "20,17" ]; }
poll ingauge || fail "the gauge message shows with the cursor at $(cursor), not in the field"
assert_picture yarn-gauge-refused date=DATE
keys Space
keys -l "20"
accept
expect "SWEATER STYLE DATA: NEW PATTERN"
accept
expect "FINISHED MEASUREMENT DATA"
accept
expect "SAVE NEW PATTERN DATA"
keys -l "Zoë"
keys Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "PATTERN FILE SAVE COMPLETED"
keys Space
expect "Calculate amount of yarn required (Y/N): N"
keys Enter
expect "Check that printer is turned on"
keys Space
expect "PRINTOUT WRITTEN TO FILE Zo__.prn"
keys Space
prn="$work/Zo__.prn"
[ -s "$prn" ] || fail "no print file Zo__.prn"
# The texts in UTF-8, in columns of characters.
grep -aqF "  Woman's size 36 for Søren Ærø & Zoë      " "$prn" ||
  fail "the page header does not name Søren Ærø & Zoë"
grep -aqF "    Léttlopi$(printf '%27s' '') Ελένη$(printf '%25s' '')" "$prn" ||
  fail "the yarn line is not Léttlopi and Ελένη in their columns"
(cd "$work" && "$bin" print "Zoë" --output -) | cmp - "$prn" ||
  fail "the batch print of Zoë is not the print file"
[ "$(cd "$work" && "$bin" list)" = "Zoë" ] || fail "tolvanik list does not name Zoë"

# ---- Change existing pattern: Zoë loaded, its texts shown; saved as ~Tilde.
expect "MAIN MENU"
keys C Enter
expect "LOAD OLD PATTERN DATA"
expect "1 Zoë"
keys 1 Enter
expect "Pattern name selected: Zoë"
keys Enter
expect "DESIGNER DATA: CHANGE PATTERN"
accept
expect "YARN AND GAUGE DATA: CHANGE PATTERN"
assert_picture yarn-loaded-letters date=DATE
accept
expect "SWEATER STYLE DATA: CHANGE PATTERN"
accept
expect "FINISHED MEASUREMENT DATA"
accept
expect "RESAVE OLD PATTERN DATA"
keys N Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "Enter pattern name: Zoë"
keys -l "~Tilde"
keys Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "PATTERN FILE SAVE COMPLETED"
keys Space
expect "Calculate amount of yarn required (Y/N): N"
keys Enter
expect "Check that printer is turned on"
keys Escape
expect "MAIN MENU"
[ "$(cd "$work" && "$bin" list)" = "$(printf 'Zoë\n~Tilde')" ] ||
  fail "tolvanik list does not name Zoë and ~Tilde: $(cd "$work" && "$bin" list)"
grep -aq $'^2 \x7fTilde ' "$work/vns_patt.dat" || fail "the typed ~ is not stored with its mark"

# ---- The names listed: ~Tilde keeps its "~".
keys U Enter
expect "UTILITIES MENU"
keys L Enter
assert_picture list-names-letters date=DATE
keys Escape
expect "ESC key pressed."
keys Enter
expect "UTILITIES MENU"

# ---- The scheme Green; the help window then opens in it.
keys C Enter
expect "DESIGNER DEFAULT DATA"
keys Down Enter
expect "SCREEN COLOURS"
keys G Enter
accept
expect "UTILITIES MENU"
keys R Enter
expect "MAIN MENU"
keys H Enter
expect "HELP MENU"
keys G Enter
expect "GENERAL INFORMATION HELP MENU"
keys Enter
expect "TOLVANIK SWEATER DESIGN - INTRODUCTION"
assert_colour 5 0 1 21 "the help window's border in Green"
assert_colour 5 1 78 70 "the help window's text in Green's pop-up colours"
keys Escape Escape
expect "GENERAL INFORMATION HELP MENU"
keys Escape
expect "HELP MENU"
keys Escape
expect "MAIN MENU"
# A load keeps the scheme in force, and the designer data screen names it.
keys C Enter
expect "LOAD OLD PATTERN DATA"
keys 1 Enter
expect "Pattern name selected: Zoë"
keys Enter
expect "DESIGNER DATA: CHANGE PATTERN"
expect "Screen colour: Green"
assert_colour 0 0 28 21 "the main window's border in Green"
keys Escape
expect "ESC key pressed."
keys Enter
expect "MAIN MENU"
keys Q Enter
ended "Quit"

# ---- The same files under the C locale: one "?" a letter, the screen whole.
e2e_env="TERM=xterm-256color LANG=C LC_ALL=C"
start
expect "Press any key to begin..."
keys Space
expect "DESIGNER IDENTIFICATION"
expect "Name: J?RGEN"
keys Enter
expect "MAIN MENU"
keys U Enter
expect "UTILITIES MENU"
keys L Enter
# (In the C locale the borders go out in the terminal's line-drawing set,
# which tmux reads back as its letters: l q k x m j.)
assert_picture list-names-c-locale date=DATE
keys Escape
expect "ESC key pressed."
keys Enter
expect "UTILITIES MENU"
keys R Enter
expect "MAIN MENU"
keys Q Enter
ended "Quit under the C locale"
