#!/bin/sh
# End to end in tmux: a project of 90,000 records, its first occupation brought back and given
# a second comment line, and the program killed with SIGKILL 0 to 5 ms after Save (while the
# records behind the occupation move). Each restart must keep, in the RECOVERED BFILE, the
# records before the save or those after it, exactly: none doubled, none lost.
#
# A first run keys a small project and writes it as a BFILE; the stations are then multiplied
# into BIG.BFL. A run that saves without a kill gives the records after the save. Then each
# kill: BIG.BFL opened, the occupation saved, the kill at a seeded random pause, a restart.
#
# Usage: kills_large.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
# MERIDO_KILLS kills (4 by default), MERIDO_KILL_SEED the seed (1), MERIDO_KILL_MS the
# longest pause after Save in milliseconds (5).
set -eu
binary=$1
library=$2
resources=$3
kills=${MERIDO_KILLS:-4}
seed=${MERIDO_KILL_SEED:-1}
longest=${MERIDO_KILL_MS:-5}
records=90000

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"

work=$(mktemp -d)  # the reference records, outside the program's folder
trap 'cleanup; rm -rf "$work"' EXIT

keys() { tmux send-keys -t "$session" "$@"; sleep 0.05; }
command_line() { tmux send-keys -t "$session" -l "$1"; tmux send-keys -t "$session" Enter; }
program_pid() { pgrep -P "$(tmux display -p -t "$session" '#{pane_pid}')" -x merido; }

start() {
  tmux send-keys -t "$session" C-l
  command_line "clear; TERM=xterm-256color '$binary'; echo \"ended \$?\""
  wait_for "Press any key to continue"
  keys Space
  wait_for "File"
}

# The records of a BFILE: every line but the closing one, columns 7 to 80.
bfile_records() { tr -d '\r' < "$1" | sed '$d' | cut -c7-80; }

# File - Open BFILE of BIG.BFL, read whole.
open_big() {
  keys F
  keys O
  wait_for "Open"
  keys -l BIG.BFL
  keys Enter
  wait_for "records"  # the open says what it read
  keys Enter          # Done
  wait_for "BIG.BFL"
}

# The first occupation brought back and a second comment line keyed; the cursor on Save.
second_comment() {
  occupation_key 0001 A 951106
  wait_for "FIRST LINE"
  station_kept
  occupation "" "" "" "" "" "" "" N
  keys Down
  keys -l "SECOND LINE"
  keys Tab  # on to Save
}

tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" "PS1='$ ' bash --norc --noprofile -i"
sleep 0.5

# --- the project: keyed small, written, its stations multiplied ----------------------------
start
new_project "BASE.BFL"
occupation_key 0001 A 951106
station SOBA "SOUTH BASE" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 1400 1800 067 X 1.524 02 JRS N
comments_save_quit "FIRST LINE"
receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234
write_bfile
keys F
keys Q
wait_for "ended 1"
[ -f "$dir/BASE.BFL" ] || fail "no BASE.BFL written"
# Every record of BASE.BFL, then copies of its station record (other SSNs) up to the count,
# numbered again, and the closing line.
tr -d '\r' < "$dir/BASE.BFL" | awk -v total="$records" '
  { line[NR] = substr($0, 7) }
  END {
    kept = NR - 1
    for (i = 1; i <= kept; i++) if (substr(line[i], 1, 4) == "*80*") station = line[i]
    if (station == "") exit 1
    n = 0
    for (i = 1; i <= kept; i++) printf "%06d%s\r\n", ++n * 10, line[i]
    for (k = 0; n < total; k++)
      printf "%06d%s%04d%s\r\n", ++n * 10, substr(station, 1, 4), 1000 + k % 9000, substr(station, 9)
    printf "%06d%s\r\n", (n + 1) * 10, line[NR]
  }' > "$dir/BIG.BFL" || fail "BASE.BFL holds no station record"
bfile_records "$dir/BIG.BFL" > "$work/before"
[ "$(wc -l < "$work/before")" -eq "$records" ] || fail "BIG.BFL does not hold $records records"

# The save made whole, then a kill: the records after the save.
run_to_kill() {
  rm -f "$dir"/RECOVERED-*
  start
  open_big
  second_comment
  pid=$(program_pid)  # found before Save: the kill follows the key at once
  tmux send-keys -t "$session" Enter
  sleep "$1"
  kill -KILL "$pid"
  wait_for "ended 137"
}
# The restart keeps what temp held; its records are written to $work/got.
restart_and_keep() {
  tmux send-keys -t "$session" C-l
  command_line "clear; TERM=xterm-256color '$binary'; echo \"ended \$?\""
  wait_for "Press any key to continue"
  keys Space
  wait_for "An earlier run did not end. The records it left in temp are kept"
  recovered=$(screen | grep -o 'RECOVERED-[0-9]*-[0-9]*\(-[0-9]*\)\?\.BFL' | head -n 1)
  [ -f "$dir/$recovered" ] || fail "no recovered BFILE '$recovered' in the folder"
  [ ! -e "$dir/temp-journal" ] || fail "the journal is still there after the start"
  bfile_records "$dir/$recovered" > "$work/got"
  keys Space
  wait_gone "An earlier run did not end"
  keys F
  keys Q
  wait_for "ended 1"
}
rm -f "$dir/temp"
start
open_big
second_comment
keys Enter
wait_for "Information saved at this time"
kill -KILL "$(program_pid)"
wait_for "ended 137"
restart_and_keep
cp "$work/got" "$work/after"
added=$(diff "$work/before" "$work/after" | grep -c '^>' || true)
removed=$(diff "$work/before" "$work/after" | grep -c '^<' || true)
[ "$added" -eq 1 ] && [ "$removed" -eq 0 ] || fail "the save added $added and removed $removed records"

# --- the kills ------------------------------------------------------------------------------
awk -v seed="$seed" -v n="$kills" -v ms="$longest" \
  'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%.4f\n", rand() * ms / 1000 }' \
  > "$work/pauses"
made=0
as_before=0
as_after=0
journaling=0  # kills that left the journal and temp as long as before: cut saving the bytes
moving=0      # and with temp grown: cut in the move
corrupted=0
while read -r pause; do
  run_to_kill "$pause"
  made=$((made + 1))
  if [ -e "$dir/temp-journal" ]; then
    if [ "$(wc -c < "$dir/temp")" -gt $((records * 80)) ]; then
      moving=$((moving + 1))
    else
      journaling=$((journaling + 1))
    fi
  fi
  restart_and_keep
  if cmp -s "$work/got" "$work/before"; then
    as_before=$((as_before + 1))
  elif cmp -s "$work/got" "$work/after"; then
    as_after=$((as_after + 1))
  else
    corrupted=$((corrupted + 1))
    echo "kill $made after ${pause}s: the records kept are neither those before nor after the save"
    diff "$work/before" "$work/got" | head -n 10 || true
  fi
  echo "kill $made after ${pause}s: checked"
done < "$work/pauses"

echo "kills $made (seed $seed): as before the save $as_before, as after $as_after;" \
  "cut while saving the bytes in the journal $journaling, in the move $moving; corrupted $corrupted"
[ "$made" -eq "$kills" ] || fail "$made kills made, not $kills"
[ "$corrupted" -eq 0 ] || fail "$corrupted kills left a corrupted working file"
echo "PASS"
