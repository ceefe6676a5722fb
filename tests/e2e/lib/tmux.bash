# The set-up every real-terminal test shares: the program in a pane of a
# tmux server of the test's own (its own socket name and scratch folder, so
# the tests run side by side), keys sent to it, its screen read back as
# plain text or as colours, waits with a deadline, and clean-up on exit.
# This file runs no test itself; a script sources it:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
#   e2e_setup "$@"     # TOLVANIK_BINARY SOURCE_DIR [--show]
#   e2e_seed           # the shipped data files into the scratch folder
#   start              # the program in the pane
#   assert_picture main-menu designer=MEREL date=DATE
#   keys Space
#
# Pictures (tests/screens/NAME.txt, shared with the unit tests) show
# borders as + - | and the full block as #; trailing blanks and blank
# bottom rows may be left out. With E2E_MASK_DATE=1 today's date
# (18 columns) reads as DATE followed by blanks. --show prints each screen
# instead of failing on it, to write a new picture from.
#
# Globals after e2e_setup: bin, src, work (scratch folder, where the program
# runs unless start is told otherwise), sock, lang, today, pics.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}  # seconds a wait may take before it fails
E2E_MASK_DATE=${E2E_MASK_DATE:-0}

e2e_setup() {
  bin=$(readlink -f "$1")
  src=$(readlink -f "$2")
  show=${3:-}
  # Exit status 77 tells ctest the test was skipped (SKIP_RETURN_CODE).
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit 77
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/tolvanik-e2e.XXXXXX")
  pics="$work/.pictures"
  mkdir "$pics"
  sock="tolvanik-e2e-$(basename "$0" .sh)-$$-$RANDOM"
  rundir=$work
  trap e2e_cleanup EXIT
  # A UTF-8 locale where there is one: borders and blocks are then real
  # characters, which plain turns back into the pictures' ASCII.
  lang=C.UTF-8
  locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' || lang=C
  e2e_env="TERM=xterm-256color LANG=$lang LC_ALL=$lang"
  today=$(LC_ALL=C date '+%B %-d, %Y')
}

e2e_cleanup() {
  tmux -L "$sock" kill-server >/dev/null 2>&1
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
  rm -rf "$work"
}

# Skips the test where borders cannot be read back as box characters.
e2e_require_utf8() {
  if [ "$lang" != C.UTF-8 ]; then
    echo "SKIP: no C.UTF-8 locale, so borders would not read as box characters"
    exit 77
  fi
}

# The shipped data files into a folder (the scratch folder by default).
e2e_seed() { cp "$src"/data/* "${1:-$work}"/; }

# Starts the program (default: the one under test) in a folder (default: the
# scratch folder) in a fresh 80 x 25 pane; its exit status goes to exit.txt
# there. e2e_env holds the environment it runs with.
start() {
  rundir=${1:-$work}
  local program=${2:-$bin}
  # A session that outlives the program's, so that ending one program and
  # starting the next never meets a server on its way out.
  tmux -L "$sock" has-session -t keep >/dev/null 2>&1 ||
    tmux -L "$sock" -f /dev/null new-session -d -s keep -x 80 -y 25 "sleep 3600" ||
    { echo "FAIL: tmux could not start"; exit 1; }
  tmux -L "$sock" kill-session -t e2e >/dev/null 2>&1
  rm -f "$rundir/exit.txt"
  tmux -L "$sock" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$rundir' && env $e2e_env sh -c '\"$program\"; echo EXIT=\$? > exit.txt'; sleep 60" ||
    { echo "FAIL: tmux could not start"; exit 1; }
}

keys() { tmux -L "$sock" send-keys -t e2e "$@"; }

# The pane as tmux holds it; the arguments go to capture-pane (-J, -e).
raw() { tmux -L "$sock" capture-pane -p -t e2e "$@" 2>/dev/null; }

# The pane as a picture: line drawing as + - |, the full block as #,
# trailing blanks and blank bottom rows left out, the date masked on demand.
plain() {
  local mask=
  # Also at the end of a row, where the pane holds no blanks after it.
  [ "$E2E_MASK_DATE" = 1 ] &&
    mask="s/$(printf '%-18s' "$today")/$(printf '%-18s' DATE)/g; s/$today\$/DATE/"
  raw | sed -e 's/[┌┐└┘]/+/g' -e 's/─/-/g' -e 's/│/|/g' -e 's/█/#/g' -e "$mask" -e 's/ *$//' |
    awk '{ line[NR] = $0; if ($0 != "") last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}

fail() {
  echo "FAIL: $1"
  echo "---- screen ----"
  plain
  echo "----------------"
  exit 1
}

# Runs the command until it succeeds; false when the deadline passes first.
poll() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

shows_text() { plain | grep -qF -- "$1"; }

# Waits until the screen shows the text somewhere.
expect() { poll shows_text "$1" || fail "screen never showed: $1"; }

# Waits until the whole screen is the picture on standard input; otherwise
# shows how they differ. The picture stays in $pics/NAME.want for reuse.
assert_screen() {
  local name=$1 want="$pics/$1.want" got="$pics/$1.got"
  sed -e 's/ *$//' | awk '{ line[NR] = $0; if ($0 != "") last = NR }
    END { for (i = 1; i <= last; i++) print line[i] }' >"$want"
  # shellcheck disable=SC2317  # called through poll
  same() { plain >"$got" && cmp -s "$want" "$got"; }
  poll same && return 0
  if [ "$show" = --show ]; then
    echo "==== $name"
    cat "$got"
    return 0
  fi
  echo "FAIL: screen '$name' differs"
  diff -u "$want" "$got"
  exit 1
}

# Prints the picture tests/screens/NAME.txt, the one the unit tests read
# too, its fields filled: FIELD=VALUE writes VALUE where the picture has
# {FIELD}, running on over the blanks after it; a field left without a
# value reads as blanks.
picture() {
  local name=$1 file="$src/tests/screens/$1.txt" line given field value mark at rest extra
  shift
  [ -f "$file" ] || { echo "FAIL: no picture $file"; exit 1; }
  for given in "$@"; do
    grep -qF "{${given%%=*}}" "$file" || { echo "FAIL: picture $name has no field ${given%%=*}"; exit 1; }
  done
  while IFS= read -r line || [ -n "$line" ]; do
    while [[ $line =~ \{([a-z]+)\} ]]; do
      field=${BASH_REMATCH[1]} mark=${BASH_REMATCH[0]} value=
      for given in "$@"; do [ "${given%%=*}" = "$field" ] && value=${given#*=}; done
      at=${line%%"$mark"*} rest=${line#*"$mark"}
      extra=$((${#value} - ${#mark}))
      if [ "$extra" -gt 0 ]; then
        [ -z "${rest:0:extra}" ] || [[ ${rest:0:extra} =~ ^\ +$ ]] ||
          { echo "FAIL: $field \"$value\" too wide for picture $name"; exit 1; }
        rest=${rest:extra}
      fi
      line=$at$(printf '%-*s' "${#mark}" "$value")$rest
    done
    printf '%s\n' "$line"
  done <"$file"
}

# Waits until the whole screen is the picture NAME with its fields filled
# (see picture).
assert_picture() {
  local text
  text=$(picture "$@") || { echo "$text"; exit 1; }
  assert_screen "$1" <<<"$text"
}

# Waits until the program has ended, then checks its exit status (default 0).
ended() {
  local want=EXIT=${2:-0}
  # shellcheck disable=SC2317  # called through poll
  done_() { [ -s "$rundir/exit.txt" ]; }
  poll done_ || fail "the program did not end after $1"
  local status
  status=$(cat "$rundir/exit.txt")
  [ "$status" = "$want" ] || fail "exit status after $1: $status"
}

# The colours of the screen as the PC attributes the program drew with: one
# line a row, 80 cells "BF" (background and foreground colour, hex), F
# written "." on a blank cell, whose foreground the terminal does not keep.
colours() {
  raw -e | LC_ALL=C awk '
    BEGIN { split("0 4 2 6 1 5 3 7", pc, " ") }  # curses colour n is PC colour pc[n + 1]
    function sgr(p,   n, a, i, v, c) {
      n = split(p == "" ? "0" : p, a, ";")
      for (i = 1; i <= n; i++) {
        v = a[i] + 0
        if (v == 0) { fg = 7; bg = 0; rev = 0 }
        else if (v == 7) rev = 1
        else if (v == 27) rev = 0
        else if (v >= 30 && v <= 37) fg = pc[v - 29]
        else if (v == 39) fg = 7
        else if (v >= 40 && v <= 47) bg = pc[v - 39]
        else if (v == 49) bg = 0
        else if (v >= 90 && v <= 97) fg = pc[v - 89] + 8
        else if (v >= 100 && v <= 107) bg = pc[v - 99]
        else if ((v == 38 || v == 48) && a[i + 1] == 5) {
          c = a[i + 2] + 0
          c = c < 8 ? pc[c + 1] : pc[c - 7] + 8
          if (v == 38) fg = c; else bg = c % 8
          i += 2
        }
      }
    }
    BEGIN { fg = 7; bg = 0; rev = 0 }
    {
      out = ""; col = 0; line = $0; i = 1; len = length(line)
      while (i <= len) {
        ch = substr(line, i, 1)
        if (ch == "\033" && substr(line, i + 1, 1) == "[") {
          j = i + 2
          while (j <= len && substr(line, j, 1) !~ /[A-Za-z]/) j++
          if (substr(line, j, 1) == "m") sgr(substr(line, i + 2, j - i - 2))
          i = j + 1
          continue
        }
        i++
        if (ch >= "\200" && ch <= "\277") continue  # inside a UTF-8 character
        f = rev ? bg : fg; b = rev ? fg : bg
        out = out (col ? " " : "") sprintf("%x%s", b % 8, ch == " " ? "." : sprintf("%x", f))
        col++
      }
      for (; col < 80; col++) out = out (col ? " " : "") "0."
      print out
    }'
}

# The cells LEN wide from (ROW, COL) of the screen (counted from 0) are in
# the PC attribute HEX (two digits): every cell's background, and the
# foreground of every cell that is not blank.
assert_colour() {
  local row=$1 col=$2 len=$3 want=$4 what=$5 cells bad=
  cells=$(colours | sed -n "$((row + 1))p" | cut -d' ' -f"$((col + 1))-$((col + len))")
  for c in $cells; do
    case $c in
      "$want") ;;
      "${want:0:1}.") ;;
      *) bad=1 ;;
    esac
  done
  [ -z "$bad" ] || fail "$what: row $row from column $col wants colour $want, has: $cells"
}
