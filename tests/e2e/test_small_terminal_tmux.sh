#!/usr/bin/env bash
# Terminal conventions: colours by what the terminal shows (256 colours keep brown, COLORTERM
# gives exact colours); TERM=dumb is refused with one line and exit status 2; a locale that is
# not UTF-8 gets frames through the terminal's line-drawing set and no other bytes beyond
# ASCII; at 80x20, 80x23 and 80x24 every menu entry can be used through a view of the rows
# there are; keys typed while the terminal is too small change nothing; Ctrl+Z suspends the program with the terminal restored
# and fg brings it back.
source "$(dirname "$0")/lib.sh"

program="$1"
menu_entry="C. Graphically display the predictions"

# A terminal that cannot address the cursor.
e2e_start_program TERM=dumb "$program"
e2e_wait_for "EXIT 2" || e2e_fail "TERM=dumb did not end with status 2"
e2e_shows "finnowcast: this terminal (TERM=dumb) cannot move the cursor" ||
  e2e_fail "no message for TERM=dumb"
# The message (with the program's usual hint, wrapped by the pane) is all that was written.
[[ "$(e2e_screen | grep -v '^$' | tr -d '\n')" =~ ^finnowcast:\ this\ terminal.*EXIT\ 2$ ]] ||
  e2e_fail "more than the message was written"

# Colours: tmux-256color without COLORTERM gets the 256-colour palette, in which the status
# boxes' brown (entry 130) stays brown; COLORTERM=truecolor the exact VGA brown.
e2e_start_program "$program"
e2e_wait_for "$menu_entry" || e2e_fail "no main menu"
e2e_screen_colours | grep -qF $'\e[48;5;130m' || e2e_fail "no 256-colour brown"
e2e_start_program COLORTERM=truecolor "$program"
e2e_wait_for "$menu_entry" || e2e_fail "no main menu with COLORTERM=truecolor"
e2e_screen_colours | grep -qF $'\e[48;2;170;85;0m' || e2e_fail "no exact VGA brown"

# The C locale (ASCII): tmux keeps line-drawing cells as the VT100 letters that select them,
# so the main screen's double frame reads "lqq...k" in capture-pane.
e2e_start_program LANG=C LC_ALL=C "$program"
e2e_wait_for "$menu_entry" || e2e_fail "no main menu in the C locale"
e2e_wait_still || e2e_fail "the menu does not settle in the C locale"
[[ "$(e2e_row 1)" == lqqqq*qqqqk ]] || e2e_fail "the frame is not drawn with the line-drawing set"
e2e_shows "x > Predictions for" || e2e_fail "no stand-in for the arrow"
e2e_screen | LC_ALL=C grep -q $'[\x80-\xff]' && e2e_fail "bytes beyond ASCII in the C locale"
e2e_keys c
e2e_wait_for "White Bass" || e2e_fail "no chart in the C locale"
e2e_keys Escape
e2e_wait_for "$menu_entry" || e2e_fail "no menu after the chart in the C locale"

# 80x20 to 80x24 (tmux in an 80x24 terminal gives a pane of 80x23): the screen through a view
# of the rows there are; the hidden bottom edge is marked. Each entry, by its hot key, with a
# text of its window in sight, then Escape until the menu is back.
entries=(
  "a|R. Kingston"
  "b|Enter the beginning day:"
  "c|White Bass"
  "d|Please input a name for searching:"
  "e|Type 'A' to add a fishin hole."
  "f|S. C. Itoh C-310 EP/CXP"
  "g|A 'T' toggles the display."
)
for E2E_ROWS in 20 23 24; do
  e2e_start_program "$program"
  e2e_wait_for "$menu_entry" || e2e_fail "no main menu at 80x$E2E_ROWS"
  e2e_wait_still || e2e_fail "the menu does not settle"
  e2e_lacks "Please enlarge" || e2e_fail "80x$E2E_ROWS asks to enlarge"
  menu="$(e2e_screen)"
  [[ "$(e2e_row "$E2E_ROWS")" == *"▼" ]] || e2e_fail "the hidden bottom edge is not marked at 80x$E2E_ROWS"
  for entry in "${entries[@]}"; do
    key="${entry%%|*}" text="${entry#*|}"
    e2e_keys "$key"
    e2e_wait_for "$text" || e2e_fail "entry $key: \"$text\" not in sight at 80x$E2E_ROWS"
    if [ "$key" = f ]; then
      # A list taller than the view follows its highlight: Up wraps to the last model.
      e2e_keys Up
      e2e_wait_for "V. C. Itoh Prowriter II" ||
        e2e_fail "the highlighted last model is not in sight at 80x$E2E_ROWS"
    fi
    for _ in 1 2 3 4; do
      e2e_keys Escape
      e2e_wait_screen "$menu" 2 2>/dev/null && break
    done
    e2e_screen_is "$menu" || e2e_fail "entry $key: the menu did not come back at 80x$E2E_ROWS"
  done
done

# Too small: only the request is shown, and keys wait (H would quit, Enter would open the
# chart); at 80x24 again the menu is as it was.
e2e_tmux resize-window -t 0 -x 70 -y 20
e2e_wait_for "Please enlarge the terminal to 80x20 (it is 70x20)." || e2e_fail "no enlarge request"
e2e_keys h Enter Down
sleep 0.5
e2e_tmux resize-window -t 0 -x 80 -y 24
e2e_wait_screen "$menu" || e2e_fail "keys typed while too small changed the screen"
e2e_lacks "EXIT" || e2e_fail "a key typed while too small ended the program"

# Ctrl+Z and fg, from a shell.
E2E_ROWS=25
e2e_end_server
E2E_SOCKET="$E2E_SOCKET-shell"
e2e_start_shell
e2e_run "$program"
e2e_wait_for "$menu_entry" || e2e_fail "no main menu from the shell"
e2e_keys C-z
e2e_wait_for "Stopped" || e2e_fail "Ctrl+Z did not stop the program"
e2e_wait_for_prompt || e2e_fail "no prompt after Ctrl+Z"
e2e_expect_terminal_restored
e2e_shell_command clear
e2e_run fg
e2e_wait_for "$menu_entry" || e2e_fail "fg did not redraw the menu"
[ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "fg did not return to the alternate screen"
e2e_keys Escape
e2e_wait_for_prompt || e2e_fail "Escape did not end the program after fg"
e2e_expect_terminal_restored
echo "PASS"
