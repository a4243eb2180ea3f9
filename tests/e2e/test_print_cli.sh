#!/usr/bin/env bash
# The print command as a user runs it: the chart of Cairo on 16 March as a page printer and a
# 24-pin printer receive it, and one-line errors with status 2 for bad arguments.
set -u
prog="$1"
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

# 640x350 at 150 dpi, turned: 1200 rows of 113 bytes between the raster start and end.
if ! TZ=America/Chicago "$prog" print --place Cairo --date 03-16 --model 56 --output laser.prn --adapter ega; then
  echo "FAIL: laser print exited with $?"
  fail=1
fi
start=$(head -c 33 laser.prn | od -An -c | tr -d ' \n')
if [ "$start" != '033*t150R033*p300x033*p300Y033*r1A033*b113W' ]; then
  echo "FAIL: laser stream starts with $start"
  fail=1
fi
total=$(LC_ALL=C grep -ao $'\e\*b113W' laser.prn | wc -l)
if [ "$total" -ne 1200 ]; then
  echo "FAIL: $total laser rows, not 1200"
  fail=1
fi

# 640x480 on the 24-pin printer: 60 bands of 1080 columns, three bytes each.
TZ=America/Chicago "$prog" print --place Cairo --date 03-16 --model 45 --output lq.prn || fail=1
bands=$(LC_ALL=C grep -ao $'\e\*\x27\x38\x04' lq.prn | wc -l)
if [ "$bands" -ne 60 ]; then
  echo "FAIL: $bands 24-pin bands, not 60"
  fail=1
fi

for args in "--place Cairo --date 03-16 --model 124 --output x.prn" \
            "--place Cairo --date 02-30 --model 1 --output x.prn" \
            "--place Nowhere-At-All --date 03-16 --model 1 --output x.prn" \
            "--place Cairo --date 03-16 --model 1" "--bogus"; do
  # shellcheck disable=SC2086
  err=$("$prog" print $args 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
     [[ "$err" != "finnowcast print: "* ]]; then
    echo "FAIL: print $args gave status $status and: $err"
    fail=1
  fi
done
[ -e x.prn ] && { echo "FAIL: a refused command wrote x.prn"; fail=1; }

[ "$fail" -eq 0 ] && echo "PASS"
exit "$fail"
