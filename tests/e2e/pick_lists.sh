#!/bin/sh
# End to end in tmux: F2 where a value must be one the project holds. On the receiver number
# of Receiver - Edit and of the occupation form the project's receivers are listed and a
# choice fills the field; on the key of Occupation - Enter or edit the occupations are
# listed and a choice fills SSN, session and date; on the name of File - Open the folder's
# BFILEs are listed with their job code and title, and what is not a BFILE is not.
# Usage: pick_lists.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"

. "$(dirname "$0")/project_forms.sh"

start_program
new_project "PICK.BFL"
receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234
receiver 066 ASH "ASHTECH" "Z-XII" ZXII 0000012345

# Receiver - Edit: F2 lists both; typing 066 jumps to it, Enter fills the number.
keys R
keys D
wait_for "Receiver to edit"
keys F2
wait_for "Receivers: 2"
wait_for "067  TRIMBLE NAVIGATION"
wait_for "066  ASHTECH"
keys -l 066
keys Enter
wait_gone "Receivers: 2"
wait_for "Receiver to edit"
keys F10
wait_for "Equipment code"
wait_for "ASHTECH"
keys Escape
wait_gone "Equipment code"

occupation_key 0001 A 960301
station ZULU "ZULU" 38591234567 N 076512345678 W 12.5 A MD B N 1
# The occupation's receiver number from the list: the second line.
set_fields start_utc end_utc -- 0800 1200
tab_to jsin
keys F2
wait_for "Receivers: 2"
keys Down
keys Enter
wait_gone "Receivers: 2"
screen | grep "Receiver number" | grep -q "066" || fail "the receiver number is not 066"
keys Tab
moved_on
set_fields dmi attn_hght end_hght cable_length obs_init -- X 1.524 "" 02 JRS  # no end height
set_toggle weather "Weather readings \(Y/N\)" N
comments_save_quit

# Occupation - Enter or edit: F2 on the SSN lists the occupations; a choice fills the key.
keys O
keys E
wait_for "Occupation to enter or edit"
keys F2
wait_for "Occupations: 1"
keys Enter
wait_gone "Occupations: 1"
keys F10
wait_for "Station occupation"
wait_for "Station serial no. (SSN)  0001"
wait_for "ZULU"
keys Escape
wait_gone "Station occupation"

# File - Open: the BFILE written is listed with its job code and title; a text file, a
# FIFO and a folder are not.
write_bfile
printf 'SOME NOTES\n' > "$dir/NOTES.TXT"
mkfifo "$dir/PIPE.BFL"
mkdir "$dir/FOLDER.BFL"
keys F
keys O
wait_for "Write the BFILE?"
keys Tab
keys Enter   # Leave without writing: it was just written
wait_for "File name"
keys F2
wait_for "BFILEs: 1"
wait_for "PICK.BFL"
screen | grep "PICK.BFL" | grep -q "GV ROAD NETWORK" || fail "no job code and title on the line"
keys Enter
wait_gone "BFILEs: 1"
wait_for "File name   PICK.BFL"
keys Escape
echo PASS
