#!/usr/bin/env bash
# The clock of every command: --tz names an IANA zone; --zone takes hours or hours:minutes and
# may be left out beside --tz; a --zone the zone contradicts is one warning line; a zone that
# cannot be loaded (unknown, or a damaged file that starts like zone data) is refused with exit
# 2, in --tz and in TZ, by every command; the zone's history and daylight-saving days come out
# on the place's own clock.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1
export TZ=America/Chicago
head -c 100 /usr/share/zoneinfo/America/Chicago >bad.tz

commands=("periods --place Quincy --date 06-21" "month --place Quincy --month 6"
          "almanac --place Quincy --date 06-21" "chart --place Adams --date 06-21 --png x.png"
          "print --place Cairo --date 03-16 --model 45 --output x.prn"
          "periods --place Quincy --date 06-21 --ics x.ics" "chart --place Adams --date 06-21 --json x.json")
for args in "${commands[@]}"; do
  name=${args%% *}
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast $name: --tz: unknown time zone \"Mars/Olympus\"; *" \
    "$prog" $args --tz Mars/Olympus
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast $name: --tz: unknown time zone \"$PWD/bad.tz\"; *" \
    "$prog" $args --tz "$PWD/bad.tz"
  # shellcheck disable=SC2086
  cli_expect_error "finnowcast: TZ names an unknown time zone: \"$PWD/bad.tz\"" \
    env TZ="$PWD/bad.tz" "$prog" $args
done
ls x.* 2>/dev/null && cli_fail "a refused run wrote a file"

# --zone forms: hours, hours:minutes, signs; anything else is refused.
for zone in 6 -1 -5:30 5:45 +3:30 -14 12 0:30; do
  "$prog" almanac --lat 2836 --lon -7712 --zone "$zone" --date 06-21 >/dev/null 2>err ||
    cli_fail "--zone $zone was refused: $(cat err)"
done
for zone in 5:60 5:3 13 -15 -14:30 1:2:3 5.5 ":30" "5:" x; do
  cli_expect_error "finnowcast almanac: --zone: *" \
    "$prog" almanac --lat 2836 --lon -7712 --zone "$zone" --date 06-21
done

# Beside --tz, --zone follows from the zone; a contradicting one is warned about, once.
tz_only=$("$prog" periods --lat 2836 --lon -7712 --tz Asia/Kolkata --date 06-21 --year 2027 2>err)
[ -s err ] && cli_fail "--tz alone gave: $(cat err)"
grep -q "zone -5:30" <<<"$tz_only" || cli_fail "India's zone is not -5:30: $tz_only"
same=$("$prog" periods --lat 2836 --lon -7712 --zone -5:30 --tz Asia/Kolkata --date 06-21 --year 2027 2>err)
[ -s err ] && cli_fail "an agreeing --zone gave: $(cat err)"
[ "$same" = "$tz_only" ] || cli_fail "an agreeing --zone changed the table"
"$prog" periods --lat 2836 --lon -7712 --zone -5 --tz Asia/Kolkata --date 06-21 >/dev/null 2>err ||
  cli_fail "a disagreeing --zone was refused"
[ "$(wc -l <err)" -eq 1 ] && grep -q "^finnowcast periods: warning: --zone -5 disagrees" err ||
  cli_fail "no single warning line: $(cat err)"
# --tz wins over TZ.
[ "$(TZ=Europe/Paris "$prog" periods --lat 2836 --lon -7712 --tz Asia/Kolkata --date 06-21 --year 2027)" = "$tz_only" ] ||
  cli_fail "TZ changed a run with --tz"

# The zone's history: Kiritimati kept UTC-10 in 1994 (UTC+14 only from 1995).
kiri=$(TZ=Pacific/Kiritimati "$prog" periods --lat 152 --lon 15723 --zone -14 --date 06-01 --year 1994)
grep -q "^Wed, June 1, 1994" <<<"$kiri" || cli_fail "Kiritimati 1 June 1994: $kiri"
kiri_tz=$("$prog" periods --lat 152 --lon 15723 --tz Pacific/Kiritimati --date 06-01 --year 1994 2>&1)
grep -q "zone 10" <<<"$kiri_tz" && grep -q "^Wed, June 1, 1994" <<<"$kiri_tz" ||
  cli_fail "Kiritimati by --tz: $kiri_tz"

# A daylight-saving day: Quincy's moonset before the change is on standard time (00:25 CST,
# not 01:25); Berlin's moonrise of 28 March 2027 lies before the gap, at 01:24 CET.
quincy=$("$prog" almanac --place Quincy --date 03-14 --year 2027 | awk '$1 == 1 {print $10}')
[ "$quincy" = "0:25" ] || cli_fail "Quincy 14 March 2027 moonset: $quincy"
berlin=$("$prog" almanac --lat 5231 --lon -1324 --tz Europe/Berlin --date 03-28 --year 2027 |
  awk '$1 == 1 {print $8}')
[ "$berlin" = "1:24" ] || cli_fail "Berlin 28 March 2027 moonrise: $berlin"
cli_finish
