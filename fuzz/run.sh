#!/usr/bin/env bash
# Runs every fuzz target of a build for a set time: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# New inputs go to BUILD_DIR/corpus/NAME (the seeds in fuzz/corpus/NAME stay as they are),
# findings to BUILD_DIR/findings/. Fails when any target reports a finding.
set -u
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$here"/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
mkdir -p "$build/findings"
failed=0
for name in "${targets[@]}"; do
  mkdir -p "$build/corpus/$name"
  log="$build/findings/$name.log"
  # FUZZ_SEED fixes the fuzzer's choices, so a short run checks the same ground every time.
  "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    ${FUZZ_SEED:+-seed="$FUZZ_SEED"} \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$build/corpus/$name" "$here/corpus/$name" >"$log" 2>&1
  status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ $status -eq 0 ]; then
    echo "fuzz_$name: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "fuzz_$name: FINDING (exit $status), see $log" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5 >&2
    failed=1
  fi
done
exit $failed
