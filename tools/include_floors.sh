#!/bin/bash
# Counts the includes of kit/, app/ and tools/ that run up a floor (a header of a layer that is
# neither the includer's own nor below it) and the files that include each other, directly or
# through others (a header and its source count as one file). Prints each and the two counts;
# exits 1 when either is not zero. The floors, bottom up, are the library targets of the build
# (app/CMakeLists.txt says why each is where it is):
#
#   kit          kit/include, kit/src                  the text-screen form kit
#   kit_testing  kit/testing                           over kit
#   records      app/records                           nothing below
#   workfile     app/workfile                          over records
#   bfile        app/bfile                             over workfile
#   check        app/check                             over records
#   state        app/program                           over kit and workfile
#   screens      app/callbacks, app/views, app/startup over state, check and bfile
#   cli          app/cli                               over screens
#   tools        tools/                                over kit
#
# Usage: include_floors.sh [source root]   (default: the folder above this script's)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

files=$(mktemp)
includes=$(mktemp)
trap 'rm -f "$files" "$includes"' EXIT
find kit app tools -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' \) | sort >"$files"
xargs grep -nH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' <"$files" |
  sed 's/^\([^:]*\):\([0-9]*\):[^"]*"\([^"]*\)".*/\1 \2 \3/' >"$includes" || true

awk '
function layer_of(path,    p, best, n) {
  best = ""; n = 0
  for (p in LAYER)
    if (index(path, p "/") == 1 && length(p) > n) { best = LAYER[p]; n = length(p) }
  return best
}
function dir_of(path) { sub(/\/[^\/]*$/, "", path); return path }
function normal(path,    parts, n, i, out, k, stack) {
  n = split(path, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == ".." && k > 0) { k--; continue }
    stack[++k] = parts[i]
  }
  out = stack[1]
  for (i = 2; i <= k; i++) out = out "/" stack[i]
  return out
}
# The header an include names, as the compiler finds it: beside the includer, then in the
# include roots of the targets.
function resolve(from, name,    c, i) {
  c = normal(dir_of(from) "/" name)
  if (c in FILE) return c
  for (i = 1; i <= NROOTS; i++) {
    c = normal(ROOTS[i] "/" name)
    if (c in FILE) return c
  }
  return ""
}
# A header and its source are one file; in the kit the public header and its source lie apart.
function unit_of(path) {
  sub(/\.(hpp|cpp|h)$/, "", path)
  if (path ~ /^kit\/(include\/kit|src)\//) sub(/^.*\//, "kit/", path)
  return path
}
BEGIN {
  LAYER["kit/include"] = "kit"; LAYER["kit/src"] = "kit"; LAYER["kit/testing"] = "kit_testing"
  LAYER["app/records"] = "records"; LAYER["app/workfile"] = "workfile"
  LAYER["app/bfile"] = "bfile"; LAYER["app/check"] = "check"; LAYER["app/program"] = "state"
  LAYER["app/callbacks"] = "screens"; LAYER["app/views"] = "screens"
  LAYER["app/startup"] = "screens"; LAYER["app/cli"] = "cli"; LAYER["tools"] = "tools"
  BELOW["kit_testing"] = " kit "
  BELOW["workfile"] = " records "
  BELOW["bfile"] = " workfile records "
  BELOW["check"] = " records "
  BELOW["state"] = " kit workfile records "
  BELOW["screens"] = " kit state check bfile workfile records "
  BELOW["cli"] = " kit state check bfile workfile records screens "
  BELOW["tools"] = " kit "
  NROOTS = split("kit/include kit/src kit/testing/include app tools/formlib", ROOTS, " ")
}
FILENAME == ARGV[1] { FILE[$0] = 1; next }
{
  from = $1; line = $2; to = resolve(from, $3)
  if (to == "") next
  a = layer_of(from); b = layer_of(to)
  if (a != b && index(BELOW[a], " " b " ") == 0) {
    printf "up: %s:%s includes %s (%s is not below %s)\n", from, line, to, b, a
    up++
  }
  u = unit_of(from); v = unit_of(to)
  if (u != v && !((u, v) in EDGE)) {
    EDGE[u, v] = 1; OUT[u] = OUT[u] " " v; UNIT[u] = 1; UNIT[v] = 1
  }
}
END {
  # A pair of files includes each other when each reaches the other.
  for (u in UNIT) {
    delete SEEN; n = split(OUT[u], queue, " "); head = 1
    while (head <= n) {
      v = queue[head++]
      if (v in SEEN) continue
      SEEN[v] = 1; REACH[u, v] = 1
      m = split(OUT[v], next_units, " ")
      for (i = 1; i <= m; i++) if (!(next_units[i] in SEEN)) queue[++n] = next_units[i]
    }
  }
  for (pair in REACH) {
    split(pair, uv, SUBSEP)
    if (uv[1] < uv[2] && ((uv[2], uv[1]) in REACH)) {
      how = ((uv[1], uv[2]) in EDGE && (uv[2], uv[1]) in EDGE) ? "directly" : "through others"
      printf "cycle: %s and %s include each other (%s)\n", uv[1], uv[2], how
      cycles++
    }
  }
  printf "includes running up a floor: %d\nfile pairs including each other: %d\n", up, cycles
  exit (up + cycles > 0)
}' "$files" "$includes"
