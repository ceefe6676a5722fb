#!/usr/bin/env bash
# The program's speed figures under callgrind, each set against its baseline
# measured in the same run, printed as a table with the goals:
#
#   bench/figures.sh BUILD [FIGURE...]
#
# BUILD is a release tree configured with TOLVANIK_BENCH=ON and built (make
# bench builds build/bench). FIGURE is one of print, list, html, schematic,
# startup, keystroke; all of them when none is named. Instruction counts
# are repeatable on a busy machine, where times are not.
#
# The baselines are built from bench/perf/: io_floor reads the data files a
# command reads and writes as many bytes as it does; bare_ncurses paints one
# screen, waits for a key and ends, and with "type" echoes keys into a
# field. The batch figures run on pattern files of 99 and 999 records made
# from the golden designs (bench/benchpatt); the interactive ones in an
# 80x25 tmux pane in the C.UTF-8 locale.
#
# A figure over its goal is marked "over"; one more than 10 % over it
# "FAIL", and the script then exits 1. JOBS (default 4) batch runs go at once.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: bench/figures.sh BUILD [FIGURE...]}" && pwd)
shift
figures=("$@")
[[ ${#figures[@]} -gt 0 ]] || figures=(print list html schematic startup keystroke)
jobs=${JOBS:-4}
work=$(mktemp -d)
sock=bench-$$
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
# shellcheck source=bench/callgrind.bash
source "$root/bench/callgrind.bash"

prog=$build/tolvanik
benchpatt=$build/bench/benchpatt
yarnkeys=$build/bench/yarnkeys
for f in "$prog" "$benchpatt" "$yarnkeys"; do
  [[ -x $f ]] || { echo "bench: $f is not built" >&2; exit 2; }
done
gcc -O2 -o "$work/io_floor" "$root/bench/perf/io_floor.c"
gcc -O2 -o "$work/bare_ncurses" "$root/bench/perf/bare_ncurses.c" -lncursesw

designs=("Set-in V neck" "Shawl by hand" "Raglan cardigan" "Shawl machine")
mkdir "$work/rows"
row=0

wanted() {
  local f
  for f in "${figures[@]}"; do [[ $f == "$1" ]] && return 0; done
  return 1
}

# A folder holding the shipped data files and a pattern file of n records
# with design at place pos.
folder() {
  local n=$1 pos=$2 design=$3
  local dir=$work/f-$n-$pos-${design// /_}
  if [[ ! -d $dir ]]; then
    mkdir "$dir"
    cp "$root"/data/vns_* "$dir"/
    "$benchpatt" "$dir/vns_patt.dat" "$n" "$pos" "$design"
  fi
  echo "$dir"
}

# One batch figure: the command in dir against io_floor writing as many
# bytes and reading the files named. Writes the row
# "figure|case|program|baseline|goal".
batchrow() {
  local out=$1 figure=$2 what=$3 goal=$4 dir=$5 files=$6
  shift 6
  local n p b
  n=$(cd "$dir" && "$prog" "$@" | wc -c)
  # shellcheck disable=SC2086  # files is a list of names without blanks
  b=$(cd "$dir" && counted "$out.floor" "$work/io_floor" "$n" $files)
  p=$(cd "$dir" && counted "$out.prog" "$prog" "$@")
  echo "$figure|$what|$p|$b|$goal" >"$out"
}

# Runs a batch figure in the background, at most jobs at once.
spawn() {
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  row=$((row + 1))
  batchrow "$work/rows/$(printf '%03d' "$row")" "$@" &
}

three="vns_patt.dat vns_size.dat vns_ndl.dat"
# The folders are made before the runs start, one at a time.
for d in "${designs[@]}"; do
  folder 99 1 "$d" >/dev/null
  folder 99 99 "$d" >/dev/null
  folder 999 999 "$d" >/dev/null
done

if wanted print; then
  for d in "${designs[@]}"; do
    spawn "batch print, 1st of 99" "$d" 1.5 "$(folder 99 1 "$d")" "$three" print "$d" --output -
  done
  for d in "${designs[@]}"; do
    spawn "batch print, 99th of 99" "$d" 1.5 "$(folder 99 99 "$d")" "$three" print "$d" --output -
  done
  for d in "${designs[@]}"; do
    spawn "batch print, 999th of 999" "$d" 1.6 "$(folder 999 999 "$d")" "$three" \
      print "$d" --output -
  done
fi
if wanted list; then
  spawn "tolvanik list, 999 patterns" "999 names" 1.5 "$(folder 999 999 "${designs[0]}")" \
    vns_patt.dat list
fi
if wanted html; then
  for d in "${designs[@]}"; do
    spawn "--html, 1st of 99" "$d" 4 "$(folder 99 1 "$d")" "$three" print "$d" --html -
  done
fi
if wanted schematic; then
  for d in "${designs[@]}"; do
    spawn "--schematic, 1st of 99" "$d" 3 "$(folder 99 1 "$d")" "$three" print "$d" --schematic
  done
fi
wait

# The interactive figures, one at a time: each drives a pane of its own.
if wanted startup; then
  dir=$work/startup
  mkdir "$dir"
  cp "$root"/data/* "$dir"/
  # A known designer second in the defaults file: the name screen offers
  # it, Enter takes it, and the main menu follows.
  printf '%-19s M M BO M F I M 001 1 22 333 \n' TESTER >>"$dir/vns_dflt.dat"
  b=$(panecount "$work/cg.bare" "$dir" "?Press_any_key x" "$work/bare_ncurses")
  p=$(panecount "$work/cg.start" "$dir" \
    "?Press_any_key @Space ?DESIGNER_IDENTIFICATION @Enter ?MAIN_MENU Q @Enter" "$prog")
  echo "start-up to the main menu, quit|C.UTF-8|$p|$b|1.1" >"$work/rows/900"
fi
if wanted keystroke; then
  # The yarn and gauge screen (bench/yarnkeys) and bare_ncurses type, each
  # with the navigation keys only and with K = 100 characters typed into
  # the text fields as well (19, 18, 18, 29 and 16 into the first five).
  # The cost of a key is (typed - untyped) / K.
  K=100
  letters=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ
  text() { printf '%s' "${letters:0:$1}"; }
  dir=$work/keys
  mkdir "$dir"
  b0=$(panecount "$work/cg.base0" "$dir" "?Press_any_key x @Enter" "$work/bare_ncurses" type)
  b1=$(panecount "$work/cg.base1" "$dir" "?Press_any_key x $(text $K) @Enter" \
    "$work/bare_ncurses" type)
  f0=$(panecount "$work/cg.form0" "$dir" \
    "?YARN_AND_GAUGE @Enter @Enter @Enter @Enter @PgDn @Enter" "$yarnkeys")
  f1=$(panecount "$work/cg.form1" "$dir" \
    "?YARN_AND_GAUGE $(text 19) @Enter $(text 18) @Enter $(text 18) @Enter $(text 29) @Enter $(text 16) @PgDn @Enter" \
    "$yarnkeys")
  echo "a keystroke in a form|yarn and gauge|$(((f1 - f0) / K))|$(((b1 - b0) / K))|1.3" \
    >"$work/rows/910"
fi
[[ -n ${KEEP:-} ]] && cp "$work"/cg.* "$work"/rows/*.prog "$work"/rows/*.floor "$KEEP"/ 2>/dev/null

cat "$work"/rows/??? | awk -F'|' '
  function group(n,   s, out) {
    s = sprintf("%d", n); out = ""
    while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
    return s out
  }
  BEGIN {
    printf "%-34s %-16s %12s %12s %7s %7s\n", "figure", "case", "program", "baseline", "ratio", "goal"
    bad = 0
  }
  {
    r = $3 / $4
    mark = r <= $5 ? "" : r <= $5 * 1.1 ? "  over" : "  FAIL"
    if (mark == "  FAIL") bad = 1
    printf "%-34s %-16s %12s %12s %6.2fx %6s%s\n", $1, $2, group($3), group($4), r, "<= " $5, mark
  }
  END { exit bad }'
