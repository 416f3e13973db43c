#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, against the Linux simulator on a COM port:
#   wine_test.sh LINUX_BIN_DIR WINDOWS_BUILD_DIR WORK_DIR
# In a fresh Wine prefix in WORK_DIR it installs the Windows build silently, maps COM5 to
# the simulator's pseudo-terminal, and checks that the Windows command line lists the
# port, names the model, dumps the profiles byte for byte as the Linux one does, and that
# a profile file written on either side loads on the other. Each step prints its result.
# Exit 77 (skipped) with the reason when Wine or the Windows build is missing.
set -uo pipefail
bin=$(cd "$1" && pwd)
winbuild=$2
mkdir -p "$3"
work=$(cd "$3" && pwd)

skip() {
  echo "skipped: $1"
  exit 77
}
command -v wine >/dev/null || skip "no wine (scripts/build-windows.sh installs it)"
command -v wineserver >/dev/null || skip "no wineserver"
setup=$(ls "$winbuild"/harlowe-preamp-manager-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || skip "no Windows build in $winbuild (run scripts/build-windows.sh)"
[ -x "$bin/harlowe-preamp-sim" ] || skip "no simulator in $bin"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
passed=0
failed=0
step() { # step TEXT COMMAND...: runs the check and prints its result
  local text=$1
  shift
  if "$@"; then
    echo "ok   - $text"
    passed=$((passed + 1))
  else
    echo "FAIL - $text"
    failed=$((failed + 1))
  fi
}
sim_pid=
cleanup() {
  # Wine's server first: it holds the simulator's terminal as its own, and the hang-up
  # would make it print its state.
  wineserver -k 2>/dev/null
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
}
trap cleanup EXIT

rm -rf "${work:?}"/*
mkdir -p "$work/files"
t0=$(date +%s)
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w
echo "Wine prefix made in $(($(date +%s) - t0)) s"

# The installer, silent, into its own folder.
find "$WINEPREFIX/drive_c" | sort >"$work/before.txt"
step "the installer runs silently (/S)" wine "$setup" /S
wineserver -w
app="$WINEPREFIX/drive_c/Program Files/Harlowe Preamp Manager"
step "it installed the programs, the Driver folder and the uninstaller" \
  test -f "$app/harlowe-preamp.exe" -a -f "$app/harlowe-preamp-manager.exe" \
  -a -f "$app/Driver/preampCom.inf" -a -f "$app/uninstall.exe"
win_cli='C:\Program Files\Harlowe Preamp Manager\harlowe-preamp.exe'

# The simulator on a pseudo-terminal; COM5 is a link to it, known to the registry.
"$bin/harlowe-preamp-sim" --model 2 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
for _ in $(seq 100); do
  pty=$(head -n 1 "$work/sim.out")
  [ -n "$pty" ] && break
  sleep 0.1
done
[ -n "$pty" ] || { echo "FAIL - the simulator printed no device path"; exit 1; }
echo "simulator on $pty"
ln -sfn "$pty" "$WINEPREFIX/dosdevices/com5"
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /t REG_SZ /d "$pty" /f >/dev/null 2>&1
wineserver -k
wineserver -w

win() { wine "$win_cli" "$@" 2>"$work/stderr.txt" | tr -d '\r'; }
ports=$(win ports --timeout 5)
echo "$ports" | sed 's/^/  | /'
step "harlowe-preamp.exe ports lists COM5" grep -q 'COM5' <<<"$ports"
info=$(win info --port COM5 --no-scan)
echo "$info" | sed 's/^/  | /'
model=$("$bin/harlowe-preamp" info --port "$pty" --no-scan | grep '^model: .')
step "harlowe-preamp.exe info names the model as Linux does (${model#model: })" \
  grep -qxF "$model" <<<"$info"

wine "$win_cli" dump --format json --port COM5 --no-scan >"$work/files/dump-windows.json" 2>"$work/stderr.txt"
"$bin/harlowe-preamp" dump --format json --port "$pty" --no-scan >"$work/files/dump-linux.json"
step "dump --format json is byte-identical on Windows and Linux ($(wc -c <"$work/files/dump-linux.json") bytes)" \
  cmp "$work/files/dump-windows.json" "$work/files/dump-linux.json"

# A profile that the preamp does not hold yet, written by Windows, loads on Linux; what
# Linux then saves loads on Windows; every file is the same 1053 bytes.
f="$work/files"
wine "$win_cli" backup 'Z:'"${f//\//\\}"'\windows-backup.prf' --port COM5 --no-scan >/dev/null 2>&1
step "a profile saved on Windows is 1053 bytes" test "$(wc -c <"$f/windows-backup.prf" 2>/dev/null)" = 1053
"$bin/harlowe-preamp" export "$f/windows-backup.prf" | python3 -c '
import json, sys
d = json.load(sys.stdin)
d["levels"]["bridge"]["low"] += 3.5
del d["signature"]["bytes"]  # signed afresh by import
json.dump(d, sys.stdout, indent=2)' >"$f/changed.json"
wine "$win_cli" import 'Z:'"${f//\//\\}"'\changed.json' 'Z:'"${f//\//\\}"'\windows-made.prf' >/dev/null 2>&1
step "Windows writes a changed profile (import)" \
  bash -c "test \"\$(wc -c <'$f/windows-made.prf')\" = 1053 && ! cmp -s '$f/windows-made.prf' '$f/windows-backup.prf'"
"$bin/harlowe-preamp" restore "$f/windows-made.prf" --no-snapshot --port "$pty" --no-scan >/dev/null 2>&1 &&
  "$bin/harlowe-preamp" backup "$f/linux-backup.prf" --port "$pty" --no-scan >/dev/null 2>&1
step "it loads on Linux, and Linux saves the same bytes" cmp "$f/windows-made.prf" "$f/linux-backup.prf"
wine "$win_cli" restore 'Z:'"${f//\//\\}"'\windows-backup.prf' --no-snapshot --port COM5 --no-scan >/dev/null 2>&1 &&
  wine "$win_cli" restore 'Z:'"${f//\//\\}"'\linux-backup.prf' --no-snapshot --port COM5 --no-scan >/dev/null 2>&1 &&
  wine "$win_cli" backup 'Z:'"${f//\//\\}"'\windows-again.prf' --port COM5 --no-scan >/dev/null 2>&1
step "the Linux file loads on Windows, and Windows saves the same bytes" \
  cmp "$f/linux-backup.prf" "$f/windows-again.prf"

# Folders and names beyond ASCII, as a player's own folder may be named.
mkdir -p "$WINEPREFIX/drive_c/Música ギター"
wine "$win_cli" backup 'C:\Música ギター\perfil.prf' --port COM5 --no-scan >/dev/null 2>&1
step "a profile saved into C:\\Música ギター holds the same bytes" \
  cmp "$f/windows-again.prf" "$WINEPREFIX/drive_c/Música ギター/perfil.prf"
wine "$win_cli" library import 'C:\Música ギター\perfil.prf' --name 'Ballade à Noël' >/dev/null 2>&1
step "the library takes it in, under a name beyond ASCII" \
  grep -q 'Ballade à Noël' <<<"$(win library list)"

# The uninstaller takes away what the installer put there, and leaves the library.
wine 'C:\Program Files\Harlowe Preamp Manager\uninstall.exe' /S
wineserver -w
sleep 1
find "$WINEPREFIX/drive_c" | sort >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt" |
  grep -v -e '/users/' -e '/windows/' -e '/Música ギター' || true)
[ -z "$left" ] || echo "$left" | sed 's/^/  left: /'
step "the uninstaller leaves nothing of the program behind" test -z "$left"
step "and keeps the player's library" \
  bash -c "ls '$WINEPREFIX'/drive_c/users/*/AppData/Local/harlowe-preamp-manager/library/*.pmprf >/dev/null"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
