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

# fuzz_one NAME: one target's run; its summary line goes to findings/NAME.result.
fuzz_one() {
  local name="$1" log="$build/findings/$1.log" status runs
  mkdir -p "$build/corpus/$name"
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
    echo "fuzz_$name: FINDING (exit $status), see $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5
  fi >"$build/findings/$name.result"
  return $status
}

# The targets run side by side: each runs for its set time, so the whole run takes one
# target's time.
pids=()
for name in "${targets[@]}"; do
  fuzz_one "$name" &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || failed=1
  result="$build/findings/${targets[$i]}.result"
  if grep -q FINDING "$result"; then cat "$result" >&2; else cat "$result"; fi
done
exit $failed
