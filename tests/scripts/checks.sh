# shellcheck shell=bash
# Sourced by the shell tests: a scratch folder "$work" removed on exit, and named checks
# counted and summed up.
#   check <what> <command...>   passes when the command succeeds; else says "FAIL: <what>"
#   finish                      prints the counts; fails when any check failed
# A test may redefine report_failure <what> to say more about a failure.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

report_failure() { echo "FAIL: $1"; }

check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    report_failure "$what"
  fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
