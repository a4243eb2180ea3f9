#!/usr/bin/env bash
# The main menu as a new user meets it, in an 80x25 tmux pane: arrows into the date dialog,
# a day typed and shown in the status box, the information screen opened with its hot key and
# closed with an arrow key, the mouse moving the highlight onto Quit and clicking it, and the
# terminal given back clean.
source "$(dirname "$0")/lib.sh"

e2e_start_program "$1"
e2e_wait_for "Predictions for" || e2e_fail "no main screen"
month=$(TZ=America/Chicago LC_ALL=C date +%B)

# The menu opens on the chart entry; Up and Enter open the date dialog on today's month.
e2e_keys Up Enter
e2e_wait_for "Enter the beginning day:" || e2e_fail "no date dialog"
e2e_screen | grep -qE "│ +$month +│" || e2e_fail "calendar of $month not shown"
e2e_screen | grep -qF " Su Mo Tu We Th Fr Sa " || e2e_fail "no weekday header"
e2e_keys 1 Enter
e2e_wait_for "on $month 1, 1994" || e2e_fail "the day typed is not in the status box"
e2e_wait_gone "Enter the beginning day:" || e2e_fail "the date dialog stayed"

# The hot key G opens the information screen; an arrow key closes it.
e2e_keys g
e2e_wait_for "Welcome to Finnowcast" || e2e_fail "no information screen"
e2e_wait_for "<<< Strike a key when ready to proceed >>>" || e2e_fail "no request for a key"
e2e_keys Down
e2e_wait_gone "Welcome to Finnowcast" || e2e_fail "the arrow key did not close the information"
e2e_wait_for "G. Read information about this program" || e2e_fail "no menu after the information"

# The highlight stayed on G; one cell of mouse motion down reaches Quit, a left click takes it.
e2e_keys -l $'\e[<35;40;15M'
sleep 0.2
e2e_keys -l $'\e[<35;40;16M'
sleep 0.3
e2e_keys -l $'\e[<0;40;16M'
e2e_wait_for "EXIT 0" || e2e_fail "the click on Quit did not end the program"
for flag in alternate_on mouse_any_flag mouse_sgr_flag; do
  [ "$(e2e_flag "$flag")" = 0 ] || e2e_fail "$flag still set after Quit"
done
[ -f "$E2E_RUN_DIR/userpro.fil" ] || e2e_fail "no profile written"
exit 0
