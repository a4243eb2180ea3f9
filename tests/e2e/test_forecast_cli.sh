#!/usr/bin/env bash
# The forecast commands as a user runs them for 2027: the periods of a day as text, JSON and an
# iCalendar file, the month at a glance with the same ratings, the chart's data beside its
# picture, any place of the world with its own TZ, and the year's limits.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
work="$CLI_DIR"
export TZ=America/Chicago
json_get() { /usr/bin/env python3 -c "import json,sys; d=json.load(sys.stdin); print($1)"; }

# The day: both majors and both minors, with a rating.
text=$("$prog" periods --place Quincy --date 06-21 --year 2027) || cli_fail "periods failed"
[ "$(printf '%s\n' "$text" | grep -c '^major ')" -eq 2 ] || cli_fail "periods: not two majors: $text"
[ "$(printf '%s\n' "$text" | grep -c '^minor ')" -eq 2 ] || cli_fail "periods: not two minors: $text"
printf '%s\n' "$text" | grep -qE "June 21, 2027: day rating [0-9]+ of 100 \((Poor|Fair|Good|Best)\)" ||
  cli_fail "periods: no rating line: $text"

json=$("$prog" periods --place Quincy --date 06-21 --year 2027 --json)
summary=$(printf '%s' "$json" | json_get '(d["version"], d["kind"], d["day"]["date"], sorted(e["kind"] for e in d["day"]["events"]), 0 <= d["day"]["rating"]["score"] <= 100)') ||
  cli_fail "periods --json does not parse"
[ "$summary" = "(2, 'periods', '2027-06-21', ['major', 'major', 'minor', 'minor', 'sun', 'sun'], True)" ] ||
  cli_fail "periods --json: $summary"

# The calendar file appears whole, with its events, and nothing else is left in the directory.
"$prog" periods --place Quincy --date 06-21 --year 2027 --ics "$work/quincy.ics" >/dev/null ||
  cli_fail "periods --ics failed"
[ "$(grep -c '^BEGIN:VEVENT' "$work/quincy.ics")" -eq 4 ] || cli_fail "quincy.ics: not four events"
grep -q '^UID:20270621-overhead-1-3956N-09125W@finnowcast' "$work/quincy.ics" || cli_fail "quincy.ics: no overhead UID"
[ "$(ls -A "$work")" = "quincy.ics" ] || cli_fail "left behind: $(ls -A "$work")"
err=$("$prog" periods --place Quincy --date 06-21 --ics "$work/none/x.ics" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] && [[ "$err" == "finnowcast periods: cannot write \"$work/none/x.ics\": No such file"* ]] ||
  cli_fail "periods --ics into a missing directory: status $status, $err"

# The month: 30 lines for June, best days marked, each rating the one of its own day.
month=$("$prog" month --place Quincy --month 6 --year 2027) || cli_fail "month failed"
days=$(printf '%s\n' "$month" | grep -E '^[* ]  [A-Z][a-z]{2} 06-[0-9]{2} ')
[ "$(printf '%s\n' "$days" | wc -l)" -eq 30 ] || cli_fail "month: not 30 day lines: $month"
printf '%s\n' "$days" | grep -q '^\*' || cli_fail "month: no best day marked"
printf '%s\n' "$days" | sed -n 1p | grep -q "^.  Tue 06-01 " || cli_fail "month: 1 June 2027 is a Tuesday"
mjson=$("$prog" month --place Quincy --month 6 --year 2027 --json)
ratings=$(printf '%s' "$mjson" | json_get '" ".join(str(x["rating"]["score"]) for x in d["days"])')
want=""
for day in $(seq -w 1 30); do
  want="$want $("$prog" periods --place Quincy --date "06-$day" --year 2027 --json | json_get 'd["day"]["rating"]["score"]')"
done
[ "$ratings" = "${want# }" ] || cli_fail "month ratings $ratings differ from the days' own: ${want# }"
"$prog" month --place Quincy --month 6 --year 2027 --ics "$work/june.ics" >/dev/null
[ "$(grep -c '^BEGIN:VEVENT' "$work/june.ics")" -ge 110 ] || cli_fail "june.ics: too few events"

# The chart's data beside its picture: 640 samples, the model's peaks and the day's own rating.
"$prog" chart --place Quincy --date 06-21 --year 2027 --png "$work/q.png" --json "$work/q.json" ||
  cli_fail "chart --json failed"
[ -s "$work/q.png" ] || cli_fail "chart --json wrote no picture"
facts=$(json_get '(d["kind"], len(d["curve"]), len(d["days"]), d["rating"]["score"], len(d["events"]) >= 4)' <"$work/q.json")
pfacts=$(printf '%s' "$json" | json_get '("chart", 640, 4, d["day"]["rating"]["score"], True)')
[ "$facts" = "$pfacts" ] || cli_fail "chart --json $facts differs from periods $pfacts"
"$prog" chart --place Quincy --date 06-21 --year 2027 --json - | json_get 'd["date"]' | grep -qx 2027-06-21 ||
  cli_fail "chart --json - wrote no JSON to standard output"

# Any place, with the clock of its own zone: Berlin and Sydney on their longest and shortest day,
# against the independent reference (tools/reference_almanac.py): Berlin's sunrise 04:43 CEST,
# Sydney's moonrise 18:43 AEST (the next day's would be near 19:40).
within() { json_get "all('$2' <= e['centreClock'] <= '$3' for e in d['day']['events'] if e['event'] == '$1') and any(e['event'] == '$1' for e in d['day']['events'])"; }
berlin=$(TZ=Europe/Berlin "$prog" periods --lat 5231 --lon -1324 --zone -1 --name Berlin --date 06-21 \
  --year 2027 --json | within sunrise 04:42 04:44)
[ "$berlin" = True ] || cli_fail "Berlin's sunrise is not near 04:43"
sydney=$(TZ=Australia/Sydney "$prog" periods --lat -3352 --lon -15112 --zone -10 --date 06-21 \
  --year 2027 --json | within moonrise 18:41 18:45)
[ "$sydney" = True ] || cli_fail "Sydney's moonrise is not near 18:43"
TZ=Europe/Berlin "$prog" print --lat 5231 --lon -1324 --zone -1 --name Berlin --date 06-21 --year 2027 \
  --model 45 --output "$work/berlin.prn" || cli_fail "print at any place failed"

# The year's limits and the places' ranges, for every command.
for cmd in "periods --place Quincy --date 06-21" "month --place Quincy --month 6" \
           "chart --place Quincy --date 06-21 --png $work/x.png" "almanac --place Quincy --date 06-21" \
           "print --place Quincy --date 06-21 --model 45 --output $work/x.prn"; do
  name=${cmd%% *}
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast $name: --year: *" "$prog" $cmd --year 2200
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast $name: --year: *" "$prog" $cmd --year 1800
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast $name: FINNOWCAST_YEAR: *" env FINNOWCAST_YEAR=1800 "$prog" $cmd
done
cli_expect_error "finnowcast periods: --date: *" "$prog" periods --place Quincy --date 02-29 --year 2027
"$prog" periods --place Quincy --date 02-29 --year 2028 >/dev/null || cli_fail "29 February 2028 refused"
cli_expect_error "finnowcast periods: --lat: *" "$prog" periods --lat 6700 --lon 0 --zone 0 --date 06-21
cli_expect_error "finnowcast periods: --zone: *" "$prog" periods --lat 0 --lon 0 --zone -15 --date 06-21
cli_expect_error "finnowcast month: --month: *" "$prog" month --place Quincy --month 13

cli_finish
