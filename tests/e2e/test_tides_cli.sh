#!/usr/bin/env bash
# The tides command as a user runs it: the nearest station and its waters as a table, in feet
# and metres, as JSON on the place's own clock, and the plain refusals: no station near, an
# unknown station id.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
json_get() { /usr/bin/env python3 -c "import json,sys; d=json.load(sys.stdin); print($1)"; }
seattle=(--lat 4736 --lon 12220 --zone 8 --name Seattle --date 06-21 --year 2026)
export TZ=America/Los_Angeles

text=$(LANG=C.UTF-8 "$prog" tides "${seattle[@]}" --days 2) || cli_fail "tides failed"
printf '%s\n' "$text" | grep -q '^Station: Seattle (noaa/9447130), 0\.[0-9] km away; heights above MLLW$' ||
  cli_fail "tides: no station line: $text"
printf '%s\n' "$text" | grep -q 'not for navigation' || cli_fail "tides: no navigation notice"
waters=$(printf '%s\n' "$text" | grep -cE '^  2026-06-2[12]  [0-9]{2}:[0-9]{2}  (high|low) ')
[ "$waters" -ge 7 ] && [ "$waters" -le 8 ] || cli_fail "tides: $waters waters in two days: $text"
hours=$(printf '%s\n' "$text" | grep -cE '^  (2026-06-2[12]|          )  [0-9]{2}:00 +-?[0-9]+\.[0-9]{2} m$')
[ "$hours" -eq 48 ] || cli_fail "tides: $hours hourly lines in two days"
printf '%s\n' "$text" | grep -q 'Warning' && cli_fail "tides: a warning for a station 0.5 km away"

# Feet by default in a US locale; --units wins over the locale.
LANG=en_US.UTF-8 "$prog" tides "${seattle[@]}" | grep -qE ' ft$' || cli_fail "tides: no feet in en_US"
LANG=en_US.UTF-8 "$prog" tides "${seattle[@]}" --units metric | grep -qE ' ft$' &&
  cli_fail "tides --units metric: feet"

json=$("$prog" tides "${seattle[@]}" --json)
summary=$(printf '%s' "$json" | json_get '(d["kind"], d["station"]["id"], d["station"]["lat"] > 47, d["station"]["lon"] < -122, d["station"]["datum"], "navigation" in d["notice"], sorted({e["type"] for e in d["extremes"]}), d["extremes"][0]["at"][:10], d["extremes"][0]["at"][-6:], len(d["hourly"]))') ||
  cli_fail "tides --json does not parse"
[ "$summary" = "('tides', 'noaa/9447130', True, True, 'MLLW', True, ['high', 'low'], '2026-06-21', '-07:00', 24)" ] ||
  cli_fail "tides --json: $summary"

# A station farther than 50 km is used with a warning; none within 200 km is refused.
far=$("$prog" tides --lat 4800 --lon 12000 --zone 8 --date 06-21 --year 2026) ||
  cli_fail "tides 100 km inland failed"
printf '%s\n' "$far" | grep -q '^Warning: the tide station is [0-9]* km from the place' ||
  cli_fail "tides: no distance warning: $far"
"$prog" tides --place Quincy --date 06-21 --station noaa/9447130 |
  grep -qE '^Warning: the tide station is 2[0-9]{3} km from the place' ||
  cli_fail "tides --station far from the place: no distance warning"
# A station without a chart datum: heights about mean sea level, said in a warning.
"$prog" tides --lat 4036 --lon 7403 --zone 5 --date 06-21 --year 2026 --station noaa/8519024 |
  grep -q '^Warning: the station gives no chart datum; heights are about mean sea level\.$' ||
  cli_fail "tides: no warning for a station without a datum"
cli_expect_error "finnowcast tides: no tide station within 200 km of the place; the nearest is * km away*" \
  "$prog" tides --place Quincy --date 06-21
cli_expect_error 'finnowcast tides: no tide station "noaa/1"*' \
  "$prog" tides "${seattle[@]}" --station noaa/1
# Tides at any latitude, a point by --at too, headed by its coordinates when it has no name.
polar=$("$prog" tides --at 78.22N,15.65E --date 06-21 --year 2026 2>&1) ||
  cli_fail "tides at 78 degrees north: $polar"
[ "$(printf '%s\n' "$polar" | head -1)" = "Tides for 78 deg 13 min N, 15 deg 39 min E, zone -1" ] ||
  cli_fail "tides --at: heading $(printf '%s\n' "$polar" | head -1)"

# Beside the periods and the month: the same waters as the tides command, --no-tides leaves them
# out, and a place far from the sea has none.
day=$("$prog" periods "${seattle[@]}") || cli_fail "periods at Seattle failed"
printf '%s\n' "$day" | grep -q '^Tides at Seattle (noaa/9447130, 0\.[0-9] km away), heights above MLLW\.$' ||
  cli_fail "periods: no tide station line: $day"
[ "$(printf '%s\n' "$day" | grep -cE '^(high|low) +[0-9]{2}:[0-9]{2}  -?[0-9.]+ (m|ft)$')" -eq 4 ] ||
  cli_fail "periods: not the day's four waters: $day"
"$prog" periods "${seattle[@]}" --no-tides | grep -q 'Tides at' && cli_fail "periods --no-tides shows tides"
"$prog" periods --place Quincy --date 06-21 | grep -q 'Tides at' && cli_fail "periods: tides at Quincy"
same=$( { "$prog" tides "${seattle[@]}" --json | json_get '[(e["type"], e["at"]) for e in d["extremes"]]'
          "$prog" periods "${seattle[@]}" --json | json_get '[(e["type"], e["at"]) for e in d["day"]["tides"]["extremes"]]'; } | uniq | wc -l)
[ "$same" -eq 1 ] || cli_fail "periods --json: not the tides command's waters"
month=$("$prog" month --lat 4736 --lon 12220 --zone 8 --month 6 --year 2026 --json |
        json_get '(len(d["days"]), sum(1 for x in d["days"] if len(x["tides"]["extremes"]) >= 3), d["days"][0]["tides"]["station"]["id"], "navigation" in d["days"][0]["tides"]["notice"])') ||
  cli_fail "month --json does not parse"
[ "$month" = "(30, 30, 'noaa/9447130', True)" ] || cli_fail "month --json tides: $month"
[ "$("$prog" month --lat 4736 --lon 12220 --zone 8 --month 6 --year 2026 | grep -c '^     tides:  [HL] ')" -eq 30 ] ||
  cli_fail "month: not a tide line a day"
"$prog" month --lat 4736 --lon 12220 --zone 8 --month 6 --year 2026 --no-tides --json | grep -q '"tides"' &&
  cli_fail "month --no-tides --json has tides"

cli_finish
