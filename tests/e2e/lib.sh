# The tmux harness of the end-to-end tests. A test sources this file, then:
#
#   e2e_start_shell                  # an 80x25 pane with a plain shell in a fresh directory
#   e2e_run "$1"                     # types a command line and Enter
#   e2e_wait_for " ► Predictions for" # waits (default 10 s) until the text is on the screen
#   e2e_keys Escape                  # tmux key names (Up, C-c, F1, M-q ...) or -l text
#   e2e_wait_for_prompt              # the shell is back
#   e2e_expect_terminal_restored     # screen modes and tty settings as before the program
#
# or, for the program alone in the pane (no shell around it):
#
#   e2e_start_program TZ=UTC "$1"    # extra variables first; "EXIT <status>" shows at its end
#
# Every run gets its own tmux server (killed at the end, whatever happens), its own temporary
# current directory, a clean environment with TZ=America/Chicago and FINNOWCAST_GRAPHICS=text.
# The pane is 80x25 unless E2E_COLS and E2E_ROWS say otherwise.

set -u

E2E_SOCKET_BASE="finnowcast-e2e-$$-${RANDOM}"
E2E_SOCKET="$E2E_SOCKET_BASE"
E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/finnowcast-e2e.XXXXXX")"
E2E_PROMPT='e2e-ready$ '
E2E_TIMEOUT="${E2E_TIMEOUT:-10}"
E2E_COLS="${E2E_COLS:-80}"
E2E_ROWS="${E2E_ROWS:-25}"

e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_DIR/.tmux.conf" "$@"; }

# Ends the current tmux server and removes its socket file (tmux leaves it behind).
e2e_end_server() {
  tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
}

e2e_cleanup() {
  e2e_end_server
  # A program that was still running may write its files while it ends.
  rm -rf "$E2E_DIR" 2>/dev/null || { sleep 0.5; rm -rf "$E2E_DIR"; }
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 2>/dev/null
  echo "----------------" >&2
  exit 1
}

# The directory the program runs in (its profile and date files land here).
E2E_RUN_DIR="$E2E_DIR/run"

# e2e_new_pane NAME=VALUE... COMMAND...: a pane (80x25) running COMMAND in the run directory,
# with only the harness's environment and the given variables.
e2e_new_pane() {
  command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }
  mkdir -p "$E2E_RUN_DIR"
  printf 'set -g status off\nset -g default-terminal tmux-256color\n' >"$E2E_DIR/.tmux.conf"
  e2e_tmux new-session -d -x "$E2E_COLS" -y "$E2E_ROWS" -c "$E2E_RUN_DIR" \
    env -i HOME="$E2E_DIR" PATH="$PATH" TERM=tmux-256color LANG=C.UTF-8 \
    TZ=America/Chicago FINNOWCAST_GRAPHICS=text "$@" || e2e_fail "tmux did not start"
}

e2e_start_shell() {
  e2e_new_pane HISTFILE=/dev/null PS1="$E2E_PROMPT" bash --norc --noprofile -i
  e2e_wait_for_prompt || e2e_fail "no shell prompt"
  # The tty settings the program must give back.
  e2e_shell_command "stty -g >$E2E_DIR/stty.before" || e2e_fail "stty failed"
  e2e_shell_command clear
}

# e2e_start_program [NAME=VALUE...] PROGRAM [ARGS...]: the program alone in the pane. When it
# ends the pane shows "EXIT <status>" and stays open. Called again, it starts the program anew in
# the same directory on a new tmux server, so that the restart never meets the previous run
# shutting down.
E2E_RUNS=0
e2e_start_program() {
  local -a vars=()
  while [ $# -gt 0 ] && [[ "$1" == [A-Za-z_]*=* ]]; do
    vars+=("$1")
    shift
  done
  local program
  program="$(realpath -- "$1")" || e2e_fail "no program $1"
  shift
  if ((E2E_RUNS > 0)); then
    e2e_end_server
    E2E_SOCKET="$E2E_SOCKET_BASE-$E2E_RUNS"
  fi
  E2E_RUNS=$((E2E_RUNS + 1))
  # shellcheck disable=SC2016
  e2e_new_pane "${vars[@]}" bash -c '"$@"; echo "EXIT $?"; exec sleep 600' e2e "$program" "$@"
}

# e2e_shell_command COMMAND: runs it in the shell and waits until it has finished.
E2E_MARKS=0
e2e_shell_command() {
  E2E_MARKS=$((E2E_MARKS + 1))
  # The quotes keep the typed line from matching before the command has run.
  e2e_run "$1; echo \"@@\"\"done$E2E_MARKS\""
  e2e_wait_for "@@done$E2E_MARKS"
}

e2e_run() {
  e2e_tmux send-keys -t 0 -l "$1"
  e2e_tmux send-keys -t 0 Enter
}

e2e_keys() { e2e_tmux send-keys -t 0 "$@"; }

# The screen as text, and with colours and attributes as escape sequences.
e2e_screen() { e2e_tmux capture-pane -t 0 -p; }
e2e_screen_colours() { e2e_tmux capture-pane -t 0 -p -e; }

# e2e_wait_until SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds.
e2e_wait_until() {
  local limit="$1" what="$2" waited=0
  shift 2
  while ((waited < limit * 10)); do
    "$@" && return 0
    sleep 0.1
    waited=$((waited + 1))
  done
  echo "timed out waiting for $what" >&2
  return 1
}

# Row N (1 to 25) of the screen, without trailing blanks.
e2e_row() { e2e_screen | sed -n "${1}p" | sed 's/ *$//'; }
e2e_row_is() { [ "$(e2e_row "$1")" = "$2" ]; }
e2e_screen_is() { [ "$(e2e_screen)" = "$1" ]; }
e2e_screen_differs() { ! e2e_screen_is "$1"; }
# The chart's cursor read-out: the time written at the right end of row 2, or nothing.
readout_is() {
  local row
  row="$(e2e_row 2)"
  if [[ "${row: -12}" =~ ([0-9]+:[0-9][0-9]) ]]; then
    [ "${BASH_REMATCH[1]}" = "$1" ]
  else
    [ -z "$1" ]
  fi
}
# Unchanged over 0.3 s: the program has finished drawing.
e2e_screen_still() {
  local before
  before="$(e2e_screen)"
  sleep 0.3
  e2e_screen_is "$before"
}

e2e_shows() { e2e_screen | grep -qF -- "$1"; }
e2e_lacks() { ! e2e_shows "$1"; }
# The last line with text is the shell's prompt, waiting for input.
e2e_at_prompt() { [ "$(e2e_screen | grep -v '^$' | tail -n 1)" = "${E2E_PROMPT% }" ]; }

# e2e_wait_for TEXT [SECONDS]: succeeds as soon as TEXT is on the screen.
e2e_wait_for() { e2e_wait_until "${2:-$E2E_TIMEOUT}" "\"$1\"" e2e_shows "$1"; }
# e2e_wait_gone TEXT [SECONDS]: succeeds as soon as TEXT is no longer on the screen.
e2e_wait_gone() { e2e_wait_until "${2:-$E2E_TIMEOUT}" "\"$1\" to go" e2e_lacks "$1"; }
# e2e_wait_row N TEXT [SECONDS]: succeeds as soon as row N reads exactly TEXT.
e2e_wait_row() { e2e_wait_until "${3:-$E2E_TIMEOUT}" "row $1 to read \"$2\"" e2e_row_is "$1" "$2"; }
# e2e_wait_screen SCREEN [SECONDS]: succeeds as soon as the whole screen equals SCREEN.
e2e_wait_screen() { e2e_wait_until "${2:-$E2E_TIMEOUT}" "the screen to come back" e2e_screen_is "$1"; }
# e2e_wait_still [SECONDS]: succeeds as soon as the screen stops changing.
e2e_wait_still() { e2e_wait_until "${1:-$E2E_TIMEOUT}" "the screen to settle" e2e_screen_still; }
# Until the chart's read-out shows the time (see readout_is).
wait_readout() { e2e_wait_until "$E2E_TIMEOUT" "the read-out \"$1\"" readout_is "$1"; }
# e2e_wait_for_prompt [SECONDS]: the shell is back and waits for input.
e2e_wait_for_prompt() { e2e_wait_until "${1:-$E2E_TIMEOUT}" "the shell prompt" e2e_at_prompt; }

# A pane flag of tmux (alternate_on, mouse_any_flag, cursor_flag ...).
e2e_flag() { e2e_tmux display-message -p -t 0 "#{$1}"; }

# The process the shell runs in the foreground: the shell's child (read from /proc, so that
# nothing beyond bash and tmux is needed).
e2e_program_pid() {
  local shell stat pid comm state ppid rest
  shell="$(e2e_tmux display-message -p -t 0 '#{pane_pid}')"
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest 2>/dev/null <"$stat" || continue
    [ "$ppid" = "$shell" ] && echo "$pid"
  done | tail -n 1
}

# Screen modes off, cursor back, and the tty settings exactly as they were.
e2e_expect_terminal_restored() {
  local flag
  [ "$(e2e_flag alternate_on)" = 0 ] || e2e_fail "still on the alternate screen"
  for flag in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag; do
    [ "$(e2e_flag "$flag")" = 0 ] || e2e_fail "mouse reporting left on ($flag)"
  done
  [ "$(e2e_flag cursor_flag)" = 1 ] || e2e_fail "cursor left hidden"
  [ "$(e2e_flag wrap_flag)" = 1 ] || e2e_fail "line wrapping left off"
  e2e_shell_command "stty -g >$E2E_DIR/stty.after" || e2e_fail "stty failed"
  cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" ||
    e2e_fail "tty settings differ: $(cat "$E2E_DIR/stty.before") / $(cat "$E2E_DIR/stty.after")"
}
