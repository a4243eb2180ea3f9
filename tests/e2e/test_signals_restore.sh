#!/usr/bin/env bash
# Signals that end the program by their default action (SIGQUIT, SIGUSR1, SIGALRM) still give
# the terminal back: alternate screen left, mouse reporting off, cursor shown, tty settings as
# they were; the process dies by the signal all the same. SIGPIPE counts as a hang-up: it ends
# the program in order, with the status of a process that the signal ended.
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
e2e_shell_command "ulimit -c 0"
for sig in QUIT USR1 ALRM PIPE; do
  e2e_run "$program; echo \"status \$?\""
  e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear ($sig)"
  [ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "not on the alternate screen ($sig)"
  pid="$(e2e_program_pid)"
  [ -n "$pid" ] || e2e_fail "no program process ($sig)"
  kill -"$sig" "$pid"
  expected=$((128 + $(kill -l "$sig")))
  e2e_wait_for "status $expected" || e2e_fail "SIG$sig did not end the program with $expected"
  e2e_wait_for_prompt || e2e_fail "the shell did not come back after SIG$sig"
  e2e_expect_terminal_restored
  e2e_shell_command clear
done
exit 0
