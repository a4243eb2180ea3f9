#!/usr/bin/env bash
# Printing as a new user does it: assign the HP LaserJet and the date file from the menu, see
# the choice in the printer box, open the chart, press P, leave; the date file in the current
# directory then holds the laser printer's stream of the chart. A parallel port without a
# printer flashes its message on the chart's bottom row instead.
set -u
prog="$1"
work="$(mktemp -d)"
sock="finnowcast-print-$$"
t() { tmux -L "$sock" "$@"; }
trap 't kill-server 2>/dev/null; rm -rf "$work"' EXIT
fail=0

screen() { t capture-pane -t print -p; }
bottom() { screen | tail -n 1 | sed 's/ *$//'; }
# Waits up to 10 s until the pane shows the text (grep -F pattern), else fails the test.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: waited for \"$1\"; the pane shows:"; screen
  fail=1
  return 1
}

datefile="F$(TZ=UTC date +%m%d).DAT"
t new-session -d -s print -x 80 -y 25 \
  "cd '$work' && FINNOWCAST_GRAPHICS=blocks FINNOWCAST_LPT2=/nonexistent/lp1 TZ=UTC '$prog'; sleep 60"
wait_for "F. Assign a printer and output port" || exit 1

t send-keys -t print f
wait_for "'Enter' Keeps 'ESC' Exits" || exit 1
t send-keys -t print Right
wait_for "Canon BJ 10-e Bubble Jet" || exit 1
t send-keys -t print Right
wait_for "HP LaserJet" || exit 1
t send-keys -t print m
wait_for "Connect to" || exit 1
wait_for "J. $datefile" || exit 1
t send-keys -t print j
wait_for "styled for HP LaserJet" || exit 1
screen | grep -F "styled for HP LaserJet" | grep -qF "$datefile" ||
  { echo "FAIL: the printer box does not name $datefile:"; screen; fail=1; }

t send-keys -t print c
sleep 2
t send-keys -t print p
for _ in $(seq 100); do
  [ -s "$work/$datefile" ] && break
  sleep 0.1
done
sleep 0.5
t send-keys -t print Escape
wait_for "F. Assign a printer and output port"

if [ ! -s "$work/$datefile" ]; then
  echo "FAIL: P wrote no $datefile"; ls -la "$work"; fail=1
else
  start=$(head -c 33 "$work/$datefile" | od -An -c | tr -d ' \n')
  rows=$(LC_ALL=C grep -ao $'\e\*b113W' "$work/$datefile" | wc -l)
  if [ "$start" != '033*t150R033*p300x033*p300Y033*r1A033*b113W' ] || [ "$rows" -ne 1200 ]; then
    echo "FAIL: $datefile starts with $start and has $rows rows"; fail=1
  fi
fi

# LPT2 has no printer behind it: P on the chart flashes the message and prints nothing.
t send-keys -t print f
wait_for "'Enter' Keeps 'ESC' Exits"
t send-keys -t print a
wait_for "Connect to"
t send-keys -t print b
wait_for "styled for AMT Office Printer"
t send-keys -t print c
sleep 2
t send-keys -t print p
wait_for "Printer is off or not connected to designated port."
wait_for "Please correct and try again."
sleep 2.2
t send-keys -t print Escape
wait_for "F. Assign a printer and output port"
[ "$(ls "$work" | grep -c '\.DAT$')" -eq 1 ] || { echo "FAIL: another file was written"; ls "$work"; fail=1; }

t send-keys -t print Escape
[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
