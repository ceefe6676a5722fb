#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program
# in an empty folder: it copies the shipped data files there (and says so),
# leaves a file that is there alone, and shows the title window.
# Usage: install_seed.sh TOLVANIK_BINARY SOURCE_DIR
set -u

bin=$(readlink -f "$1")
src=$(readlink -f "$2")
build=$(dirname "$bin")

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 0
fi

work=$(mktemp -d)
sock="tolvanik-e2e-$$-$RANDOM"
cleanup() {
  tmux -L "$sock" kill-server >/dev/null 2>&1
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $1"
  tmux -L "$sock" capture-pane -p -t e2e 2>/dev/null
  exit 1
}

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

tmux -L "$sock" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
  "cd '$folder' && env TERM=xterm-256color sh -c '\"$prefix/bin/tolvanik\"; echo EXIT=\$? > exit.txt'; sleep 60" ||
  fail "tmux could not start"

seen() {
  for _ in $(seq 100); do
    tmux -L "$sock" capture-pane -p -J -t e2e | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "screen never showed: $1"
}
seen "Press any key to begin..."
tmux -L "$sock" send-keys -t e2e Space
# Esc at the designer's name ends the program at once, the seeded defaults
# file as it was copied.
seen "DESIGNER IDENTIFICATION"
tmux -L "$sock" send-keys -t e2e Escape
for _ in $(seq 100); do
  [ -s "$folder/exit.txt" ] && break
  sleep 0.1
done
[ "$(cat "$folder/exit.txt" 2>/dev/null)" = "EXIT=0" ] || fail "the program did not end with status 0"

for f in "$src"/data/vns*; do
  name=$(basename "$f")
  [ "$name" = vns_ndl.dat ] && continue
  cmp -s "$f" "$folder/$name" || fail "$name was not copied into the new folder"
done
[ "$(cat "$folder/vns_ndl.dat")" = "my own needle table" ] || fail "vns_ndl.dat was overwritten"
seen "copied from $prefix/share/tolvanik."
tmux -L "$sock" capture-pane -p -J -t e2e | grep -F "lacked" | grep -qF "vns_ndl.dat" &&
  fail "the note names a file that was not copied"
echo "PASS"
