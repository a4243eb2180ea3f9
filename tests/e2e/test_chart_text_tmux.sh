#!/usr/bin/env bash
# The text-cell chart can be read: in tmux panes of 80x25 and 120x40, capture-pane shows the
# title, both day captions, the almanac's sun times of the chosen and the next day, the chosen
# day's moon times and all eight species names as characters.
source "$(dirname "$0")/lib.sh"

program="$1"
# The chart shows the day the clock gives, in the place a new profile starts with.
day="$(TZ=America/Chicago date +%m-%d)"
almanac="$(TZ=America/Chicago "$program" almanac --place Adams --date "$day")" ||
  e2e_fail "no almanac"
# Rows "1 date sunrise clock sunset clock moonrise clock moonset clock ..." of days 1 and 2.
read -r -a day1 <<<"$(grep -E '^1 ' <<<"$almanac")"
read -r -a day2 <<<"$(grep -E '^2 ' <<<"$almanac")"
expected=("Chart of Adams Predictions { 1994 }" "Finnowcast" "Best"
  "${day1[3]}" "${day1[5]}" "${day2[3]}" "${day2[5]}"
  "Striped Bass" "Trout" "Walleye" "Crappie" "Largemouth Bass" "Catfish" "Sunfish" "White Bass")
# A moon time the search did not find (0:00 or 24:00) is not written on the chart.
for t in "${day1[7]}" "${day1[9]}"; do
  [ "$t" = "0:00" ] || [ "$t" = "24:00" ] || expected+=("$t")
done
# The day captions: "am Wed Mar 16 pm" for the chosen day's midnight and the next.
for offset in 0 1; do
  expected+=("am $(TZ=America/Chicago LC_ALL=C date -d "1994-$day +$offset day" '+%a %b %d' |
    sed 's/ 0\([0-9]\)$/  \1/') pm")
done

check_chart() {
  e2e_start_program "$program"
  e2e_wait_for "C. Graphically display the predictions" || e2e_fail "no main menu"
  e2e_keys c
  e2e_wait_for "White Bass" || e2e_fail "no chart at ${E2E_COLS}x$E2E_ROWS"
  e2e_wait_still || e2e_fail "the chart does not settle"
  local text
  for text in "${expected[@]}"; do
    e2e_shows "$text" || e2e_fail "\"$text\" is not on the ${E2E_COLS}x$E2E_ROWS chart"
  done
  # The moon text and the curve below the scale: not only texts.
  e2e_shows "illuminated" || e2e_fail "no moon text"
  [ "$(e2e_screen | grep -c '[▖▗▘▙▚▛▜▝▞▟▀▄▌▐]')" -ge $((E2E_ROWS / 2)) ] ||
    e2e_fail "the pixels are missing"
  e2e_keys Escape
  e2e_wait_for "C. Graphically display the predictions" || e2e_fail "the menu did not come back"
}

check_chart
E2E_COLS=120 E2E_ROWS=40 check_chart
echo "PASS"
