#!/usr/bin/env bash
# Builds the form-library fuzz target with clang and libFuzzer into build/fuzz and runs it.
#   fuzz/run.sh [SECONDS]      (default 60)
# Exits 77 when clang++ with libFuzzer is not available (the test then counts as skipped).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
out="$root/build/fuzz"
cxx="${CXX_FUZZ:-clang++}"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -I"$root/kit/include" -I"$root/kit/src")

command -v "$cxx" >/dev/null 2>&1 || { echo "fuzz: $cxx not found, skipped"; exit 77; }
mkdir -p "$out/obj" "$out/corpus"
probe="$out/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! "$cxx" -fsanitize=fuzzer "$probe" -o "$out/probe" 2>/dev/null; then
  echo "fuzz: $cxx has no libFuzzer runtime, skipped"
  exit 77
fi

# The whole kit: the reader builds live forms, windows and all. An object is rebuilt when its
# source or any kit header is newer.
mapfile -t sources < <(find "$root/kit/src" -name '*.cpp' | sort)
newest_header="$(find "$root/kit/include" "$root/kit/src" -name '*.hpp' -printf '%T@ %p\n' | sort -n | tail -1 | cut -d' ' -f2)"
objs=()
pids=()
for s in "${sources[@]}"; do
  o="$out/obj/$(echo "${s#"$root"/}" | tr '/' '_').o"
  objs+=("$o")
  if [[ ! -f "$o" || "$s" -nt "$o" || "$newest_header" -nt "$o" ]]; then
    "$cxx" "${flags[@]}" -c "$s" -o "$o" &
    pids+=($!)
  fi
done
# Each compile is waited for by itself, so that a failed one stops the script (set -e).
for p in "${pids[@]}"; do wait "$p"; done
libs=(-lncursesw -ltinfo)
if command -v pkg-config >/dev/null 2>&1 && pkg-config --exists ncursesw; then
  read -r -a libs <<<"$(pkg-config --libs ncursesw)"
fi
"$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/library_fuzz.cpp" "${objs[@]}" "${libs[@]}" \
  -o "$out/library_fuzz"

# New inputs go to build/fuzz/corpus; the committed seeds (fuzz/corpus/*.seed, small
# libraries compiled by formlib) are only read.
corpora=("$out/corpus")
[[ -d "$root/fuzz/corpus" ]] && corpora+=("$root/fuzz/corpus")
exec "$out/library_fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
  -artifact_prefix="$out/" "${corpora[@]}"
