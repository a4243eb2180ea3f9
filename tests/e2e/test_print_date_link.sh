#!/usr/bin/env bash
# The date file is never written through a symbolic link: in a shared directory a link planted
# under its name would send the printer stream to another file. The print is refused and shown
# as a printer fault ("I/O ERROR"), and the chart goes on.
source "$(dirname "$0")/lib.sh"

datefile="F$(TZ=UTC date +%m%d).DAT"
mkdir -p "$E2E_RUN_DIR"
# The HP LaserJet on the date file, from the profile.
printf 'A A A  56 %-12sLAT    LON  TimeZone \n........NAME........ ##,## ###,## ##\n' \
  "$datefile" >"$E2E_RUN_DIR/userpro.fil"
e2e_start_program TZ=UTC "$1"
e2e_wait_for "styled for HP LaserJet" || e2e_fail "the profile's printer is not shown"

# First a print as usual, so the second one is known to have been tried.
e2e_keys c
e2e_wait_for "White Bass" || e2e_fail "no chart"
e2e_keys p
e2e_wait_until 10 "$datefile" test -s "$E2E_RUN_DIR/$datefile" || e2e_fail "P printed nothing"
e2e_keys Escape
e2e_wait_for "F. Assign a printer and output port" || e2e_fail "no menu after the chart"

echo "not for the printer" >"$E2E_RUN_DIR/victim"
rm "$E2E_RUN_DIR/$datefile"
ln -s victim "$E2E_RUN_DIR/$datefile"
e2e_keys c
e2e_wait_for "White Bass" || e2e_fail "no second chart"
e2e_keys p
e2e_wait_for "I/O ERROR" || e2e_fail "the refused print was not shown as a printer fault"
e2e_keys Escape
e2e_wait_for "F. Assign a printer and output port" || e2e_fail "no menu after the second chart"
[ "$(cat "$E2E_RUN_DIR/victim")" = "not for the printer" ] || e2e_fail "the link was followed"
[ -L "$E2E_RUN_DIR/$datefile" ] || e2e_fail "the link was replaced"

e2e_keys Escape
e2e_wait_for "EXIT 0" || e2e_fail "Escape did not end the program"
echo "PASS"
