#!/usr/bin/env bash
# Help and version: `finnowcast --help`, `-h` and `--version`, and `COMMAND --help` and `-h` for
# every command the program's help lists, write to standard output only, with status 0. Every
# refused command line is one line on standard error with status 2 that ends with the hint to
# the help of its command (or of the program).
source "$(dirname "$0")/cli_lib.sh" || exit 1
prog="$1"
cli_temp_dir
cd "$CLI_DIR" || exit 1

# expect_output PATTERN COMMAND...: status 0, nothing on stderr, the first line matches PATTERN.
expect_output() {
  local pattern="$1" out status
  shift
  out=$("$@" 2>"$CLI_DIR/err")
  status=$?
  # shellcheck disable=SC2053
  if [ "$status" -ne 0 ] || [ -s "$CLI_DIR/err" ] || [[ "$(head -n 1 <<<"$out")" != $pattern ]]; then
    cli_fail "$* gave status $status, on stdout: $(head -n 1 <<<"$out"), on stderr: $(cat "$CLI_DIR/err")"
  fi
}

expect_output "usage: finnowcast *" "$prog" --help
expect_output "usage: finnowcast *" "$prog" -h
expect_output "finnowcast [0-9]*.[0-9]*.[0-9]* (forecast year 1994)" "$prog" --version

commands=$("$prog" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
[ "$(wc -w <<<"$commands")" -ge 3 ] || cli_fail "finnowcast --help lists the commands: $commands"
for command in $commands; do
  # The option that chooses the day: a month at a glance takes its month instead.
  if [ "$command" = month ]; then
    when=(--month 6) bad=(--month 13) name=--month
  elif [ "$command" = year ]; then
    when=(--year 2027) bad=(--year 1800) name=--year
  elif [ "$command" = places ]; then
    # The list of places takes no day: its other option with a range stands in.
    when=(--limit 5) bad=(--limit 0) name=--limit
  else
    when=(--date 06-21) bad=(--date 13-01) name=--date
  fi
  for help in --help -h; do
    expect_output "usage: finnowcast $command *" "$prog" "$command" "$help"
    # Help wins over any other option, given or missing.
    expect_output "usage: finnowcast $command *" "$prog" "$command" "${when[@]}" "$help"
  done
  cli_expect_error "finnowcast $command: unknown option \"--bogus\"*; try 'finnowcast $command --help'" \
    "$prog" "$command" --bogus
  cli_expect_error "finnowcast $command: $name: *; try 'finnowcast $command --help'" \
    "$prog" "$command" "${bad[@]}"
  cli_expect_error "finnowcast $command: $name: missing value; try 'finnowcast $command --help'" \
    "$prog" "$command" "$name"
done

cli_expect_error "finnowcast: unknown command \"bogus\"*; try 'finnowcast --help'" "$prog" bogus
cli_expect_error "finnowcast: unexpected argument \"x\" after --version; try 'finnowcast --help'" \
  "$prog" --version x
cli_expect_error "finnowcast almanac: --place: *Xyzzyville*; try 'finnowcast almanac --help'" \
  "$prog" almanac --place Xyzzyville --date 06-21
# Without a terminal the interactive program points to the commands.
cli_expect_error "finnowcast needs a terminal*; try 'finnowcast --help'" setsid -w "$prog" </dev/null

# help [COMMAND] and -V; a misspelt command or option is named with what was meant.
expect_output "usage: finnowcast *" "$prog" help
expect_output "usage: finnowcast periods *" "$prog" help periods
expect_output "usage: finnowcast *" "$prog" help help
expect_output "finnowcast [0-9]*.[0-9]*.[0-9]* (forecast year 1994)" "$prog" -V
cli_expect_error "finnowcast: unknown command \"perods\" (did you mean periods?); try 'finnowcast --help'" \
  "$prog" perods
cli_expect_error "finnowcast: unknown command \"perods\" (did you mean periods?); try 'finnowcast --help'" \
  "$prog" help perods
cli_expect_error "finnowcast: unknown option \"--verison\" (did you mean --version?)*" "$prog" --verison
cli_expect_error "finnowcast: unknown option \"--bogus\" (--help or --version)*" "$prog" --bogus
cli_expect_error "finnowcast almanac: unknown option \"--dtae\" (did you mean --date?)*" \
  "$prog" almanac --dtae 06-21
cli_expect_error "finnowcast almanac: --date: June has 30 days (got \"06-31\")*" \
  "$prog" almanac --place Cairo --date 06-31
# Every help text fits 80 columns.
for command in "" $commands; do
  long=$("$prog" $command --help | LC_ALL=C.UTF-8 awk 'length($0) > 80')
  [ -z "$long" ] || cli_fail "finnowcast $command --help runs past 80 columns: $long"
done

cli_finish
