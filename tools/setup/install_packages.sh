#!/bin/sh
# Installs the Debian packages that `make run` (run) or `make test` (test) needs, from the
# list tools/setup/debian-packages: as root through apt-get; as another user it prints the
# one apt-get line that is needed and fails.
# Usage: install_packages.sh run|test
set -eu
need=$1
list="$(dirname "$0")/debian-packages"
packages=$(awk -v need="$need" '!/^#/ && NF == 2 && ($1 == "run" || need == "test") { print $2 }' "$list")
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
    missing="$missing $package"
done
[ -n "$missing" ] || exit 0
if [ "$(id -u)" = 0 ]; then
  echo "Installing the Debian packages that make $need needs:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # The list is split into words on purpose: one package a word.
  # shellcheck disable=SC2086
  apt-get install -y $missing
  exit 0
fi
echo "make $need needs Debian packages that are not installed. Install them as root with" >&2
echo "" >&2
echo "    apt-get install -y$missing" >&2
echo "" >&2
echo "and run make $need again." >&2
exit 1
