#!/usr/bin/env bash
# Every example of the manual and the man page runs as shown, in a working
# folder seeded with the shipped data files as `make run` seeds run/. An
# example is a block of commands, each on a line beginning with "$ ", with
# the lines each must print (standard output and standard error together,
# carriage returns and form feeds and trailing blanks aside; a line "..."
# stands for any lines) below it: in the manual an indented block whose
# first line begins with "$ ", in the man page a .nf block of its EXAMPLES.
# `lp` stands in for the printer and keeps what it is sent.
# Usage: doc_examples.sh TOLVANIK_BINARY SOURCE_DIR
set -u
bin=$(readlink -f "$1")
src=$(readlink -f "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvanik-examples.XXXXXX")
trap 'rm -rf "$work"' EXIT

folder="$work/knitting"
mkdir -p "$folder" "$work/bin"
cp "$src"/data/* "$folder"/
ln -s "$bin" "$work/bin/tolvanik"
printf '#!/bin/sh\ncat >> "%s"\n' "$work/lp.out" >"$work/bin/lp"
chmod +x "$work/bin/lp"

fail() {
  echo "FAIL: $1"
  exit 1
}

# The examples of the manual: indented blocks that begin with "$ ", their
# indent taken off.
manual_examples() {
  awk '
    /^    / { if (!inblock) { inblock = 1; example = ($0 ~ /^    \$ /) }
              if (example) print substr($0, 5); next }
    { if (inblock && example) print "%%"; inblock = 0 }
    END { if (inblock && example) print "%%" }
  ' "$src/docs/manual.md"
}

# The examples of the man page: its .nf blocks under EXAMPLES, the escapes
# of the page turned back into what is typed.
manpage_examples() {
  awk '
    /^\.SH/ { section = $2 }
    section == "EXAMPLES" && /^\.nf/ { inblock = 1; next }
    section == "EXAMPLES" && /^\.fi/ { inblock = 0; print "%%"; next }
    inblock { gsub(/\\-/, "-"); gsub(/\\\\/, "\\"); print }
  ' "$src/docs/tolvanik.1"
}

# The lines shown as an extended regular expression for the whole output:
# each line as it stands, a "..." line any lines (none too).
pattern() {
  local re="^" any=0 first=1 line nl=$'\n'
  while IFS= read -r line; do
    if [ "$line" = "..." ]; then
      any=1
      continue
    fi
    [ "$first" = 1 ] || re+=$nl
    [ "$any" = 1 ] && re+="(.*$nl)?"
    re+=$(printf '%s' "$line" | sed 's/[][\.*^$(){}+?|/]/\\&/g')
    first=0
    any=0
  done <<<"$1"
  if [ "$any" = 1 ]; then
    if [ "$first" = 1 ]; then re+=".*"; else re+="($nl.*)?"; fi
  fi
  printf '%s$' "$re"
}

ran=0
# Runs the blocks read from standard input ("%%" ends a block): each
# command in the folder, what it prints compared with the lines below it.
run_blocks() {
  local where=$1 cmd="" want="" line
  check() {
    [ -z "$cmd" ] && return
    local got re
    got=$(cd "$folder" && PATH="$work/bin:$PATH" bash -c "$cmd" 2>&1 | tr -d '\r\f' | sed 's/ *$//')
    re=$(pattern "$want")
    [[ $got =~ $re ]] || {
      echo "FAIL: $where: \$ $cmd"
      diff <(printf '%s\n' "$want") <(printf '%s\n' "$got")
      exit 1
    }
    ran=$((ran + 1))
    cmd=""
    want=""
  }
  while IFS= read -r line; do
    if [ "$line" = "%%" ]; then
      check
    elif [ "${line#\$ }" != "$line" ]; then
      check
      cmd=${line#\$ }
    else
      want=${want:+$want$'\n'}$line
    fi
  done
  check
}

run_blocks "manual" < <(manual_examples)
manual_ran=$ran
run_blocks "man page" < <(manpage_examples)
[ "$manual_ran" -ge 5 ] || fail "only $manual_ran examples found in the manual"
[ "$ran" -gt "$manual_ran" ] || fail "no example found in the man page"

# What the examples said they wrote is there, and the printer had a whole
# printout with its yarn amount.
for f in Child_cowl.prn merel.prn harbour.html; do
  [ -s "$folder/$f" ] || fail "the examples left no $f"
done
[ -s "$work/lp.out" ] || fail "lp was sent nothing"
[ "$(tail -c 1 "$work/lp.out")" = $'\f' ] || fail "lp was sent no whole printout"
grep -qE "One ball knits +60 stitches by +80 rows\." "$work/lp.out" || fail "lp had no yarn amount"
echo "PASS ($ran commands)"
