#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that it is laid out as a desktop
# application: the programs, the Driver folder where the program looks for it, the menu
# entry and the icon at every size.
# Usage: install_tree_test.sh BUILD_DIR DRIVER_DIR_FROM_BIN
set -u
build=$1
driver_from_bin=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
passed=0
failed=0
check() { # name, condition
  if eval "$2"; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: $1"
  fi
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1
rc=$?
check "cmake --install succeeds" "[ $rc -eq 0 ]"
[ $rc -eq 0 ] || cat "$prefix.log"
rm -f "$prefix.log"

for program in harlowe-preamp-manager harlowe-preamp-sim; do
  check "bin/$program" "[ -x '$prefix/bin/$program' ]"
done
driver="$prefix/bin/$driver_from_bin"
check "the Driver folder where the program looks" "[ -d '$driver' ]"
check "the root helper, executable" "[ -x '$driver/harlowe-serial-access' ]"
check "the udev rules" "[ -f '$driver/60-harlowe-preamp.rules' ]"
check "the driver information file" "[ -f '$driver/preampCom.inf' ]"
desktop="$prefix/share/applications/harlowe-preamp-manager.desktop"
check "the menu entry" "[ -f '$desktop' ]"
check "the menu entry starts the program on the PATH" \
  "grep -qx 'Exec=harlowe-preamp-manager' '$desktop'"
for size in 16 22 24 32 48 64 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/harlowe-preamp-manager.png"
  # A PNG starts with its signature; its width and height stand at bytes 16 to 23.
  sig=$(od -An -tx1 -N8 "$icon" 2>/dev/null | tr -d ' \n')
  dims=$(od -An -tu4 --endian=big -j16 -N8 "$icon" 2>/dev/null | tr -s ' ' | sed 's/^ //')
  check "the ${size}px icon is a ${size} by ${size} PNG" \
    "[ '$sig' = 89504e470d0a1a0a ] && [ '$dims' = '$size $size' ]"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
