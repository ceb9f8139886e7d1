#!/bin/sh
# merido_peak at sizes it runs at and sizes it refuses: each answer says what it did, or why
# not, with its exit status.
# Usage: peak_memory_test.sh <merido_peak>
peak=$1
failures=0
out=$(mktemp) || exit 2
trap 'rm -f "$out"' EXIT

# expect <status> <text the output holds> <operation> <records>
expect() {
  want=$1 text=$2
  shift 2
  "$peak" "$@" >"$out" 2>&1
  got=$?
  if [ "$got" -ne "$want" ] || ! grep -qF -- "$text" "$out"; then
    echo "FAIL: merido_peak $*: status $got (expected $want), said:"; cat "$out"
    echo "  expected it to say: $text"
    failures=$((failures + 1))
  fi
}

for op in scan insert write read; do
  expect 0 "$op 1000 records: peak" $op 1000
  expect 0 "$op 99998 records: peak" $op 99998
done
# The fewest records each works on, and one fewer.
expect 0 "scan 5 records: peak" scan 5
expect 1 "scan needs at least 5 records (4 given)" scan 4
expect 0 "insert 4 records: peak" insert 4
expect 1 "insert needs at least 4 records (3 given)" insert 3
for op in write read; do
  expect 0 "$op 1 records: peak" $op 1
  expect 1 "$op needs at least 1 record (0 given)" $op 0
done
expect 0 "check 1000 records: peak" check 1000
expect 0 "check-comments 10000 records: peak" check-comments 10000
expect 0 "check-comments 20000 records: peak" check-comments 20000
expect 1 "check-comments needs at least 10000 records (9999 given)" check-comments 9999
expect 1 "scan needs at least 5 records (-3 given)" scan -3
expect 0 "scan 100000 records: peak" scan 100000
expect 0 "insert 100000 records: peak" insert 100000
for op in write read; do
  for n in 99999 100000; do
    expect 1 "a BFILE holds at most 99998 records (its lines are numbered in six columns): $op cannot run at $n" $op $n
  done
done
expect 1 "RECORDS is a number of records, not 10k" scan 10k
expect 1 "RECORDS is at most 2147483647" scan 3000000000
expect 2 "usage: merido_peak" sort 1000

[ "$failures" -eq 0 ] && echo PASS
