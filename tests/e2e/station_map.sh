#!/bin/sh
# End to end in tmux: a dozen stations on a grid over two days, then Stations - Map:
# the highlight moves to the nearest station in each direction; a thirteenth station keyed
# with its latitude degree mistyped stands alone on the map, Enter opens its occupation
# filled, the latitude fixed there brings the map back at the same station, now among the
# others; Occupation - Timeline shows each day. The screens are printed as they stood.
# Usage: station_map.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"

. "$(dirname "$0")/project_forms.sh"

show() {
  echo "--- $1"
  screen | sed 's/ *$//'
}

# The station the map highlights: the first word of the status line.
highlighted() { screen | sed -n 25p | cut -c1-4; }

expect_highlight() {
  i=0
  while [ "$(highlighted)" != "$1" ]; do
    i=$((i + 1))
    [ "$i" -le 100 ] || fail "the highlight is on $(highlighted), expected $1"
    sleep 0.1
  done
}

# A record: its code, then column and text pairs (columns from 1), as 80 characters.
record() {
  awk -v code="$1" -v args="$2" 'BEGIN {
    r = sprintf("%-80s", "      *" code "*")
    n = split(args, a, "|")
    for (i = 1; i + 1 <= n; i += 2) {
      c = a[i] + 0; t = a[i + 1]
      r = substr(r, 1, c - 1) t substr(r, c + length(t))
    }
    print substr(r, 1, 80)
  }'
}

# Twelve stations, four across (077 00, 076 55, 076 50, 076 45 W) by three up (38 50, 38 55,
# 39 00 N), numbered from the south-west corner eastwards, row by row; stations 1-6 on
# 951106, 7-12 on 951107, three receivers in two sessions a day. Written as a BFILE.
{
  record GV "11|GEOMVECTNGS   NATIONAL GEODETIC SURVEY"
  record 10 "11|GRID NETWORK"
  record 12 "11|951101951130"
  record 13 "11|WORLD GEODETIC SYS.-84   "
  n=1
  while [ "$n" -le 12 ]; do
    ssn=$(printf "%04d" "$n")
    if [ "$n" -le 6 ]; then date=951106; k=$n; else date=951107; k=$((n - 6)); fi
    if [ "$k" -le 3 ]; then sess=A; start=0800; end=1200; else sess=B; start=1300; end=1700; fi
    receiver=$(printf "%03d" $((66 + (k - 1) % 3 + 1)))
    record 25 "11|$ssn|20|$sess|21|$ssn|25|JRS|28|$receiver|31|02"
    record 27 "11|$ssn|15|$date|21|$start|25|1.524"
    record 27 "11|$ssn|15|$date|21|$end|25|1.524"
    n=$((n + 1))
  done
  for receiver in 067 068 069; do record 70 "11|$receiver|14|TRM"; done
  n=1
  for lat in 3850 3855 3900; do
    for lon in 07700 07655 07650 07645; do
      ssn=$(printf "%04d" "$n")
      record 80 "11|$ssn|15|GRID $ssn|45|${lat}0000000|56|N|57|${lon}0000000|69|W"
      n=$((n + 1))
    done
  done
} | awk '{ printf "%06d%s\r\n", NR * 10, substr($0, 7) } END { printf "%06d*GV*\r\n", (NR + 1) * 10 }' \
  > "$dir/GRID.BFL"

start_program
keys F
keys O
wait_for "Open BFILE"
keys -l GRID.BFL
keys Enter
keys Enter  # Done
wait_gone "Open BFILE"
wait_for "GRID.BFL"

keys S
keys M
wait_for "Stations: 12"
expect_highlight 0001
show "the map of twelve stations"
keys Right
expect_highlight 0002
keys Up
expect_highlight 0006
keys Left
expect_highlight 0005
keys Down
expect_highlight 0001
keys Left
expect_highlight 0001  # nothing west of it: a beep, the highlight stays
keys F1
wait_for "Draw the stations at their positions"
keys Escape
wait_gone "Draw the stations at their positions"
expect_highlight 0001
keys Escape
keys Escape

# The thirteenth: 38 57 N keyed 48 57 N, a session across 0000 UTC on 951107.
occupation_key 0013 C 951107
station G0013 "GRID 0013" 48570000000 N 076520000000 W 10.0 A MD B N 2
occupation 2300 0100 068 X 1.524 02 JRS N
comments_save_quit

keys S
keys M
wait_for "Stations: 13"
show "a station keyed with its latitude degree mistyped"
keys Up
expect_highlight 0005
keys Up
expect_highlight 0009
keys Up
expect_highlight 0013
screen | sed -n 25p | grep -q "48 57 00.00000N" || fail "the status line does not show 0013's latitude"
keys Enter
wait_for "Station occupation"
wait_for "Latitude (DD MM SS)       48 57 00.00000"
wait_for "Start UTC (HHMM)          2300"
cursor_on b_file ssn
set_field lat 38570000000
keys M-s
acknowledge
keys M-q
wait_for "Stations: 13"
expect_highlight 0013
screen | sed -n 25p | grep -q "38 57 00.00000N" || fail "the map did not come back with 0013 fixed"
show "the latitude fixed from the map"
keys Escape
keys Escape

keys O
keys T
wait_for "Timeline 951106"
show "the timeline of the first day"
keys F1
wait_for "One day's occupations against UTC"
keys Escape
wait_gone "One day's occupations against UTC"
keys Right
wait_for "Timeline 951107"
keys Down
keys Down
keys Down
keys Down
keys Down
keys Down
wait_for "0013 C 951107 2300-0100 receiver 068"
show "the timeline of the second day, the cursor on the session across 0000 UTC"
keys Enter
wait_for "Station occupation"
wait_for "End UTC (HHMM)          0100"
keys Escape
wait_for "Timeline 951107"
keys Escape
keys Escape

keys P
keys S
wait_for "Project summary"
show "the summary"
keys Escape
keys Escape
keys F
keys Q
wait_for "Write it as a BFILE first?"
keys Tab
keys Enter
wait_for_exit
echo PASS
