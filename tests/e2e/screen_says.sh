#!/bin/sh
# End to end in tmux: the screen says what happened. The key that takes a save's
# confirmation down does nothing else; Receiver - Edit of a number the project does not
# hold is a new receiver with empty fields; after File - Quit and Write BFILE the program
# ends and says on the terminal what it wrote.
# Usage: screen_says.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"

. "$(dirname "$0")/project_forms.sh"

start_program
new_project "FIRST.BFL"

# An occupation saved with Enter on Save: the form stays open with its confirmation; Space
# takes the confirmation down and presses nothing (a second save would say it again).
occupation_key 0001 A 951106
station SOBA "SOUTH BASE" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 1400 1800 067 X 1.524 02 JRS N
keys Tab     # out of the comments, on to Save
keys Enter
wait_for "press any key to continue (SSN 0001 A, 951106)"
keys Space
wait_gone "press any key to continue"
sleep 0.5
screen | grep -qF "press any key to continue" && fail "Space pressed Save again"
screen | grep -qF "Station occupation" || fail "the occupation form is gone"
keys Tab     # Quit
keys Enter
wait_gone "Station occupation"

# Receiver 067 saved; Receiver - Edit 009, a number the project does not hold: said, and the
# form shows none of 067's details.
receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234
keys R
keys D
wait_for "Receiver to edit"
keys -l "067"
keys Tab     # 067 brought back
keys -l "009"
keys F10
wait_for "Receiver 009 is not in the project: a new receiver"
wait_for "Equipment code"
screen | grep -qF "TRIMBLE" && fail "the receiver form keeps 067's details for 009"
keys Escape
wait_gone "Equipment code"

# File - Quit, Write BFILE: the program ends; the terminal, given back, says what was
# written (the header, the occupation's three records, its station, the receiver, the
# closing line).
keys F
keys Q
wait_for "Write the BFILE?"
keys Enter
wait_for_exit
wait_for "FIRST.BFL written: 10 lines"
[ "$(wc -l < "$dir/FIRST.BFL")" -eq 10 ] || fail "FIRST.BFL has $(wc -l < "$dir/FIRST.BFL") lines"

echo PASS
