#!/usr/bin/env bash
# In a current directory that has been removed the profile cannot be created: the menu never
# runs, the message comes after the user's screen is back, and the exit status is not 0.
source "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_shell
e2e_run "mkdir gone && cd gone && rmdir ../gone && $program; echo \"status \$?\"; cd .."
e2e_wait_for 'Sorry, couldn'"'"'t create a file named "USERPRO.FIL"!' ||
  e2e_fail "no message about the profile"
e2e_wait_for "status 1" || e2e_fail "the exit status was not 1"
e2e_wait_for_prompt || e2e_fail "the shell did not come back"
e2e_expect_terminal_restored
exit 0
