#!/usr/bin/env bash
# Outputs that are streams are written where the shell points them: "-" and /dev/stdout are the
# standard output (a file appended to keeps what it held), /dev/fd/N the descriptor, for every
# output option. Two outputs of one command naming one destination are refused. A link that a
# stranger planted in a shared sticky directory is not followed, and a file that a shell
# redirect could not write is not replaced either.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1
export TZ=America/Chicago
chart=(chart --place Quincy --date 06-21)

printf 'line 1\n' >log
"$prog" "${chart[@]}" --json /dev/stdout >>log || cli_fail "--json /dev/stdout failed"
[ "$(head -n 1 log)" = "line 1" ] || cli_fail "the appended log lost its first line"
grep -q '"kind": "chart"' log || cli_fail "the JSON did not reach the log"
[ -f log ] && [ ! -L log ] || cli_fail "log is no longer a plain file"

"$prog" "${chart[@]}" --png - >picture || cli_fail "--png - failed"
[ "$(head -c 4 picture | od -An -c | tr -d ' ')" = "211PNG" ] || cli_fail "--png - wrote no PNG"
[ ! -e ./- ] || cli_fail "--png - made a file named -"
"$prog" print --place Quincy --date 06-21 --model 1 --output - >stream || cli_fail "print --output - failed"
[ -s stream ] && [ ! -e ./- ] || cli_fail "print --output - did not write the standard output"
"$prog" month --place Quincy --month 6 --ics /dev/fd/3 3>cal.ics >/dev/null ||
  cli_fail "--ics /dev/fd/3 failed"
grep -q BEGIN:VCALENDAR cal.ics || cli_fail "the calendar did not reach descriptor 3"
ls -A | grep -q '\.tmp$' && cli_fail "temporary files left: $(ls -A)"

cli_expect_error '*--json: "./same.png" is also the output of --png*' \
  "$prog" "${chart[@]}" --png same.png --json ./same.png
cli_expect_error '*--json: "/dev/stdout" is also the output of --png*' \
  "$prog" "${chart[@]}" --png - --json /dev/stdout
[ ! -e same.png ] || cli_fail "a refused command wrote same.png"

if [ "$(id -u)" = 0 ]; then
  # A link owned by someone else in a sticky, world-writable directory: refused whatever
  # fs.protected_symlinks says, and the file it points at is left alone.
  mkdir shared && chmod 1777 shared
  echo "precious" >precious
  ln -s "$CLI_DIR/precious" shared/out.json && chown -h 65534:65534 shared/out.json
  err="$("$prog" "${chart[@]}" --json shared/out.json 2>&1)"
  [ $? -eq 1 ] && [[ "$err" == *'cannot write "shared/out.json": Permission denied' ]] ||
    cli_fail "the planted link was followed: $err"
  [ "$(cat precious)" = precious ] || cli_fail "the file behind the planted link was changed"
  # A file its owner made read-only, written by another user: refused as "> file" would be.
  chmod 755 "$CLI_DIR"
  mkdir open && chmod 777 open && echo "theirs" >open/ro.json && chmod 444 open/ro.json
  err="$(setpriv --reuid=65534 --regid=65534 --clear-groups \
    "$prog" "${chart[@]}" --json open/ro.json 2>&1)"
  [ $? -eq 1 ] && [[ "$err" == *'cannot write "open/ro.json": Permission denied' ]] ||
    cli_fail "a read-only file was replaced: $err"
  [ "$(cat open/ro.json)" = theirs ] || cli_fail "the read-only file was changed"
else
  echo "skipped: the link and read-only checks need another user"
fi
cli_finish
