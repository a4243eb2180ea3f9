#!/usr/bin/env bash
# Places as a new user meets them, in an 80x25 tmux pane: pick Cairo through the three lists,
# search "Springfield" and take it, add a special place 10 miles north and 5 miles east of it
# and select it, quit; start again and find the place, the printer and the special place back.
source "$(dirname "$0")/lib.sh"
program="$1"

keys() { e2e_keys "$@"; sleep 0.3; }
# Every later step needs the text, so a miss ends the test.
expect() { e2e_wait_for "$1" || e2e_fail "never saw \"$1\" ($2)"; }

e2e_start_program "$program"
expect "Predictions for Adams" "first start with no profile"
e2e_wait_still || e2e_fail "the main screen does not settle"
printer_line=$(e2e_row 20)

# The three lists open on Adams; back to the regions, then Adams - Christian, Alexander, Cairo.
keys a
expect "ENT keeps ESC exits" "place lists"
keys Left Left a c b
expect "Predictions for Cairo" "Cairo chosen through the lists"
expect "Alexander, Illinoise" "its area"

# Search by name: Springfield is the fourth sound-alike (after Spring Valley, Spring Garden and
# Spring Grove).
keys d
expect "Please input a name for searching:" "search field"
keys Springfield Enter
expect "Springfield, Sangamon S-Z" "candidate list"
keys d
expect "Predictions for Springfield" "Springfield chosen by search"

# A special place by miles: 10 miles north, 5 miles east of Springfield (39 48 N, 89 39 W).
keys e
expect "Type 'A' to add a fishin hole." "first question"
keys a
expect "Please give this place a name:" "name field"
keys Pond Enter
expect "Will input be in miles from Springfield" "method question"
keys y
expect "Pond is" "distance line"
keys 10 Enter n 5 Enter e
expect "Care to add another? Y/n:" "after the addition"
keys n
expect "Do you wish to 'A'dd, 'D'elete or 'Q'uit?" "main question"
keys q

# Select it: in the area list of Richland - Stephenson the special entry has the letter U.
keys a
expect "ENT keeps ESC exits" "place lists again"
keys Left u a
expect "Predictions for Pond" "special place chosen"
expect "Located 39" "location line"
e2e_shows "Located 39°57' N, 89°33' W" || e2e_fail "location of Pond: $(e2e_row 23)"

keys Escape
expect "EXIT 0" "quit"
profile="$E2E_RUN_DIR/userpro.fil"
if [ ! -f "$profile" ] || [ "$(sed -n '1p' "$profile" | cut -c1-5)" != "I U A" ] ||
   [ "$(sed -n '3p' "$profile")" != "Pond                 39,57  89,33  6" ]; then
  e2e_fail "profile: $(cat "$profile" 2>/dev/null)"
fi

e2e_start_program "$program"
expect "Predictions for Pond" "restart keeps the place"
expect "'Special' Places, Illinoise" "restart keeps the area"
e2e_wait_row 20 "$printer_line" || e2e_fail "printer line changed: $(e2e_row 20)"
keys e
expect "A. Pond" "restart keeps the special place"
keys q
keys Escape
expect "EXIT 0" "second quit"
echo "PASS"
