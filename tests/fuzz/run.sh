#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a given number of seconds, building it first if needed.
# Usage: tests/fuzz/run.sh <target> <seconds>     e.g. tests/fuzz/run.sh fuzz_received 600
# The corpus grows in build-fuzz/corpus/<target>; a crashing input lands in
# build-fuzz/artifacts/ and makes the script fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
target=${1:?usage: run.sh <target> <seconds>}
seconds=${2:?usage: run.sh <target> <seconds>}
target=fuzz_${target#fuzz_}
out=${FUZZ_BUILD_DIR:-$root/build-fuzz}
bin=$out/$target
[[ -f $root/tests/fuzz/$target.cpp ]] || { echo "run.sh: no target $target" >&2; exit 2; }
[[ -x $bin ]] || "$root/tests/fuzz/build.sh" "$out"

corpus=$out/corpus/$target
mkdir -p "$corpus" "$out/artifacts"
args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-")
dict=$root/tests/fuzz/$target.dict
[[ -f $dict ]] && args+=(-dict="$dict")
options=$root/tests/fuzz/$target.options
[[ -f $options ]] && args+=($(grep -v '^#' "$options"))
dirs=("$corpus")
seeds=$root/tests/fuzz/seeds/$target
[[ -d $seeds ]] && dirs+=("$seeds")

# No allocation stacks recorded: they cost fuzz_session 40 % of its runs, and a finding
# replayed on its own (the target with the input as argument) still shows them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:malloc_context_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$bin" "${args[@]}" "${dirs[@]}"
