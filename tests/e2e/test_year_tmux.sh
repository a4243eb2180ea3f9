#!/usr/bin/env bash
# The forecast year set at run time: FINNOWCAST_YEAR=2027 shows 2027 on the main screen, in the
# calendar (March 2027 starts on a Monday) and in the chart's title; in 2028 the 29th of
# February can be chosen; a year outside 1901..2099 ends at once with one line and status 2,
# the terminal untouched.
source "$(dirname "$0")/lib.sh"

e2e_start_program FINNOWCAST_YEAR=2027 "$1"
e2e_wait_for "Predictions for" || e2e_fail "no main screen"
e2e_screen | grep -qE "Predictions for .* [0-9]+, 2027" || e2e_fail "the main screen does not say 2027"

# The date dialog opens on today's month; Escape leads to the month list, its hot key C to
# March.
e2e_keys Up Enter
e2e_wait_for "Enter the beginning day:" || e2e_fail "no date dialog"
e2e_keys Escape
e2e_wait_gone "Enter the beginning day:" || e2e_fail "Escape stayed in the day field"
e2e_keys c
e2e_wait_for "  March  " || e2e_fail "no calendar of March"
e2e_wait_for "│     1  2  3  4  5  6 │" || e2e_fail "March 2027 does not start on a Monday"
e2e_keys 1 5 Enter
e2e_wait_for "on March 15, 2027" || e2e_fail "the status box does not say March 15, 2027"

e2e_wait_still || e2e_fail "the menu does not settle"
menu="$(e2e_screen)"
e2e_keys c
e2e_wait_row 25 "" || e2e_fail "no chart"
e2e_keys Escape
e2e_wait_screen "$menu" || e2e_fail "the menu after the chart differs"
e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end the program"

# 2028 is a leap year: February has its 29th.
e2e_start_program FINNOWCAST_YEAR=2028 "$1"
e2e_wait_for "Predictions for" || e2e_fail "no main screen in 2028"
e2e_keys Up Enter
e2e_wait_for "Enter the beginning day:" || e2e_fail "no date dialog in 2028"
e2e_keys Escape
e2e_wait_gone "Enter the beginning day:" || e2e_fail "Escape stayed in the day field"
e2e_keys b
e2e_wait_for "  February  " || e2e_fail "no calendar of February"
e2e_wait_for "│ 27 28 29             │" || e2e_fail "no 29 in the calendar of February 2028"
e2e_keys 2 9 Enter
e2e_wait_for "on February 29, 2028" || e2e_fail "29 February 2028 not accepted"
e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end the program in 2028"

# Outside the range: one line, status 2, and the terminal never left its normal screen.
for year in 1800 2200 1994x; do
  e2e_start_program FINNOWCAST_YEAR=$year "$1"
  e2e_wait_for "EXIT 2" || e2e_fail "FINNOWCAST_YEAR=$year did not end with status 2"
  e2e_shows "finnowcast: FINNOWCAST_YEAR: expected a year from 1901 to 2099" ||
    e2e_fail "no error line for $year"
  [ "$(e2e_flag alternate_on)" = 0 ] || e2e_fail "the alternate screen was entered for $year"
done
echo "PASS"
