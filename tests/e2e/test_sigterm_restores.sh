#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT end the program in order: the profile is written, the terminal is
# given back exactly as it was, and the exit status is the one a shell gives a process that the
# signal ended (128 + its number).
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
for sig in TERM HUP INT; do
  e2e_shell_command 'rm -f userpro.fil; clear'
  e2e_run "$program; echo \"status \$?\"; ls"
  e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear ($sig)"
  pid="$(e2e_program_pid)"
  [ -n "$pid" ] || e2e_fail "no program process ($sig)"
  kill -"$sig" "$pid"
  expected=$((128 + $(kill -l "$sig")))
  e2e_wait_for "status $expected" || e2e_fail "SIG$sig did not end the program with $expected"
  e2e_wait_for "userpro.fil" || e2e_fail "no profile written ($sig)"
  e2e_wait_for_prompt || e2e_fail "the shell did not come back after SIG$sig"
  e2e_expect_terminal_restored
  # Nothing of the program's screen is left on the shell's screen.
  e2e_screen | grep -qF "Predictions for" && e2e_fail "the program's screen is still shown ($sig)"
done
exit 0
