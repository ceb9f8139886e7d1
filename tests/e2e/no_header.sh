#!/bin/sh
# End to end in tmux: a project whose working file holds an occupation but no header records
# is not written as a BFILE (Open would refuse the file it gave); File - Write BFILE says
# what to do, writes nothing, and the project still counts as not written. Once the header
# is keyed the same write goes through.
# Usage: no_header.sh MERIDO_BINARY MERIDO_VVD RESOURCES_DIR
set -eu
binary=$1
library=$2
resources=$3

. "$(dirname "$0")/tmux_helpers.sh"
. "$(dirname "$0")/project_forms.sh"

start_program

# File - New project, the header form left by Esc with nothing keyed.
keys F; keys N
wait_for "New project"
keys -l "NOHEAD.BFL"
keys F10
wait_for "Project header"
keys Escape
wait_gone "Project header"

occupation_key 0001 A 951106
station SOBA "SOUTH BASE" 38591234567 N 076512345678 W 12.5 A MD B N 1
occupation 1400 1800 067 X 1.524 02 JRS N
comments_save_quit "NO HEADER YET"

# File - Write BFILE: refused with the way on, nothing written, the form stays up.
keys F; keys W
wait_for "Write BFILE"
keys Tab
keys Enter
wait_for "The project has no header: key it in Project - Header first"
wait_for "Write BFILE"
[ ! -e "$dir/NOHEAD.BFL" ] || fail "NOHEAD.BFL was written"
keys Escape   # the message down
keys Escape   # the form left
wait_gone " Write BFILE "
screen | grep -qF "NOHEAD.BFL *" || fail "the bar does not show the project as not written"

# The header keyed, the same write goes through: the header line comes first.
keys P; keys H
wait_for "Project header"
for value in 19951115 GV "ROAD NETWORK" NGS "NATIONAL GEODETIC SURVEY" 951101 951130 \
             "J SMITH" JRS G MD B1; do
  field "$value"
done
keys F2
wait_for "NORTH AMERICAN DATUM-83"
keys Down
keys Enter
keys Enter    # Save
wait_gone "Project header"
acknowledge
keys F; keys W
wait_for "Write BFILE"
keys Tab
keys Enter
# Receiver 067 was never entered: the project check's question, answered Write anyway.
wait_for "1 error found"
keys M-w
wait_for "bfile has been created at this time: NOHEAD.BFL"
[ "$(file_line "$dir/NOHEAD.BFL" 1 | cut -c7-10)" = "*GV*" ] ||
  fail "the first line of NOHEAD.BFL is not the header: $(file_line "$dir/NOHEAD.BFL" 1)"

keys F; keys Q
wait_for_exit
echo PASS
