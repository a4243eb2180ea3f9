#!/usr/bin/env bash
# The chart in real xterms under a virtual X server: xterm with sixel (-ti vt340) shows the
# chart's image in its colours where the picture belongs; xterm without sixel shows the
# text-cell chart; a wide xterm (110x45 of a 12-point font, over 1000 pixels across) still
# shows the image, kept within xterm's graphics limit; after Escape the main menu is back.
# Keys go in through xdotool, screenshots come from xwd and are read with ImageMagick.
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
  [ -f "$dir/shot.png" ] && cp "$dir/shot.png" "${TMPDIR:-/tmp}/finnowcast-xterm-failure.png" &&
    echo "(last screenshot: ${TMPDIR:-/tmp}/finnowcast-xterm-failure.png)" >&2
  exit 1
}

# A display number nobody else uses: the server picks it and writes it to the pipe.
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1600x1200x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&5 || fail "Xvfb did not start"
exec 5>&-
export DISPLAY=":$display"

# start_xterm ARGS...: the program alone in an xterm at the top left of the screen, in its own
# directory and with only the variables it needs.
start_xterm() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null && wait "$xterm_pid" 2>/dev/null
  mkdir -p "$dir/run"
  rm -f "$dir/run/userpro.fil"
  env -u TMUX -u COLORTERM -u FINNOWCAST_GRAPHICS LC_ALL=C.UTF-8 TZ=America/Chicago \
    xterm -u8 +sb -bw 0 -geometry +0+0 "$@" \
    -e sh -c 'cd "$1" && "$2"; echo $? >"$1/exit"' sh "$dir/run" "$program" &
  xterm_pid=$!
  # The window takes key presses once the pointer is over it (no window manager runs).
  local i
  for i in $(seq 50); do
    window="$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -n 1)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no xterm window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove 5 5
}

# The window as a PNG, and its colour histogram.
shot() {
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

# The main screen: its blue (xterm's ANSI blue) over much of the window.
menu_shown() { at_least $((WIDTH * HEIGHT / 8)) 0 0 238; }

# check_image_chart: the sixel picture in the VGA colours: yellow moon bars and midnight
# lines, light red sun bars, cyan leaders, white curve, and no text screen blue; the yellow
# rule under the header in the top quarter of the window, the sun bars in its lower half.
check_image_chart() {
  at_least 500 255 255 85 || return 1    # yellow
  at_least 200 255 85 85 || return 1     # light red
  at_least 300 85 255 255 || return 1    # light cyan
  at_least 2000 255 255 255 || return 1  # white
  at_most 100 0 0 238 || return 1        # no menu blue
  at_least 100 255 255 85 "${WIDTH}x$((HEIGHT / 4))+0+0" || return 1
  at_least 100 255 85 85 "${WIDTH}x$((HEIGHT / 2))+0+$((HEIGHT / 2))" || return 1
}

leave_to_menu() {
  xdotool key Escape
  wait_until 10 "the main menu after Escape" menu_shown
  at_most 50 255 255 85 || fail "the chart's yellow is left on the screen"
}

# 1. xterm with sixel.
start_xterm -ti vt340 -geometry 80x31
wait_until 10 "the main menu (sixel xterm)" menu_shown
xdotool key c
wait_until 15 "the sixel chart" check_image_chart
cp "$dir/shot.png" "${TMPDIR:-/tmp}/finnowcast-xterm-sixel.png"
# Cursor steps send strips of the changed cells: the cursor and its read-out change, a few
# per cent of the picture at most, and the rest stays as it was.
cp "$dir/shot.png" "$dir/before.png"
xdotool key ctrl+Left ctrl+Left ctrl+Left Left
changed() {
  local n
  n="$(compare -metric AE "$dir/before.png" "$dir/shot.png" null: 2>&1)"
  [ "${n%%.*}" -gt 20 ] && [ "${n%%.*}" -lt $((WIDTH * HEIGHT / 30)) ]
}
wait_until 5 "the cursor to move" changed
sleep 0.5
shot
changed || fail "the cursor steps changed too much or nothing"
check_image_chart || fail "the chart is damaged after cursor steps"
cp "$dir/shot.png" "${TMPDIR:-/tmp}/finnowcast-xterm-sixel-cursor.png"
leave_to_menu
xdotool key Escape
for i in $(seq 50); do [ -f "$dir/run/exit" ] && break; sleep 0.1; done
[ "$(cat "$dir/run/exit" 2>/dev/null)" = 0 ] || fail "the program did not end with status 0"

# 2. xterm without sixel: the text-cell chart in xterm's 16 colours (bright yellow moon bars,
# the white curve), with its texts as characters.
text_chart() {
  at_least 300 255 255 0 || return 1
  at_least 2000 255 255 255 || return 1
  at_most 100 0 0 238
}
start_xterm -geometry 80x25
wait_until 10 "the main menu (xterm without sixel)" menu_shown
xdotool key c
wait_until 15 "the text-cell chart" text_chart
cp "$dir/shot.png" "${TMPDIR:-/tmp}/finnowcast-xterm-text.png"
leave_to_menu

# 3. A wide xterm: 110x45 cells of a 12-point font, wider than xterm's 1000-pixel limit.
start_xterm -ti vt340 -fa "DejaVu Sans Mono" -fs 12 -geometry 110x45
[ "$WIDTH" -gt 1000 ] || fail "the wide xterm is only $WIDTH pixels across"
wait_until 10 "the main menu (wide xterm)" menu_shown
xdotool key c
wait_until 15 "the chart in the wide xterm" check_image_chart
cp "$dir/shot.png" "${TMPDIR:-/tmp}/finnowcast-xterm-wide.png"
leave_to_menu
echo "PASS"
