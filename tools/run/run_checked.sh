#!/bin/sh
# Runs the program (the command given, in the current folder) for `make run` and fails when
# it did not run: an exit status other than 1 (the program always ends with 1), or a line
# "merido: ..." on its standard error, which is how it says that it could not start (the
# screen, the working file, the form library, the menu). Its standard error is shown after
# it ends, when the screen is the terminal's again.
errors=$(mktemp) || exit 2
"$@" 2>"$errors"
status=$?
cat "$errors" >&2
said=$(grep -c '^merido: ' "$errors")
rm -f "$errors"
if [ "$status" -ne 1 ]; then
  echo "make run: the program ended with status $status" >&2
  exit 1
fi
if [ "$said" -gt 0 ]; then
  echo "make run: the program could not run (see above)" >&2
  exit 1
fi
exit 0
