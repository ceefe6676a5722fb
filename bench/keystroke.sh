#!/usr/bin/env bash
# What a keystroke in a form, or a page in the printout viewer, costs,
# against the bare ncurses baseline.
#
#   bench/keystroke.sh PATH/TO/bare_ncurses.c [form|viewer]
#
# Runs the baseline (`bare_ncurses type`) and the yarn and gauge screen
# (bench/yarnkeys) each twice under callgrind in an 80x25 tmux pane: once
# with the navigation keys only, once with K = 100 characters typed into the
# text fields as well (19, 18, 18, 29 and 16 into the first five). The cost
# of a key is (typed - untyped) / K instructions; the ratio is the screen's
# cost over the baseline's (the target is at most 2.0).
#
# With "viewer" the second program is the printout viewer (bench/viewkeys,
# a sample design's printout): once left at once with Esc, once after K =
# 100 keys that page, PgDn and PgUp in turn, each redrawing every row of
# the text. The ratio is then a page's cost over a typed key's.
set -euo pipefail

src=${1:?usage: bench/keystroke.sh PATH/TO/bare_ncurses.c [form|viewer]}
mode=${2:-form}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
sock=keystroke-$$
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
keep=${KEEP:-}  # a folder to keep the callgrind files in

gcc -O2 -o "$work/bare_ncurses" "$src" -lncursesw
cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DTOLVANIK_TESTS=OFF \
  -DTOLVANIK_BENCH=ON >/dev/null
cmake --build "$root/build/bench" -j "${JOBS:-8}" --target yarnkeys viewkeys >/dev/null
yarnkeys=$root/build/bench/bench/yarnkeys
viewkeys=$root/build/bench/bench/viewkeys

K=100
letters=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ
text() { printf '%s' "${letters:0:$1}"; }

# Runs "$@" under callgrind in a fresh pane, waits for want on the screen,
# then sends the keys of the script given as words: a word "@Name" is the
# tmux key Name, any other word its characters one by one. Prints the
# instruction total.
measure() {
  local out=$1 want=$2 script=$3
  shift 3
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
    "valgrind --tool=callgrind --callgrind-out-file=$out $* 2>/dev/null; touch $out.done"
  for _ in $(seq 600); do
    tmux -L "$sock" capture-pane -p 2>/dev/null | grep -q "$want" && break
    sleep 0.1
  done
  local word i
  for word in $script; do
    if [[ $word == @* ]]; then
      tmux -L "$sock" send-keys "${word#@}"
      sleep 0.2
    else
      for ((i = 0; i < ${#word}; i++)); do
        tmux -L "$sock" send-keys -l "${word:i:1}"
        sleep 0.03
      done
    fi
  done
  for _ in $(seq 600); do
    [[ -e $out.done ]] && break
    sleep 0.1
  done
  tmux -L "$sock" kill-server 2>/dev/null || true
  awk '/^(summary|totals):/ {print $2; exit}' "$out"
}

base0=$(measure "$work/cg.base0" "Press any key" "x @Enter" "$work/bare_ncurses" type)
base1=$(measure "$work/cg.base1" "Press any key" "x $(text $K) @Enter" "$work/bare_ncurses" type)
if [[ $mode == viewer ]]; then
  label="printout viewer, paging"
  pages=""
  for ((i = 0; i < K / 2; i++)); do pages+="@PgDn @PgUp "; done
  form0=$(measure "$work/cg.form0" "PRINTOUT" "@Escape" "$viewkeys")
  form1=$(measure "$work/cg.form1" "PRINTOUT" "$pages@Escape" "$viewkeys")
else
  label="yarn and gauge screen"
  nav="@Enter @Enter @Enter @Enter @PgDn @Enter"
  form0=$(measure "$work/cg.form0" "YARN AND GAUGE" "$nav" "$yarnkeys")
  form1=$(measure "$work/cg.form1" "YARN AND GAUGE" \
    "$(text 19) @Enter $(text 18) @Enter $(text 18) @Enter $(text 29) @Enter $(text 16) @PgDn @Enter" \
    "$yarnkeys")
fi

[[ -n $keep ]] && cp "$work"/cg.* "$keep"/
awk -v b0="$base0" -v b1="$base1" -v f0="$form0" -v f1="$form1" -v k="$K" -v label="$label" \
  -v mode="$mode" 'BEGIN {
  b = (b1 - b0) / k; f = (f1 - f0) / k
  printf "bare_ncurses type: %d untyped, %d typed: %.0f instructions a key\n", b0, b1, b
  printf "%s: %d untyped, %d typed: %.0f instructions a key\n", label, f0, f1, f
  if (mode == "viewer") printf "ratio: %.2f\n", f / b
  else printf "ratio: %.2f (target at most 2.0)\n", f / b
}'
