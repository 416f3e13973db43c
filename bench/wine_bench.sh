#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows command line under Wine against the Linux one, same simulator, same run:
#   bench/wine_bench.sh LINUX_BIN_DIR WINDOWS_PROGRAM_DIR [--runs N] [--seconds S]
# (WINDOWS_PROGRAM_DIR: build-windows/stage/harlowe-preamp-manager-<version>).
# 1. The read-back ("dump", both profiles) over COM5 under Wine, and over the pty on
#    Linux, with each side's start-up ("--version") taken off: the ratio of the two.
# 2. The CPU share of the Windows build scanning with no preamp for S seconds (Wine's
#    server included, which serves each registry read): the command line's scan, the
#    window's link and seam being the same code.
# 3. The same for the window, waiting on Xvfb's screen and scanning (the X server's own
#    share told apart: drawing the scan's status costs it too).
# Wine adds its own cost: the figures are for watching, not a goal.
set -uo pipefail
bin=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
shift 2
runs=5 secs=30
while [ $# -gt 0 ]; do
  case $1 in
  --runs) runs=$2; shift 2 ;;
  --seconds) secs=$2; shift 2 ;;
  *) echo "wine_bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
sim_pid=
xvfb_pid=
trap '[ -n "$sim_pid" ] && kill $sim_pid; wineserver -k; [ -n "$xvfb_pid" ] && kill $xvfb_pid; rm -rf "$work"' EXIT
wineboot -i >/dev/null 2>&1
wineserver -w
"$bin/harlowe-preamp-sim" --model 2 --latency-ms 1 >"$work/sim.out" 2>/dev/null &
sim_pid=$!
for _ in $(seq 100); do pty=$(head -n 1 "$work/sim.out"); [ -n "$pty" ] && break; sleep 0.1; done
ln -sfn "$pty" "$WINEPREFIX/dosdevices/com5"
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /t REG_SZ /d "$pty" /f >/dev/null 2>&1
wineserver -k
wineserver -w
wineserver -p # stays up between the runs, as it does on a desktop
wine "$win/harlowe-preamp.exe" --version >/dev/null 2>&1 # the first start fills caches

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
timed() { # seconds that the command takes
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc -l
}
series() { for _ in $(seq "$runs"); do timed "$@"; done | median; }

linux_start=$(series "$bin/harlowe-preamp" --version)
linux_dump=$(series "$bin/harlowe-preamp" dump --port "$pty" --no-scan)
wine_start=$(series wine "$win/harlowe-preamp.exe" --version)
wine_dump=$(series wine "$win/harlowe-preamp.exe" dump --port COM5 --no-scan)
awk -v ls="$linux_start" -v ld="$linux_dump" -v ws="$wine_start" -v wd="$wine_dump" -v n="$runs" 'BEGIN {
  printf "read-back (dump, both profiles, 1 ms a reply), median of %d:\n", n
  printf "  Linux over a pty:   %.3f s (start-up %.3f s taken off from %.3f s)\n", ld - ls, ls, ld
  printf "  Windows under Wine: %.3f s (start-up %.3f s taken off from %.3f s)\n", wd - ws, ws, wd
  printf "  ratio Wine / Linux: %.2f\n", (wd - ws) / (ld - ls)
}'

# Scanning with no preamp: the simulator gone, its COM port left behind, as a port
# whose device was pulled. (Wine's server is stopped first: it holds the terminal as its
# own, and the hang-up would make it print its state.)
wineserver -k
wineserver -w
kill "$sim_pid"
sim_pid=
wineserver -p
tck=$(getconf CLK_TCK)
cpu_of() { [ -n "$1" ] && [ -r "/proc/$1/stat" ] && awk '{print $14 + $15}' "/proc/$1/stat" || echo 0; }
wine "$win/harlowe-preamp.exe" info --timeout "$((secs + 10))" >/dev/null 2>&1 &
sleep 5
pid=$(pgrep -n -f 'harlowe-preamp.exe info')
server=$(pgrep -n wineserver)
a=$(($(cpu_of "$pid") + $(cpu_of "$server")))
sleep "$secs"
b=$(($(cpu_of "$pid") + $(cpu_of "$server")))
wait
awk -v t="$tck" -v s="$secs" -v x="$a" -v y="$b" 'BEGIN {
  printf "scanning with no preamp under Wine: %.2f %% of a core over %d s (program and wineserver)\n",
    100 * (y - x) / t / s, s }'

# The window, scanning on a screen of its own.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display.txt" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display.txt" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display.txt") wine "$win/harlowe-preamp-manager.exe" >/dev/null 2>&1 &
window=$!
sleep 10 # its start and first round
pid=$(pgrep -n -f 'harlowe-preamp-manager.exe')
server=$(pgrep -n wineserver)
a=$(($(cpu_of "$pid") + $(cpu_of "$server")))
ax=$(cpu_of "$xvfb_pid")
sleep "$secs"
b=$(($(cpu_of "$pid") + $(cpu_of "$server")))
bx=$(cpu_of "$xvfb_pid")
wineserver -k
wait "$window" 2>/dev/null
awk -v t="$tck" -v s="$secs" -v x="$a" -v y="$b" -v xa="$ax" -v xb="$bx" 'BEGIN {
  printf "the window waiting and scanning under Wine: %.2f %% of a core over %d s (program and wineserver), Xvfb %.2f %%\n",
    100 * (y - x) / t / s, s, 100 * (xb - xa) / t / s }'
