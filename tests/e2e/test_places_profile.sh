#!/usr/bin/env bash
# Places as a new user meets them, in an 80x25 tmux pane: pick Cairo through the three lists,
# search "Springfield" and take it, add a special place 10 miles north and 5 miles east of it
# and select it, quit; start again and find the place, the printer and the special place back.
set -u
prog="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work=$(mktemp -d)
runs=0
sock=""
cleanup() {
  for n in $(seq "$runs"); do
    tmux -L "places-e2e-$$-$n" kill-server 2>/dev/null
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/places-e2e-$$-$n"
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail=0

# Each run gets its own tmux server, so a restart never meets the previous one shutting down.
start() {
  [ -n "$sock" ] && tmux -L "$sock" kill-server 2>/dev/null
  runs=$((runs + 1))
  sock="places-e2e-$$-$runs"
  tmux -L "$sock" new-session -d -x 80 -y 25 -c "$work" \
    "FINNOWCAST_GRAPHICS=blocks TZ=America/Chicago '$prog'; echo \"EXIT \$?\"; sleep 600"
}
screen() { tmux -L "$sock" capture-pane -p 2>/dev/null; }
keys() { tmux -L "$sock" send-keys "$@"; sleep 0.3; }
# Waits up to 10 s for the text on the screen; every later step needs it, so a miss ends the test.
expect() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: never saw \"$1\" ($2); the screen was:"
  screen
  exit 1
}

start
expect "Predictions for Adams" "first start with no profile"
printer_line=$(screen | sed -n '20p')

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
screen | grep -qF "Located 39°57' N, 89°33' W" ||
  { echo "FAIL: location of Pond:"; screen | sed -n '23p'; fail=1; }

keys Escape
expect "EXIT 0" "quit"
profile="$work/userpro.fil"
if [ ! -f "$profile" ] || [ "$(sed -n '1p' "$profile" | cut -c1-5)" != "I U A" ] ||
   [ "$(sed -n '3p' "$profile")" != "Pond                 39,57  89,33  6" ]; then
  echo "FAIL: profile:"; cat "$profile" 2>/dev/null; fail=1
fi

start
expect "Predictions for Pond" "restart keeps the place"
expect "'Special' Places, Illinoise" "restart keeps the area"
[ "$(screen | sed -n '20p')" = "$printer_line" ] ||
  { echo "FAIL: printer line changed:"; screen | sed -n '20p'; fail=1; }
keys e
expect "A. Pond" "restart keeps the special place"
keys q
keys Escape
expect "EXIT 0" "second quit"

[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
