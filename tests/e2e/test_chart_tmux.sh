#!/usr/bin/env bash
# The chart from the main menu, as a user meets it in a terminal without an image protocol
# (block picture): open it, move the cursor with the arrows and Ctrl+arrows and read the time
# on the bottom row, press T twice, leave with Escape; open it again and break off with Ctrl+C.
# Both ways the main menu comes back exactly as it was.
set -u
prog="$1"
work="$(mktemp -d)"
sock="finnowcast-chart-$$"
t() { tmux -L "$sock" "$@"; }
trap 't kill-server 2>/dev/null; rm -rf "$work"' EXIT
fail=0

screen() { t capture-pane -t chart -p; }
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
# Waits until the bottom row reads exactly the text.
wait_bottom() {
  for _ in $(seq 100); do
    [ "$(bottom)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: bottom row \"$(bottom)\", wanted \"$1\""
  fail=1
}

t new-session -d -s chart -x 80 -y 25 \
  "cd '$work' && FINNOWCAST_GRAPHICS=blocks TZ=UTC '$prog'; sleep 60"
wait_for "C. Graphically display the predictions" || exit 1
sleep 0.3
menu="$(screen)"

# The chart of the day the clock gives. In a zone without daylight-saving time (TZ=UTC) its
# column 626 shows 6:30 two days later and column 637 7:36, whatever the day.
t send-keys -t chart c
wait_bottom ""
sleep 1
t send-keys -t chart Left
wait_bottom "7:36"
t send-keys -t chart Left C-Left
wait_bottom "6:30"
t send-keys -t chart C-Right Right
wait_bottom "7:36"
t send-keys -t chart Right Right
wait_bottom ""  # 638, the last column, has no read-out and Right stops there
t send-keys -t chart T
sleep 1
t send-keys -t chart t
sleep 1
t send-keys -t chart Left
wait_bottom "7:36"
t send-keys -t chart Escape
sleep 1.2
[ "$(screen)" = "$menu" ] || { echo "FAIL: the menu after Escape differs:"; screen; fail=1; }

t send-keys -t chart c
sleep 0.3
t send-keys -t chart C-c
sleep 1.2
[ "$(screen)" = "$menu" ] || { echo "FAIL: the menu after Ctrl+C differs:"; screen; fail=1; }

t send-keys -t chart Escape
[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
