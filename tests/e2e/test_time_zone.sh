#!/usr/bin/env bash
# A TZ that names no zone the C library knows (a typo, garbage) stops every command and the
# interactive program with one line naming it, exit status 2, before anything is drawn or
# computed; the C library would otherwise take it for UTC and every time would be off. An unset
# TZ is America/Chicago; a POSIX rule is a zone like any other.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1

for tz in Garbage/Nowhere America/Chicgo; do
  for args in "" "almanac --place Quincy --date 06-21" "chart --place Adams --date 06-21 --png x.png" \
              "print --place Cairo --date 03-16 --model 45 --output x.prn"; do
    # shellcheck disable=SC2086
    out=$(TZ="$tz" "$prog" $args 2>err </dev/null)
    status=$?
    if [ "$status" -ne 2 ] || [ -n "$out" ] || [ "$(wc -l <err)" -ne 1 ] ||
       [ "$(cat err)" != "finnowcast: TZ names an unknown time zone: \"$tz\"" ]; then
      cli_fail "TZ=$tz ${args:-(interactive)}: status $status, out [$out], err [$(cat err)]"
    fi
  done
done
[ -e x.png ] || [ -e x.prn ] || [ -e userpro.fil ] && cli_fail "a refused run wrote a file: $(ls)"

# The zone's name reaches the terminal escaped.
err=$(TZ=$'Bad\e[2JZone' "$prog" almanac --place Quincy --date 06-21 2>&1 >/dev/null)
[ "$err" = 'finnowcast: TZ names an unknown time zone: "Bad\x1B[2JZone"' ] ||
  cli_fail "the zone's name was not escaped: $err"

# Unset, the zone is America/Chicago; a POSIX rule for the same zone gives the same times.
chicago=$(TZ=America/Chicago "$prog" almanac --place Quincy --date 06-21) || cli_fail "Chicago"
unset_tz=$(env -u TZ "$prog" almanac --place Quincy --date 06-21) || cli_fail "unset TZ"
posix=$(TZ="CST6CDT,M4.1.0,M10.5.0" "$prog" almanac --place Quincy --date 06-21) ||
  cli_fail "a POSIX rule was refused"
[ "$unset_tz" = "$chicago" ] || cli_fail "unset TZ is not America/Chicago"
[ "$posix" = "$chicago" ] || cli_fail "the POSIX rule gives other times"
cli_finish
