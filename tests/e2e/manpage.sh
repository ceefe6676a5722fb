#!/usr/bin/env bash
# The man page renders without a single warning.
# Usage: manpage.sh TOLVANIK_BINARY SOURCE_DIR
set -u
src=$(readlink -f "$2")
if ! command -v groff >/dev/null 2>&1; then
  echo "SKIP: groff is not installed (package groff-base)"
  exit 0
fi
out=$(groff -ww -z -man "$src/docs/tolvanik.1" 2>&1)
[ -z "$out" ] || { echo "FAIL: groff warns:"; echo "$out"; exit 1; }
groff -man -Tutf8 "$src/docs/tolvanik.1" 2>/dev/null | grep -q "design a sweater to measure" ||
  { echo "FAIL: the page does not render its name line"; exit 1; }
echo "PASS"
