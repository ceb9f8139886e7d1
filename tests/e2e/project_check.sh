#!/bin/sh
# End to end in tmux: a project keyed with four planted mistakes (a latitude degree
# mistyped, an end time before the start by a typo, a receiver never entered, an end
# antenna height 2 cm off the start), each found in Project - Check and fixed from there
# (Enter opens its occupation filled, a fix saved makes the finding go, the list comes
# back), until the list is empty. The list's lines are printed as they stood.
# Usage: project_check.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"

. "$(dirname "$0")/project_forms.sh"

# Shows the check's list lines (its window's rows) and the status line.
show_list() {
  echo "--- $1"
  screen | sed -n '2,8p;25p' | sed 's/ *$//'
}

# From the list, the finding on the line the cursor is on opened (the screen shows $1): the
# value $3 typed into the field named $2, saved (Alt-S) and the form left (Alt-Q); the list
# comes back.
fix_from_list() {
  keys Enter
  wait_for "Station occupation"
  wait_for "$1"
  cursor_on b_file ssn
  set_field "$2" "$3"
  keys M-s
  acknowledge
  keys M-q
  wait_for "Project check:"
}

start_program
new_project "CHECK.BFL"
receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234
receiver 068 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A05678

# 0001: the end height measured 2 cm off the start (1.544 for 1.524).
occupation_key 0001 A 951106
station SOBA "SOUTH BASE" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 1400 1800 067 X 1.524 02 JRS N 1.544
comments_save_quit
# 0002: the end keyed 1300 for 1800, before the start.
occupation_key 0002 A 951106
station NOBA "NORTH BASE" 38584000000 N 076491000000 W 45.25 A MD B N 2
occupation 1400 1300 068 X 1.610 02 KLM N
comments_save_quit
# 0003: receiver 069, never entered.
occupation_key 0003 A 951106
station EABA "EAST BASE" 38570500000 N 076523000000 W 30.0 A MD B N 2
occupation 0800 1200 069 X 1.400 02 KLM N
comments_save_quit
# 0004: the latitude's degrees keyed 39 for 38, about 110 km to the north.
occupation_key 0004 A 951106
station WEBA "WEST BASE" 39580000000 N 076540000000 W 20.0 A MD B N 2
occupation 0800 1200 067 X 1.455 02 JRS N
comments_save_quit

keys P
keys C
wait_for "Project check: 1 error, 2 warnings, 1 note"
show_list "the project as keyed"
screen | grep -q 'E 0003 A 951106 receiver 069 has no receiver record' || fail "no receiver finding"
screen | grep -q 'W 0001 A 951106 start 1.524 m, end 1.544 m: 20 mm apart' || fail "no height finding"
screen | grep -qE 'W 0004 +[0-9.]+ km from the median position' || fail "no far-off finding"
screen | grep -q 'N 0002 A 951106 ends 1300 before it starts 1400' || fail "no time finding"

# The error: its occupation comes back filled, the receiver corrected to 068.
fix_from_list "Receiver number         069" jsin 068
wait_for "Project check: 0 errors, 2 warnings, 1 note"
show_list "receiver 069 corrected to 068"

# The height: the end measured again, 1 mm off.
fix_from_list "Antenna height (m)      1.524" end_hght 1.525
wait_for "Project check: 0 errors, 1 warning, 1 note"
show_list "end height corrected to 1.525"

# The far-off station: its last occupation opens, the latitude corrected.
fix_from_list "Latitude (DD MM SS)       39 58 00.00000" lat 38580000000
wait_for "Project check: 0 errors, 0 warnings, 1 note"
show_list "latitude corrected to 38 58 00"

# Esc from an opened occupation changes nothing and comes back to the list.
keys Enter
wait_for "Station occupation"
keys Escape
wait_for "Project check: 0 errors, 0 warnings, 1 note"

fix_from_list "End UTC (HHMM)          1300" end_utc 1800
wait_for "Project check: no findings"
wait_for "No findings: the project check found nothing that looks wrong."
show_list "end time corrected to 1800"

keys Escape
keys Escape
keys F
keys Q
wait_for "Write it as a BFILE first?"
keys Tab
keys Enter
wait_for_exit
echo PASS
