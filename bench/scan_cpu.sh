#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program's CPU share while it scans with nothing plugged in (a device path that
# does not exist), from the process's own CPU time. Run it for two builds in one command
# to compare them: bench/scan_cpu.sh OLD/harlowe-preamp-manager NEW/harlowe-preamp-manager
# Usage: scan_cpu.sh BINARY... [--seconds N]
secs=60
bins=()
while [ $# -gt 0 ]; do
  if [ "$1" = --seconds ]; then secs=$2; shift 2; else bins+=("$1"); shift; fi
done
for bin in "${bins[@]}"; do
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d) "$bin" --port /dev/null/none >/dev/null 2>&1 &
pid=$!
sleep 3
read -r a < <(awk '{print $14+$15}' /proc/$pid/stat)
sleep "$secs"
read -r b < <(awk '{print $14+$15}' /proc/$pid/stat)
kill $pid; wait $pid 2>/dev/null
tck=$(getconf CLK_TCK)
awk -v b="$bin" -v t="$tck" -v s="$secs" -v x="$a" -v y="$b" \
  'BEGIN { printf "%s: %.3f %% of a core over %d s\n", b, 100 * (y - x) / t / s, s }'

done
