#!/bin/sh
# End to end in tmux: correcting a mistaken occupation. A date typed into the SSN makes a
# stray station 2503; Occupation - List finds it by typing its SSN, Enter opens an
# occupation filled, Del deletes the stray one after the question; Stations - Renumber gives
# station 0002 the SSN 0009; Receiver - Remove deletes an unused receiver and refuses one in
# use; the BFILE written is checked line by line.
# Usage: correct_occupation.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"

. "$(dirname "$0")/project_forms.sh"

start_program
new_project "FIX.BFL"

occupation_key 0001 A 960301
station ZULU "ZULU" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 0800 1200 067 X 1.524 02 JRS N
comments_save_quit "MARK FOUND"

# The slip: the date's digits keyed into the SSN.
occupation_key 2503 A 960301
station STRY "STRAY" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 1300 1500 067 X 1.524 02 JRS N
comments_save_quit

occupation_key 0002 A 960302
station NOBA "NORTH BASE" 39171234500 N 076361234500 W 45.25 A MD B Y 2
occupation 0900 1300 067 X 1.410 02 KLM N
comments_save_quit

receiver 067 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A01234
receiver 066 TRM "TRIMBLE NAVIGATION" "GEODETIC SURVEYOR" 4000SST 3310A09999

# Occupation - List: every occupation, its count in the title; Enter opens the first filled.
keys O
keys L
wait_for "Occupations: 3"
wait_for "2503 STRAY"
keys Enter
wait_for "Station occupation"
wait_for "Station serial no. (SSN)  0001"
wait_for "MARK FOUND"
keys Escape
wait_gone "Station occupation"

# Typing the stray SSN jumps to its line; Del asks, with the station's records going too.
keys O
keys L
wait_for "Occupations: 3"
keys -l 2503
keys DC
wait_for "Delete occupation 2503 A 960301 (STRAY, 1300-1500)?"
wait_for "It is the station's last: its station records go too."
keys Enter   # Delete
wait_for "Occupations: 2"
screen | grep "║" | grep -q "2503" && fail "the list still shows 2503"
wait_for "Occupation 2503 A 960301 deleted: 4 records"
keys Escape
wait_gone "Occupations: 2"
wait_for "FIX.BFL *"
keys Escape   # the list leaves the Occupation pull-down open
wait_gone "│ Remove        │"

# Stations - Renumber: 0002 becomes 0009; 0001 cannot take 0009.
keys S
keys N
wait_for "Renumber a station"
field 0002
field 0009
keys Enter
wait_for "Station 0002 renumbered 0009: 5 records"
keys Escape
wait_gone "│ Renumber │"
keys S
keys N
wait_for "Renumber a station"
field 0001
field 0009
keys Enter
wait_for "0009 is already a station of the project: nothing renumbered"
keys Space
wait_gone "0009 is already a station"
keys Escape
wait_gone "│ Renumber │"

# Receiver - Remove: 067 is in use, 066 not.
keys R
keys R
wait_for "Remove a receiver"
field 067
keys Enter
wait_for "Delete receiver 067?"
keys Enter
wait_for "Receiver 067 is used by 0001 A 960301, 0009 A 960302: nothing deleted"
keys Space
wait_gone "Receiver 067 is used by"
keys Escape
wait_gone "│ Remove│"
keys R
keys R
wait_for "Remove a receiver"
field 066
keys Enter
wait_for "Delete receiver 066?"
keys Enter
wait_for "Receiver 066 deleted: 1 records"
keys Escape
wait_gone "│ Remove│"

write_bfile
keys F
keys Q
wait_for_exit

# --- the BFILE, line by line ----------------------------------------------------------------
bfile="$dir/FIX.BFL"
[ -f "$bfile" ] || fail "no BFILE written"
codes=$(tr -d '\r' < "$bfile" | cut -c7-10 | tr '\n' ' ')
[ "$codes" = "*GV* *10* *12* *13* *25* *26* *27* *27* *25* *27* *27* *70* *80* *80* *90* *GV* " ] ||
  fail "the BFILE's records are, by code: $codes"
grep -q 2503 "$bfile" && fail "the BFILE still holds 2503"
line() { file_line "$bfile" "$1" | cut -c7-; }
case "$(line 9)" in "*25*0009"*) ;; *) fail "line 9 is '$(line 9)'" ;; esac
case "$(line 10)" in "*27*0009960302"*) ;; *) fail "line 10 is '$(line 10)'" ;; esac
case "$(line 11)" in "*27*0009960302"*) ;; *) fail "line 11 is '$(line 11)'" ;; esac
case "$(line 12)" in "*70*067"*) ;; *) fail "line 12 is '$(line 12)'" ;; esac
case "$(line 13)" in "*80*0001ZULU"*) ;; *) fail "line 13 is '$(line 13)'" ;; esac
case "$(line 14)" in "*80*0009NORTH BASE"*) ;; *) fail "line 14 is '$(line 14)'" ;; esac
case "$(line 15)" in "*90*0009"*) ;; *) fail "line 15 is '$(line 15)'" ;; esac
echo PASS
