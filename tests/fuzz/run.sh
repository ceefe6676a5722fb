#!/usr/bin/env bash
# Runs every fuzz target at once for SECONDS seconds each, starting from its
# corpus (tests/fuzz/corpora/TARGET) and working in OUT/TARGET, so the
# corpus in the source tree is never touched by a run. Afterwards it prints,
# per target, the executions, the inputs that add coverage, and the crashes
# (OUT/TARGET/crash-*, each an input to replay), and exits 1 when any target
# crashed. With MERGE=1 the inputs found that reach new code are added to
# the corpus in the source tree.
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS [MERGE]
set -u
build=$1
seconds=$2
merge=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
out=$build/fuzz-run
targets="pattrecord defaults sizetable needles helpindex"

rm -rf "$out"
pids=""
for t in $targets; do
  mkdir -p "$out/$t/found"
  # Leaks, hangs (10 s on one input) and memory use over 2 GB are crashes.
  "$build/tests/fuzz/fuzz_$t" "$out/$t/found" "$here/corpora/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$t/" >"$out/$t/log" 2>&1 &
  pids="$pids $!"
done

status=0
set -- $pids
for t in $targets; do
  wait "$1" || status=1
  shift
done

printf '%-12s %12s %8s %8s %8s\n' target executions exec/s corpus crashes
for t in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$t/log" | tail -1)
  crashes=$(find "$out/$t" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
            -o -name 'oom-*' \) | wc -l)
  size=$(ls "$out/$t/found" | wc -l)
  printf '%-12s %12s %8s %8s %8s\n' "$t" "${runs:-?}" "${rate:-?}" "$size" "$crashes"
  if [ "$crashes" -gt 0 ]; then
    status=1
    echo "  $t: see $out/$t/log and the inputs in $out/$t/"
  fi
done

# Only what reaches code the corpus does not (edges, not hit counts) is
# added, each input under the hash of its content; the corpus stays small.
if [ "$merge" = 1 ] && [ "$status" = 0 ]; then
  for t in $targets; do
    before=$(ls "$here/corpora/$t" | wc -l)
    "$build/tests/fuzz/fuzz_$t" -merge=1 -use_counters=0 "$here/corpora/$t" "$out/$t/found" \
      >"$out/$t/merge.log" 2>&1 || { echo "merge of $t failed: $out/$t/merge.log"; exit 1; }
    echo "$t: $(($(ls "$here/corpora/$t" | wc -l) - before)) inputs added to the corpus"
  done
fi
exit $status
