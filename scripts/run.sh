#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the packages, builds the program and starts it on your desktop. Run as root,
# with sudo or su:
#   sudo bash scripts/run.sh            a plugged-in preamp is used; without one, a
#   su -c 'bash scripts/run.sh'         simulated preamp (demo mode)
#   sudo bash scripts/run.sh ARGS...    the program's own options instead, e.g. --demo=3
#                                       or --port /dev/ttyACM1
# Root is needed for the packages (and, with a preamp plugged in, to let you use serial
# ports); the program itself runs as you (the user who called sudo or su), and the build
# as the owner of the checkout. It builds the command-line tool too:
# build-run/bin/harlowe-preamp.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "run.sh: run it as root: sudo bash scripts/run.sh, or su -c 'bash scripts/run.sh'" >&2
  exit 1
fi

# Who you are: sudo says so; after su, the login's own user id does (the kernel keeps it
# across su); else the owner of the checkout.
login_user() {
  local uid
  uid=$(cat /proc/self/loginuid 2>/dev/null || true)
  if [ -n "$uid" ] && [ "$uid" != 4294967295 ]; then getent passwd "$uid" | cut -d: -f1; fi
}
user=${SUDO_USER:-$(login_user)}
[ -n "$user" ] || user=$(stat -c %U "$repo")

# Only one copy of the program runs for a user, and a second one ends silently: say so
# here instead of building and starting one for nothing.
if running=$(pgrep -u "$user" -f '(^|/)harlowe-preamp-manager( |$)' | sed -n 1p) && [ -n "$running" ]; then
  echo "run.sh: harlowe-preamp-manager is already running for $user (process $running): use its window, or close it first."
  exit 0
fi

bash scripts/install-deps.sh

# Runs a command as another user (runuser sets that user's HOME and groups).
as() {
  local who=$1
  shift
  if [ "$who" = root ]; then "$@"; else runuser -u "$who" -- "$@"; fi
}
# Build as the owner of the checkout, so no root-owned files are left in it.
builder=$(stat -c %U "$repo")

build="$repo/build-run"
echo "Building in $build ..."
as "$builder" cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHPM_SANITIZE=OFF -DHPM_TESTS=OFF >/dev/null
as "$builder" cmake --build "$build" -j"$(nproc)" --target harlowe-preamp-manager harlowe-preamp-sim \
  harlowe-preamp

# A preamp shows up as a USB serial device.
usb_serial_present() {
  compgen -G "/dev/serial/by-id/*" >/dev/null || compgen -G "/dev/ttyACM*" >/dev/null ||
    compgen -G "/dev/ttyUSB*" >/dev/null
}

args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  if usb_serial_present; then
    echo "A USB serial device is present: looking for the preamp on it."
  else
    echo "No preamp plugged in: starting with a simulated preamp (--demo)."
    args=(--demo)
  fi
fi

# Serial devices belong to the group dialout. Membership counts for the program started
# below at once (runuser reads the groups afresh); other programs see it after a new login.
if [ "$user" != root ] && getent group dialout >/dev/null &&
  ! id -nG "$user" | tr ' ' '\n' | grep -x dialout >/dev/null; then
  echo "Adding $user to the group dialout, so that the program may open serial ports."
  usermod -aG dialout "$user"
fi

# sudo clears the desktop session's variables; take them from the shell that called it.
session_env=()
find_session() {
  local pid=$$ line
  while [ -n "$pid" ] && [ "$pid" -gt 1 ]; do
    if [ -r "/proc/$pid/environ" ] &&
      tr '\0' '\n' <"/proc/$pid/environ" | grep -E '^(DISPLAY|WAYLAND_DISPLAY)=' >/dev/null; then
      while IFS= read -r line; do session_env+=("$line"); done < <(
        tr '\0' '\n' <"/proc/$pid/environ" |
          grep -E '^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY|XDG_RUNTIME_DIR|XDG_SESSION_TYPE|DBUS_SESSION_BUS_ADDRESS)='
      )
      return 0
    fi
    pid=$(awk '/^PPid:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  done
  return 1
}
if ! find_session; then
  echo "run.sh: no desktop session found (DISPLAY is not set): start it from a terminal on your desktop." >&2
  exit 1
fi

echo "Starting harlowe-preamp-manager ${args[*]}"
as "$user" env "${session_env[@]}" "$build/bin/harlowe-preamp-manager" "${args[@]}"
