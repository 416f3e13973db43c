#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, against the Linux simulator on a COM port:
#   wine_test.sh LINUX_BIN_DIR WINDOWS_BUILD_DIR WORK_DIR
# In a fresh Wine prefix in WORK_DIR it installs the Windows build silently, maps COM5 to
# the simulator's pseudo-terminal, and checks that the Windows command line lists the
# port, names the model, dumps the profiles byte for byte as the Linux one does, and that
# a profile file written on either side loads on the other. Then the window, under Xvfb
# and driven by keys alone as a player without a mouse would: its driver button copies
# the driver information file into the prefix's driver store; it finds COM5 by scanning,
# reads back both profiles, and an editor's change reaches the simulator. Pictures of
# both are left in WORK_DIR. Each step prints its result. Exit 77 (skipped) with the
# reason when Wine, Xvfb, xdotool or the Windows build is missing.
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
command -v Xvfb >/dev/null || skip "no Xvfb (scripts/build-windows.sh installs it)"
command -v xdotool >/dev/null || skip "no xdotool (scripts/build-windows.sh installs it)"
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
xvfb_pid=
cleanup() {
  # Wine's server first: it holds the simulator's terminal as its own, and the hang-up
  # would make it print its state.
  wineserver -k 2>/dev/null
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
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
win_app='C:\Program Files\Harlowe Preamp Manager\harlowe-preamp-manager.exe'

# A screen for the window, kept as a file for its pictures.
mkdir -p "$work/screen"
Xvfb -displayfd 3 -screen 0 1366x768x24 -fbdir "$work/screen" -nolisten tcp \
  3>"$work/display.txt" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display.txt" ] && break
  sleep 0.1
done
[ -s "$work/display.txt" ] || { echo "FAIL - Xvfb gave no display"; exit 1; }
export DISPLAY=:$(cat "$work/display.txt")
picture() { python3 "$(dirname "$0")/xwd_to_png.py" "$work/screen/Xvfb_screen0" "$work/$1"; }
# wait_for SECONDS COMMAND...: true once the command is, false when the time is up
wait_for() {
  local end=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -ge "$end" ] && return 1
    sleep 0.5
  done
}
window_named() { xdotool search --name "^$1\$" >/dev/null 2>&1; }
# keys TITLE KEY...: the keys go to the window of that title, given the focus first (there
# is no window manager to give it).
keys() {
  local w
  w=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
  shift
  [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null
  xdotool key --delay 150 "$@"
}
main_title='Harlowe Digital Preamp Manager'
question='USB Serial driver, ignore warnings please\.'
# The driver store: Windows names the copy oemN.inf; Wine 8 keeps the file's own name.
# Either way it is a new file in C:\windows\inf that holds the program's .inf.
inf_in_store() {
  local f
  for f in "$WINEPREFIX"/drive_c/windows/inf/*.inf; do
    grep -qxF "$f" "$work/inf-before.txt" && continue
    cmp -s "$f" "$app/Driver/preampCom.inf" && echo "${f##*/}" >"$work/inf-copied.txt" && return 0
  done
  return 1
}
ls "$WINEPREFIX"/drive_c/windows/inf/*.inf >"$work/inf-before.txt" 2>/dev/null

# The driver button, with no preamp anywhere: the window waits and the focus is on it.
wine "$win_app" >"$work/window-driver.log" 2>&1 &
disown
step "the window waits for a preamp" wait_for 60 window_named "$main_title"
sleep 2
keys "$main_title" space
step "the driver button asks first (\"USB Serial driver, ignore warnings please.\")" \
  wait_for 20 window_named "$question"
picture driver-question.png
keys "$question" Return
step "and on OK copies preampCom.inf into the driver store (C:\\windows\\inf)" \
  wait_for 20 inf_in_store
[ -s "$work/inf-copied.txt" ] && echo "  | C:\\windows\\inf\\$(cat "$work/inf-copied.txt")"
sleep 1
step "with no message of failure" bash -c "! xdotool search --name 'appears to have failed' >/dev/null 2>&1"
wineserver -k
wineserver -w

# The simulator on a pseudo-terminal; COM5 is a link to it, known to the registry.
"$bin/harlowe-preamp-sim" --model 2 --log "$work/sim.log" >"$work/sim.out" 2>"$work/sim.err" &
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

# The window finds COM5 by scanning (no --port), reads back both profiles, and a change in
# an editor reaches the simulator at once.
log_start=$(wc -l <"$work/sim.log")
sim_lines() { tail -n +"$((log_start + 1))" "$work/sim.log"; }
read_back() { sim_lines | sed -n '/^set profile 1$/,$p' | grep -q '^get virtcent$'; }
wine "$win_app" >"$work/window.log" 2>&1 &
disown
step "the window finds COM5 by scanning and reads back both profiles" wait_for 120 read_back
sleep 3
picture window-connected.png
before=$(sim_lines | wc -l)
keys "$main_title" Tab space
step "Tab and Space open the mix editor (\"Bridge/Face Mix Controls\")" \
  wait_for 20 window_named 'Bridge/Face Mix Controls'
# The profile tabs have the focus first; Tab goes to the turn-direction tabs (Windows
# reaches tab bars by Tab), Tab again to the bridge's level, and Up raises it a step.
keys "Bridge/Face Mix Controls" Tab Tab Up
changed() { sim_lines | tail -n +"$((before + 1))" | grep -q '^set level 0l'; }
step "raising the bridge's level reaches the simulator at once (\"set level 0l...\")" \
  wait_for 20 changed
sim_lines | tail -n +"$((before + 1))" | grep '^set level 0l' | head -n 1 | sed 's/^/  | /' 
picture window-editor.png
keys "Bridge/Face Mix Controls" Escape
echo "pictures: $work/driver-question.png $work/window-connected.png $work/window-editor.png"
wineserver -k
wineserver -w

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
