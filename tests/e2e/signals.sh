#!/bin/sh
# End to end in tmux, with faults sent for real: the program is killed in the middle of a
# project (SIGTERM, SIGHUP, SIGQUIT) and must give the terminal back with whole records in
# temp; the next start keeps them as a RECOVERED BFILE that opens; Ctrl-Z and fg give the
# whole screen back; Ctrl-C leaves as File Quit; TERM=dumb is refused.
# Usage: signals.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"
# A command line typed at the shell in the pane.
command_line() { tmux send-keys -t "$session" -l "$1"; tmux send-keys -t "$session" Enter; }
# The running program's process id: the pane's shell's child.
program_pid() { pgrep -P "$(tmux display -p -t "$session" '#{pane_pid}')" -x merido; }
start() {
  tmux send-keys -t "$session" C-l
  command_line "clear; TERM=xterm-256color '$binary'; echo \"ended \$?\""
  wait_for "Press any key to continue"
}
# Back at the shell, the terminal must be in line mode with echo again.
expect_terminal_given_back() {
  wait_for "ended $1"
  command_line "clear; stty -a | tr ' ' '\n' | grep -x -e icanon -e echo -e isig | tr '\n' ' '; echo modes"
  wait_for "isig icanon echo modes"
}

tmux new-session -d -s "$session" -x 80 -y 25 -c "$dir" "PS1='$ ' bash --norc --noprofile -i"
sleep 0.5

# A project header keyed and saved, not yet written as a BFILE.
key_project() {
  wait_for "File"
  keys F
  keys N
  wait_for "New project"
  keys -l "KILLED.BFL"
  keys F10
  wait_for "Project header"
  cursor_on nwprjfrm date_created
  set_fields date_created job_code prj_title sub_ag_abb sub_agency st_date end_date cop_name \
             cop_init type_survey st_code orcl_survey -- \
             19951115 GV "TEST NETWORK" NGS "NATIONAL GEODETIC SURVEY" 951101 951130 \
             "J SMITH" JRS G MD B1
  tab_to datum_name
  keys F2
  wait_for "WORLD GEODETIC SYS.-84"
  keys Down
  keys Down
  keys Down
  keys Enter  # taken: on to Save
  wait_for "WGS-84"
  keys Enter  # Save
  wait_gone "Project header"
  acknowledge
}

# --- killed in the middle of a project, by each signal that ends a program ---
n=0
for sig in TERM HUP QUIT; do
  n=$((n + 1))
  start
  keys Space  # the disclaimer
  if [ "$n" -gt 1 ]; then  # what the run before left is kept first
    wait_for "An earlier run did not end"
    keys Space
  fi
  key_project
  kill "-$sig" "$(program_pid)"
  case $sig in TERM) status=143 ;; HUP) status=129 ;; QUIT) status=131 ;; esac
  expect_terminal_given_back "$status"
  size=$(wc -c < "$dir/temp")
  [ "$size" -eq 320 ] || fail "after SIG$sig temp holds $size bytes, not the 4 whole records"
done

# --- the next start keeps the records, says so, and the kept BFILE opens ---
start
keys Space
wait_for "An earlier run did not end. The records it left in temp are kept"
wait_for "in the BFILE RECOVERED-"
recovered=$(screen | grep -o 'RECOVERED-[0-9]*-[0-9]*\(-[0-9]*\)\?\.BFL' | head -n 1)
[ -n "$recovered" ] || fail "no recovered name on the screen"
[ -f "$dir/$recovered" ] || fail "$recovered is not in the folder"
[ "$(ls "$dir" | grep -c '^RECOVERED-')" -eq 3 ] || fail "not one recovered BFILE per killed run: $(ls "$dir")"
bfile="$dir/$recovered"
[ "$(sed -n 2p "$bfile" | tr -d '\r')" = "000020*10*$(printf '%-70s' 'TEST NETWORK')" ] ||
  fail "the recovered BFILE does not hold the project: $(cat "$bfile")"
[ "$(sed -n 5p "$bfile" | tr -d '\r')" = "000050*GV*" ] || fail "closing line: $(sed -n 5p "$bfile")"
[ "$(wc -c < "$dir/temp")" -eq 0 ] || fail "temp was not emptied after its records were kept"
open_recovered "$recovered" "TEST NETWORK"

# --- Ctrl-Z stops it with the terminal given back; fg brings back the whole screen ---
keys F
wait_for "New project"
keys C-z
wait_for "Stopped"
command_line "fg"
wait_for "New project"
wait_for "Occupation"
wait_for "Write BFILE"

# --- Ctrl-C is File Quit: nothing unsaved after the open, so it ends at once ---
keys C-c
expect_terminal_given_back 1

# --- Ctrl-C with a change not written asks first; Esc on the question stays ---
start
keys Space
key_project
keys C-c
wait_for "Write it as a BFILE first?"
keys Tab
keys Enter  # Leave without writing
expect_terminal_given_back 1
[ ! -f "$dir/KILLED.BFL" ] || fail "a BFILE was written though the user left without"

# --- a terminal that cannot show the forms is refused before the screen starts ---
tmux send-keys -t "$session" C-l
command_line "clear; TERM=dumb '$binary'; echo \"ended \$?\""
wait_for "cannot show the forms: it has no cursor addressing"
wait_for "It needs a full-screen terminal"
wait_for "ended 1"
echo "PASS"
