#!/usr/bin/env bash
# In a current directory that has been removed the profile cannot be created: the menu never
# runs, the message comes after the user's screen is back, followed by one line with the
# profile's full path and what to do, and the exit status is not 0. FINNOWCAST_PROFILE moves
# the profile elsewhere, and a place where it cannot be made is reported the same way.
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
e2e_run "mkdir gone && cd gone && rmdir ../gone && $program; echo \"status \$?\"; cd .."
e2e_wait_for 'Sorry, couldn'"'"'t create a file named "USERPRO.FIL"!' ||
  e2e_fail "no message about the profile"
e2e_wait_for "The profile is kept in $E2E_RUN_DIR/gone/userpro.fil" ||
  e2e_fail "no line with the profile's full path"
e2e_wait_for "status 1" || e2e_fail "the exit status was not 1"
e2e_wait_for_prompt || e2e_fail "the shell did not come back"
e2e_expect_terminal_restored

e2e_shell_command clear
e2e_run "FINNOWCAST_PROFILE=nowhere/my.fil $program; echo \"status \$?\""
e2e_wait_for "The profile is kept in $E2E_RUN_DIR/nowhere/my.fil" ||
  e2e_fail "FINNOWCAST_PROFILE's path is not named"
e2e_wait_for "status 1" || e2e_fail "the exit status was not 1 ($E2E_RUN_DIR/nowhere)"
e2e_wait_for_prompt || e2e_fail "the shell did not come back"

# Where it can be made, the profile is kept there and nowhere else.
e2e_shell_command "clear; mkdir kept"
e2e_run "FINNOWCAST_PROFILE=kept/my.fil $program; echo \"status \$?\"; ls -A . kept"
e2e_wait_for " ► Predictions for" || e2e_fail "the main screen did not appear"
e2e_keys Escape
e2e_wait_for "status 0" || e2e_fail "Escape did not end the program"
e2e_wait_for "my.fil" || e2e_fail "no profile in kept/"
e2e_lacks "userpro.fil" || e2e_fail "a profile was written in the current directory"
exit 0
