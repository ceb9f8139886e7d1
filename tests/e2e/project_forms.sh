# The forms of a project keyed through the menus of the real program, one helper per form.
# Sourced after tmux_helpers.sh (keys, field values, screen and waits).

# Types a value into the field under the cursor (an empty value keeps what it shows) and
# moves on to the next item.
field() {
  [ -z "$1" ] || keys -l "$1"
  keys Tab
}

# Sets the Y/N toggle whose label is the extended regular expression $1 to $2 (Space
# switches it), then moves on.
toggle() {
  if ! screen | grep -qE "$1 +$2( |$)"; then keys Space; fi
  screen | grep -qE "$1 +$2( |$)" || fail "the toggle '$1' does not show $2"
  keys Tab
}

# File - New project and the project header (the datum from its choice list).
new_project() {
  keys F
  keys N
  wait_for "New project"
  keys -l "$1"
  keys F10
  wait_for "Project header"
  for value in 19951115 GV "ROAD NETWORK" NGS "NATIONAL GEODETIC SURVEY" 951101 951130 \
               "J SMITH" JRS G MD B1; do
    field "$value"
  done
  keys F2
  wait_for "NORTH AMERICAN DATUM-83"
  keys Down
  keys Enter  # taken: the datum is checked, the cursor moves on to Save
  wait_for "GEOD. SYS. 80"
  keys Enter
  wait_gone "Project header"
}

# Occupation - Enter or edit: the key (SSN, session, date); leaving the date brings back
# what the project holds, F10 opens the occupation form with the cursor on the SSN.
occupation_key() {
  keys O
  keys E
  wait_for "Occupation to enter or edit"
  field "$1"
  field "$2"
  field "$3"
  keys F10
  wait_for "Station occupation"
  wait_for "Station serial no. (SSN)  $1"
}

# The station half of the occupation form, from the SSN to the station order:
# identifier, name, latitude and code, longitude and code, elevation and code,
# state or country, type, held fixed (Y/N), order.
station() {
  keys Tab   # the SSN, from the key
  field "$1"; field "$2"; field "$3"; field "$4"; field "$5"; field "$6"
  field "$7"; field "$8"; field "$9"; shift 9
  field "$1"; toggle "Station held fixed \(Y/N\)" "$2"; field "$3"
}

# The station half left as the project holds it: the cursor moves on to the date.
station_kept() {
  n=0
  while [ "$n" -lt 13 ]; do keys Tab; n=$((n + 1)); done
}

# The occupation half, from the date to the weather toggle: start and end UTC,
# receiver number, DMI code, antenna height, cable length, observer, weather (Y/N), and
# a ninth, the antenna height at the end (none: left as it shows).
# The date and the session come from the key.
occupation() {
  keys Tab   # date
  field "$1"; field "$2"
  keys Tab   # session
  field "$3"; field "$4"; field "$5"; field "${9:-}"; field "$6"; field "$7"
  toggle "Weather readings \(Y/N\)" "$8"
  if [ "$8" = Y ]; then wait_for " Weather "; fi
}

# The weather form, field by field in its order (start, end, unit on each row), then Done.
weather() {
  for value in "$@"; do field "$value"; done
  keys Enter   # Done
  wait_gone "Dry-bulb temperature"
}

# The comment lines (an empty one is left as it shows), then Save and Quit.
comments_save_quit() {
  first=1
  for line in "$@"; do
    [ "$first" = 1 ] || keys Down
    first=0
    [ -z "$line" ] || keys -l "$line"
  done
  keys Tab     # out of the comments, on to Save
  keys Enter
  keys Tab     # Quit
  keys Enter
  wait_gone "Station occupation"
}

# Receiver - Enter: number, equipment code, manufacturer, name, model, serial number.
receiver() {
  keys R
  keys E
  wait_for "Equipment code"
  for value in "$@"; do field "$value"; done
  keys Enter   # Save: the receiver is written and the form closes
  wait_gone "Equipment code"
}

# Receiver - Edit: the number brings the receiver back, F10 opens it in the receiver form;
# then the fields as in receiver (empty: keep), Save.
receiver_edit() {
  keys R
  keys D
  wait_for "Receiver to edit"
  keys -l "$1"
  keys F10
  wait_for "Equipment code"
  shift
  keys Tab     # the number
  for value in "$@"; do field "$value"; done
  keys Enter
  wait_gone "Equipment code"
}

# Stations - Sort by the n-th key of the choice list (1 SSN, 2 STATION NAME).
sort_stations() {
  keys S
  keys S
  wait_for "Sort stations"
  keys F2
  wait_for "STATION NAME"
  n=1
  while [ "$n" -lt "$1" ]; do keys Down; n=$((n + 1)); done
  keys Enter
  keys Tab
  keys Enter   # Sort
  wait_for "Sorting is complete."
  keys Tab
  keys Enter   # Quit
  wait_gone "Sort stations"
}
