#!/usr/bin/env bash
# The almanac command as a user runs it: the four days around 21 June 1994 at 39 deg 52 min N,
# 91 deg 12 min W under US Central daylight time, and a one-line error with status 2 for bad
# arguments.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"

out=$(TZ=America/Chicago "$prog" almanac --lat 3952 --lon 9112 --zone 6 --date 06-21)
status=$?
expected="0    1994-06-20   5.6084  5:37   20.6031 20:36   17.7292 17:44    3.0665  3:04    78.03      0.845  -
1    1994-06-21   5.6117  5:37   20.6068 20:36   18.8593 18:52    3.8988  3:54    85.67      0.858  -
2    1994-06-22   5.6154  5:37   20.6099 20:37   19.8916 19:53    4.8493  4:51    93.20      0.839  -
3    1994-06-23   5.6197  5:37   20.6125 20:37   20.7965 20:48    5.9008  5:54    97.94      0.786  -"
if [ "$status" -ne 0 ] || [ "$(printf '%s\n' "$out" | tail -n 4)" != "$expected" ]; then
  cli_fail "June 21 table (status $status):"
  printf '%s\n' "$out"
fi

json=$(TZ=America/Chicago "$prog" almanac --lat 3952 --lon 9112 --zone 6 --date 03-03 --json)
got=$(printf '%s' "$json" | python3 -c 'import json, sys
d = json.load(sys.stdin)
day = d["days"][1]
print(d["version"], d["kind"], day["date"], day["moonrise"], day["notConverged"])') ||
  cli_fail "March 3 JSON does not parse"
[ "$got" = "2 almanac 1994-03-03 0.0 ['moonrise']" ] || { cli_fail "March 3 JSON: $got"; printf '%s\n' "$json"; }

for args in "--lat 3960 --date 06-21" "--lon 9112 --lat 3952 --zone 6 --date 02-30" \
            "--lat 3952 --lon 9112 --date 06-21" "--bogus"; do
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast almanac: *" "$prog" almanac $args
done

cli_finish
