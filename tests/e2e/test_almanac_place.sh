#!/usr/bin/env bash
# The almanac command with a place of the built-in table: "Adams" lies at 39 deg 52 min N,
# 91 deg 12 min W, so its table equals the one given by coordinates; a name with a comma is one
# name; "NAME, AREA" picks one of several; an unknown name is a one-line error with status 2.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"

by_place=$(TZ=America/Chicago "$prog" almanac --place Adams --date 06-21)
status=$?
by_coords=$(TZ=America/Chicago "$prog" almanac --lat 3952 --lon 9112 --zone 6 --date 06-21)
if [ "$status" -ne 0 ] || [ "$by_place" != "$by_coords" ]; then
  cli_fail "--place Adams (status $status):"
  printf '%s\n' "$by_place"
fi

for args in "Hills, Lake in the|40 deg 09 min N, 91 deg 00 min W" \
            "Centerville, White|38 deg 12 min N, 88 deg 10 min W"; do
  name="${args%%|*}"
  want="${args#*|}"
  out=$(TZ=America/Chicago "$prog" almanac --place "$name" --date 01-01)
  status=$?
  if [ "$status" -ne 0 ] || [[ "$(printf '%s\n' "$out" | head -n 1)" != *"$want"* ]]; then
    cli_fail "--place \"$name\" (status $status):"
    printf '%s\n' "$out"
  fi
done

cli_expect_error "finnowcast almanac: --place: *Xyzzyville*" "$prog" almanac --place Xyzzyville --date 06-21

cli_finish
