#!/usr/bin/env bash
# Bash completion, run in bash as the shell runs it: commands, help's commands, a command's
# options, the words of a choice, printer models (quoted when they hold spaces) and files.
source "$(dirname "$0")/cli_lib.sh" || exit 1
prog="$1"
top="$(cd "$(dirname "$0")/../.." && pwd)"
cli_temp_dir
cd "$CLI_DIR" || exit 1
touch chart-one.png

# complete WORD...: the completions bash offers for the last word, one a line, sorted.
complete_words() {
  bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _finnowcast
    [ ${#COMPREPLY[@]} -eq 0 ] || printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$top/completion/finnowcast.bash" "$prog" "$@"
}

expect() {
  local want="$1" got
  shift
  got=$(complete_words "$@" | tr '\n' ' ')
  [ "$got" = "$want" ] || cli_fail "completing '$*' gave '$got', not '$want'"
}

expect "periods places print " p
expect "almanac " al
expect "help " he
expect "--help " --h
expect "month " help m
expect "--lat --lon " chart --l
expect "--date " periods --place Cairo --da
expect "cga ega vga " print --adapter ""
expect "chart-one.png " chart --png ch
expect "Epson\\ FX-100 Epson\\ FX-286e Epson\\ FX-80 " print --model "Epson FX"
[ "$(complete_words print --model "" | wc -l)" -eq "$("$prog" print --list-models | wc -l)" ] ||
  cli_fail "not every printer model is offered"
expect "" almanac --date ""

cli_finish
