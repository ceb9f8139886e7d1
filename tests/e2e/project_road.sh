#!/bin/sh
# End to end in tmux: the whole road of a small project through the menus of the real
# program. A header; two stations; three occupations, two of them back-to-back sessions of
# one station on one date (the first ends at 1800, the second starts at 1800), with weather
# and comments; a receiver; the second session brought back and changed; the receiver
# brought back and changed; the stations sorted by name and listed; the BFILE written and
# checked line by line.
# Usage: project_road.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"

. "$(dirname "$0")/project_forms.sh"

# --- the road --------------------------------------------------------------------------

start_program
new_project "ROAD.BFL"

occupation_key 0001 A 951106
station SOBA "SOUTH BASE" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 1400 1800 067 X 1.524 02 JRS Y
weather 21.5 23.0 C 18.0 19.5 C 065 070 1013.2 1012.8 MB 10000 10001
comments_save_quit "MARK FOUND IN GOOD CONDITION" "TRIPOD OVER MARK, PLUMBED"

# The next session of the same station, starting when the first ended. Its station comes
# from the project; weather N writes the last readings again.
occupation_key 0001 B 951106
wait_for "SOUTH BASE"
station_kept
occupation 1800 2200 067 X 1.530 02 JRS N
comments_save_quit "BACK TO BACK WITH SESSION A"

occupation_key 0002 A 951107
station NOBA "NORTH BASE" 39171234500 N 076361234500 W 45.25 A MD B Y 2
occupation 0900 1300 067 X 1.410 02 KLM Y
weather 19.0 20.5 C 15.5 16.0 C 055 060 1015.0 1014.1 MB 20000 20001
comments_save_quit

receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234

# The second session brought back: its key's start time is the end time of the first, so
# only the right "*27*" may take it. A second comment line, the antenna height and the end
# humidity changed.
occupation_key 0001 B 951106
wait_for "BACK TO BACK WITH SESSION A"
wait_for "Antenna height (m)      1.530"
station_kept
occupation "" "" "" "" 1.535 "" "" Y
wait_for "1013.2    1012.8"
weather "" "" "" "" "" "" "" 072 "" "" "" "" ""
comments_save_quit "" "SECOND SESSION ON THE SAME MARK"

receiver_edit 067 "" "" "" 4000SSE ""

sort_stations 2

# Stations - List: one line per station, in the sorted order.
keys S
keys L
wait_for "NORTH BASE"
list=$(screen)
north=$(echo "$list" | grep -n "0002 *NORTH BASE" | cut -d: -f1)
south=$(echo "$list" | grep -n "0001 *SOUTH BASE" | cut -d: -f1)
[ -n "$north" ] && [ -n "$south" ] && [ "$north" -lt "$south" ] ||
  fail "the list does not show 0002 NORTH BASE above 0001 SOUTH BASE"
keys Escape
wait_gone "NORTH BASE"
wait_for "│ Sort     │"   # the list leaves the Stations pull-down open
keys Escape
wait_gone "│ Sort     │"

# File - Write BFILE under the name the project was started with, then File - Quit.
write_bfile
keys F
keys Q
wait_for_exit

# --- the BFILE, line by line -------------------------------------------------------------

bfile="$dir/ROAD.BFL"
[ -f "$bfile" ] || fail "no BFILE written"
expected="$dir/expected"
: > "$expected"
record() { printf '%s\n' "$1" >> "$expected"; }
weather_columns() { printf '%s%s%s%s%s%s%s%s' "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8"; }
b25=$(pad '' 48)
b27=$(pad '' 25)

record "      *GV*GEOMVECT$(pad NGS 6)$(pad 'NATIONAL GEODETIC SURVEY' 42)      19951115"
record "      *10*$(pad 'ROAD NETWORK' 70)"
record "      *12*951101951130JRS$(pad 'J SMITH' 18)$(pad '' 32)GMDB1"
record "      *13*NORTH AMERICAN DATUM-83  GEOD. SYS. 80   6378137000335281068 $(pad "" 9)"
# The first session: as saved, untouched by the edit of the second.
record "      *25*0001X3105ASOBAJRS06702$b25"
record "      *26*$(pad 'MARK FOUND IN GOOD CONDITION' 70)"
record "      *26*$(pad 'TRIPOD OVER MARK, PLUMBED' 70)"
record "      *27*00019511061400$(pad 1.524 5)$(weather_columns 21.5 C 18.0 C 065 1013.2 MB 10000)$b27"
record "      *27*00019511061800$(pad 1.524 5)$(weather_columns 23.0 C 19.5 C 070 1012.8 MB 10001)$b27"
# The second session after its edit: the first one's readings (weather N when saved), the
# end humidity changed, two comment lines now.
record "      *25*0001X3105BSOBAJRS06702$b25"
record "      *26*$(pad 'BACK TO BACK WITH SESSION A' 70)"
record "      *26*$(pad 'SECOND SESSION ON THE SAME MARK' 70)"
record "      *27*00019511061800$(pad 1.535 5)$(weather_columns 21.5 C 18.0 C 065 1013.2 MB 10000)$b27"
record "      *27*00019511062200$(pad 1.535 5)$(weather_columns 23.0 C 19.5 C 072 1012.8 MB 10001)$b27"
record "      *25*0002X3115ANOBAKLM06702$b25"
record "      *27*00029511070900$(pad 1.410 5)$(weather_columns 19.0 C 15.5 C 055 1015.0 MB 20000)$b27"
record "      *27*00029511071300$(pad 1.410 5)$(weather_columns 20.5 C 16.0 C 060 1014.1 MB 20001)$b27"
record "      *70*067TRM1000MM$(pad 'TRIMBLE NAVIGATION' 18)$(pad 'GEODETIC SURVEYOR' 22)$(pad 4000SSE 8)3310A01234"
# The stations sorted by name.
record "      *80*0002$(pad 'NORTH BASE' 30)39171234500N076361234500W$(pad 45.25 6)AMDB2"
record "      *80*0001$(pad 'SOUTH BASE' 30)38591234567N076512345678W$(pad 12.5 6)AMDB1"
record "      *90*0002$(pad NGS 6)$(pad '' 60)"

records=$(wc -l < "$expected")
lines=$(wc -l < "$bfile")
[ "$lines" -eq $((records + 1)) ] || fail "the BFILE has $lines lines, expected $((records + 1))"
n=1
while [ "$n" -le "$records" ]; do
  want="$(printf '%06d' $((n * 10)))$(file_line "$expected" "$n" | cut -c7-)"
  got=$(file_line "$bfile" "$n")
  [ "${#got}" -eq 80 ] || fail "line $n has ${#got} columns: '$got'"
  [ "$got" = "$want" ] || fail "line $n is
'$got', expected
'$want'"
  n=$((n + 1))
done
closing=$(file_line "$bfile" "$n")
[ "$closing" = "$(printf '%06d' $((n * 10)))*GV*" ] || fail "the closing line is '$closing'"
# Every line ends in CR LF, and nothing follows the closing line.
[ "$(tr -cd '\r' < "$bfile" | wc -c)" -eq "$lines" ] || fail "not every line ends in CR LF"
[ "$(tail -c 2 "$bfile" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the file does not end in CR LF"
echo "PASS"
