#!/bin/sh
# End to end in tmux: the save question and the BFILE under the real program. A header
# with job code "10" (a record code) and a datum keyed without its trailing blanks; Esc on
# the question goes back; a write that fails inside the question keeps it up; New project
# left by Esc keeps the project; the BFILE read back and written again is the same, byte for
# byte; a new project that starts offers no old name.
# Usage: save_question.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"
mkdir "$dir/DIR.BFL"  # a folder where the BFILE should go: the write fails

tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
  "TERM=xterm-256color '$binary'; echo \$? > '$dir/status'; sleep 60"

wait_for "Press any key to continue"
keys Space
wait_for "File"

# A new project under the name of a folder, its header keyed with job code 10 and the
# datum typed without its trailing blanks.
keys F; keys N
wait_for "New project"
keys -l "DIR.BFL"
keys F10
wait_for "Project header"
cursor_on nwprjfrm date_created
set_fields date_created job_code prj_title sub_ag_abb sub_agency st_date end_date cop_name \
           cop_init type_survey st_code orcl_survey -- \
           19951115 10 "TEST NETWORK" NGS "NATIONAL GEODETIC SURVEY" 951101 951130 \
           "J SMITH" JRS G MD B1
tab_to datum_name
keys -l "WORLD GEODETIC SYS.-84"
keys Tab            # the datum checked: the table's name, its ellipsoid filled, on to Save
wait_for "WGS-84"
keys Enter
wait_gone "Project header"
acknowledge

# Quit: the question shows its three ways out; Esc goes back, the program still runs.
keys F; keys Q
wait_for "Write the BFILE?"
wait_for "Esc: back"
keys Escape
wait_gone "Write the BFILE?"
keys Escape
# Quit again, Write BFILE into the folder: said, and the question stays up.
keys F; keys Q
wait_for "Write the BFILE?"
keys Enter
wait_for "DIR.BFL is a folder, not a file"
wait_for "Write the BFILE?"
keys Space
keys Escape
wait_gone "Write the BFILE?"
keys Escape
[ ! -s "$dir/status" ] || fail "the program ended"

# Written under a proper name through File - Write BFILE.
keys F; keys W
wait_for "Write BFILE"
keys BSpace; keys BSpace; keys BSpace; keys BSpace; keys BSpace; keys BSpace; keys BSpace
keys -l "P1.BFL"
keys Tab
keys Enter
wait_gone "Write BFILE"
cp "$dir/P1.BFL" "$dir/first.copy"

# Open it again (Leave without writing first), then New project left by Esc: the project
# stays, and Write BFILE offers P1.BFL and writes the same bytes.
keys F; keys O
wait_for "Write the BFILE?"
keys Tab; keys Enter
wait_for "Open BFILE"
keys -l "P1.BFL"
keys Enter
keys Enter
wait_gone "Open BFILE"
keys F; keys N
wait_for "Write the BFILE?"
keys Tab; keys Enter
wait_for "New project"
keys Escape
wait_gone "New project"
keys F; keys W
wait_for "P1.BFL"
keys Tab
keys Enter
wait_gone "Write BFILE"
cmp -s "$dir/P1.BFL" "$dir/first.copy" || fail "read back and written again, P1.BFL changed"

# A new project that starts: no old name, and nothing to write.
keys F; keys N
wait_for "Write the BFILE?"
keys Tab; keys Enter
wait_for "New project"
keys F10
wait_for "Project header"
keys Escape
wait_gone "Project header"
keys F; keys W
wait_for "Write BFILE"
tmux capture-pane -p -t "$session" | grep -qF "P1.BFL" && fail "the old name is offered"
keys Escape
keys F; keys Q
i=0
while [ ! -s "$dir/status" ]; do
  i=$((i + 1))
  [ "$i" -le 300 ] || fail "the program did not end"
  sleep 0.1
done
[ "$(cat "$dir/status")" = 1 ] || fail "exit status $(cat "$dir/status"), expected 1"

# The BFILE, byte for byte.
pad() { printf "%-${2}s" "$1"; }
crlf=$(printf '\r')
{
  echo "000010*10*GEOMVECT$(pad NGS 6)$(pad 'NATIONAL GEODETIC SURVEY' 42)      19951115$crlf"
  echo "000020*10*$(pad 'TEST NETWORK' 70)$crlf"
  echo "000030*12*951101951130JRS$(pad 'J SMITH' 18)$(pad '' 32)GMDB1$crlf"
  echo "000040*13*WORLD GEODETIC SYS.-84   WGS-84          6378137000335281067 $(pad '' 9)$crlf"
  echo "000050*10*$crlf"
} > "$dir/expected"
cmp "$dir/P1.BFL" "$dir/expected" || fail "P1.BFL is not as expected: $(od -c "$dir/P1.BFL" | head -5)"
[ "$(wc -c < "$dir/temp")" -eq 0 ] || fail "the new project's working file is not empty"
echo "PASS"
