#!/usr/bin/env bash
# Two copies of the program in one directory, each the first process of its own PID namespace
# (as in two containers): both have pid 1. Neither may take the other's temporary file, so the
# profile is whole after each of them ends; the later one says that it replaced the other's.
source "$(dirname "$0")/lib.sh"
program="$(realpath -- "$1")"

if [ "$(id -u)" != 0 ] || ! unshare -pf --mount-proc true 2>/dev/null; then
  echo "skipped: PID namespaces need root (the unit tests cover one pid shared in-process)"
  exit 0
fi

e2e_start_shell
printf 'A A A  45 LPT1\n' >"$E2E_RUN_DIR/userpro.fil"
e2e_run "unshare -pf --mount-proc $program; echo \"status \$?\""
e2e_wait_for " ► Predictions for" || e2e_fail "the first copy did not start"
# The second copy in a window of its own, 80x25 as well.
e2e_tmux new-window -d -t :1 -c "$E2E_RUN_DIR" \
  env -i HOME="$E2E_DIR" PATH="$PATH" TERM=tmux-256color LANG=C.UTF-8 TZ=America/Chicago \
  FINNOWCAST_GRAPHICS=text bash -c 'unshare -pf --mount-proc "$1"; echo "EXIT $?"; exec sleep 600' \
  e2e "$program" || e2e_fail "no second window"
second() { e2e_tmux capture-pane -t :1 -p -J; }
e2e_wait_until 10 "the second copy" eval 'second | grep -qF " ► Predictions for"' ||
  e2e_fail "the second copy did not start"

e2e_keys Escape
e2e_wait_for "status 0" || e2e_fail "the first copy did not end"
head -c 14 "$E2E_RUN_DIR/userpro.fil" | grep -qx 'A A A  45 LPT1' ||
  e2e_fail "the first copy's save is not whole: $(wc -c <"$E2E_RUN_DIR/userpro.fil") bytes"

e2e_tmux send-keys -t :1 Escape
e2e_wait_until 10 "the second copy's end" eval 'second | grep -qF "EXIT 0"' ||
  e2e_fail "the second copy did not end: $(second)"
second | grep -qF "Another copy of finnowcast saved $E2E_RUN_DIR/userpro.fil while this one ran" ||
  e2e_fail "the second copy did not say that it replaced the first's profile: $(second)"
head -c 14 "$E2E_RUN_DIR/userpro.fil" | grep -qx 'A A A  45 LPT1' ||
  e2e_fail "the second copy's save is not whole"
leftovers="$(cd "$E2E_RUN_DIR" && ls -A | grep -v '^userpro.fil$')"
[ -z "$leftovers" ] || e2e_fail "files left behind: $leftovers"
exit 0
