#!/usr/bin/env bash
# Places of the world by name: a world place brings its own zone to every command (TZ does not
# count for it), the same times as its coordinates with --tz, on daylight-saving days of both
# hemispheres too; --at takes the zone of the nearest place; places lists what a name finds;
# a name that finds nothing is refused with near names offered.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1

# same_times DESCRIPTION "WORLD ARGS" "COORDINATE ARGS": both give the same lines but the
# heading, with TZ unset, and the world place's also under another TZ.
same_times() {
  local what="$1" world="$2" coords="$3"
  # shellcheck disable=SC2086
  env -u TZ "$prog" $coords | tail -n +2 >coords.txt || cli_fail "$what: $coords failed"
  for tz in unset Asia/Tokyo UTC; do
    if [ "$tz" = unset ]; then
      # shellcheck disable=SC2086
      env -u TZ "$prog" $world >world.txt 2>err.txt
    else
      # shellcheck disable=SC2086
      env TZ="$tz" "$prog" $world >world.txt 2>err.txt
    fi
    [ -s err.txt ] && cli_fail "$what (TZ $tz): $(cat err.txt)"
    tail -n +2 world.txt | cmp -s - coords.txt ||
      cli_fail "$what (TZ $tz): $(diff <(tail -n +2 world.txt) coords.txt | head -4)"
  done
}

# Berlin in summer time, as its coordinates give it with the zone named (the place lies at
# 52 deg 31.5 min N, 13 deg 24.6 min E: to the nearest minute 5231 and -1325).
same_times "Berlin periods" "periods --place Berlin,DE --date 06-21 --year 2027" \
  "periods --lat 5231 --lon -1325 --tz Europe/Berlin --date 06-21 --year 2027"
env -u TZ "$prog" periods --place "Berlin, DE" --date 06-21 --year 2027 >berlin.txt
head -n 1 berlin.txt | grep -qF "Solunar periods for Berlin, State of Berlin, Germany (52 deg 31 min N" ||
  cli_fail "Berlin's heading: $(head -n 1 berlin.txt)"
grep -q "^sun    sunrise    04:4[0-9]" berlin.txt || cli_fail "Berlin's sunrise is not in summer time: $(grep sunrise berlin.txt)"
# Daylight-saving days: Berlin springs forward on 28 March 2027, Sydney falls back on 4 April
# and springs forward on 3 October.
same_times "Berlin 28 March" "almanac --place Berlin,Germany --date 03-28 --year 2027" \
  "almanac --lat 5231 --lon -1325 --tz Europe/Berlin --date 03-28 --year 2027"
same_times "Sydney 4 April" "almanac --place Sydney,AU --date 04-04 --year 2027" \
  "almanac --lat -3352 --lon -15112 --tz Australia/Sydney --date 04-04 --year 2027"
same_times "Sydney 3 October" "month --place Sydney,AU --month 10 --year 2027" \
  "month --lat -3352 --lon -15112 --tz Australia/Sydney --month 10 --year 2027"
# --tz overrides the place's own zone.
env -u TZ "$prog" periods --place "Berlin, DE" --tz UTC --date 06-21 --year 2027 >utc.txt
cmp -s utc.txt berlin.txt && cli_fail "--tz UTC did not change Berlin's clock"

# The chart too: on 20 March 2027 Chicago keeps summer time and Berlin not yet.
export TZ=America/Chicago
"$prog" chart --place "Berlin, DE" --name Berlin --date 03-20 --year 2027 --png world.png
"$prog" chart --lat 5231 --lon -1325 --tz Europe/Berlin --name Berlin --date 03-20 --year 2027 \
  --png tz.png
"$prog" chart --lat 5231 --lon -1325 --zone -1 --name Berlin --date 03-20 --year 2027 --png chicago.png
cmp -s world.png tz.png || cli_fail "the chart of Berlin is not on Berlin's clock"
cmp -s world.png chicago.png && cli_fail "the chart of Berlin followed TZ"
unset TZ

# The JSON place names it in full, with its zone.
env -u TZ "$prog" periods --place "sao paulo" --date 06-21 --year 2027 --json >sp.json
python3 - sp.json <<'PY' || cli_fail "São Paulo's JSON place"
import json, sys
p = json.load(open(sys.argv[1]))["place"]
assert p["name"] == "São Paulo, São Paulo, Brazil", p
assert (p["region"], p["country"], p["timeZone"]) == ("São Paulo", "Brazil", "America/Sao_Paulo"), p
assert p["population"] > 10000000, p
PY
# Every command's JSON names a place alike: a world place in full, the clock's zone by its name
# (null for a POSIX rule, which names no zone).
# json_places PLACE-OPTION... : the JSON place of each command, a line each, in places.txt.
json_places() {
  local cmd
  for cmd in "periods --date 06-21 --json" "month --month 6 --json" "almanac --date 06-21 --json" \
    "tides --date 06-21 --json" "chart --date 06-21 --json -"; do
    # shellcheck disable=SC2086
    env TZ=America/Chicago "$prog" $cmd "$@" --year 2027 2>/dev/null |
      python3 -c 'import json,sys; print(json.load(sys.stdin)["place"])'
  done >places.txt 2>/dev/null
}
json_places --place "Sydney, AU"
[ "$(sort -u places.txt | wc -l)" -eq 1 ] && grep -q "'country': 'Australia'.*'Australia/Sydney'" places.txt ||
  cli_fail "the JSON place of Sydney differs between commands: $(sort -u places.txt)"
json_places --place "Sydney, AU" --tz "AEST-10AEDT,M10.1.0,M4.1.0/3"
[ "$(sort -u places.txt | wc -l)" -eq 1 ] && grep -q "'timeZone': None" places.txt ||
  cli_fail "a POSIX --tz given as a zone's name: $(sort -u places.txt)"
json_places --place Quincy  # no tide station: four commands
[ "$(wc -l <places.txt)" -eq 4 ] && [ "$(sort -u places.txt | wc -l)" -eq 1 ] &&
  grep -q "'timeZone': 'America/Chicago'" places.txt ||
  cli_fail "the JSON place of Quincy differs between commands: $(sort -u places.txt)"

# --at: the zone of the nearest place; far from any, --tz is needed.
same_times "--at Berlin" "periods --at 52.52N,13.405E --date 06-21 --year 2027" \
  "periods --lat 5231 --lon -1324 --tz Europe/Berlin --date 06-21 --year 2027"
cli_expect_error "finnowcast periods: --at: no place of the gazetteer lies within 200 km*--tz ZONE*" \
  "$prog" periods --at 0,-140 --date 06-21
"$prog" periods --at 0,-140 --tz Pacific/Marquesas --date 06-21 >/dev/null 2>err.txt ||
  cli_fail "--at with --tz: $(cat err.txt)"
cli_expect_error "finnowcast periods: --at: expected LAT,LON*" "$prog" periods --at 91,0 --date 06-21

# The Illinois table is as it was; its bare names say nothing to a script.
TZ=America/Chicago "$prog" periods --place Quincy --date 06-21 >q1.txt 2>err.txt
[ -s err.txt ] && cli_fail "a bare table name wrote to a non-terminal stderr: $(cat err.txt)"
TZ=America/Chicago "$prog" periods --place "Quincy, Adams" --date 06-21 >q2.txt
cmp -s q1.txt q2.txt || cli_fail "\"Quincy, Adams\" is not the table's Quincy"
head -n 1 q1.txt | grep -qx "Solunar periods for Quincy (39 deg 56 min N, 91 deg 25 min W, zone 6)" ||
  cli_fail "Quincy's heading: $(head -n 1 q1.txt)"

# A misspelt name: exit 2, one line, the likely place first.
cli_expect_error "finnowcast periods: --place: no place named \"Tokio\"; did you mean \"Tokyo, JP\" (Tokyo, Tokyo, Japan), *" \
  "$prog" periods --place Tokio --date 06-21
cli_expect_error "finnowcast places: no place named \"Berlni\"; did you mean \"Berlin, DE\"*" \
  "$prog" places Berlni

# places: the table's first, then the most populous; --limit, --json, --count.
"$prog" places Springfield --limit 3 >list.txt || cli_fail "places Springfield"
[ "$(wc -l <list.txt)" -eq 5 ] || cli_fail "places --limit 3: $(cat list.txt)"
sed -n 3p list.txt | grep -q "^Springfield  Sangamon" || cli_fail "the table's Springfield is not first"
sed -n 4p list.txt | grep -q "Missouri .*America/Chicago .*\"Springfield, MO\"" ||
  cli_fail "Springfield, MO is not second: $(sed -n 4p list.txt)"
"$prog" places --query "Berlin, DE" --json >b.json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["places"][0]["timeZone"]=="Europe/Berlin" and d["places"][0]["place"]=="Berlin, DE", d' b.json ||
  cli_fail "places --json"
"$prog" places --count | grep -qE "^1[0-9]{5} places in the world gazetteer, 3434 in the Illinois table$" ||
  cli_fail "places --count: $("$prog" places --count)"
cli_expect_error "finnowcast places: --query: missing*" "$prog" places
cli_expect_error "finnowcast places: unexpected argument \"b\"*" "$prog" places a b

cli_finish
