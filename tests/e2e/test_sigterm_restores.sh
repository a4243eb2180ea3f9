#!/usr/bin/env bash
# SIGTERM ends the program in order: the terminal is given back exactly as it was.
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
e2e_run "$program"
e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear"
pid="$(e2e_program_pid)"
[ -n "$pid" ] || e2e_fail "no program process"
kill -TERM "$pid"
e2e_wait_for_prompt || e2e_fail "the program did not end after SIGTERM"
# It ended in order (not killed by the signal) and saved the profile on its way out.
e2e_shell_command 'echo "status $?"; ls' || e2e_fail "no exit status"
e2e_wait_for "status 0" || e2e_fail "the program did not end in order"
e2e_wait_for "userpro.fil" || e2e_fail "no profile written"
e2e_expect_terminal_restored
# Nothing of the program's screen is left on the shell's screen.
e2e_screen | grep -qF "Predictions for" && e2e_fail "the program's screen is still shown"
exit 0
