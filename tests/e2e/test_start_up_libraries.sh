#!/usr/bin/env bash
# What a process loads: the iCalendar library (and the Unicode libraries it pulls in) only when
# a calendar is exported, the drawing libraries (cairo, pango, glib) only when a calendar is
# drawn, so that every other command starts without them; a command that asks for one loads
# it and writes its file.
source "$(dirname "$0")/cli_lib.sh" || exit 1
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1
export TZ=America/Chicago

readelf -d "$prog" | grep -qE 'NEEDED.*(libical|libcairo|libpango|libglib|libgobject)' &&
  cli_fail "the program is linked with a library it should load when needed"

# loaded COMMAND...: the shared objects the loader opened for the run, one a line.
loaded() { LD_DEBUG=files "$@" 2>&1 >/dev/null | sed -n 's/.*file=\([^ ]*\) \[0\];  \(needed\|dynamically loaded\) by.*/\1/p'; }

for run in "--version" "periods --place Quincy --date 6-21" "month --place Quincy --month 6" \
           "chart --place Adams --date 06-21 --png c.png"; do
  # shellcheck disable=SC2086
  libs=$(loaded "$prog" $run)
  [ -n "$libs" ] || cli_fail "$run: the loader's trace names no library"
  grep -qiE 'libical|libicu|libcairo|libpango|libglib' <<<"$libs" &&
    cli_fail "$run loads: $(tr '\n' ' ' <<<"$libs")"
done

libs=$(loaded "$prog" periods --place Quincy --date 6-21 --ics p.ics)
grep -q 'libical' <<<"$libs" || cli_fail "--ics does not load libical: $(tr '\n' ' ' <<<"$libs")"
grep -q '^BEGIN:VCALENDAR' p.ics && grep -q '^BEGIN:VEVENT' p.ics || cli_fail "--ics wrote: $(head -3 p.ics)"
libs=$(loaded "$prog" month --place Quincy --month 6 --pdf june.pdf)
grep -q 'libpangocairo' <<<"$libs" || cli_fail "--pdf does not load the drawing library: $(tr '\n' ' ' <<<"$libs")"
head -c 5 june.pdf | grep -q '^%PDF-' || cli_fail "--pdf wrote: $(head -c 20 june.pdf)"
cli_finish
