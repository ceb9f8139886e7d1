#!/bin/sh
# `make run`'s check of the program's end (tools/run/run_checked.sh): it fails when the
# program ended with a status other than 1 or said that it could not start.
# Usage: run_checked_test.sh <run_checked.sh> <merido> <merido.vvd> <resources folder>
checked=$1 merido=$2 library=$3 resources=$4
failures=0

# expect <0: accepted, 1: refused> <what> <command...>
expect() {
  want=$1 what=$2
  shift 2
  "$checked" "$@" >/dev/null 2>"$work/err" </dev/null
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what: run_checked.sh gave $got, expected $want"; cat "$work/err"
    failures=$((failures + 1))
  fi
}

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

expect 0 "status 1, nothing said" sh -c 'exit 1'
expect 1 "status 0" sh -c 'exit 0'
expect 1 "status 134 (a crash)" sh -c 'kill -ABRT $$'
expect 1 "status 1 after saying it could not start" \
  sh -c 'echo "merido: the screen cannot be started" >&2; exit 1'
grep -q "merido: the screen cannot be started" "$work/err" ||
  { echo "FAIL: the program's own words are not shown"; failures=$((failures + 1)); }

# The program itself on a terminal it cannot use: it ends with status 1 all the same, which
# the plain status check took as a good run.
mkdir "$work/run" && cp "$library" "$resources/help.txt" "$resources/clist.txt" "$work/run/"
(cd "$work/run" && TERM=dumb "$merido" </dev/null >/dev/null 2>&1)
[ $? -eq 1 ] || { echo "FAIL: merido on TERM=dumb did not end with 1"; failures=$((failures + 1)); }
cd "$work/run" || exit 2
TERM=dumb
export TERM
expect 1 "merido on a terminal it cannot use" "$merido"
grep -q "^merido: the screen cannot be started" "$work/err" ||
  { echo "FAIL: merido did not say why"; cat "$work/err"; failures=$((failures + 1)); }

if [ "$failures" -eq 0 ]; then echo PASS; else exit 1; fi
