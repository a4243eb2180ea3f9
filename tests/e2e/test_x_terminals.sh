#!/usr/bin/env bash
# The chart in real terminals under a virtual X server: xterm with sixel (-ti vt340) shows the
# chart's image in its colours where the picture belongs, cursor steps change only a strip
# of it, and the picture grows with the window; a sixel xterm of the default 80x24 cells, too
# small for the picture, and xterm without sixel show the text-cell chart; a wide xterm (110x45 of a 12-point
# font, over 1000 pixels across) still shows the image, kept within xterm's graphics limit;
# kitty (when installed; it draws with software OpenGL here) shows it through its own
# protocol. After Escape the main menu is back. Keys go in through xdotool, screenshots come
# from xwd and are read with ImageMagick; E2E_SCREENSHOTS=DIR keeps them there to look at.
set -u
program="$(realpath -- "$1")"
for tool in Xvfb xterm xdotool xwd convert compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

dir="$(mktemp -d "${TMPDIR:-/tmp}/finnowcast-xterm.XXXXXX")"
xvfb_pid="" xterm_pid=""
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$dir/terminal.log" ] && { echo "terminal output:"; tail -n 20 "$dir/terminal.log"; } >&2
  [ -f "$dir/shot.png" ] && cp "$dir/shot.png" "${TMPDIR:-/tmp}/finnowcast-xterm-failure.png" &&
    echo "(last screenshot: ${TMPDIR:-/tmp}/finnowcast-xterm-failure.png)" >&2
  exit 1
}

# A display number nobody else uses: the server picks it and writes it to the pipe.
start_xvfb() {
  exec 5<> <(:)
  Xvfb -displayfd 5 -screen 0 1600x1200x24 -nolisten tcp >>"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 10 display <&5 || fail "Xvfb did not start"
  exec 5>&-
  export DISPLAY=":$display"
}
start_xvfb

# start_terminal COMMAND...: the program alone in the terminal COMMAND starts (its last
# arguments being the command to run), at the top left of the screen, in its own directory and
# with only the variables it needs.
start_terminal() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null && wait "$xterm_pid" 2>/dev/null
  mkdir -p "$dir/run"
  rm -f "$dir/run/userpro.fil" "$dir/run/exit"
  env -u TMUX -u COLORTERM -u FINNOWCAST_GRAPHICS LC_ALL=C.UTF-8 TZ=America/Chicago "$@" \
    sh -c 'cd "$1" && "$2"; echo $? >"$1/exit"' sh "$dir/run" "$program" \
    >>"$dir/terminal.log" 2>&1 &
  xterm_pid=$!
  # The window takes key presses once the pointer is over it (no window manager runs).
  local i
  for i in $(seq 300); do
    window="$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -n 1)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ] && ! kill -0 "$xterm_pid" 2>/dev/null && [ -z "${terminal_retried:-}" ]; then
    # The terminal ended before it showed a window (on a loaded machine an X terminal has been
    # seen to give up on a display that was up): try once more, with a new X server if the
    # old one went away.
    echo "the terminal ended without a window ($(tail -n 1 "$dir/terminal.log")); once more" >&2
    terminal_retried=1
    kill -0 "$xvfb_pid" 2>/dev/null || start_xvfb
    start_terminal "$@"
    return
  fi
  [ -n "$window" ] || fail "no terminal window ($1 $(kill -0 "$xterm_pid" 2>/dev/null && echo running || echo ended); X server $(kill -0 "$xvfb_pid" 2>/dev/null && echo running || echo ended): $(tail -n 3 "$dir/xvfb.log" | tr '\n' ' '))"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove 5 5
}
# start_xterm ARGS... [-e COMMAND...]: an xterm with those options, running the program (through
# COMMAND when given).
start_xterm() {
  local -a options=()
  while [ $# -gt 0 ] && [ "$1" != -e ]; do
    options+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  start_terminal xterm -u8 +sb -bw 0 -geometry +0+0 "${options[@]}" -e "$@"
}

# keep_shot NAME: the last screenshot as NAME.png in $E2E_SCREENSHOTS, when that is set.
keep_shot() { [ -n "${E2E_SCREENSHOTS:-}" ] && cp "$dir/shot.png" "$E2E_SCREENSHOTS/$1.png"; true; }

# The window as a PNG, and its colour histogram.
shot() {
  # Read the size afresh: a terminal may still be taking its initial size when it first maps.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xwd -root -silent | convert xwd:- -crop "${WIDTH}x$HEIGHT+0+0" +repage "$dir/shot.png"
  convert "$dir/shot.png" -format %c histogram:info:- >"$dir/histogram"
}

# count R G B [GEOMETRY]: pixels of the last screenshot within 12 of that colour (in the
# region, default the whole window).
count() {
  if [ -n "${4:-}" ]; then
    convert "$dir/shot.png" -crop "$4" +repage -format %c histogram:info:-
  else
    cat "$dir/histogram"
  fi | awk -v r="$1" -v g="$2" -v b="$3" -F'[(,)]' '
      { d = ($2 - r) ^ 2 + ($3 - g) ^ 2 + ($4 - b) ^ 2; if (d <= 144) n += $1 + 0 }
      END { print n + 0 }'
}

# wait_until SECONDS WHAT COMMAND...: takes a screenshot and runs COMMAND until it succeeds.
wait_until() {
  local limit="$1" what="$2" i
  shift 2
  for i in $(seq $((limit * 5))); do
    shot
    "$@" && return 0
    sleep 0.2
  done
  fail "timed out waiting for $what"
}
at_least() { [ "$(count "$2" "$3" "$4" ${5:-})" -ge "$1" ]; }
at_most() { [ "$(count "$2" "$3" "$4" ${5:-})" -le "$1" ]; }

# The main screen: its blue over much of the window. xterm answers the palette query for entry
# 255, so it gets the 256-colour palette whatever TERM says, as tmux and kitty do.
menu_blue=(0 0 175)
menu_shown() { at_least $((WIDTH * HEIGHT / 8)) "${menu_blue[@]}"; }

# check_image_chart: the sixel picture in the VGA colours: yellow moon bars and midnight
# lines, light red sun bars, cyan leaders, white curve, and no text screen blue; the yellow
# rule under the header in the top quarter of the window, the sun bars in its lower half.
check_image_chart() {
  at_least 500 255 255 85 || return 1    # yellow
  at_least 200 255 85 85 || return 1     # light red
  at_least 300 85 255 255 || return 1    # light cyan
  at_least 2000 255 255 255 || return 1  # white
  at_most 100 "${menu_blue[@]}" || return 1  # no menu blue
  at_least 100 255 255 85 "${WIDTH}x$((HEIGHT / 4))+0+0" || return 1
  at_least 100 255 85 85 "${WIDTH}x$((HEIGHT / 2))+0+$((HEIGHT / 2))" || return 1
}

# The text-cell chart in the 256-colour palette (yellow moon bars, the white curve).
chart_yellow=(255 255 95)
text_chart() {
  at_least 300 "${chart_yellow[@]}" || return 1
  at_least 2000 255 255 255 || return 1
  at_most 100 "${menu_blue[@]}"
}

leave_to_menu() {
  xdotool key Escape
  wait_until 30 "the main menu after Escape" menu_shown
  at_most 50 85 255 255 || fail "the chart's cyan leaders are left on the screen"
}

# check_image_terminal NAME: the chart from the menu, cursor steps, back to the menu, and the
# program ends with status 0.
check_image_terminal() {
  wait_until 30 "the main menu ($1)" menu_shown
  xdotool key c
  wait_until 45 "the chart ($1)" check_image_chart
  keep_shot "$1"
  # Cursor steps send strips of the changed cells: the cursor and its read-out change, a few
  # per cent of the picture at most, and the rest stays as it was.
  cp "$dir/shot.png" "$dir/before.png"
  xdotool key ctrl+Left ctrl+Left ctrl+Left Left
  wait_until 15 "the cursor to move ($1)" changed
  sleep 0.5
  shot
  changed || fail "the cursor steps changed too much or nothing ($1)"
  check_image_chart || fail "the chart is damaged after cursor steps ($1)"
  keep_shot "$1-cursor"
  leave_to_menu
  xdotool key Escape
  for i in $(seq 300); do [ -f "$dir/run/exit" ] && break; sleep 0.1; done
  [ "$(cat "$dir/run/exit" 2>/dev/null)" = 0 ] || fail "the program did not end with status 0 ($1)"
}
changed() {
  local n
  n="$(compare -metric AE "$dir/before.png" "$dir/shot.png" null: 2>&1)"
  [ "${n%%.*}" -gt 20 ] && [ "${n%%.*}" -lt $((WIDTH * HEIGHT / 30)) ]
}

# 1. xterm with sixel: 110x40 cells of its 6x13 font, 660x520 pixels.
start_xterm -ti vt340 -geometry 110x40
check_image_terminal xterm-sixel

# The picture follows a resize: the window grown to 1100x850 pixels, the chart's yellow reaches
# beyond the 660 pixels it had.
start_xterm -ti vt340 -geometry 110x40
wait_until 30 "the main menu (xterm to resize)" menu_shown
xdotool key c
wait_until 45 "the chart before the resize" check_image_chart
xdotool windowsize "$window" 1100 850
grown() { [ "$WIDTH" -ge 1000 ] && at_least 100 255 255 85 "400x$HEIGHT+680+0" && check_image_chart; }
wait_until 30 "the picture to grow with the window" grown
keep_shot xterm-sixel-resized
# The menu keeps its 80x25 cells at the top left of the larger window.
xdotool key Escape
wait_until 30 "the main menu after the resize" at_least 40000 "${menu_blue[@]}"

# xterm's default window, 80x24 cells of 6x13 pixels (480x312), is too small for the picture
# to be read: the text-cell chart, though the terminal has sixel.
start_xterm -ti vt340
wait_until 30 "the main menu (small xterm)" menu_shown
xdotool key c
wait_until 45 "the text-cell chart in a small sixel xterm" text_chart
keep_shot xterm-sixel-small
leave_to_menu

# 2. xterm without sixel: the text-cell chart, with its texts as characters.
start_xterm -geometry 80x25
wait_until 30 "the main menu (xterm without sixel)" menu_shown
xdotool key c
wait_until 45 "the text-cell chart" text_chart
keep_shot xterm-text
leave_to_menu

# xterm as Debian starts it (TERM=xterm: 8 colours and their bright forms) when it does not
# answer the palette query: the 16 ANSI colours of its own palette, xterm's blue, and the
# status boxes' white on its yellow (1.7:1) sent as black instead; none of the main screen's
# texts is white on yellow.
menu_blue=(0 0 238)
start_xterm -xrm "XTerm*allowColorOps: false" -geometry 80x25 -e env TERM=xterm
wait_until 30 "the main menu (8-colour xterm)" menu_shown
yellow_box="$((WIDTH / 2))x$((HEIGHT / 12))+$((WIDTH / 4))+$((HEIGHT * 2 / 13))"
at_least 500 205 205 0 "$yellow_box" || fail "no yellow status box in the 8-colour xterm"
at_most 0 255 255 255 "$yellow_box" || fail "white text on yellow in the 8-colour xterm"
keep_shot xterm-8-colours
menu_blue=(0 0 175)

# The same inside tmux (its own server), as most people work: tmux passes no image protocol
# on; it offers 256 colours (-2: xterm shows them), and with its status line the pane is 80x24
# (the 24-row view).
tmux_socket="finnowcast-xterm-$$"
start_xterm -geometry 80x25 -e tmux -2 -L "$tmux_socket" -f /dev/null new-session
wait_until 30 "the main menu (tmux in xterm)" menu_shown
xdotool key c
wait_until 45 "the text-cell chart in tmux" text_chart
keep_shot xterm-tmux
leave_to_menu
tmux -L "$tmux_socket" kill-server 2>/dev/null

# 3. A wide xterm: 110x45 cells of a 12-point font, wider than xterm's 1000-pixel limit.
start_xterm -ti vt340 -fa "DejaVu Sans Mono" -fs 12 -geometry 110x45
[ "$WIDTH" -gt 1000 ] || fail "the wide xterm is only $WIDTH pixels across"
wait_until 30 "the main menu (wide xterm)" menu_shown
xdotool key c
wait_until 45 "the chart in the wide xterm" check_image_chart
keep_shot xterm-wide
leave_to_menu

# 4. kitty, when it is installed: the kitty protocol, with the 256-colour palette's blue.
if command -v kitty >/dev/null; then
  start_terminal env LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE -o initial_window_width=900 \
    -o initial_window_height=600 -o remember_window_size=no
  check_image_terminal kitty
else
  echo "kitty is not installed: its part is left out"
fi
echo "PASS"
