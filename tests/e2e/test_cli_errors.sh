#!/usr/bin/env bash
# Refused command lines in every command: one line on stderr, exit status 2, control bytes of
# the arguments shown as \xHH and never sent raw; numbers outside a 32-bit int refused rather
# than wrapped; one- and two-digit dates accepted by every command.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1
esc=$'\e]2;owned\a\e[2J'

# cli_expect_escaped COMMAND...: refused with one line that holds no control byte and shows
# the escape as \x1B.
cli_expect_escaped() {
  local err status
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
     printf '%s' "$err" | LC_ALL=C grep -q '[[:cntrl:]]' || [[ "$err" != *'\x1B]2;owned\x07'* ]]; then
    cli_fail "$(printf '%q ' "$@") gave status $status and: $(printf '%q' "$err")"
  fi
}

cli_expect_escaped "$prog" "$esc"
cli_expect_escaped "$prog" almanac --place "$esc" --date 06-21
cli_expect_escaped "$prog" almanac --date "$esc"
cli_expect_escaped "$prog" almanac "$esc"
cli_expect_escaped "$prog" chart --place "$esc" --date 06-21 --png x.png
cli_expect_escaped "$prog" chart --adapter "$esc"
cli_expect_escaped "$prog" print --place Cairo --date 03-16 --model "$esc" --output x.prn
cli_expect_escaped "$prog" print --place "$esc" --date 03-16 --model 1 --output x.prn

for n in -2147483648 2147483647 4294967296 -9223372036854775809; do
  cli_expect_error "finnowcast almanac: --lat: *" "$prog" almanac --lat "$n" --lon 9112 --zone 6 --date 06-21
  cli_expect_error "finnowcast almanac: --lon: *" "$prog" almanac --lat 3952 --lon "$n" --zone 6 --date 06-21
  cli_expect_error "finnowcast almanac: --zone: *" "$prog" almanac --lat 3952 --lon 9112 --zone "$n" --date 06-21
  cli_expect_error "finnowcast chart: --lat: *" "$prog" chart --lat "$n" --lon 9112 --date 06-21 --png x.png
  cli_expect_error "finnowcast chart: --zone: *" "$prog" chart --place Adams --zone "$n" --date 06-21 --png x.png
  cli_expect_error "finnowcast print: --model: *" "$prog" print --place Cairo --date 03-16 --model "$n" --output x.prn
done
[ -e x.png ] || [ -e x.prn ] && cli_fail "a refused command wrote a file"

# The same date, written with one digit or two, gives the same output in every command.
a=$(TZ=America/Chicago "$prog" almanac --place Adams --date 6-1)
b=$(TZ=America/Chicago "$prog" almanac --place Adams --date 06-01)
[ -n "$a" ] && [ "$a" = "$b" ] || cli_fail "almanac --date 6-1 differs from 06-01"
TZ=America/Chicago "$prog" chart --place Adams --date 6-1 --png one.png &&
  TZ=America/Chicago "$prog" chart --place Adams --date 06-01 --png two.png &&
  cmp -s one.png two.png || cli_fail "chart --date 6-1 differs from 06-01"
TZ=America/Chicago "$prog" print --place Cairo --date 3-6 --model 56 --output one.prn &&
  TZ=America/Chicago "$prog" print --place Cairo --date 03-06 --model 56 --output two.prn &&
  cmp -s one.prn two.prn || cli_fail "print --date 3-6 differs from 03-06"

# A bad setting ends every command at once, the interactive program and --version too, with
# one line naming the setting and what it takes; good values pass.
for setting in FINNOWCAST_ADAPTER=foo FINNOWCAST_GRAPHICS=png FINNOWCAST_VIDEO_MODE=9 \
               FINNOWCAST_YEAR=1800 FINNOWCAST_YEAR=; do
  name="${setting%%=*}"
  cli_expect_error "finnowcast: $name: expected *(got \"${setting#*=}\")*" env "$setting" "$prog" --version
  cli_expect_error "finnowcast: $name: expected *" env "$setting" "$prog" </dev/null
  cli_expect_error "finnowcast periods: $name: expected *" env "$setting" "$prog" periods --place Cairo
done
for setting in FINNOWCAST_ADAPTER=EGA FINNOWCAST_ADAPTER=herc FINNOWCAST_GRAPHICS=blocks \
               FINNOWCAST_VIDEO_MODE=7 FINNOWCAST_YEAR=2027 FINNOWCAST_ADAPTER=; do
  env "$setting" "$prog" --version >/dev/null || cli_fail "$setting was refused"
done

cli_finish
