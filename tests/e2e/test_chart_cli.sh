#!/usr/bin/env bash
# The chart command as a user runs it: the Adams chart of 21 June as PNG files for each adapter,
# the same pictures as the checked-in references, and one-line errors with status 2.
set -u
prog="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0

for adapter in vga ega cga; do
  TZ=America/Chicago "$prog" chart --place Adams --date 06-21 --png "$work/$adapter.png" \
    --adapter "$adapter"
  status=$?
  if [ "$status" -ne 0 ] || ! cmp -s "$work/$adapter.png" "$here/../data/chart/june21_adams_$adapter.png"; then
    echo "FAIL: chart on $adapter (status $status) differs from tests/data/chart"
    fail=1
  fi
done

# The same place given by its coordinates draws the same chart.
TZ=America/Chicago "$prog" chart --lat 3952 --lon 9112 --zone 6 --name Adams --date 06-21 \
  --png "$work/coords.png"
if ! cmp -s "$work/coords.png" "$work/vga.png"; then
  echo "FAIL: the chart by coordinates differs from the chart by place name"
  fail=1
fi

for args in "--place Nowhere --date 06-21 --png $work/x.png" \
            "--place Adams --date 02-29 --png $work/x.png" \
            "--place Adams --date 06-21" \
            "--place Adams --date 06-21 --png $work/x.png --adapter herc" \
            "--place Adams --date 06-21 --png $work/missing/dir/x.png" \
            "--bogus"; do
  # shellcheck disable=SC2086
  err=$(TZ=America/Chicago "$prog" chart $args 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
     [[ "$err" != "finnowcast chart: "* ]]; then
    echo "FAIL: chart $args gave status $status and: $err"
    fail=1
  fi
done

[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
