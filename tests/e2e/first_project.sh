#!/bin/sh
# End to end in tmux: start the real program in an 80 x 25 terminal, key a project header
# through the menu letters, write the BFILE, leave, and check the file and the exit status.
# Usage: first_project.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"

start_program

# File - New project: the file name, F10 on to the header form.
keys F
keys N
wait_for "New project"
keys -l "FIRST.BFL"
wait_for "FIRST.BFL"
keys F10
wait_for "Project header"

# The header, field by field.
cursor_on nwprjfrm date_created
set_fields date_created job_code prj_title sub_ag_abb sub_agency st_date end_date cop_name \
           cop_init type_survey st_code -- \
           19951115 GV "TEST NETWORK" NGS "NATIONAL GEODETIC SURVEY" 951101 951130 "J SMITH" \
           JRS G MD
tab_to orcl_survey
keys -l "B1"
wait_for "B1"
keys Tab
# The datum from its choice list: the fourth name.
keys F2
wait_for "WORLD GEODETIC SYS.-84"
keys Down
keys Down
keys Down
keys Enter          # taken: the datum is checked and the cursor moves on to Save
wait_for "WGS-84"   # the datum's ellipsoid, shown at once
keys Enter          # Save: the form ends
wait_gone "Project header"
acknowledge

# File - Write BFILE: the name is already there; Tab to the button and press it.
write_bfile

# File - Quit: nothing is left unsaved, so the program ends at once.
keys F
keys Q
wait_for_exit
[ -f "$dir/FIRST.BFL" ] || fail "no BFILE written"
[ -f "$dir/temp" ] || fail "the working file temp is not left in place"

bfile="$dir/FIRST.BFL"
[ "$(wc -l < "$bfile")" -eq 5 ] || fail "the BFILE has $(wc -l < "$bfile") lines, expected 5"
line() { file_line "$bfile" "$1"; }
expect_line() {
  [ "$(line "$1")" = "$2" ] || fail "line $1 is '$(line "$1")', expected '$2'"
}
expect_line 1 "000010*GV*GEOMVECT$(pad NGS 6)$(pad 'NATIONAL GEODETIC SURVEY' 42)      19951115"
expect_line 2 "000020*10*$(pad 'TEST NETWORK' 70)"
expect_line 3 "000030*12*951101951130JRS$(pad 'J SMITH' 18)$(pad '' 32)GMDB1"
expect_line 4 "000040*13*WORLD GEODETIC SYS.-84   WGS-84          6378137000335281067 $(pad '' 9)"
expect_line 5 "000050*GV*"
# Every line ends in CR LF.
[ "$(tr -cd '\r' < "$bfile" | wc -c)" -eq 5 ] || fail "not every line ends in CR LF"
echo "PASS"
