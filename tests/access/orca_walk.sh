#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a blind player hears: the window walked with the Orca screen reader by keys only,
# against a simulated preamp on a real pseudo-terminal, and Orca's spoken lines compared
# with the phrases a player needs at each step.
#
#   bash tests/access/orca_walk.sh BIN_DIR [SPEECH_LOG]
#
# BIN_DIR holds harlowe-preamp-manager and harlowe-preamp-sim (a build's bin folder).
# SPEECH_LOG, when given, receives Orca's SPEECH OUTPUT lines of the walk. Everything
# runs on a display of its own (Xvfb), with its own session bus, accessibility bus,
# window manager and a speech server that speaks into libao's null output, so the walk
# neither needs nor disturbs a desktop. Missing Debian packages are installed when run
# as root. Exit status: 0 when every phrase was heard at its step and nothing was
# chattered, 1 otherwise, 77 when the tools are missing and cannot be installed.
set -uo pipefail

bin=${1:?usage: orca_walk.sh BIN_DIR [SPEECH_LOG]}
bin=$(cd "$bin" && pwd)
speech_out=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

# ------------------------------------------------------------------ the tools
packages=(orca xvfb xdotool openbox speech-dispatcher libao4 at-spi2-core dbus
          python3-speechd python3-pyatspi gir1.2-atspi-2.0)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "orca_walk: missing Debian packages: ${missing[*]} (run as root to install them)" >&2
    exit 77
  fi
  echo "orca_walk: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" \
      >/dev/null || exit 77
fi

# ------------------------------------------------------------------ the stage
work=$(mktemp -d /tmp/orca-walk.XXXXXX)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  sleep 0.3
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -9 "${pids[i]}" 2>/dev/null; done
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER WAYLAND_DISPLAY

# The speech server speaks into nothing: without a sound device its default output
# blocks, and Orca waits on it; libao's null driver takes the sound and drops it.
echo 'default_driver=null' >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogLevel 2
EOF

display=
for n in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "orca_walk: no free display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$display
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
DBUS_SESSION_BUS_PID=$(head -n1 "$work/bus.pid")
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The simulated preamp prints its pseudo-terminal first; it answers for the whole walk.
"$bin/harlowe-preamp-sim" --model 2 >"$work/sim.out" 2>"$work/sim.err" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
pty=$(head -n1 "$work/sim.out")
[ -e "$pty" ] || { echo "orca_walk: the simulator gave no terminal" >&2; exit 1; }

orca_log=$work/orca.log
# Orca writes its debug file through a block buffer; the walk reads it as it goes, so
# the file is opened line-buffered (nothing else of Orca changes). Debian's Python, the
# one Orca's modules are installed for.
/usr/bin/python3 -c '
import builtins, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
plain = builtins.open
builtins.open = lambda f, *a, **k: plain(f, *a, buffering=1, **k) if f == log else plain(f, *a, **k)
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
' --replace --debug-file "$orca_log" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q 'SPEECH OUTPUT' "$orca_log" 2>/dev/null && break; sleep 0.2; done
if ! grep -q 'SPEECH OUTPUT' "$orca_log" 2>/dev/null; then
  echo "orca_walk: Orca did not start speaking:" >&2
  tail -n 5 "$work/orca.out" >&2
  exit 1
fi
sleep 2

# Its messages carry the time, to be laid beside Orca's log.
QT_MESSAGE_PATTERN='%{time h:mm:ss.zzz} %{message}' \
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
  "$bin/harlowe-preamp-manager" --port "$pty" >"$work/program.out" 2>"$work/program.err" &
program=$!
pids+=("$program")

# ------------------------------------------------------------------ the walk
# Orca's lines read "12:00:00.000 - SPEECH OUTPUT: 'words'" and then the voice used.
spoken() { grep -a 'SPEECH OUTPUT' "$orca_log" | sed -E -e "s/^.*SPEECH OUTPUT: '//" -e "s/'( ?\{.*\}| .*)?$//"; }
mark=0
since_mark() { spoken | tail -n +$((mark + 1)); }
failures=0
heard_all=()
trim() { local t=$1; t=${t#"${t%%[![:space:]]*}"}; printf '%s' "${t%"${t##*[![:space:]]}"}"; }
step() { # step NAME WAIT KEYS: presses the keys, waits, keeps what was said meanwhile
  local name=$1 wait=$2 keys=$3 k
  mark=$(spoken | wc -l)
  current=$name
  keys=${keys//text:/$'\n'text:}
  while IFS= read -r chunk; do
    chunk=$(trim "$chunk")
    [ -n "$chunk" ] || continue
    if [[ $chunk == text:* ]]; then
      # Words to type, then the keys after them.
      local words=${chunk#text:} rest=
      for k in Return Tab Escape; do
        if [[ $words == *" $k"* ]]; then rest="$k ${words#* $k}"; words=${words%% $k*}; break; fi
      done
      xdotool type --delay 200 "$words" # at a typist's pace
      sleep 0.3
      chunk=$rest
    fi
    for k in $chunk; do
      xdotool key --clearmodifiers "$k"
      sleep 0.5
    done
  done <<<"$keys"
  sleep "$wait"
  heard_all+=("== $name ==")
  while IFS= read -r line; do heard_all+=("$line"); done < <(since_mark)
}
expect() { # a phrase (an extended regular expression) that must have been said
  if since_mark | grep -Eq -- "$1"; then
    printf '  ok    %-14s %s\n' "$current" "$1"
  else
    printf '  MISS  %-14s %s\n' "$current" "$1"
    failures=$((failures + 1))
  fi
}
refuse() { # a phrase that must not have been said
  if since_mark | grep -Eq -- "$1"; then
    printf '  SAID  %-14s %s\n' "$current" "$1"
    failures=$((failures + 1))
  else
    printf '  ok    %-14s not: %s\n' "$current" "$1"
  fi
}

# The table: every step's keys, then what had to be heard and what not.
while IFS='~' read -r -u 3 name wait keys hear not; do
  name=$(trim "$name")
  [ -n "$name" ] && [[ $name != \#* ]] || continue
  step "$name" "$(trim "$wait")" "$(trim "$keys")"
  hear=$(trim "$hear")
  if [ -n "$hear" ]; then
    while IFS= read -r phrase; do
      phrase=$(trim "$phrase")
      [ -z "$phrase" ] || expect "$phrase"
    done <<<"${hear// && /$'\n'}"
  fi
  not=$(trim "$not")
  [ -z "$not" ] || refuse "$not"
done 3<"${WALK_TABLE:-$here/walk_steps.txt}"

# ------------------------------------------------------------------ the outcome
if [ -n "$speech_out" ]; then
  printf '%s\n' "${heard_all[@]}" >"$speech_out"
fi
if ! kill -0 "$program" 2>/dev/null; then
  echo "orca_walk: the program ended during the walk" >&2
  failures=$((failures + 1))
fi
# Qt's accessibility bridge holds each key until the screen reader has seen it, 100 ms
# at most; a later answer is logged as keyEventError NoReply and the key goes on all the
# same. They come when Orca is slow to answer (a loaded machine, fast typing, a window
# being built), and came in numbers while the meters flooded Orca with value changes.
# Listed with their times, to be laid beside Orca's log; not a failure.
grep -a 'keyEventError' "$work/program.err" | cut -c1-60 | sed 's/^/  program: /'
echo "orca_walk: $failures phrase(s) missing or said wrongly"
[ "$failures" -eq 0 ]
