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

# Fields by name. The items of a form that Tab stops at come from the built library
# ($MERIDO_TAB_STOPS, one a line), so that a field added to a form is passed over; the
# helpers keep where the cursor is: form_at and item_at.
form_at=
item_at=

# The cursor is on item $2 of form $1 (a form opens on its first item).
cursor_on() {
  form_at=$1
  item_at=$2
}

# tab_stops: the Tab stops of form $1, read once (and kept in stops_FORM).
# shellcheck disable=SC2034,SC2154  # tab_list and tab_stops are used through eval
load_stops() {
  if eval "[ -z \"\${stops_$1:-}\" ]"; then
    tab_list=$("${MERIDO_TAB_STOPS:?the program that lists the Tab stops of a form}" "$library" "$1") ||
      fail "the Tab stops of $1 do not read"
    eval "stops_$1=\$tab_list"
  fi
  eval "tab_stops=\$stops_$1"
}

# The place of item $1 among the Tab stops of the form the cursor is in, from 1.
# shellcheck disable=SC2154  # tab_stops is set through eval
stop_number() {
  load_stops "$form_at"
  tab_n=$(printf '%s\n' "$tab_stops" | grep -nxF -- "$1" | cut -d: -f1)
  [ -n "$tab_n" ] || fail "$form_at has no item $1 that Tab stops at"
}

# Tab on to item $1 of the form the cursor is in.
tab_to() {
  stop_number "$item_at"
  tab_from=$tab_n
  stop_number "$1"
  [ "$tab_n" -ge "$tab_from" ] || fail "$form_at: $1 comes before $item_at"
  while [ "$tab_from" -lt "$tab_n" ]; do keys Tab; tab_from=$((tab_from + 1)); done
  item_at=$1
}

# The cursor has moved on by a Tab from the item it was on.
# shellcheck disable=SC2154  # tab_stops is set through eval
moved_on() {
  stop_number "$item_at"
  item_at=$(printf '%s\n' "$tab_stops" | sed -n "$((tab_n + 1))p")
}

# Types $2 into field $1 (empty: keeps what it shows) and moves on.
set_field() {
  tab_to "$1"
  field "$2"
  moved_on
}

# Sets the toggle $1, labelled by the regular expression $2, to $3 and moves on.
set_toggle() {
  tab_to "$1"
  toggle "$2" "$3"
  moved_on
}

# Types each value in turn into the fields named before the values: `set_fields a b -- 1 2`.
set_fields() {
  tab_names=
  while [ "$1" != -- ]; do tab_names="$tab_names $1"; shift; done
  shift
  for tab_name in $tab_names; do
    set_field "$tab_name" "${1:-}"
    [ "$#" -eq 0 ] || shift
  done
}

# File - New project and the project header (the datum from its choice list).
new_project() {
  keys F
  keys N
  wait_for "New project"
  keys -l "$1"
  keys F10
  wait_for "Project header"
  cursor_on nwprjfrm date_created
  set_fields date_created job_code prj_title sub_ag_abb sub_agency st_date end_date cop_name \
             cop_init type_survey st_code orcl_survey -- \
             19951115 GV "ROAD NETWORK" NGS "NATIONAL GEODETIC SURVEY" 951101 951130 \
             "J SMITH" JRS G MD B1
  tab_to datum_name
  keys F2
  wait_for "NORTH AMERICAN DATUM-83"
  keys Down
  keys Enter  # taken: the datum is checked, the cursor moves on to Save
  wait_for "GEOD. SYS. 80"
  keys Enter
  wait_gone "Project header"
  acknowledge
}

# File - Write BFILE under the name the form offers: Tab to the button and press it.
write_bfile() {
  keys F
  keys W
  wait_for "Write BFILE"
  keys Tab
  keys Enter
  wait_gone "Write BFILE"
}

# Occupation - Enter or edit: the key (SSN, session, date); leaving the date brings back
# what the project holds, F10 opens the occupation form with the cursor on the SSN.
occupation_key() {
  keys O
  keys E
  wait_for "Occupation to enter or edit"
  cursor_on r_b_file ssn
  set_fields ssn session date -- "$1" "$2" "$3"
  keys F10
  wait_for "Station occupation"
  wait_for "Station serial no. (SSN)  $1"
  cursor_on b_file ssn
}

# The station half of the occupation form, from the SSN to the station order:
# identifier, name, latitude and code, longitude and code, elevation and code,
# state or country, type, held fixed (Y/N), order.
station() {
  set_fields uid stat_name lat lat_code longitude long_code elev elev_code stctry_code -- \
             "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9"
  shift 9
  set_field sta_type "$1"
  set_toggle fix_toggle "Station held fixed \(Y/N\)" "$2"
  set_field sta_order "$3"
}

# The station half left as the project holds it: the cursor moves on to the date.
station_kept() {
  tab_to date
}

# The occupation half, from the date to the weather toggle: start and end UTC,
# receiver number, DMI code, antenna height, cable length, observer, weather (Y/N), and
# a ninth, the antenna height at the end (none: left as it shows).
# The date and the session come from the key.
occupation() {
  set_fields start_utc end_utc jsin dmi attn_hght end_hght cable_length obs_init -- \
             "$1" "$2" "$3" "$4" "$5" "${9:-}" "$6" "$7"
  set_toggle weather "Weather readings \(Y/N\)" "$8"
  if [ "$8" = Y ]; then
    wait_for " Weather "
    cursor_on weathrfm start_dry_bulb
  fi
}

# The weather form, its fields row by row (start, end, unit on each row), then Done; back
# in the occupation form on the comment lines.
weather() {
  set_fields start_dry_bulb end_dry_code dry_temp_code start_wet_bulb end_wet_bulb \
             wet_temp_code start_humid end_humid start_b_press end_b_press b_press_code \
             st_winfo_code end_winfo_code -- "$@"
  tab_to Done
  keys Enter
  wait_gone "Dry-bulb temperature"
  cursor_on b_file comments
}

# The comment lines (an empty one is left as it shows), then Save and Quit.
comments_save_quit() {
  cursor_on b_file comments
  first=1
  for line in "$@"; do
    [ "$first" = 1 ] || keys Down
    first=0
    [ -z "$line" ] || keys -l "$line"
  done
  tab_to Save
  keys Enter
  acknowledge
  tab_to Quit
  keys Enter
  wait_gone "Station occupation"
}

# Receiver - Enter: number, equipment code, manufacturer, name, model, serial number.
receiver() {
  keys R
  keys E
  wait_for "Equipment code"
  cursor_on instrfrm jsin
  set_fields jsin equip_code ins_man ins_name ins_model isn -- "$@"
  tab_to Save
  keys Enter   # the receiver is written and the form closes
  wait_gone "Equipment code"
  acknowledge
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
  cursor_on instrfrm jsin
  set_fields equip_code ins_man ins_name ins_model isn -- "$@"
  tab_to Save
  keys Enter
  wait_gone "Equipment code"
  acknowledge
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
  keys Enter   # taken: the cursor moves on to Sort
  keys Enter   # Sort
  wait_for "Sorting is complete."
  keys Tab
  keys Enter   # Quit
  wait_gone "Sort stations"
}
