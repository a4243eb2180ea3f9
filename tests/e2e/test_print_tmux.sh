#!/usr/bin/env bash
# Printing as a new user does it: assign the HP LaserJet and the date file from the menu, see
# the choice in the printer box, open the chart, press P, leave; the date file in the current
# directory then holds the laser printer's stream of the chart. A parallel port without a
# printer flashes its message on the chart's bottom row instead.
source "$(dirname "$0")/lib.sh"

datefile="F$(TZ=UTC date +%m%d).DAT"

# The chart has replaced the menu and is no longer being drawn.
chart_drawn() {
  e2e_wait_gone "F. Assign a printer and output port" && e2e_wait_still
}
# The date file holds N rows of the laser printer's raster.
laser_rows_are() {
  [ "$(LC_ALL=C grep -ao $'\e\*b113W' "$E2E_RUN_DIR/$datefile" 2>/dev/null | wc -l)" -eq "$1" ]
}
e2e_start_program TZ=UTC FINNOWCAST_LPT2=/nonexistent/lp1 "$1"
e2e_wait_for "F. Assign a printer and output port" || e2e_fail "no main menu"

e2e_keys f
e2e_wait_for "'Enter' Keeps 'ESC' Exits" || e2e_fail "no printer list"
e2e_keys Right
e2e_wait_for "Canon BJ 10-e Bubble Jet" || e2e_fail "Right in the printer list"
e2e_keys Right
e2e_wait_for "HP LaserJet" || e2e_fail "Right again in the printer list"
e2e_keys m
e2e_wait_for "Connect to" || e2e_fail "no port question"
e2e_wait_for "J. $datefile" || e2e_fail "the ports do not offer $datefile"
e2e_keys j
e2e_wait_for "styled for HP LaserJet" || e2e_fail "the printer box does not show the choice"
e2e_screen | grep -F "styled for HP LaserJet" | grep -qF "$datefile" ||
  e2e_fail "the printer box does not name $datefile"

e2e_keys c
chart_drawn || e2e_fail "no chart"
e2e_keys p
e2e_wait_until 10 "the 1200 rows of $datefile" laser_rows_are 1200 || e2e_fail "P wrote no whole stream"
e2e_keys Escape
e2e_wait_for "F. Assign a printer and output port" || e2e_fail "no menu after the chart"

[ -s "$E2E_RUN_DIR/$datefile" ] || e2e_fail "P wrote no $datefile: $(ls -la "$E2E_RUN_DIR")"
start=$(head -c 33 "$E2E_RUN_DIR/$datefile" | od -An -c | tr -d ' \n')
if [ "$start" != '033*t150R033*p300x033*p300Y033*r1A033*b113W' ]; then
  e2e_fail "$datefile starts with $start"
fi

# LPT2 has no printer behind it: P on the chart flashes the message and prints nothing.
e2e_keys f
e2e_wait_for "'Enter' Keeps 'ESC' Exits" || e2e_fail "no printer list the second time"
e2e_keys a
e2e_wait_for "Connect to" || e2e_fail "no port question the second time"
e2e_keys b
e2e_wait_for "styled for AMT Office Printer" || e2e_fail "the printer box does not show LPT2"
e2e_keys c
chart_drawn || e2e_fail "no chart the second time"
e2e_keys p
e2e_wait_for "Printer is off or not connected to designated port." || e2e_fail "no printer message"
e2e_wait_for "Please correct and try again." || e2e_fail "no request to correct"
e2e_wait_gone "Please correct and try again." || e2e_fail "the printer message stays"
e2e_keys Escape
e2e_wait_for "F. Assign a printer and output port" || e2e_fail "no menu after the message"
[ "$(ls "$E2E_RUN_DIR" | grep -c '\.DAT$')" -eq 1 ] ||
  e2e_fail "another file was written: $(ls "$E2E_RUN_DIR")"

e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end the program"
echo "PASS"
