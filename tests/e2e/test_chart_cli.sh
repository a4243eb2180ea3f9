#!/usr/bin/env bash
# The chart command as a user runs it: the Adams chart of 21 June as PNG files for each adapter,
# the same pictures as the checked-in references, and one-line errors with status 2.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
here="$(cd "$(dirname "$0")" && pwd)"
cli_temp_dir
work="$CLI_DIR"

for adapter in vga ega cga; do
  TZ=America/Chicago "$prog" chart --place Adams --date 06-21 --png "$work/$adapter.png" \
    --adapter "$adapter"
  status=$?
  if [ "$status" -ne 0 ] || ! cmp -s "$work/$adapter.png" "$here/../data/chart/june21_adams_$adapter.png"; then
    cli_fail "chart on $adapter (status $status) differs from tests/data/chart"
  fi
done

# The same place given by its coordinates draws the same chart.
TZ=America/Chicago "$prog" chart --lat 3952 --lon 9112 --zone 6 --name Adams --date 06-21 \
  --png "$work/coords.png"
if ! cmp -s "$work/coords.png" "$work/vga.png"; then
  cli_fail "the chart by coordinates differs from the chart by place name"
fi

for args in "--place Nowhere --date 06-21 --png $work/x.png" \
            "--place Adams --date 02-29 --png $work/x.png" \
            "--place Adams --date 06-21" \
            "--place Adams --date 06-21 --png $work/x.png --adapter herc" \
            "--bogus"; do
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast chart: *" env TZ=America/Chicago "$prog" chart $args
done

cli_finish
