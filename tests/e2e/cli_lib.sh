# Checks shared by the end-to-end tests of the command-line commands (no terminal). A test
# sources this file, checks with cli_fail / cli_expect_error, and ends with cli_finish: every
# failed check is reported, and the test fails if any did.

set -u
CLI_FAILED=0

cli_fail() {
  echo "FAIL: $*"
  CLI_FAILED=1
}

# cli_temp_dir: a fresh directory in $CLI_DIR, removed when the test ends.
cli_temp_dir() {
  CLI_DIR="$(mktemp -d)"
  trap 'rm -rf "$CLI_DIR"' EXIT
}

# cli_expect_error PATTERN COMMAND...: COMMAND refuses with status 2 and one line on stderr
# that matches the glob PATTERN.
cli_expect_error() {
  local pattern="$1" err status
  shift
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  # shellcheck disable=SC2053
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != $pattern ]]; then
    cli_fail "$* gave status $status and: $err"
  fi
}

cli_finish() {
  [ "$CLI_FAILED" -eq 0 ] && echo "PASS"
  exit "$CLI_FAILED"
}
