#!/bin/sh
# End to end in tmux: keys that must not end or derail the program. Ctrl-\ does what Ctrl-C
# does (the question first) instead of ending the program at once; a byte that is no UTF-8,
# a window-title string and a CSI of 1,000 digits typed into a field leave the field's text
# and the keys after them as they were typed.
# Usage: keys.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"

tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
  "ulimit -c unlimited; TERM=xterm-256color '$binary'; echo \$? > '$dir/status'; sleep 60"
wait_for "Press any key to continue"
keys Space
wait_for "File"

keys F; keys N
wait_for "New project"
keys -l "KEYS.BFL"
keys F10
wait_for "Project header"

# The project's name typed with a Latin-1 e-acute (0xE9), a title string (ESC ] 0;hello BEL)
# and a CSI of 1,000 digits among its letters; the fields after it as usual.
keys -l "19951115"; keys Tab
keys -l "GV"; keys Tab
keys -l "TEST"
keys -H e9
keys -l " NET"
keys -H 1b 5d 30 3b 68 65 6c 6c 6f 07
keys -l "WO"
# shellcheck disable=SC2046  # one hex byte a word
keys -H 1b 5b $(yes 31 | head -n 1000) 7e
keys -l "RK"; keys Tab
cursor_on nwprjfrm sub_ag_abb
set_fields sub_ag_abb sub_agency st_date end_date cop_name cop_init type_survey st_code \
           orcl_survey -- NGS "NATIONAL GEODETIC SURVEY" 951101 951130 "J SMITH" JRS G MD B1
wait_for "TEST NETWORK"
wait_for "NATIONAL GEODETIC SURVEY"
screen | grep -q "hello" && fail "the title string was typed"
screen | grep -q "1111" && fail "the CSI's digits were typed"
tab_to datum_name
keys -l "WORLD GEODETIC SYS.-84"
keys Tab
wait_for "WGS-84"
keys Enter  # Save
wait_gone "Project header"
acknowledge

# Ctrl-\ with the project not written: the question first; Esc on it stays.
keys 'C-\'
wait_for "Write it as a BFILE first?"
keys Escape
wait_gone "Write it as a BFILE first?"
sleep 0.5
[ ! -s "$dir/status" ] || fail "the program ended with status $(cat "$dir/status")"
wait_for "File"

# Again, and Leave without writing: the program ends as File Quit does.
keys 'C-\'
wait_for "Write it as a BFILE first?"
keys Tab
keys Enter
wait_for_exit
[ -z "$(ls "$dir" | grep '^core')" ] || fail "a core file was left: $(ls "$dir")"
[ ! -f "$dir/KEYS.BFL" ] || fail "a BFILE was written though the user left without"
echo "PASS"
