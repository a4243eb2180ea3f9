#!/usr/bin/env bash
# The printed calendar read back with the tools a person would use: pdfinfo for the pages and
# their size, pdftotext for every day's rating, majors, sun times and best-day star (checked
# against month --json), pdftoppm for rendering every page, xmllint for the SVG and a PNG
# decoder for the picture; the paper's choice; refused options and failed writes.
source "$(dirname "$0")/cli_lib.sh"
prog="$1"
check="$(cd "$(dirname "$0")" && pwd)/calendar_check.py"
cli_temp_dir
cd "$CLI_DIR" || exit 1
export TZ=America/Chicago
unset LC_ALL LC_PAPER
export LANG=C.UTF-8

quincy=(--place Quincy --year 2027)

# pdfinfo_is FILE PAGES SIZE: the PDF has that many pages of that size ("792 x 612").
pdfinfo_is() {
  local info
  info=$(pdfinfo "$1" 2>&1) || { cli_fail "pdfinfo $1: $info"; return; }
  grep -q "^Pages: *$2\$" <<<"$info" || cli_fail "$1 has not $2 pages: $info"
  grep -q "^Page size: *$3 pts" <<<"$info" || cli_fail "$1 is not $3: $info"
}

# calendar_matches JSON PDF [PAGE]: every day's cell holds what the JSON says.
calendar_matches() {
  pdftotext -bbox "$2" page.html || { cli_fail "pdftotext $2"; return; }
  local faults
  faults=$(python3 "$check" "$1" page.html "${3:-1}") || cli_fail "$2 page ${3:-1}: $faults"
}

# A month in every form, on letter paper by default for a place of the built-in table.
"$prog" month "${quincy[@]}" --month 6 --json --pdf june.pdf --svg june.svg --png june.png \
  >june.json || cli_fail "month --pdf --svg --png failed"
pdfinfo_is june.pdf 1 "792 x 612"
calendar_matches june.json june.pdf
xmllint --noout june.svg 2>/dev/null || cli_fail "june.svg does not parse"
grep -q 'width="792pt" height="612pt"' june.svg || cli_fail "june.svg is not a letter page"
python3 - june.png <<'PY' || cli_fail "june.png does not decode"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, idat, head = 8, b"", None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    assert zlib.crc32(kind + body) == struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
    if kind == b"IHDR":
        head = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
width, height, depth, colour = head[:4]
assert (width, height, depth, colour) == (1584, 1224, 8, 0), head
assert len(zlib.decompress(idat)) == height * (width + 1)
PY

# Weeks from Monday and A4 by choice; the cells follow their weekday's heading.
"$prog" month "${quincy[@]}" --month 2 --json --pdf feb.pdf --paper a4 --week-start monday \
  >feb.json || cli_fail "month --paper a4 --week-start monday failed"
pdfinfo_is feb.pdf 1 "841.89 x 595.28"
calendar_matches feb.json feb.pdf
first=$(pdftotext -layout feb.pdf - | grep -m1 -o 'Monday.*Sunday')
[ -n "$first" ] || cli_fail "the weeks of feb.pdf do not run Monday to Sunday"

# The locale's paper comes before the place's; a locale without a country says nothing.
LC_PAPER=de_DE.UTF-8 "$prog" month "${quincy[@]}" --month 6 --pdf de.pdf >/dev/null
pdfinfo_is de.pdf 1 "841.89 x 595.28"
LC_ALL=en_US.UTF-8 "$prog" month --lat -3352 --lon -15112 --zone -10 --name Sydney \
  --year 2027 --month 6 --pdf us.pdf >/dev/null
pdfinfo_is us.pdf 1 "792 x 612"
# Without a locale's word: letter for a world place in the United States, A4 for coordinates.
"$prog" month --place "Springfield, MO" --year 2027 --month 6 --pdf mo.pdf >/dev/null 2>&1
pdfinfo_is mo.pdf 1 "792 x 612"
"$prog" month --lat 3956 --lon 9125 --zone 6 --year 2027 --month 6 --pdf point.pdf >/dev/null
pdfinfo_is point.pdf 1 "841.89 x 595.28"

# A world place of the southern hemisphere, on its own clock (not TZ's), on A4: named in full,
# its moons as seen from the south, the gazetteer's credit in the footer, and by the harbour
# each day's high and low waters with their station and warning.
"$prog" month --place "Sydney, AU" --year 2027 --month 6 --json \
  --pdf sydney.pdf >sydney.json 2>/dev/null || cli_fail "Sydney failed"
pdfinfo_is sydney.pdf 1 "841.89 x 595.28"
grep -q '"extremes"' sydney.json || cli_fail "Sydney's month has no tides"
calendar_matches sydney.json sydney.pdf
sydney=$(pdftotext sydney.pdf -)
for want in "Sydney, New South Wales, Australia" "southern hemisphere" "Australia/Sydney" \
            "GeoNames (geonames.org), CC BY 4.0" "Sydney Fort Denison" "not for navigation"; do
  grep -qF "$want" <<<"$sydney" || cli_fail "Sydney's page lacks \"$want\""
done
pdftotext june.pdf - | grep -q GeoNames && cli_fail "a table place's page credits the gazetteer"
pdftotext june.pdf - | grep -q "not for navigation" && cli_fail "Quincy's page has tides"
# Without tides: none in the JSON, none in the cells (checked against it), no station.
"$prog" month --place "Sydney, AU" --year 2027 --month 6 --json --no-tides \
  --pdf dry.pdf >dry.json 2>/dev/null || cli_fail "Sydney --no-tides failed"
grep -q '"extremes"' dry.json && cli_fail "--no-tides left tides in the JSON"
calendar_matches dry.json dry.pdf
pdftotext dry.pdf - | grep -qE "Fort Denison|not for navigation" &&
  cli_fail "--no-tides left the station on the page"
# In the United States' locale on letter, in feet: Seattle's six weeks of January.
LANG=en_US.UTF-8 "$prog" month --place "Seattle, US" --year 2027 --month 1 --json \
  --pdf seattle.pdf >seattle.json 2>/dev/null || cli_fail "Seattle failed"
pdfinfo_is seattle.pdf 1 "792 x 612"
pdftotext seattle.pdf - | grep -q " ft" || cli_fail "Seattle's waters are not in feet"
calendar_matches seattle.json seattle.pdf
# The title's clock: a zone of half hours, and the month daylight saving time starts or ends.
while IFS='|' read -r place month want; do
  "$prog" month --place "$place" --year 2027 --month "$month" --pdf zone.pdf >/dev/null 2>&1
  pdftotext zone.pdf - | grep -qF "$want" || cli_fail "$place, month $month: no \"$want\""
done <<'ZONES'
Mumbai, IN|6|clock of Asia/Kolkata, standard time UTC+5:30
Quincy|3|standard time UTC−6; daylight saving time UTC−5 from 14 March
Quincy|7|daylight saving time UTC−5 all month
Adelaide, AU|4|standard time UTC+9:30; daylight saving time UTC+10:30 until 4 April
ZONES
pdftotext sydney.pdf - | grep -q "daylight saving" && cli_fail "Sydney's June is in standard time"
# A year by the sea: its June as the month's, and --no-tides for every page.
"$prog" year --place "Sydney, AU" --year 2027 --pdf syear.pdf 2>/dev/null || cli_fail "Sydney's year"
calendar_matches sydney.json syear.pdf 7
[ "$(pdftotext syear.pdf - | grep -c "not for navigation")" -eq 12 ] ||
  cli_fail "not every month of Sydney's year names its tides"
"$prog" year --place "Sydney, AU" --year 2027 --pdf dryyear.pdf --no-tides 2>/dev/null ||
  cli_fail "Sydney's year --no-tides"
calendar_matches dry.json dryyear.pdf 7
pdftotext dryyear.pdf - | grep -q "not for navigation" && cli_fail "year --no-tides has tides"

# A year: the best days' page, then twelve months, each as month --json gives it.
"$prog" year "${quincy[@]}" --pdf year.pdf || cli_fail "year failed"
pdfinfo_is year.pdf 13 "792 x 612"
for m in 1 2 3 4 5 6 7 8 9 10 11 12; do
  "$prog" month "${quincy[@]}" --month "$m" --json >"m$m.json"
  calendar_matches "m$m.json" year.pdf $((m + 1))
done
best=$(pdftotext -f 1 -l 1 year.pdf -)
grep -q "The year's best days" <<<"$best" || cli_fail "the year's first page: $best"
for m in 1 6 12; do
  python3 -c '
import json, sys
for d in json.load(open(sys.argv[1]))["days"]:
    if d["best"]:
        print("%s %d" % (d["weekday"], int(d["date"][8:])))' "m$m.json" | while read -r day; do
    grep -qF "$day" <<<"$best" || echo "missing $day"
  done | grep -q missing && cli_fail "the best days of month $m are not all on the first page"
done
pdftoppm -r 20 -gray year.pdf render || cli_fail "pdftoppm cannot render year.pdf"
[ "$(ls render-*.pgm | wc -l)" -eq 13 ] || cli_fail "pdftoppm rendered $(ls render-*.pgm | wc -l) pages"

# Refused options, and writes that fail leave nothing and keep an earlier file.
cli_expect_error 'finnowcast month: --paper*' "$prog" month "${quincy[@]}" --month 6 --pdf x.pdf --paper a5
cli_expect_error 'finnowcast month: --week-start*' "$prog" month "${quincy[@]}" --month 6 --pdf x.pdf --week-start friday
cli_expect_error 'finnowcast year: *--pdf*' "$prog" year "${quincy[@]}"
echo "earlier calendar" >kept.pdf
before="$(ls -A | sort)"
for option in --pdf --png; do
  err=$(bash -c 'ulimit -f 20; exec "$@"' limited "$prog" month "${quincy[@]}" --month 6 \
        "$option" kept.pdf 2>&1 >/dev/null)
  [ $? -eq 1 ] && [[ $err == 'finnowcast month: cannot write "kept.pdf": File too large' ]] ||
    cli_fail "$option past the file size limit: $err"
done
err=$("$prog" year "${quincy[@]}" --pdf missing/y.pdf 2>&1)
[ $? -eq 1 ] && [[ $err == 'finnowcast year: cannot write "missing/y.pdf": No such file'* ]] ||
  cli_fail "year into a missing directory: $err"
[ "$(cat kept.pdf)" = "earlier calendar" ] || cli_fail "a failed write changed kept.pdf"
[ "$(ls -A | sort)" = "$before" ] || cli_fail "failed writes left: $(ls -A | tr '\n' ' ')"

cli_finish
