#!/bin/sh
# The program as a Debian package: CPack makes the .deb from the build, it declares its
# run-time dependencies, dpkg -x unpacks it into a scratch root, and the installed program,
# started in tmux from an empty folder of its own, finds its form library, help and choice
# lists beside its binary and keeps its working file in the folder it was started in. Its
# man page renders without warnings.
# Usage: installed.sh BUILD_DIR CPACK MERIDO_VVD RESOURCES_DIR
set -eu
build=$1
cpack=$2
library=$3
resources=$4
binary=unset

. "$(dirname "$0")/tmux_helpers.sh"
root=$(mktemp -d)
trap 'cleanup; rm -rf "$root"' EXIT
rm "$dir/merido.vvd" "$dir/help.txt" "$dir/clist.txt"  # the folder holds nothing of the program

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$root/package" >"$root/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$root/cpack.log")"
deb=$(ls "$root"/package/merido_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libncursesw6 libgeographiclib23 libstdc++6; do
  echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done
dpkg -x "$deb" "$root/unpacked"
binary=$root/unpacked/usr/bin/merido
[ -x "$binary" ] || fail "no usr/bin/merido in the package"
for file in merido.vvd help.txt clist.txt; do
  [ -s "$root/unpacked/usr/share/merido/$file" ] || fail "no usr/share/merido/$file in the package"
done

warnings=$(MANWIDTH=80 man --warnings -l "$root/unpacked/usr/share/man/man1/merido.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the man page renders with warnings: $warnings"
MANWIDTH=80 man -l "$root/unpacked/usr/share/man/man1/merido.1" 2>/dev/null | grep -q "EXIT STATUS" ||
  fail "the man page has no EXIT STATUS"

start_program            # the menu bar shows: the library and the choice lists were found
keys F1                  # the menu's help: help.txt was found too
wait_for "Projects and files: start a new project"
keys Escape
wait_gone "Projects and files: start a new project"
keys F
keys Q
wait_for_exit
[ -f "$dir/temp" ] || fail "the working file is not in the folder the program was started in"
[ ! -e "$root/unpacked/usr/share/merido/temp" ] || fail "a working file beside the resources"
echo PASS
