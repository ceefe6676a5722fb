# What the bench scripts share: the instruction count of a program run
# under callgrind, on its own or in an 80x25 tmux pane driven by keys.
# Sourced, never run. Needs: work (a scratch folder) and sock (a tmux
# server name of the caller's own).

# The instruction total a callgrind file holds.
cgtotal() { awk '/^(summary|totals):/ {print $2; exit}' "$1"; }

# Runs "$@" under callgrind with standard output to /dev/null; prints the
# instruction total.
counted() {
  local out=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.log" ||
    { echo "bench: failed under callgrind: $*" >&2; cat "$out.log" >&2; return 1; }
  cgtotal "$out"
}

# Runs "$@" under callgrind in a fresh 80x25 pane in folder dir, in the
# C.UTF-8 locale, then sends
# the keys of the script given as words: "?TEXT" waits until TEXT is on
# the screen (underscores standing for blanks), "@Name" is the tmux key
# Name, any other word its characters one by one. Prints the instruction
# total.
panecount() {
  local out=$1 dir=$2 script=$3
  shift 3
  rm -f "$out.done"
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
    "cd '$dir' && LANG=C.UTF-8 LC_ALL=C.UTF-8 valgrind --tool=callgrind --callgrind-out-file=$out $* 2>$out.log; touch $out.done"
  local word i
  for word in $script; do
    if [[ $word == \?* ]]; then
      local want=${word#\?}
      want=${want//_/ }
      for _ in $(seq 600); do
        tmux -L "$sock" capture-pane -p 2>/dev/null | grep -qF "$want" && break
        sleep 0.1
      done
    elif [[ $word == @* ]]; then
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
  [[ -s $out ]] || { echo "bench: no callgrind output from: $*" >&2; return 1; }
  cgtotal "$out"
}
