#!/usr/bin/env bash
# The main menu as a new user meets it, in an 80x25 tmux pane: arrows into the date dialog,
# a day typed and shown in the status box, the information screen opened with its hot key and
# closed with an arrow key, the mouse moving the highlight onto Quit and clicking it, and the
# terminal given back clean.
set -u
prog=$(realpath "$1")
fail=0
work=$(mktemp -d)
session="fc-menu-$$"
cleanup() {
  tmux kill-session -t "$session" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmux capture-pane -p -t "$session"; }
# Waits until the pane shows the text (at most about 5 s).
wait_for() {
  for _ in $(seq 50); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: never saw: $1"
  screen
  fail=1
  return 1
}
wait_gone() {
  for _ in $(seq 50); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  echo "FAIL: still shown: $1"
  screen
  fail=1
  return 1
}

tmux new-session -d -s "$session" -x 80 -y 25 -c "$work" \
  "TZ=America/Chicago FINNOWCAST_GRAPHICS=blocks '$prog'; echo \"EXITED \$?\"; sleep 60"
wait_for "Predictions for" || exit 1
month=$(TZ=America/Chicago LC_ALL=C date +%B)

# The menu opens on the chart entry; Up and Enter open the date dialog on today's month.
tmux send-keys -t "$session" Up Enter
wait_for "Enter the beginning day:"
screen | grep -qE "│ +$month +│" || { echo "FAIL: calendar of $month not shown"; fail=1; }
screen | grep -qF " Su Mo Tu We Th Fr Sa " || { echo "FAIL: no weekday header"; fail=1; }
tmux send-keys -t "$session" 1 Enter
wait_for "on $month 1, 1994"
wait_gone "Enter the beginning day:"

# The hot key G opens the information screen; an arrow key closes it.
tmux send-keys -t "$session" g
wait_for "Welcome to Finnowcast"
wait_for "<<< Strike a key when ready to proceed >>>"
tmux send-keys -t "$session" Down
wait_gone "Welcome to Finnowcast"
wait_for "G. Read information about this program"

# The highlight stayed on G; one cell of mouse motion down reaches Quit, a left click takes it.
tmux send-keys -t "$session" -l $'\e[<35;40;15M'
sleep 0.2
tmux send-keys -t "$session" -l $'\e[<35;40;16M'
sleep 0.3
tmux send-keys -t "$session" -l $'\e[<0;40;16M'
wait_for "EXITED 0"
for flag in alternate_on mouse_any_flag mouse_sgr_flag; do
  if [ "$(tmux display-message -p -t "$session" "#{$flag}")" != 0 ]; then
    echo "FAIL: $flag still set after Quit"
    fail=1
  fi
done
[ -f "$work/userpro.fil" ] || { echo "FAIL: no profile written"; fail=1; }

exit $fail
