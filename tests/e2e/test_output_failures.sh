#!/usr/bin/env bash
# A command whose output cannot be completed leaves the path as it was: no file where there was
# none, an earlier file byte for byte, a device node still a device node, and no temporary file
# behind. Each failure is one line on stderr of the command's own, and exit status 1 (2 is for
# a refused command line).
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1
export TZ=America/Chicago

# cli_expect_output_failure PATTERN COMMAND...: status 1, one line on stderr matching the glob
# PATTERN, nothing else in the directory than before.
cli_expect_output_failure() {
  local pattern="$1" before err status
  shift
  before="$(ls -A | sort)"
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  # shellcheck disable=SC2053
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != $pattern ]]; then
    cli_fail "$* gave status $status and: $err"
  fi
  [ "$(ls -A | sort)" = "$before" ] || cli_fail "$* left: $(ls -A | tr '\n' ' ')"
}

print_args=(print --place Cairo --date 03-16 --output)
echo "earlier stream" >kept.prn

# The file size limit stops the write part way (a full disk does the same).
for target in new.prn kept.prn; do
  cli_expect_output_failure "finnowcast print: cannot write \"$target\": File too large" \
    bash -c 'ulimit -f 20; exec "$@"' limited "$prog" "${print_args[@]}" "$target" --model 45
  # Model 85 can print nothing at all: its graphics start holds an unknown placeholder.
  cli_expect_output_failure "finnowcast print: the printer stream is incomplete (error 513)" \
    "$prog" "${print_args[@]}" "$target" --model 85
done
cli_expect_output_failure 'finnowcast print: cannot write "missing/x.prn": No such file*' \
  "$prog" "${print_args[@]}" missing/x.prn --model 45
[ -e new.prn ] && cli_fail "a failed print created new.prn"
[ "$(cat kept.prn)" = "earlier stream" ] || cli_fail "a failed print changed kept.prn"

# The picture: the same size limit over an earlier picture, and a device that is always full
# (made here, so that nothing of the system's is at stake; mknod needs root).
echo "earlier picture" >kept.png
cli_expect_output_failure 'finnowcast chart: cannot write "kept.png": File too large' \
  bash -c 'ulimit -f 2; exec "$@"' limited "$prog" chart --place Adams --date 06-21 --png kept.png
cli_expect_output_failure 'finnowcast chart: cannot write "missing/x.png": No such file*' \
  "$prog" chart --place Adams --date 06-21 --png missing/x.png
[ "$(cat kept.png)" = "earlier picture" ] || cli_fail "a failed chart changed kept.png"
if mknod full c 1 7 2>/dev/null; then
  cli_expect_output_failure 'finnowcast chart: cannot write "full": No space left on device' \
    "$prog" chart --place Adams --date 06-21 --png full
  [ -c full ] || cli_fail "a failed chart removed the device node"
fi

# And the successful print still replaces the earlier file.
"$prog" "${print_args[@]}" kept.prn --model 45 || cli_fail "the print into kept.prn failed"
[ "$(head -c 2 kept.prn | od -An -tx1 | tr -d ' ')" = 1b40 ] || cli_fail "kept.prn not replaced"
[ -z "$(ls -A | grep '\.tmp$')" ] || cli_fail "temporary files left: $(ls -A)"
cli_finish
