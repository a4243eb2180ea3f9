#!/usr/bin/env bash
# The terminal layer on a real terminal (tmux), through the small probe program built next to
# the program: keys as tmux sends them, mouse reports, and the terminal given back after
# Escape, SIGTERM, a stop and continue, and an abort.
source "$(dirname "$0")/lib.sh"

probe="$(cd "$(dirname "$1")" && pwd)/term_probe"
[ -x "$probe" ] || e2e_fail "no probe program at $probe"

e2e_start_shell

# Keys.
e2e_run "$probe"
e2e_wait_for "term probe ►◄" || e2e_fail "probe did not start"
e2e_wait_for "╔══╗" || e2e_fail "box characters not drawn"
[ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "not on the alternate screen"
[ "$(e2e_flag mouse_sgr_flag)" = 1 ] || e2e_fail "SGR mouse reporting not on"
# tmux-256color has 256 colours: the PC's yellow and blue are the palette's 227 and 19.
e2e_screen_colours | grep -qF $'\e[38;5;227m\e[48;5;19m' || e2e_fail "yellow on blue missing"
e2e_keys Up Down Left Right Home End
e2e_wait_for "keys: x72 x80 x75 x77 x71 x79" || e2e_fail "cursor keys"
e2e_keys PPage NPage IC DC C-Left C-Right
e2e_wait_for "x73 x81 x82 x83 x115 x116" || e2e_fail "editing keys"
e2e_keys F1 F2 F5 F10 M-q M-x
e2e_wait_for "x59 x60 x63 x68 x16 x45" || e2e_fail "function and Alt keys"
e2e_keys -l 'a'
e2e_keys BSpace Enter
e2e_wait_for "97 8 13" || e2e_fail "characters"
# Mouse reports: motion by two cells, then a left press.
e2e_keys -l $'\e[<35;10;5M\e[<35;12;5M\e[<0;12;5M'
e2e_wait_for "mouse: 1@" || e2e_fail "mouse motion"
e2e_wait_for " 4@" || e2e_fail "mouse press"
# The graphics screen (as text cells) while the probe shows one; the text screen comes back as it was.
e2e_wait_still || e2e_fail "the probe's screen does not settle"
e2e_screen >"$E2E_DIR/text.before"
e2e_keys g
e2e_wait_for "probe picture, any key" || e2e_fail "no graphics picture"
e2e_screen | grep -qF "term probe" && e2e_fail "text screen shown with the picture"
e2e_keys Right
e2e_wait_gone "probe picture" || e2e_fail "the key did not end the picture"
e2e_wait_still || e2e_fail "the text screen does not settle after the picture"
e2e_screen >"$E2E_DIR/text.after"
# The list of keys has grown by the 'g'; everything else is as it was.
diff <(grep -v '^keys:' "$E2E_DIR/text.before") <(grep -v '^keys:' "$E2E_DIR/text.after") >&2 ||
  e2e_fail "the text screen differs after graphics"

# A terminal smaller than 80x24 is asked to grow; at full size the screen comes back whole.
e2e_tmux resize-window -t 0 -x 70 -y 20
e2e_wait_for "Please enlarge the terminal to 80x20 (it is 70x20)." || e2e_fail "no enlarge request"
e2e_tmux resize-window -t 0 -x 80 -y 25
e2e_wait_for "term probe ►◄" || e2e_fail "no redraw at full size"
e2e_wait_gone "Please enlarge" || e2e_fail "the request stayed"
e2e_keys Escape
e2e_wait_for "term probe ended (0)" || e2e_fail "Escape did not end the probe"
e2e_wait_for_prompt || e2e_fail "no prompt after Escape"
e2e_expect_terminal_restored

# SIGTERM: the probe ends in order.
e2e_shell_command clear
e2e_run "$probe"
e2e_wait_for "term probe ►◄" || e2e_fail "probe did not start again"
kill -TERM "$(e2e_program_pid)"
e2e_wait_for "term probe ended (3)" || e2e_fail "SIGTERM did not end the probe in order"
e2e_wait_for_prompt || e2e_fail "no prompt after SIGTERM"
e2e_expect_terminal_restored

# Stop and continue: the shell gets a normal terminal, and the probe comes back whole.
e2e_shell_command clear
e2e_run "$probe"
e2e_wait_for "term probe ►◄" || e2e_fail "probe did not start a third time"
kill -TSTP "$(e2e_program_pid)"
e2e_wait_for "Stopped" || e2e_fail "the probe did not stop"
e2e_wait_for_prompt || e2e_fail "no prompt after the stop"
e2e_expect_terminal_restored
e2e_run "fg"
e2e_wait_for "term probe ►◄" || e2e_fail "no redraw after continuing"
[ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "not back on the alternate screen"
e2e_keys Up
e2e_wait_for "keys: x72" || e2e_fail "keys after continuing"

# A fatal signal (abort) still gives the terminal back.
e2e_keys -l '!'
e2e_wait_for_prompt || e2e_fail "no prompt after the abort"
e2e_expect_terminal_restored
exit 0
