#!/usr/bin/env bash
# The manual page renders without a single groff warning, and documents what the program has:
# every command that `finnowcast --help` lists, every option that `finnowcast COMMAND --help`
# prints from the command's option table, and every FINNOWCAST_* variable the sources read
# (which `finnowcast --help` must name too).
# Nothing is listed here by hand, so a new command, option or setting fails this test until the
# page describes it.
source "$(dirname "$0")/cli_lib.sh" || exit 1
prog="$1"
top="$(cd "$(dirname "$0")/../.." && pwd)"
page="$top/doc/finnowcast.1"

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || cli_fail "groff warns: $warnings"
# The rendered text, with hyphens and quotes as typed, to look words up in.
text=$(groff -man -Tutf8 -ww "$page" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g' |
       sed 's/‐/-/g; s/−/-/g')
documented() { grep -qF -- "$1" <<<"$text"; }

# The commands: the indented names under "Commands:" in the program's help.
commands=$("$prog" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || cli_fail "no commands found in finnowcast --help"
for command in $commands; do
  documented "finnowcast $command" || cli_fail "the page has no synopsis of $command"
  # Its options: the indented "--name" at the start of each line of its usage.
  options=$("$prog" "$command" --help | sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p')
  [ -n "$options" ] || cli_fail "no options found in finnowcast $command --help"
  # The command's own section: from its heading to the next one.
  section=$(sed -n "/^   $command\$/,/^   [a-zA-Z]/p" <<<"$text")
  for option in $options; do
    # Every command takes --help; the page says so once, below.
    [ "$option" = --help ] && continue
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$section" || cli_fail "$command $option is not in the page's section on $command"
  done
done
for option in --help -h --version; do
  documented "$option" || cli_fail "the page does not mention $option"
done

# The settings: every FINNOWCAST_ name the sources spell out, and each port's override, in
# the page and in the program's own help.
settings=$(grep -rhoE '"FINNOWCAST_[A-Z0-9_]+"' "$top/src" | tr -d '"' | sort -u)
[ -n "$settings" ] || cli_fail "no FINNOWCAST_ setting found in $top/src"
help=$("$prog" --help)
for name in $settings FINNOWCAST_LPT1 FINNOWCAST_LPT3 FINNOWCAST_COM1 FINNOWCAST_COM4; do
  grep -qF -- "$name" <<<"$help" || cli_fail "finnowcast --help does not name $name"
done
for name in $settings FINNOWCAST_LPT1 FINNOWCAST_LPT3 FINNOWCAST_COM1 FINNOWCAST_COM4 TZ COLORTERM TERM; do
  documented "$name" || cli_fail "the page does not describe $name"
done
for file in userpro.fil FMMDD.DAT; do
  documented "$file" || cli_fail "the page's FILES lack $file"
done

cli_finish
