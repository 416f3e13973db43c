#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target in turn for the given number of seconds each (one process at a
# time, niced), building them first if needed, and prints per target the executions run
# and the findings. A finding does not stop the target: its input is kept in
# build-fuzz/artifacts/ and the target starts again for the rest of its time.
# Usage: tests/fuzz/all.sh SECONDS [target...]     e.g. tests/fuzz/all.sh 600
# Exit status 1 when any target had a finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:?usage: all.sh SECONDS [target...]}
shift
out=${FUZZ_BUILD_DIR:-$root/build-fuzz}
"$root/tests/fuzz/build.sh" "$out" >/dev/null

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for src in "$root"/tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

# No allocation stacks recorded: they cost fuzz_session 40 % of its runs, and a finding
# replayed on its own (the target with the input as argument) still shows them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:malloc_context_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$out/artifacts" "$out/logs"
total_findings=0
report=()
for target in "${targets[@]}"; do
  target=fuzz_${target#fuzz_}
  corpus=$out/corpus/$target
  mkdir -p "$corpus"
  args=(-print_final_stats=1 -artifact_prefix="$out/artifacts/$target-")
  [[ -f $root/tests/fuzz/$target.dict ]] && args+=(-dict="$root/tests/fuzz/$target.dict")
  [[ -f $root/tests/fuzz/$target.options ]] && args+=($(grep -v '^#' "$root/tests/fuzz/$target.options"))
  dirs=("$corpus")
  [[ -d $root/tests/fuzz/seeds/$target ]] && dirs+=("$root/tests/fuzz/seeds/$target")
  execs=0
  findings=0
  end=$((SECONDS + seconds))
  while (( SECONDS < end )); do
    log=$out/logs/$target-$(date +%s).log
    status=0
    nice -n 10 "$out/$target" "${args[@]}" -max_total_time=$((end - SECONDS)) "${dirs[@]}" \
      >"$log" 2>&1 || status=$?
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    execs=$((execs + ${n:-0}))
    if (( status != 0 )); then
      findings=$((findings + 1))
      echo "$target: finding, see $log" >&2
      grep -m1 -E 'Test unit written to' "$log" >&2 || true
    fi
  done
  total_findings=$((total_findings + findings))
  report+=("$(printf '%-20s %12d executions %4d findings' "$target" "$execs" "$findings")")
done
printf '%s\n' "${report[@]}"
(( total_findings == 0 ))
