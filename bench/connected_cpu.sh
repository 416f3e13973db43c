#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's CPU share while a (simulated) preamp is connected and nothing is touched:
# the keep-alive poll, its status lines, the level meters and the battery gauge. The
# program runs in demo mode; the read-back is given time to finish before the count starts.
# The simulator is a process of its own and is not counted. Run it for two builds in one
# command to compare them: bench/connected_cpu.sh OLD/harlowe-preamp-manager NEW/...
# Usage: connected_cpu.sh BINARY... [--seconds N] [--settle N]
secs=60
settle=20
bins=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) secs=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    *) bins+=("$1"); shift ;;
  esac
done
for bin in "${bins[@]}"; do
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d) "$bin" --demo >/dev/null 2>&1 &
pid=$!
sleep "$settle"
# The time on a CPU in nanoseconds (schedstat, summed over the threads), not in clock
# ticks: at a few tenths of a per cent, a minute holds only a few dozen ticks.
oncpu() { cat /proc/$pid/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n }'; }
a=$(oncpu)
sleep "$secs"
b=$(oncpu)
kill $pid; wait $pid 2>/dev/null
awk -v b="$bin" -v s="$secs" -v x="$a" -v y="$b" \
  'BEGIN { printf "%s connected: %.3f %% of a core over %d s\n", b, 100 * (y - x) / 1e9 / s, s }'
done
