#!/usr/bin/env bash
# What a graded printout costs, against printing its sizes one by one.
#
#   bench/graded.sh [NAME [SIZES [PATTERNFILE]]]
#
# Runs, under callgrind, `tolvanik print NAME --sizes SIZES` once and
# `tolvanik print NAME --sizes S` once for each size S of SIZES (each the
# printout of that size alone), in a folder holding the shipped size and
# needle tables and the pattern file (the test kit's by default), and
# compares the instruction totals: graded over the sum of the single prints
# (the goal is at most 1.2). It also gives the graded print against as
# many plain prints of the stored pattern (`tolvanik print NAME`), which
# read no size table: the floor of printing the sizes one by one. The
# release program is built in build/release.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-Merel-Nov 91}
sizes=${2:-34,36,38,40,42}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTOLVANIK_TESTS=OFF \
  >/dev/null
cmake --build "$root/build/release" -j 8 --target tolvanik >/dev/null
program=$root/build/release/tolvanik
cp "$root/data/vns_size.dat" "$root/data/vns_ndl.dat" "$work/"
cp "${3:-$root/tests/support/vns_patt.dat}" "$work/vns_patt.dat"

# The instruction total of one run of the program with the arguments given.
count() {
  (cd "$work" && valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
    "$program" print "$@" --output - >/dev/null 2>"$work/valgrind.txt")
  sed -n 's/^summary: *//p;s/^totals: *//p' "$work/cg.out" | head -1
}

graded=$(count "$name" --sizes "$sizes")
plain=$(count "$name")
singles=0
IFS=, read -ra each <<<"$sizes"
for s in "${each[@]}"; do
  n=$(count "$name" --sizes "$s")
  printf 'size %-4s %12d instructions\n' "$s" "$n"
  singles=$((singles + n))
done
printf 'sizes %s one by one: %12d instructions\n' "$sizes" "$singles"
printf 'sizes %s graded:     %12d instructions\n' "$sizes" "$graded"
printf 'plain print of %s:  %12d instructions\n' "$name" "$plain"
awk -v g="$graded" -v s="$singles" -v p="$plain" -v n="${#each[@]}" 'BEGIN {
  r = g / s
  printf "ratio %.3f (goal: at most 1.2); against %d plain prints %.3f\n", r, n, g / (n * p)
  exit r > 1.2 ? 1 : 0
}'
