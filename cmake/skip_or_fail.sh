#!/bin/sh
# Stands in for tests that cannot run here: usage skip_or_fail.sh WHAT-IS-MISSING.
# In CI (MERIDO_CI=1) a missing tool fails the run; elsewhere the test is reported as skipped
# (exit 77, the tests' SKIP_RETURN_CODE).
if [ "${MERIDO_CI:-0}" = 1 ]; then
  echo "FAIL: $1 is missing, and CI must run this test" >&2
  exit 1
fi
echo "SKIPPED: $1 is missing"
exit 77
