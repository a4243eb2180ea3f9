#!/usr/bin/env bash
# An adapter without a built-in driver: choosing the chart ends the program with the graphics
# error line after the terminal is restored, and exit status 1; the line says the driver file
# is missing, or invalid once a file of its name is in the current directory.
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
e2e_run "FINNOWCAST_ADAPTER=herc $program; echo \"status \$?\""
e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear"
e2e_keys Enter  # the menu opens on "Graphically display the predictions"
e2e_wait_for " Graphics System Error: Device driver file not found (HERC.FCD)" ||
  e2e_fail "no graphics error line"
e2e_wait_for "status 1" || e2e_fail "the exit status was not 1"
e2e_wait_for_prompt || e2e_fail "the shell did not come back"
e2e_expect_terminal_restored
[ -s "$E2E_DIR/run/userpro.fil" ] || e2e_fail "the profile was not saved"

# With a file of the driver's name in the current directory the driver is invalid instead.
e2e_shell_command "echo junk >HERC.FCD && clear" || e2e_fail "could not write HERC.FCD"
e2e_run "FINNOWCAST_ADAPTER=herc $program; echo \"status \$?\""
e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear the second time"
e2e_keys Enter
e2e_wait_for " Graphics System Error: Invalid device driver file (HERC.FCD)" ||
  e2e_fail "no invalid-driver line"
e2e_wait_for "status 1" || e2e_fail "the exit status was not 1 the second time"
e2e_wait_for_prompt || e2e_fail "the shell did not come back the second time"
e2e_expect_terminal_restored
exit 0
