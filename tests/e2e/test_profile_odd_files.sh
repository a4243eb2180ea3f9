#!/usr/bin/env bash
# Whatever lies where the profile goes, start-up neither hangs nor starts a run whose profile
# would be lost: a pipe is no profile and is replaced at the end; a leftover temporary file
# with this run's own pid is swept; a directory or a read-only file is refused before the menu
# runs; a replaced profile keeps its mode.
source "$(dirname "$0")/lib.sh"
program="$1"
sorry='Sorry, couldn'"'"'t create a file named "USERPRO.FIL"!'

e2e_start_shell

# A pipe named userpro.fil: the main screen comes at once, SIGTERM still ends the run in order.
e2e_shell_command "mkfifo userpro.fil"
e2e_run "$program; echo \"status \$?\""
e2e_wait_for " ► Predictions for" 2 || e2e_fail "start-up waited on the pipe"
pid="$(e2e_program_pid)"
[ -n "$pid" ] || e2e_fail "no program process"
kill -TERM "$pid"
e2e_wait_for "status 143" || e2e_fail "SIGTERM did not end the run in order"
e2e_wait_for_prompt || e2e_fail "the shell did not come back"
[ -f "$E2E_RUN_DIR/userpro.fil" ] || e2e_fail "the pipe was not replaced by a profile"
e2e_expect_terminal_restored
e2e_shell_command clear

# A temporary file left with the pid this run gets (exec keeps the shell's pid), and a
# private profile.
e2e_shell_command "chmod 600 userpro.fil"
e2e_run "bash -c 'echo half >.userpro.fil.\$\$.tmp; exec $program'; echo \"status \$?\""
e2e_wait_for " ► Predictions for" || e2e_fail "the leftover temporary file stopped start-up"
e2e_keys Escape
e2e_wait_for "status 0" || e2e_fail "the run did not end normally"
e2e_wait_for_prompt || e2e_fail "the shell did not come back"
[ "$(stat -c %a "$E2E_RUN_DIR/userpro.fil")" = 600 ] || e2e_fail "the profile lost its mode"
leftovers="$(find "$E2E_RUN_DIR" -name '.userpro.fil.*')"
[ -z "$leftovers" ] || e2e_fail "temporary files left: $leftovers"
e2e_shell_command clear

# A directory, then a read-only file: refused at start-up, left as they were.
for kind in directory read-only; do
  rm -rf "$E2E_RUN_DIR/userpro.fil"
  if [ "$kind" = directory ]; then
    mkdir "$E2E_RUN_DIR/userpro.fil"
  else
    echo "kept" >"$E2E_RUN_DIR/userpro.fil"
    chmod 444 "$E2E_RUN_DIR/userpro.fil"
  fi
  e2e_run "$program; echo \"status \$?\""
  e2e_wait_for "$sorry" || e2e_fail "a $kind profile was not refused"
  e2e_wait_for "status 1" || e2e_fail "a $kind profile: exit status not 1"
  e2e_wait_for_prompt || e2e_fail "the shell did not come back"
  e2e_expect_terminal_restored
  if [ "$kind" = directory ]; then
    [ -d "$E2E_RUN_DIR/userpro.fil" ] || e2e_fail "the directory was touched"
  else
    [ "$(cat "$E2E_RUN_DIR/userpro.fil")" = kept ] || e2e_fail "the read-only profile changed"
  fi
  e2e_shell_command clear
done
exit 0
