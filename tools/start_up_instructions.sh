#!/usr/bin/env bash
# Instructions a process of the program runs, counted by valgrind's callgrind (they do not
# depend on the machine's load): --version, a periods run, a chart written as PNG, and the
# interactive program from exec to its first whole screen (in an 80x25 tmux pane, counted up
# to the moment the main menu shows, with the few idle polls before that moment).
#
#   tools/start_up_instructions.sh PROGRAM
set -u
prog=$(realpath "${1:?usage: start_up_instructions.sh PROGRAM}")
dir=$(mktemp -d)
trap 'tmux -L "fc-startup-$$" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir" || exit 1
export TZ=America/Chicago

count() {  # LABEL COMMAND...
  local label=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$dir/run.cg" "$@" >/dev/null 2>"$dir/vg.err"
  printf '%-44s %s\n' "$label" "$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$dir/vg.err")"
}
count "--version" "$prog" --version
count "periods --place Quincy --date 6-21" "$prog" periods --place Quincy --date 6-21
count "periods ... --ics FILE" "$prog" periods --place Quincy --date 6-21 --ics p.ics
count "chart --place Adams --date 06-21 --png FILE" "$prog" chart --place Adams --date 06-21 --png c.png

sock="fc-startup-$$"
tmux -L "$sock" new-session -d -x 80 -y 25 \
  "valgrind --tool=callgrind --callgrind-out-file=$dir/screen.cg $prog 2>$dir/screen.err"
for _ in $(seq 1 300); do
  tmux -L "$sock" capture-pane -p | grep -q 'Quit/Exit' && break
  sleep 0.1
done
sleep 0.5
# Only this run's valgrind is asked to dump (the pane's process, or its child under a shell).
pane=$(tmux -L "$sock" list-panes -F '#{pane_pid}')
target=$(pgrep -P "$pane" | head -n 1)
callgrind_control -d "${target:-$pane}" >/dev/null 2>&1
sleep 1
dump=$(ls "$dir"/screen.cg.* 2>/dev/null | head -n 1)
printf '%-44s %s\n' "the interactive program to its first screen" \
  "$(sed -n 's/^summary: //p' "$dump" 2>/dev/null)"
tmux -L "$sock" kill-server 2>/dev/null
