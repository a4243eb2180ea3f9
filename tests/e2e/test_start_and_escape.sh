#!/usr/bin/env bash
# Start the program, see the main screen's status text, press Escape, and find the shell and
# the terminal as they were.
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
e2e_run "$program"
e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear"
e2e_keys Escape
e2e_wait_for_prompt || e2e_fail "Escape did not end the program"
e2e_shell_command 'echo "status $?"' || e2e_fail "no exit status"
e2e_wait_for "status 0" || e2e_fail "the program did not end with status 0"
e2e_expect_terminal_restored
exit 0
