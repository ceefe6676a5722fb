#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program
# in an empty folder: it copies the shipped data files there (and says so),
# leaves a file that is there alone, and shows the title window.
# Usage: install_seed.sh TOLVANIK_BINARY SOURCE_DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
e2e_setup "$@"
build=$(dirname "$bin")

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
[ -x "$prefix/bin/tolvanik" ] || fail "no program in bin/"
[ -f "$prefix/share/man/man1/tolvanik.1" ] || fail "no man page in share/man/man1/"
for f in "$src"/data/vns*; do
  cmp -s "$f" "$prefix/share/tolvanik/$(basename "$f")" || fail "share/tolvanik lacks $(basename "$f")"
done

folder="$work/knitting"
mkdir "$folder"
echo "my own needle table" > "$folder/vns_ndl.dat"

e2e_env="TERM=xterm-256color"
start "$folder" "$prefix/bin/tolvanik"

# The pane's lines joined where the terminal wrapped them.
joined_shows() { raw -J | grep -qF -- "$1"; }
seen() { poll joined_shows "$1" || fail "screen never showed: $1"; }

seen "Press any key to begin..."
keys Space
# Esc at the designer's name ends the program at once, the seeded defaults
# file as it was copied.
seen "DESIGNER IDENTIFICATION"
keys Escape
ended "Esc at the designer's name"

for f in "$src"/data/vns*; do
  name=$(basename "$f")
  [ "$name" = vns_ndl.dat ] && continue
  cmp -s "$f" "$folder/$name" || fail "$name was not copied into the new folder"
done
[ "$(cat "$folder/vns_ndl.dat")" = "my own needle table" ] || fail "vns_ndl.dat was overwritten"
seen "copied from $prefix/share/tolvanik."
raw -J | grep -F "lacked" | grep -qF "vns_ndl.dat" &&
  fail "the note names a file that was not copied"

# The seeded pattern file holds the sample designs, the names the program
# lists.
(cd "$folder" && "$prefix/bin/tolvanik" list) >"$work/list.txt" 2>&1 ||
  { cat "$work/list.txt"; fail "tolvanik list failed in the seeded folder"; }
cp -r "$src/data" "$work/shipped"
cmp -s "$work/list.txt" <(cd "$work/shipped" && "$prefix/bin/tolvanik" list) ||
  fail "the seeded folder does not list the shipped samples"
[ "$(grep -c '' "$work/list.txt")" -ge 6 ] || fail "fewer than six samples listed"

# In an empty folder the note is the manual's example, word for word.
empty="$work/empty"
mkdir "$empty"
start "$empty" "$prefix/bin/tolvanik"
seen "Press any key to begin..."
keys Space
seen "DESIGNER IDENTIFICATION"
keys Escape
ended "Esc at the designer's name in an empty folder"
example=$(grep -F 'tolvanik: this folder lacked' "$src/docs/manual.md" | sed 's/^ *//')
[ -n "$example" ] || fail "the manual shows no note of a seeded folder"
seen "${example//\/home\/you\/.local/$prefix}"
echo "PASS"
