# Shared by the end-to-end scripts: the real program in an 80 x 25 tmux terminal on a
# temporary folder of its own, keys sent to it and its screen read back.
# Source it after setting binary, library and resources; it sets dir and session.

dir=$(mktemp -d)
session="merido"
socket="merido-e2e-$$"  # a tmux server of its own
tmux() { command tmux -L "$socket" "$@"; }
cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
cp "$library" "$dir/merido.vvd"
cp "$resources/help.txt" "$resources/clist.txt" "$dir/"

screen() { tmux capture-pane -p -t "$session"; }

fail() {
  echo "FAIL: $1" >&2
  echo "--- screen:" >&2
  screen >&2 2>/dev/null || true
  exit 1
}

# Waits until the screen shows the text (up to 30 seconds: the test build is slow).
wait_for() {
  i=0
  while ! screen | grep -qF -- "$1"; do
    i=$((i + 1))
    [ "$i" -le 300 ] || fail "the screen never showed: $1"
    sleep 0.1
  done
}

# Waits until the screen no longer shows the text.
wait_gone() {
  i=0
  while screen | grep -qF -- "$1"; do
    i=$((i + 1))
    [ "$i" -le 300 ] || fail "the screen still shows: $1"
    sleep 0.1
  done
}

keys() { tmux send-keys -t "$session" "$@"; sleep 0.2; }

# A confirmation that asks for a key: shown, and taken down by a key that does nothing else.
acknowledge() {
  wait_for "press any key to continue"
  keys Space
  wait_gone "press any key to continue"
}

# Starts the program and passes the disclaimer.
start_program() {
  tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
    "TERM=xterm-256color '$binary'; echo \$? > '$dir/status'; sleep 60"
  wait_for "Press any key to continue"
  wait_for "DISCLAIMER"
  keys Space
  wait_for "File"
}

# Waits for the program to end and checks its exit status.
wait_for_exit() {
  i=0
  while [ ! -s "$dir/status" ]; do
    i=$((i + 1))
    [ "$i" -le 300 ] || fail "the program did not end"
    sleep 0.1
  done
  [ "$(cat "$dir/status")" = 1 ] || fail "exit status $(cat "$dir/status"), expected 1"
}

# The line of a written file without its line end, and checks on it.
file_line() { sed -n "${2}p" "$1" | tr -d '\r'; }
pad() { printf "%-${2}s" "$1"; }

# After a restart that kept a RECOVERED BFILE: passes the notice, opens that file and checks
# that Project - Header shows the text given.
open_recovered() {
  keys Space
  wait_gone "An earlier run did not end"
  keys F
  keys O
  wait_for "Open"
  keys -l "$1"
  keys Enter
  keys Enter  # Done
  keys P
  keys H
  wait_for "$2"
  keys Escape
  wait_gone "Project header"
}
