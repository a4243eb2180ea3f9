#!/usr/bin/env bash
# finnowcast view: the chart of a world place on the terminal, on that place's own clock
# whatever TZ says: open it, move the cursor and read the time it shows, T, leave with Escape
# (exit 0); a second run is left with Ctrl+C (exit 0), a third ended by SIGTERM (143). No
# profile is written. With a profile that chose a printer and the date file, P prints the
# chart there and the profile stays as it was.
source "$(dirname "$0")/lib.sh"

E2E_COLS=100 E2E_ROWS=30
# The pane's TZ is America/Chicago: Berlin's chart must not follow it.
e2e_start_program "$1" view "Berlin, DE" --date 06-21 --year 2027
e2e_wait_for "White Bass" || e2e_fail "no chart"
e2e_shows "Chart of Berlin, State of Berlin, Germany" || e2e_fail "the title does not name Berlin in full"
# Sunrise in Berlin on 21 June is 4:43 summer time (21:43 the day before in Chicago).
e2e_screen | grep -qE "Rise[^0-9]* 4:43" || e2e_fail "the sun times are not on Berlin's clock"
# Column 637 is 55.6 hours after the chosen day's standard midnight: 7:36 standard time, 8:36
# summer time; Ctrl+Left moves an hour back.
e2e_keys Left
wait_readout "8:36" || e2e_fail "Left from the last column"
e2e_keys Left C-Left
wait_readout "7:30" || e2e_fail "Ctrl+Left"
e2e_wait_still || e2e_fail "the chart does not settle"
chart="$(e2e_screen)"
e2e_keys T
e2e_wait_until "$E2E_TIMEOUT" "T to change the chart" e2e_screen_differs "$chart" ||
  e2e_fail "T did not change the chart"
e2e_wait_still || e2e_fail "the chart does not settle after T"
e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end view with status 0"
[ -e "$E2E_RUN_DIR/userpro.fil" ] && e2e_fail "view wrote a profile"

# Ctrl+C leaves it too; a table place by its bare name.
e2e_start_program "$1" view Quincy --date 06-21
e2e_wait_for "Chart of Quincy" || e2e_fail "no chart of Quincy"
e2e_keys C-c
e2e_wait_for "EXIT 0" || e2e_fail "Ctrl+C did not end view with status 0"

# SIGTERM from outside ends it in order, with the status of the signal.
e2e_start_program "$1" view Quincy --date 06-21
e2e_wait_for "Chart of Quincy" || e2e_fail "no chart of Quincy to end by SIGTERM"
kill -TERM "$(e2e_program_pid)"
e2e_wait_for "EXIT 143" || e2e_fail "SIGTERM did not end view with status 143"

# A profile from the interactive program: the HP LaserJet on the date file, which is named
# after the day it was chosen on.
datefile="F$(TZ=UTC date +%m%d).DAT"
laser_rows_are() {
  [ "$(LC_ALL=C grep -ao $'\e\*b113W' "$E2E_RUN_DIR/$datefile" 2>/dev/null | wc -l)" -eq "$1" ]
}
E2E_COLS=80 E2E_ROWS=25
e2e_start_program TZ=UTC "$1"
e2e_wait_for "F. Assign a printer and output port" || e2e_fail "no main menu"
e2e_keys f
e2e_wait_for "'Enter' Keeps 'ESC' Exits" || e2e_fail "no printer list"
e2e_keys Right Right
e2e_wait_for "HP LaserJet" || e2e_fail "no HP LaserJet in the printer list"
e2e_keys m
e2e_wait_for "Connect to" || e2e_fail "no port question"
e2e_keys j
e2e_wait_for "styled for HP LaserJet" || e2e_fail "the printer box does not show the choice"
e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "the program did not end"
cp "$E2E_RUN_DIR/userpro.fil" "$E2E_DIR/profile.before" || e2e_fail "no profile written"
E2E_COLS=100 E2E_ROWS=30
e2e_start_program "$1" view "Quincy, MA" --date 06-21 --year 2027
e2e_wait_for "White Bass" || e2e_fail "no chart of Quincy, Massachusetts"
e2e_wait_still || e2e_fail "the chart does not settle"
e2e_keys p
e2e_wait_until 10 "the 1200 rows of $datefile" laser_rows_are 1200 || e2e_fail "P wrote no whole stream"
e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end view with status 0"
cmp -s "$E2E_RUN_DIR/userpro.fil" "$E2E_DIR/profile.before" || e2e_fail "view changed the profile"
echo "PASS"
