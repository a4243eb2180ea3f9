#!/usr/bin/env bash
# The chart from the main menu, as a user meets it in a terminal without an image protocol
# (the text-cell chart): open it, move the cursor with the arrows and Ctrl+arrows and read the
# time in the top right corner, press T twice, leave with Escape; open it again and break off
# with Ctrl+C. Both ways the main menu comes back exactly as it was.
source "$(dirname "$0")/lib.sh"

e2e_start_program TZ=UTC "$1"
e2e_wait_for "C. Graphically display the predictions" || e2e_fail "no main menu"
e2e_wait_still || e2e_fail "the menu does not settle"
menu="$(e2e_screen)"

# The chart of the day the clock gives. In a zone without daylight-saving time (TZ=UTC) its
# column 626 shows 6:30 two days later and column 637 7:36, whatever the day. Keys typed while
# the chart is drawn wait for it.
e2e_keys c
{ e2e_wait_for "White Bass" && wait_readout ""; } || e2e_fail "no chart"
e2e_keys Left
wait_readout "7:36" || e2e_fail "Left from the last column"
e2e_keys Left C-Left
wait_readout "6:30" || e2e_fail "Ctrl+Left"
e2e_keys C-Right Right
wait_readout "7:36" || e2e_fail "Ctrl+Right"
e2e_keys Right Right
wait_readout "" || e2e_fail "Right to the last column" # 638 has no read-out; Right stops there
# T takes the species panel away and draws the chart anew; t brings back the same picture.
e2e_wait_still || e2e_fail "the chart does not settle"
chart="$(e2e_screen)"
e2e_keys T
e2e_wait_until "$E2E_TIMEOUT" "T to change the chart" e2e_screen_differs "$chart" ||
  e2e_fail "T did not change the chart"
e2e_wait_still || e2e_fail "the chart does not settle after T"
e2e_keys t
e2e_wait_screen "$chart" || e2e_fail "t did not bring the chart back as it was"
e2e_keys Left
wait_readout "7:36" || e2e_fail "Left after T twice"
e2e_keys Escape
e2e_wait_screen "$menu" || e2e_fail "the menu after Escape differs"

# Ctrl+C as soon as the chart has begun.
e2e_keys c
e2e_wait_for "Chart of" || e2e_fail "no chart the second time"
e2e_keys C-c
e2e_wait_screen "$menu" || e2e_fail "the menu after Ctrl+C differs"

e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end the program"
echo "PASS"
