#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the files opened per second while scanning with no preamp, the watched port
# list against the earlier polling, with strace (Debian package strace). The first
# seconds (start-up, the first reading of the port list) are left out.
# Usage: bench/port_scan_syscalls.sh BUILD_DIR [SECONDS]   (a -DHPM_BENCH=ON build)
set -euo pipefail
bench=${1:?usage: port_scan_syscalls.sh BUILD_DIR [SECONDS]}/bin/port_scan_bench
seconds=${2:-20}
skip=3
[ "$seconds" -gt "$skip" ] || { echo "SECONDS must be above $skip" >&2; exit 1; }
command -v strace >/dev/null || { echo "needs strace (apt-get install strace)" >&2; exit 1; }
for mode in polled watched; do
  out=$(mktemp)
  strace -f -ttt -o "$out" -e trace=open,openat,openat2 "$bench" --seconds "$seconds" \
    --mode "$mode" >/dev/null
  awk -v mode="$mode" -v secs="$seconds" -v skip="$skip" '
    NR == 1 { t0 = $2 }
    $3 ~ /^open/ && $2 > t0 + skip { n++ }
    END { printf "%-8s %8d files opened in %d s of scanning: %.1f a second\n",
          mode, n, secs - skip, n / (secs - skip) }' "$out"
  rm -f "$out"
done
