#!/bin/sh
# End to end in tmux: two starts in one folder. While a first run holds the folder, a
# second start (in another terminal) is refused, naming the first's process, and touches
# nothing: the first's working file and run mark stay byte for byte, and the BFILE the first
# then writes is whole. Killed, the first leaves a crash like any other: the next start is
# not refused and keeps its records as a RECOVERED BFILE that opens.
# Usage: two_runs.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"

work=$(mktemp -d)  # copies of the folder's files, outside it
trap 'cleanup; rm -rf "$work"' EXIT

command_line() { tmux send-keys -t "$1" -l "$2"; tmux send-keys -t "$1" Enter; }
second="$session:second"  # the terminal of the second start
program_pid() { pgrep -P "$(tmux display -p -t "$session" '#{pane_pid}')" -x merido; }
second_screen() { tmux capture-pane -p -J -t "$second"; }

tmux new-session -d -s "$session" -n first -x 80 -y 25 -c "$dir" "PS1='$ ' bash --norc --noprofile -i"
tmux new-window -d -t "$session" -n second -c "$dir" "PS1='$ ' bash --norc --noprofile -i"
sleep 0.5
session="$session:first"  # keys and screen go to the first run's terminal

command_line "$session" "clear; TERM=xterm-256color '$binary'; echo \"ended \$?\""
wait_for "Press any key to continue"
keys Space
wait_for "File"
new_project "TWO.BFL"
first=$(program_pid)
[ -n "$first" ] || fail "no first run"
cp "$dir/temp" "$work/temp"
cp "$dir/temp.running" "$work/mark"
ls -a "$dir" > "$work/names"

# The second start, in the same folder.
# Its standard error and status go to files: read from the screen, the long line would wrap
# or join the command line, depending on the length of the path typed.
command_line "$second" "TERM=xterm-256color '$binary' 2> '$work/second.err'; echo \$? > '$work/second.status'"
i=0
while [ ! -s "$work/second.status" ]; do
  i=$((i + 1))
  [ "$i" -le 300 ] || { second_screen >&2; fail "the second start did not end"; }
  sleep 0.1
done
grep -qxF "merido: MERIDO is already running in this folder (process $first); start it in another folder" "$work/second.err" ||
  { cat "$work/second.err" >&2; fail "the second start did not say that the first ($first) runs"; }
[ "$(cat "$work/second.status")" = 1 ] || fail "the second start ended with $(cat "$work/second.status"), not 1"
cmp -s "$dir/temp" "$work/temp" || fail "the second start changed temp"
cmp -s "$dir/temp.running" "$work/mark" || fail "the second start changed the run mark"
[ "$(cat "$work/mark")" = "$first" ] || fail "the mark holds '$(cat "$work/mark")', not $first"
ls -a "$dir" | cmp -s - "$work/names" || fail "the second start changed the folder: $(ls -a "$dir")"

# The first goes on: its BFILE is whole, header first.
write_bfile
bfile="$dir/TWO.BFL"
[ "$(wc -l < "$bfile")" -eq 5 ] || fail "the BFILE has $(wc -l < "$bfile") lines, not 5: $(cat "$bfile")"
case "$(file_line "$bfile" 1)" in
  "000010*GV*GEOMVECTNGS"*) ;;
  *) fail "the BFILE does not begin with its header: $(file_line "$bfile" 1)" ;;
esac
[ "$(file_line "$bfile" 5)" = "000050*GV*" ] || fail "the BFILE's closing line is $(file_line "$bfile" 5)"

# Killed, the first run leaves its mark: the next start is a start after a crash.
kill -KILL "$first"
wait_for "ended 137"
tmux send-keys -t "$session" C-l
command_line "$session" "clear; TERM=xterm-256color '$binary'; echo \"ended \$?\""
wait_for "Press any key to continue"
keys Space
wait_for "An earlier run did not end. The records it left in temp are kept"
recovered=$(screen | grep -o 'RECOVERED-[0-9]*-[0-9]*\(-[0-9]*\)\?\.BFL' | head -n 1)
[ -f "$dir/$recovered" ] || fail "no recovered BFILE '$recovered' in the folder"
tr -d '\r' < "$dir/$recovered" | cut -c7- > "$work/recovered"
tr -d '\r' < "$bfile" | cut -c7- | cmp -s - "$work/recovered" ||
  fail "the recovered $recovered is not what TWO.BFL holds"
open_recovered "$recovered" "ROAD NETWORK"
keys F
keys Q
wait_for "ended 1"
echo "PASS"
