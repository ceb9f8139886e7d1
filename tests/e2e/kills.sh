#!/bin/sh
# End to end in tmux: the program killed with SIGKILL at seeded random moments of a project
# keyed through its menus (a header, occupations with weather and comments, receivers, an
# occupation brought back and given another comment line, sorts, a receiver edited). After
# each kill the program is started again: the records it left must come back whole in the
# RECOVERED BFILE, every record saved before the kill among them, and that BFILE must open
# and show its header.
#
# A first run keys the whole project and keeps a copy of temp after each save is seen to be
# done; it ends with a kill too. Then each kill: a random key of the script, a random pause
# after it (the save under way, a form opening), SIGKILL, a restart and the checks. The
# recovered records must be those of a copy between the saves seen done and the saves begun
# (every one of them, in order; a save cut in the middle may add records, never take any).
#
# Usage: kills.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
# MERIDO_KILLS kills after the first run (12 by default), MERIDO_KILL_SEED the seed (1).
set -eu
binary=$1
library=$2
resources=$3
kills=${MERIDO_KILLS:-12}
seed=${MERIDO_KILL_SEED:-1}

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"

work=$(mktemp -d)  # the copies of temp and the counts, outside the program's folder
trap 'cleanup; rm -rf "$work"' EXIT

command_line() { tmux send-keys -t "$session" -l "$1"; tmux send-keys -t "$session" Enter; }
program_pid() { pgrep -P "$(tmux display -p -t "$session" '#{pane_pid}')" -x merido; }

# Every key of the project is a moment to be killed at: the kill_at-th key is followed by
# a pause of kill_pause seconds and SIGKILL, and the project's subshell ends there. The
# keys of the checks (armed 0) are no such moment.
step=0
armed=0
kill_at=0
kill_pause=0
keys() {
  step=$((step + 1))
  tmux send-keys -t "$session" "$@"
  if [ "$armed" -eq 1 ] && [ "$step" -eq "$kill_at" ]; then
    sleep "$kill_pause"
    kill -KILL "$(program_pid)"
    exit 0
  fi
  sleep 0.05
}

# The saves begun and seen done so far, kept in files: the project runs in a subshell.
begun() { echo $(($(cat "$work/begun") + 1)) > "$work/begun"; }
done_seen() {
  n=$(($(cat "$work/done") + 1))
  echo "$n" > "$work/done"
  [ "$kill_at" -ne 0 ] || cp "$dir/temp" "$work/copy.$n"
}
save() { begun; "$@"; done_seen; }

project() {
  save new_project "KILLS.BFL"
  occupation_key 0001 A 951106
  station SOBA "SOUTH BASE" 38591234567 N 076512345678 W 12.5 A MD B N 1
  occupation 1400 1800 067 X 1.524 02 JRS Y
  weather 21.5 23.0 C 18.0 19.5 C 065 070 1013.2 1012.8 MB 10000 10001
  save comments_save_quit "MARK FOUND IN GOOD CONDITION" "TRIPOD OVER MARK, PLUMBED"
  save receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234
  occupation_key 0002 A 951107
  station NOBA "NORTH BASE" 39171234500 N 076361234500 W 45.25 A MD B Y 2
  occupation 0900 1300 067 X 1.410 02 KLM N
  save comments_save_quit
  # Brought back and saved with a third comment line: the records behind it move.
  occupation_key 0001 A 951106
  wait_for "TRIPOD OVER MARK, PLUMBED"
  station_kept
  occupation "" "" "" "" "" "" "" N
  save comments_save_quit "" "" "THIRD LINE"
  save receiver 068 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A05678
  save sort_stations 2
  save receiver_edit 067 "" "" "" 4000SSE ""
  save sort_stations 1
  # The end of the script is a moment too: everything saved must come back.
  keys Right
}

# Starts the program at the shell of the pane and passes the disclaimer.
start() {
  command_line "clear; TERM=xterm-256color '$binary'; echo \"ended \$?\""
  wait_for "Press any key to continue"
  keys Space
}

# Runs the project up to its kill_at-th key (0: the whole of it), then kills the program
# if the script did not; checks that temp was left in whole records.
run_until_killed() {
  echo 0 > "$work/begun"
  echo 0 > "$work/done"
  rm -f "$dir"/RECOVERED-*
  start
  wait_for "File"
  (step=0; armed=1; project; echo "$step" > "$work/keys"; kill -KILL "$(program_pid)") || exit 1
  wait_for "ended 137"
  size=$(wc -c < "$dir/temp")
  [ $((size % 80)) -eq 0 ] || fail "killed at key $kill_at: temp holds $size bytes"
}

# The records of a copy of temp, columns 7 to 80, one a line.
copy_records() { [ -s "$1" ] && fold -w 80 "$1" | cut -c7-80 || true; }
# The records of a BFILE: every line but the closing one, columns 7 to 80.
bfile_records() { tr -d '\r' < "$1" | sed '$d' | cut -c7-80; }

lost_total=0
cut_saves=0
# After a kill: the restart keeps the records, says so, and the kept BFILE opens.
check_recovery() {
  lo=$(cat "$work/done")
  hi=$(cat "$work/begun")
  left=$(wc -c < "$dir/temp")
  tmux send-keys -t "$session" C-l
  start
  if [ "$left" -eq 0 ]; then
    [ "$lo" -eq 0 ] || fail "killed at key $kill_at after $lo saves: temp is empty"
    wait_for "File"
    screen | grep -qF "An earlier run did not end" && fail "a recovery told of an empty temp"
  else
    wait_for "An earlier run did not end. The records it left in temp are kept"
    recovered=$(screen | grep -o 'RECOVERED-[0-9]*-[0-9]*\(-[0-9]*\)\?\.BFL' | head -n 1)
    [ -f "$dir/$recovered" ] || fail "no recovered BFILE '$recovered' in the folder"
    bfile="$dir/$recovered"
    # Whole: numbered lines of 80 columns in CR LF, then the closing line of the job code.
    awk -v RS='\n' '{ n++; if (substr($0, 1, 6) != sprintf("%06d", n * 10)) bad = 1 }
                    !/\r$/ { bad = 1 }
                    { last = $0; if (length($0) != 81) short++ }
                    END { if (bad || short != 1 || last != sprintf("%06d*GV*\r", n * 10)) exit 1 }' \
      "$bfile" || fail "killed at key $kill_at: $recovered is not whole: $(cat -A "$bfile" | head -n 30)"
    bfile_records "$bfile" > "$work/got"
    matched=no
    i=$lo
    while [ "$i" -le "$hi" ]; do
      copy_records "$work/copy.$i" > "$work/want"
      if cmp -s "$work/want" "$work/got"; then matched=yes; fi
      i=$((i + 1))
    done
    if [ "$matched" = no ]; then
      copy_records "$work/copy.$lo" > "$work/want"
      lost=$(diff "$work/want" "$work/got" | grep -c '^<' || true)
      lost_total=$((lost_total + lost))
      cut_saves=$((cut_saves + 1))
      echo "killed at key $kill_at (saves done $lo, begun $hi): a cut save, $lost records lost"
      diff "$work/want" "$work/got" || true
    fi
    open_recovered "$recovered" "ROAD NETWORK"
    # What was opened is the working file now: the same records.
    copy_records "$dir/temp" > "$work/opened"
    cmp -s "$work/opened" "$work/got" || fail "the opened $recovered is not what the working file holds"
  fi
  keys F
  keys Q
  wait_for "ended 1"
}

tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" "PS1='$ ' bash --norc --noprofile -i"
sleep 0.5

# The first run: the whole project, a copy of temp after each save, a kill at the end.
run_until_killed
steps=$(cat "$work/done")
[ "$steps" -eq 9 ] || fail "the first run saw $steps saves done, not 9"
cp /dev/null "$work/copy.0"
check_recovery
total=$(cat "$work/keys")  # the keys of the whole script
[ "$total" -gt 100 ] || fail "the script counts $total keys"

made=1
awk -v seed="$seed" -v n="$kills" -v keys="$total" \
  'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%d %.2f\n", 1 + int(rand() * keys), rand() * 0.3 }' \
  > "$work/moments"
while read -r at pause; do
  kill_at=$at
  kill_pause=$pause
  run_until_killed
  check_recovery
  made=$((made + 1))
  echo "kill $made at key $kill_at after ${pause}s: saves done $(cat "$work/done"), begun $(cat "$work/begun"); checked"
done < "$work/moments"
[ "$made" -eq $((kills + 1)) ] || fail "$made kills made, not $((kills + 1))"

echo "kills made $made (seed $seed, $total keys), saves cut in the middle $cut_saves, records lost $lost_total"
[ "$lost_total" -eq 0 ] || fail "$lost_total records lost"
echo "PASS"
