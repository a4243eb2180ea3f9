#!/usr/bin/env bash
# Leaving the chart: the terminal is empty for the half second before the menu comes back, and
# a key typed right after Escape waits for the menu (here "h", its Quit).
source "$(dirname "$0")/lib.sh"

e2e_start_program "$1"
e2e_wait_for "C. Graphically display the predictions" || e2e_fail "no main menu"
e2e_keys c
e2e_wait_for "White Bass" || e2e_fail "no chart"
e2e_wait_still || e2e_fail "the chart does not settle"

# The gap lets the terminal's lone Escape count as Escape rather than as Alt+h.
e2e_keys Escape
sleep 0.2
e2e_keys h
e2e_screen_empty() { [ -z "$(e2e_screen | tr -d ' \n')" ]; }
e2e_wait_until 2 "an empty screen" e2e_screen_empty || e2e_fail "no empty screen after the chart"
e2e_wait_for "EXIT 0" || e2e_fail "the key typed during the wait did not reach the menu"
echo "PASS"
