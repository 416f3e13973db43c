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

for program in harlowe-preamp-manager harlowe-preamp-sim harlowe-preamp; do
  check "bin/$program" "[ -x '$prefix/bin/$program' ]"
  man="$prefix/share/man/man1/$program.1.gz"
  check "the manual page of $program, gzipped" "gzip -t '$man' 2>/dev/null"
  check "the manual page of $program, gzipped without name or time" \
    "[ \"\$(od -An -tx1 -j4 -N4 '$man' | tr -d ' ')\" = 00000000 ]"
done
for package in harlowe-preamp-cli harlowe-preamp-manager; do
  check "$package's copyright" "grep -q '^License: GPL-3.0-or-later' '$prefix/share/doc/$package/copyright'"
  check "$package's changelog, gzipped" "gzip -t '$prefix/share/doc/$package/changelog.gz'"
done
check "the bash completion" "[ -f '$prefix/share/bash-completion/completions/harlowe-preamp' ]"
check "the metainfo" "ls '$prefix'/share/metainfo/*.metainfo.xml >/dev/null 2>&1"
check "the program once only" "[ \$(grep -c 'bin/harlowe-preamp\$' '$build/install_manifest.txt') -eq 1 ]"
driver="$prefix/bin/$driver_from_bin"
check "the Driver folder where the program looks" "[ -d '$driver' ]"
check "the root helper, executable" "[ -x '$driver/harlowe-serial-access' ]"
check "the udev rules" "[ -f '$driver/60-harlowe-preamp.rules' ]"
check "the driver information file" "[ -f '$driver/preampCom.inf' ]"
desktop="$prefix/share/applications/harlowe-preamp-manager.desktop"
check "the menu entry" "[ -f '$desktop' ]"
check "the menu entry starts the program on the PATH" \
  "grep -qx 'Exec=harlowe-preamp-manager' '$desktop'"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/harlowe-preamp-manager.png"
  # A PNG starts with its signature; its width and height stand at bytes 16 to 23.
  sig=$(od -An -tx1 -N8 "$icon" 2>/dev/null | tr -d ' \n')
  dims=$(od -An -tu4 --endian=big -j16 -N8 "$icon" 2>/dev/null | tr -s ' ' | sed 's/^ //')
  check "the ${size}px icon is a ${size} by ${size} PNG" \
    "[ '$sig' = 89504e470d0a1a0a ] && [ '$dims' = '$size $size' ]"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
