#!/bin/sh
# End to end in tmux: start the real program in an 80 x 25 terminal, key a project header
# through the menu letters, write the BFILE, leave, and check the file and the exit status.
# Usage: first_project.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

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

fail() {
  echo "FAIL: $1" >&2
  echo "--- screen:" >&2
  tmux capture-pane -p -t "$session" >&2 2>/dev/null || true
  exit 1
}

# Waits until the screen shows the text (up to 30 seconds: the test build is slow).
wait_for() {
  i=0
  while ! tmux capture-pane -p -t "$session" | grep -qF -- "$1"; do
    i=$((i + 1))
    [ "$i" -le 300 ] || fail "the screen never showed: $1"
    sleep 0.1
  done
}

# Waits until the screen no longer shows the text.
wait_gone() {
  i=0
  while tmux capture-pane -p -t "$session" | grep -qF -- "$1"; do
    i=$((i + 1))
    [ "$i" -le 300 ] || fail "the screen still shows: $1"
    sleep 0.1
  done
}

keys() { tmux send-keys -t "$session" "$@"; sleep 0.2; }

tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
  "TERM=xterm-256color '$binary'; echo \$? > '$dir/status'; sleep 60"

wait_for "Press any key to continue"
wait_for "DISCLAIMER"
keys Space
wait_for "File"

# File - New project: the file name, F10 on to the header form.
keys F
keys N
wait_for "New project"
keys -l "FIRST.BFL"
wait_for "FIRST.BFL"
keys F10
wait_for "Project header"

# The header, field by field in the form's order.
keys -l "19951115"; keys Tab
keys -l "GV"; keys Tab
keys -l "TEST NETWORK"; keys Tab
keys -l "NGS"; keys Tab
keys -l "NATIONAL GEODETIC SURVEY"; keys Tab
keys -l "951101"; keys Tab
keys -l "951130"; keys Tab
keys -l "J SMITH"; keys Tab
keys -l "JRS"; keys Tab
keys -l "G"; keys Tab
keys -l "MD"; keys Tab
keys -l "B1"
wait_for "B1"
keys Tab
# The datum from its choice list: the fourth name.
keys F2
wait_for "WORLD GEODETIC SYS.-84"
keys Down
keys Down
keys Down
keys Enter
wait_for "WORLD GEODETIC SYS.-84"
keys Tab            # datum checked on leaving
keys Tab            # ellipsoid, on to the Save button
keys Enter          # Save: the form ends
wait_gone "Project header"

# File - Write BFILE: the name is already there; Tab to the button and press it.
keys F
keys W
wait_for "Write BFILE"
keys Tab
keys Enter
wait_gone "Write BFILE"

# File - Quit: nothing is left unsaved, so the program ends at once.
keys F
keys Q
i=0
while [ ! -s "$dir/status" ]; do
  i=$((i + 1))
  [ "$i" -le 300 ] || fail "the program did not end"
  sleep 0.1
done

[ "$(cat "$dir/status")" = 1 ] || fail "exit status $(cat "$dir/status"), expected 1"
[ -f "$dir/FIRST.BFL" ] || fail "no BFILE written"
[ -f "$dir/temp" ] || fail "the working file temp is not left in place"

bfile="$dir/FIRST.BFL"
[ "$(wc -l < "$bfile")" -eq 5 ] || fail "the BFILE has $(wc -l < "$bfile") lines, expected 5"
line() { sed -n "${1}p" "$bfile" | tr -d '\r'; }
expect_line() {
  [ "$(line "$1")" = "$2" ] || fail "line $1 is '$(line "$1")', expected '$2'"
}
pad() { printf "%-${2}s" "$1"; }
expect_line 1 "000010*GV*GEOMVECT$(pad NGS 6)$(pad 'NATIONAL GEODETIC SURVEY' 42)      19951115"
expect_line 2 "000020*10*$(pad 'TEST NETWORK' 70)"
expect_line 3 "000030*12*951101951130JRS$(pad 'J SMITH' 18)$(pad '' 32)GMDB1"
expect_line 4 "000040*13*WORLD GEODETIC SYS.-84   WGS-84          6378137000335281067 $(pad '' 9)"
expect_line 5 "000050*GV*"
# Every line ends in CR LF.
[ "$(tr -cd '\r' < "$bfile" | wc -c)" -eq 5 ] || fail "not every line ends in CR LF"
echo "PASS"
