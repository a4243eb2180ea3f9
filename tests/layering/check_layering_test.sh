#!/usr/bin/env bash
# The layering check against planted faults: on a copy of the sources (and of the build's link
# lists) each plant must make it fail, naming the fault, while the untouched copy passes.
#
#   check_layering_test.sh SOURCE_DIR MODULE_LINKS
set -u
source_dir=${1:?usage: check_layering_test.sh SOURCE_DIR MODULE_LINKS}
links=${2:?usage: check_layering_test.sh SOURCE_DIR MODULE_LINKS}
check=$source_dir/tools/check_layering.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# fresh: a copy of the sources and of the link lists.
fresh() {
  rm -rf "$work/src" "$work/links"
  cp -r "$source_dir/src" "$work/src"
  cp "$links" "$work/links"
}

# expect_failure NAME PATTERN: the check fails and its message matches PATTERN.
expect_failure() {
  local out
  if out=$(bash "$check" "$work/src" "$work/links" 2>&1); then
    echo "FAIL $1: the check passed" >&2
    failures=$((failures + 1))
  elif ! grep -qE "$2" <<<"$out"; then
    echo "FAIL $1: the message does not say /$2/:" >&2
    echo "$out" >&2
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

fresh
if ! bash "$check" "$work/src" "$work/links" >/dev/null; then
  echo "FAIL the untouched copy does not pass" >&2
  failures=$((failures + 1))
fi

fresh  # a library linking upward, as a module.cmake might add it
sed -i -E 's/^pc:(.*)$/pc:\1;fc_chart/' "$work/links"
expect_failure "upward link" 'fc_pc links fc_chart: pc/ may not use chart/'

fresh  # the forecast reading the chart again, from a file in a subfolder
mkdir -p "$work/src/forecast/inner"
printf '#include "chart/chart_layout.h"\n' >"$work/src/forecast/inner/layout_reader.cpp"
expect_failure "upward include" 'forecast/inner/layout_reader.cpp includes chart/chart_layout.h'

fresh  # an upward rule: the list would then go round in a circle
sed -i -E 's/^astro:(.*)$/astro:\1 model/' "$work/src/layering.txt"
expect_failure "upward rule" 'astro/ uses model/, which stands below it'

fresh  # a new folder without its line
mkdir -p "$work/src/newfolder"
expect_failure "folder without a line" 'src/newfolder/ has no line'

fresh  # the terminal drawing through the graphics library's state
printf '#include "gfx/graphics.h"\n' >"$work/src/term/planted.cpp"
expect_failure "terminal and graphics state" 'term/planted.cpp includes gfx/graphics.h'

exit $((failures > 0))
