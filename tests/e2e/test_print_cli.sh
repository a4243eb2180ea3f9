#!/usr/bin/env bash
# The print command as a user runs it: the chart of Cairo on 16 March as a page printer and a
# 24-pin printer receive it, the printer models listed and named by a part of their name, and
# one-line errors with status 2 for bad arguments.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1

# 640x350 at 150 dpi, turned: 1200 rows of 113 bytes between the raster start and end.
if ! TZ=America/Chicago "$prog" print --place Cairo --date 03-16 --model 56 --output laser.prn --adapter ega; then
  cli_fail "laser print exited with $?"
fi
start=$(head -c 33 laser.prn | od -An -c | tr -d ' \n')
if [ "$start" != '033*t150R033*p300x033*p300Y033*r1A033*b113W' ]; then
  cli_fail "laser stream starts with $start"
fi
total=$(LC_ALL=C grep -ao $'\e\*b113W' laser.prn | wc -l)
if [ "$total" -ne 1200 ]; then
  cli_fail "$total laser rows, not 1200"
fi

# 640x480 on the 24-pin printer: 60 bands of 1080 columns, three bytes each.
TZ=America/Chicago "$prog" print --place Cairo --date 03-16 --model 45 --output lq.prn ||
  cli_fail "24-pin print exited with $?"
bands=$(LC_ALL=C grep -ao $'\e\*\x27\x38\x04' lq.prn | wc -l)
if [ "$bands" -ne 60 ]; then
  cli_fail "$bands 24-pin bands, not 60"
fi

# The list: the 124 models, numbered in order; a part of one name is that model, a whole name
# is its model even where longer names contain it.
models=$("$prog" print --list-models)
[ "$(wc -l <<<"$models")" -eq 124 ] || cli_fail "--list-models gave $(wc -l <<<"$models") lines"
[ "$(head -n 1 <<<"$models")" = "  0  AMT Office Printer" ] || cli_fail "first model: $(head -n 1 <<<"$models")"
[ "$(sed -n 57p <<<"$models")" = " 56  HP LaserJet" ] || cli_fail "model 56: $(sed -n 57p <<<"$models")"
[ "$(awk '{print $1}' <<<"$models" | tr '\n' ' ')" = "$(seq -s ' ' 0 123) " ] ||
  cli_fail "--list-models is not numbered 0..123 in order"
for case in "laserjet|56" "HP PaintJet|57"; do
  name="${case%|*}" number="${case#*|}"
  TZ=America/Chicago "$prog" print --place Cairo --date 03-16 --model "$name" --output named.prn ||
    cli_fail "--model \"$name\" exited with $?"
  TZ=America/Chicago "$prog" print --place Cairo --date 03-16 --model "$number" --output numbered.prn
  cmp -s named.prn numbered.prn || cli_fail "--model \"$name\" is not model $number"
done
cli_expect_error "finnowcast print: --model: \"PaintJet\" fits 2 models: 57 HP PaintJet, 58 HP PaintJet XL; try 'finnowcast print --help'" \
  "$prog" print --place Cairo --date 03-16 --model PaintJet --output x.prn
cli_expect_error "finnowcast print: --model: no printer model is \"Amiga\"*" \
  "$prog" print --place Cairo --date 03-16 --model Amiga --output x.prn

for args in "--place Cairo --date 03-16 --model 124 --output x.prn" \
            "--place Cairo --date 02-30 --model 1 --output x.prn" \
            "--place Nowhere-At-All --date 03-16 --model 1 --output x.prn" \
            "--place Cairo --date 03-16 --model 1" "--bogus"; do
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast print: *" "$prog" print $args
done
[ -e x.prn ] && cli_fail "a refused command wrote x.prn"

cli_finish
